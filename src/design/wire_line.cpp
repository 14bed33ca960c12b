#include "design/wire_line.h"

#include "platform/decimal_digits.h"
#include "platform/number_text.h"

namespace pinaxel {

namespace {
constexpr int wire_decimals = 4;
}  // namespace

std::string format_wire(double v) {
    const decimal_digits d = round_to_decimals(v, wire_decimals);
    char text[fixed_text_capacity + 1];
    char* end = text;
    // A negative value keeps its minus also when it rounds to zero: -0.00001 -> "-.0000".
    if (v < 0) *end++ = '-';
    // Exactly four decimals, no 0 before the point: 1.23456 -> "1.2346", 0 -> ".0000",
    // 0.03125 -> ".0312" (an exact tie goes to the even digit).
    end = write_fixed(
        end, d, {.zero_before_point = false, .point_always = true, .min_decimals = wire_decimals});
    return std::string(text, end);
}

std::string wire_line(double size, double distance) {
    std::string line = format_wire(size);
    line += "  ";
    line += format_wire(distance);
    return line;
}

std::vector<std::string> wire_list_lines(const wire_table& table) {
    std::vector<std::string> lines;
    lines.reserve(table.diameter.size());
    for (std::size_t j = 1; j < table.diameter.size(); ++j)
        lines.push_back(wire_line(table.diameter[j], table.centre_distance[j]));
    return lines;
}

double wiresize(std::string_view line) { return text_to_number(line.substr(0, line.find(' '))); }

double wiredist(std::string_view line) {
    const auto blank = line.find(' ');
    return blank == std::string_view::npos ? 0.0 : text_to_number(line.substr(blank + 1));
}

}  // namespace pinaxel

#include "platform/value_text.h"

#include <charconv>

namespace pinaxel {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The value ends at the first comma: "1.5,2" -> "1.5".
std::string_view up_to_comma(std::string_view s) { return s.substr(0, s.find(',')); }

}  // namespace

std::string integer_text(std::int32_t v) {
    char text[12];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string string_text(std::string_view s) {
    std::string text;
    text.reserve(s.size() + 2);
    text += '"';
    text += s;
    text += '"';
    return text;
}

std::optional<double> read_number_value(std::string_view line) {
    // The conversion itself skips the blanks and accepts D and E and a bare point.
    return read_number(up_to_comma(line));
}

std::string_view read_string_value(std::string_view line) {
    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
        return line.substr(0, line.find('"'));
    }
    return trim_blanks(up_to_comma(line));
}

}  // namespace pinaxel

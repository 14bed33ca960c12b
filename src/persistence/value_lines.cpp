/*
 * Writes and reads values as text, one per line. The writer ends each with CR LF; the reader
 * consumes lines strictly in sequence, so reads must follow the order of writing. The reader only
 * views the caller's text, which must outlive it.
 */
#include "persistence/value_lines.h"

#include <algorithm>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"
#include "platform/value_text.h"

namespace pinaxel {

namespace {

constexpr std::string_view line_end = "\r\n";

}  // namespace

void value_writer::integer(std::int32_t v) {
    text_ += integer_text(v);
    text_ += line_end;
}

void value_writer::string(std::string_view s) {
    text_ += string_text(s);
    text_ += line_end;
}

void value_writer::number(double v) {
    text_ += double_text(v);
    text_ += line_end;
}

// Counts line feeds, plus one for an unterminated last line: "a\nb" and "a\nb\n" both give 2.
value_reader::value_reader(std::string_view text)
    : rest_(text),
      lines_left_(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                  (!text.empty() && text.back() != '\n' ? 1 : 0)) {}

std::string_view value_reader::line() {
    if (lines_left_ == 0) throw run_time_error(error::input_past_end_of_file);
    --lines_left_;
    ++lines_read_;
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and leave the last line in rest_.
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

double value_reader::number() {
    const std::optional<double> v = read_number_value(line());
    if (!v) throw run_time_error(error::type_mismatch);
    return *v;
}

std::int16_t value_reader::integer16() { return checked::to_int16(number()); }

std::int32_t value_reader::integer32() { return checked::to_int32(number()); }

std::string value_reader::string() { return std::string(read_string_value(line())); }

}  // namespace pinaxel

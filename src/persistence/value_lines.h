#pragma once
// The line-per-value texts shared by the configuration file and the data file: a writer
// that appends one value and its CR LF, and a reader that takes the lines of a whole file
// one value at a time.
//
//   value_writer out;
//   out.integer(-1);          // "-1\r\n"
//   out.string(".0001");      // "\".0001\"\r\n"
//   out.number(0.005);        // ".005\r\n"
//
//   value_reader in(text);
//   std::int16_t prompt = in.integer16();
//
// Reading fails as a run_time_error, nothing is guessed: past the last line is 62 (Input
// past end of file), a line without a number where one is expected 13 (Type mismatch), an
// integer beyond its 16 or 32 bits 6 (Overflow). A line may end in CR LF or in LF alone,
// and the last line needs no line end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinaxel {

class value_writer {
public:
    void integer(std::int32_t v);
    // The text must hold no double quote and no line end; the files never do.
    void string(std::string_view s);
    // The value text of a double: 15 significant digits, "D" exponent when needed.
    void number(double v);

    const std::string& text() const { return text_; }
    std::string release() { return std::move(text_); }
    void reserve(std::size_t bytes) { text_.reserve(bytes); }

private:
    std::string text_;
};

class value_reader {
public:
    // The view must outlive the reader.
    explicit value_reader(std::string_view text);

    // Lines not read yet: what a count in a section header can still claim.
    std::size_t lines_left() const { return lines_left_; }
    // Lines read so far: the line number of the value read last.
    std::size_t lines_read() const { return lines_read_; }
    // The text after the last line read.
    std::string_view rest() const { return rest_; }

    // The next line without its line end.
    std::string_view line();
    // A number line; fractions round to the nearest integer, halves to even.
    std::int16_t integer16();
    std::int32_t integer32();
    double number();
    // A string line, quoted or not (see read_string_value).
    std::string string();

private:
    std::string_view rest_;
    std::size_t lines_left_;
    std::size_t lines_read_ = 0;
};

}  // namespace pinaxel

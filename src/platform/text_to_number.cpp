// Text-to-number conversion of typed and stored texts. Blanks, tabs, CR and LF are ignored
// wherever they stand ("1 2" reads 12); the number runs from the start as far as it forms
// [sign] digits [. digits] [E|D [sign] digits] and the first character that cannot continue
// it ends it ("20 Stub" reads 20). "&H" and "&O" start a hexadecimal and an octal integer.
// Nothing is allocated: the digits are gathered in a stack buffer and converted once, so
// the result is the double nearest to the decimal number written.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

// Reads characters of a text, stepping over the ones the conversion ignores.
class cursor {
public:
    explicit cursor(std::string_view text) : text_(text) {}

    // The next character that counts, or '\0' at the end.
    char peek() {
        while (at_ < text_.size() && ignored(text_[at_])) ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }
    void advance() { ++at_; }
    std::size_t position() const { return at_; }
    void rewind(std::size_t position) { at_ = position; }

private:
    static bool ignored(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digit_value(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// "&H1F" -> 31, "&O17" -> 15: an unsigned integer in base 16 or 8. Exact while it fits
// in 64 bits; beyond that each further digit scales the (then rounded) double.
std::optional<double> read_integer(cursor& at, int base) {
    std::uint64_t exact = 0;
    double wide = 0;
    bool fits = true;
    bool any = false;
    for (int d; (d = digit_value(at.peek(), base)) >= 0; at.advance()) {
        any = true;
        if (fits && exact <= (UINT64_MAX - static_cast<std::uint64_t>(d)) /
                                 static_cast<std::uint64_t>(base)) {
            exact = exact * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        } else {
            if (fits) wide = static_cast<double>(exact);
            fits = false;
            wide = wide * base + d;
        }
    }
    if (!any) return std::nullopt;
    const double value = fits ? static_cast<double>(exact) : wide;
    if (!std::isfinite(value)) throw run_time_error(error::overflow);
    return value;
}

// Significant digits kept. More than the 767 a double can ever need to round correctly;
// a non-zero digit beyond them is remembered as one sticky digit so rounding still sees it.
constexpr int kept_digits = 780;

// Exponents are gathered with a cap far beyond the double range, so a text such as
// "1e99999999999" cannot overflow the count.
constexpr long exponent_cap = 100000;

std::optional<double> read_decimal(cursor& at) {
    bool negative = false;
    if (at.peek() == '+' || at.peek() == '-') {
        negative = at.peek() == '-';
        at.advance();
    }
    // value = digits (as an integer) * 10^scale
    char digits[kept_digits + 1];
    int count = 0;
    long scale = 0;
    bool sticky = false;
    bool any = false;
    auto take = [&](char c, bool after_point) {
        any = true;
        if (count == 0 && c == '0') {
            if (after_point) --scale;  // a leading zero only moves the point
        } else if (count < kept_digits) {
            digits[count++] = c;
            if (after_point) --scale;
        } else {
            sticky = sticky || c != '0';
            if (!after_point) ++scale;
        }
    };
    for (; is_digit(at.peek()); at.advance()) take(at.peek(), false);
    if (at.peek() == '.') {
        at.advance();
        for (; is_digit(at.peek()); at.advance()) take(at.peek(), true);
    }
    if (!any) return std::nullopt;

    // Exponent: a letter without digits after it is not part of the number ("1e" -> 1).
    const char letter = at.peek();
    if (letter == 'e' || letter == 'E' || letter == 'd' || letter == 'D') {
        const std::size_t before_letter = at.position();
        at.advance();
        bool exponent_negative = false;
        if (at.peek() == '+' || at.peek() == '-') {
            exponent_negative = at.peek() == '-';
            at.advance();
        }
        long exponent = 0;
        bool exponent_digits = false;
        for (; is_digit(at.peek()); at.advance()) {
            exponent_digits = true;
            if (exponent < exponent_cap) exponent = exponent * 10 + (at.peek() - '0');
        }
        if (exponent_digits) scale += exponent_negative ? -exponent : exponent;
        else at.rewind(before_letter);
    }

    if (count == 0) return 0.0;  // "0", "-0.000", "0e5": zero, without a sign
    if (sticky) {
        digits[count++] = '1';
        --scale;
    }
    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const long magnitude = scale + count;
    if (magnitude > 400) throw run_time_error(error::overflow);
    if (magnitude < -400) return negative ? -0.0 : 0.0;

    char text[kept_digits + 16];
    char* end = text;
    for (int i = 0; i < count; ++i) *end++ = digits[i];
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, scale).ptr;
    double value = 0;
    const auto result = std::from_chars(text, end, value, std::chars_format::scientific);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is an overflow; too small for even the least denormal reads as 0.
        if (magnitude > 0) throw run_time_error(error::overflow);
        value = 0;
    }
    return negative ? -value : value;
}

std::optional<double> read_from(cursor& at) {
    if (at.peek() == '&') {
        at.advance();
        const char kind = at.peek();
        at.advance();
        if (kind == 'h' || kind == 'H') return read_integer(at, 16);
        if (kind == 'o' || kind == 'O') return read_integer(at, 8);
        return std::nullopt;
    }
    return read_decimal(at);
}

}  // namespace

std::optional<double> read_number(std::string_view text) {
    cursor at(text);
    return read_from(at);
}

std::optional<double> read_whole_number(std::string_view text) {
    cursor at(text);
    const std::optional<double> value = read_from(at);
    if (at.peek() != '\0') return std::nullopt;
    return value;
}

double text_to_number(std::string_view text) { return read_number(text).value_or(0.0); }

}  // namespace pinaxel

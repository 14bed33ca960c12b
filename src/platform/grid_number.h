#pragma once
// The general number text of a coordinate on an output grid, written from its whole
// number of grid steps. A tool path writes V = k / S, with k = round(v * S) and S the scale
// of its output resolution (10000 for ".0001", 20000 for ".00005"). Where S is a whole
// number dividing 10^e for some e <= 15, k / S is the decimal n * 10^-e with n = k * 10^e / S,
// and while |n| < 10^15 format_general(V) is the digits of n with the point e places from
// the right, so they are written from n without looking at the double:
//   - V is the double nearest to n * 10^-e (k, S, n and 10^e are exact doubles, and k / S
//     and n / 10^e are the same real number, each rounded once);
//   - no other decimal of at most 15 significant digits reads back as V, since such decimals
//     lie at least 10^-14 of their size apart and doubles at most 2^-52 of theirs, so the
//     shortest text that reads back as V, which the general text takes, is n * 10^-e;
//   - at most 15 digits before the point and at most e <= 15 after it fit the plain form.
// Any other scale or step count goes through the general text itself, written plain even
// where it would take a D exponent (k / S near .09 at a resolution of .00358594 has 15
// significant digits after a zero): a G-code reader takes the D for a word of its own.
//
//   const grid_number grid(20000);
//   char text[number_text_capacity];
//   std::string_view(text, grid.write(text, 9999));   // ".49995", as format_general(9999 / 20000.)

#include <cstdint>

namespace pinaxel {

class grid_number {
public:
    explicit grid_number(double scale);

    // Writes the digits of format_general(k / scale), always plain, at out, which needs
    // room for number_text_capacity characters; returns the end of the text.
    char* write(char* out, std::int64_t k) const;

private:
    double scale_;
    int decimals_ = 0;              // e
    std::uint64_t step_ = 0;        // 10^e / S; 0 when S divides no power of ten up to 10^15
    std::uint64_t step_limit_ = 0;  // the largest |k| whose n stays below 10^15
};

}  // namespace pinaxel

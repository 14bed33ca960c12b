// Any text through the text-to-number conversion and the value readers of the files;
// every number read is written by each writer and read back to the same value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/grid_number.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "platform/value_text.h"

using namespace pinaxel;
using fuzzing::check;

namespace {

void round_trip(double v) {
    if (!std::isfinite(v)) return;
    // The general text keeps 15 significant digits, so reading it back is within one
    // unit of the 15th digit; the display and DXF texts keep 15 decimals.
    const double general = text_to_number(format_general(v));
    check(general == v || std::fabs(general - v) <= std::fabs(v) * 1e-14);
    if (std::fabs(v) < 1e15) {
        check(std::fabs(text_to_number(format_display(v)) - v) <= 1e-15 + std::fabs(v) * 1e-15);
        check(std::fabs(text_to_number(format_dxf(v)) - v) <= 1e-15 + std::fabs(v) * 1e-15);
    }
    // Its whole part as a count of grid steps is written as the general text of the
    // coordinate in its plain form (a tool path takes no exponent), on the grids of .0001,
    // .00005 and 2^-10.
    if (std::fabs(v) < 9e18) {
        const auto k = static_cast<std::int64_t>(v);
        for (const double scale : {10000.0, 20000.0, 1024.0}) {
            char text[number_text_capacity];
            const std::string_view grid_text(
                text, static_cast<std::size_t>(grid_number(scale).write(text, k) - text));
            const double coordinate = static_cast<double>(k) / scale;
            char plain[number_text_capacity];
            const std::string_view plain_text(
                plain, static_cast<std::size_t>(write_general_plain(plain, coordinate) - plain));
            check(grid_text == plain_text);
            check(text_to_number(plain_text) == text_to_number(format_general(coordinate)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        round_trip(text_to_number(text));
    } catch (const run_time_error& e) {
        check(e.number() == error::overflow);  // the only failure: beyond the double range
    }
    try {
        if (auto v = read_number_value(text)) round_trip(*v);
    } catch (const run_time_error& e) {
        check(e.number() == error::overflow);
    }
    const std::string_view s = read_string_value(text);
    check(s.data() >= text.data() && s.data() + s.size() <= text.data() + text.size());
    return 0;
}

// Coordinates on an output grid written from their grid steps, against the general text of
// the coordinate itself, for the scales of the tool-path resolutions and for scales the
// shortcut must leave to the general text.

#include "platform/grid_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/checked_math.h"
#include "platform/number_text.h"

namespace pinaxel {
namespace {

std::string grid_text(const grid_number& grid, std::int64_t k) {
    char text[number_text_capacity];
    return std::string(text, grid.write(text, k));
}

double scale_of(double resolution) {
    return checked::power_of_ten(checked::decimal_exponent(resolution));
}

TEST(GridNumber, WritesTheGeneralTextOfEveryGridValue) {
    std::vector<double> scales;
    // The resolutions a tool path is written at, .00005 to .01 and a few coarser and finer.
    for (double r : {.00005, .0001, .0002, .00025, .0005, .001, .002, .0025, .005, .01, .1, .5, 1.0,
                     .00002, .0000001, 1e-15})
        scales.push_back(scale_of(r));
    // Scales the digits cannot be had from directly: not a divisor of a power of ten up to
    // 10^15, not whole, below 1.
    for (double s : {1024.0, 1048576.0, 3.0, 333.3333333333333, 0.1, scale_of(.003), scale_of(10)})
        scales.push_back(s);

    std::mt19937_64 random(20261226);
    int mismatches = 0;
    for (const double scale : scales) {
        const grid_number grid(scale);
        std::vector<std::int64_t> steps{0,
                                        1,
                                        -1,
                                        9,
                                        10,
                                        99995,
                                        9999,
                                        10000,
                                        40000,
                                        -40000,
                                        INT32_MAX,
                                        INT32_MIN,
                                        999'999'999'999'999,
                                        1'000'000'000'000'000,
                                        -1'000'000'000'000'001,
                                        INT64_MAX / 1024};
        for (int i = 0; i < 10000; ++i) {
            steps.push_back(static_cast<std::int32_t>(random()));  // any 32-bit count
            steps.push_back(static_cast<std::int64_t>(random() % 2000001) -
                            1000000);  // a gear's size
            // Runs of zeros and nines, where the point and the trailing zeros move.
            const std::int64_t power = std::int64_t{1} << (random() % 40);
            steps.push_back((static_cast<std::int64_t>(random() % 1000) * 100000 - 1) *
                            (i % 2 ? 1 : -1));
            steps.push_back(power * 5);
        }
        for (const std::int64_t k : steps) {
            const double v = static_cast<double>(k) / scale;
            const std::string general = format_general(v), text = grid_text(grid, k);
            // Where the general text takes a D exponent the grid writes the same value plain.
            const bool same = general.find('D') == std::string::npos
                                  ? text == general
                                  : text.find('D') == std::string::npos &&
                                        read_number(text) == read_number(general);
            if (!same && mismatches++ < 5)
                ADD_FAILURE() << k << " steps of 1/" << scale << ": " << text << " instead of "
                              << general;
        }
    }
}

TEST(GridNumber, WritesTheToolPathTexts) {
    const grid_number grid(scale_of(.00005));
    EXPECT_EQ(grid_text(grid, 9999), ".49995");
    EXPECT_EQ(grid_text(grid, -1), "-.00005");
    EXPECT_EQ(grid_text(grid, 40000), "2");
    EXPECT_EQ(grid_text(grid, 0), "0");
    EXPECT_EQ(grid_text(grid_number(scale_of(.0001)), -123456), "-12.3456");
    // 26 steps of .00358594 are .09323443999999991 as a double: 15 significant digits after
    // a zero, which the general text writes as 9.32344399999999D-02.
    EXPECT_EQ(grid_text(grid_number(scale_of(.00358594)), -26), "-.0932344399999999");
    EXPECT_EQ(grid_text(grid_number(1), 1'000'000'000'000'000), "1000000000000000");
}

}  // namespace
}  // namespace pinaxel

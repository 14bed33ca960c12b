#pragma once
// Gears and a scratch directory for the plot-file tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "support/scripted_interaction.h"
#include "platform/disk_files.h"

namespace pinaxel::testing {

// The standard 20-tooth gear (P 10, "20" preset) generated at `increment`.
struct generated_gear {
    gear_record record;
    tooth_form form;
};

inline generated_gear generate_standard_gear(const char* increment = ".001") {
    generated_gear g{standard_gear(), {}};
    generation_context ctx;
    scripted_interaction io;
    EXPECT_TRUE(generate_gear(g.record, g.form, increment, ctx, io).completed);
    return g;
}

// A small hand-made gear: 20 teeth, OD 4, RD 3.5, lands of .02 (tip) and .03 (root) half
// angle, a flank of three points, one of them a row no step reached.
inline generated_gear small_gear() {
    generated_gear g;
    g.record.tooth_count = 20;
    g.record.outside_diameter = 4;
    g.record.root_diameter = 3.5;
    g.record.tip_half_angle = .02;
    g.record.start_roll_angle = .03;
    g.record.increment_exponent = 3;
    g.form.rows = {{.1, 1.76}, {0, 0}, {.07, 1.9}, {.05, 1.99}};
    return g;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

}  // namespace pinaxel::testing

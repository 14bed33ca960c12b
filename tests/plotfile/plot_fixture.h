#pragma once
// Gears and a scratch directory for the plot-file tests.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generation/gear_fixture.h"
#include "generation/generate_gear.h"
#include "geometry/scripted_interaction.h"
#include "platform/text_file.h"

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

inline std::string content_of(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real files, for a test file system that overrides only the call it watches or
// breaks.
class real_files : public file_system {
public:
    std::string read(const std::string& path) override { return local_files().read(path); }
    bool exists(const std::string& path) override { return local_files().exists(path); }
    std::unique_ptr<output_file> create_new(const std::string& path) override {
        return local_files().create_new(path);
    }
    void rename(const std::string& from, const std::string& to) override { local_files().rename(from, to); }
    void remove(const std::string& path) noexcept override { local_files().remove(path); }
};

// A fresh directory per test, removed afterwards.
class scratch_directory : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("pinaxel-plotfile-") + test->test_suite_name() + "-" + test->name() +
               "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string at(const std::string& name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

}  // namespace pinaxel::testing

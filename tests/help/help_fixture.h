#pragma once
// Help files for the tests: written as CR LF lines into a directory of their own that
// goes away with the test.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pinaxel::help {

struct temporary_directory {
    std::filesystem::path path;
    temporary_directory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("pinaxel-help-" + std::string(test->test_suite_name()) + "-" + test->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~temporary_directory() { std::filesystem::remove_all(path); }
    // Writes the lines, each ended by CR LF, and returns the file's path.
    std::string write(const std::string& name, const std::vector<std::string>& lines) const {
        const auto file = path / name;
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
        return file.string();
    }
};

}  // namespace pinaxel::help

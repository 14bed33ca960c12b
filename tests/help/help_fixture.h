#pragma once
// Help files for the tests: written as CR LF lines into a directory of their own that
// goes away with the test. The directory's name carries the process id, so the same test
// run at once from two build trees on one machine never shares it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "help/help_file.h"
#include "toolkit/memory_back_end.h"

namespace pinaxel::help {

// Links written as {Name}: { is the start marker, } the end marker.
inline std::string linked(std::string line) {
    std::replace(line.begin(), line.end(), '{', link_start);
    std::replace(line.begin(), line.end(), '}', link_end);
    return line;
}

struct temporary_directory {
    std::filesystem::path path;
    temporary_directory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("pinaxel-help-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                std::to_string(::getpid()));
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

// What the screen shows, a line per row.
inline std::string screen_text(const toolkit::memory_back_end& screen) {
    std::string shown;
    for (int r = 0; r < toolkit::screen_rows; ++r) shown += screen.row(r) + "\n";
    return shown;
}

// Whether a screen showed the text, however a message box broke it into lines: both are
// compared without blanks, line ends and the box's vertical border (CP437 179).
inline bool shows_text(std::string screen, std::string text) {
    const auto squeeze = [](std::string& t) {
        std::erase_if(t, [](char c) { return c == ' ' || c == '\n' || c == '\xb3'; });
    };
    squeeze(screen);
    squeeze(text);
    return screen.find(text) != std::string::npos;
}

}  // namespace pinaxel::help

#pragma once
// The real disk for the tests of file readers and writers: a fresh directory per test,
// the bytes a file holds, the entries of a directory, and a forwarder to the real files
// that a test file system derives from to override only the call it watches or breaks.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/text_file.h"

namespace pinaxel::testing {

inline std::string content_of(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The number of entries in a directory: a writer that cleaned up leaves only its file.
inline std::size_t entries(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator{}));
}

class real_files : public file_system {
public:
    std::string read(const std::string& path) override { return local_files().read(path); }
    bool exists(const std::string& path) override { return local_files().exists(path); }
    std::unique_ptr<output_file> create_new(const std::string& path) override {
        return local_files().create_new(path);
    }
    void rename(const std::string& from, const std::string& to) override {
        local_files().rename(from, to);
    }
    std::string link_target(const std::string& path) override {
        return local_files().link_target(path);
    }
    void remove(const std::string& path) noexcept override { local_files().remove(path); }
};

// A fresh directory per test, removed afterwards. Its name carries the test's names and
// the process id, so no two tests, nor two build trees testing at once, share one.
class scratch_directory : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("pinaxel-") + test->test_suite_name() + "-" + test->name() + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string at(const std::string& name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

}  // namespace pinaxel::testing

/*
 * Checks reading a file line by line: where lines end, how long ones are cut, how position, seek
 * and a limit act together, and which names are refused. The reading tests write their bytes to
 * one scratch file, open it and collect lines until read_line returns false.
 */
#include "platform/text_input.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "disk_files.h"
#include "error_number.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

namespace fs = std::filesystem;

struct TextInput : testing::scratch_directory {
    std::string write(const std::string& bytes) {
        const fs::path p = dir / "in.txt";
        // Binary mode keeps CR and LF as given. The unnamed stream closes at the end of the
        // statement, so the bytes are in the file before a test opens it.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::vector<std::string> all_lines(text_input& in, std::size_t longest = 100) {
        std::vector<std::string> lines;
        for (std::string line; in.read_line(line, longest);) lines.push_back(line);
        return lines;
    }
};

TEST_F(TextInput, LinesEndAtCrLfLfOrALoneCrAndTheLastNeedsNoEnd) {
    auto in = open_text_input(write("a, \"b\" \r\n\r\nc\nd\re"));
    EXPECT_EQ(all_lines(*in), (std::vector<std::string>{"a, \"b\" ", "", "c", "d", "e"}));
}

TEST_F(TextInput, ALongLineKeepsItsStartAndTheNextLineFollows) {
    const std::string long_line(200000, 'x');  // longer than the read buffer
    auto in = open_text_input(write(long_line + "\r\nnext\r\n"));
    // The length of 5 limits what is kept, not what is consumed: the other 199995 characters are
    // passed over to reach "next".
    EXPECT_EQ(all_lines(*in, 5), (std::vector<std::string>{"xxxxx", "next"}));
}

TEST_F(TextInput, SeekReturnsToAPositionItReported) {
    auto in = open_text_input(write("one\r\ntwo\r\nthree\r\n"));
    std::string line;
    in->read_line(line, 100);
    const auto second = in->position();
    // Three letters plus CR and LF: the position counts bytes of the file, line end included, and
    // not what was buffered ahead.
    EXPECT_EQ(second, 5u);
    EXPECT_EQ(all_lines(*in), (std::vector<std::string>{"two", "three"}));
    // The reader has met the end of the file by now, so seek must also make it readable again.
    in->seek(second);
    ASSERT_TRUE(in->read_line(line, 100));
    EXPECT_EQ(line, "two");
}

TEST_F(TextInput, ALimitEndsTheFileThereEvenInsideALine) {
    auto in = open_text_input(write("ab\r\n" + std::string(300000, 'x') + "\r\nlast\r\n"));
    in->set_limit(70000);
    // The first line takes 4 bytes, so 69996 of the x's lie before the limit. That cut piece still
    // counts as a line, and "last" is out of reach.
    EXPECT_EQ(all_lines(*in, 3), (std::vector<std::string>{"ab", "xxx"}));
    EXPECT_EQ(in->position(), 70000u);
}

TEST_F(TextInput, MissingFilesDirectoriesAndPipesDoNotOpen) {
    const auto error_of = [](const std::string& name) {
        return testing::error_number_of([&] { open_text_input(name); });
    };
    EXPECT_EQ(error_of((dir / "missing").string()), error::file_not_found);
    EXPECT_EQ(error_of((dir / "no" / "missing").string()), error::path_not_found);
    EXPECT_EQ(error_of(dir.string()), error::path_file_access_error);
    // An ordinary blocking open for reading would wait here for a writer that never comes.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(error_of((dir / "pipe").string()),
              error::path_file_access_error);  // and does not block
    EXPECT_EQ(error_of(""), error::bad_file_name);
}

}  // namespace
}  // namespace pinaxel

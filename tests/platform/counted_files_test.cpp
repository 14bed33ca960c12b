// What a command says of the size of a file it wrote: the bytes counted on the way through,
// written as a person reads a size.

#include "platform/counted_files.h"

#include <gtest/gtest.h>

#include "memory_files.h"

namespace pinaxel {
namespace {

TEST(CountedFiles, CountsTheBytesOfTheFileLastWritten) {
    testing::memory_files disk;
    counted_files counted{disk};
    write_text_file(counted, "a.txt", std::string(1234, 'x'));
    EXPECT_EQ(counted.last_written(), 1234u);
    write_text_file(counted, "b.txt", [](const text_piece_writer& put) {
        put("12");
        put("345");
    });
    EXPECT_EQ(counted.last_written(), 5u);
    EXPECT_EQ(disk.files.at("b.txt"), "12345");
}

TEST(CountedFiles, SizesReadAsAPersonReadsThem) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1.0 kB"},
        {8'249'999, "8.2 MB"},
        {999'949, "999.9 kB"},
        {999'950, "1.0 MB"},
        {1'500'000'000, "1.5 GB"},
        {2'000'000'000'000, "2000.0 GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(size_text(bytes), text) << bytes;
}

}  // namespace
}  // namespace pinaxel

// The plot text's buffer: whatever the sizes of the texts put into it, the pieces it hands
// on are the text in order.

#include "plotfile/plot_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace pinaxel {
namespace {

TEST(PlotText, PiecesAreTheTextInOrderWhateverTheSizes) {
    std::string pieces;
    int empty_pieces = 0;
    plot_text text([&](std::string_view piece) {
        empty_pieces += piece.empty();
        pieces += piece;
    });
    std::string expected;
    // Lines of growing length fill the buffer to every end position; one text longer than
    // the whole buffer goes through between them; texts written in place fill it too.
    for (int i = 0; i < 3000; ++i) {
        const std::string line(static_cast<std::size_t>(i % 97), char('a' + i % 26));
        text.line(line);
        expected += line + "\r\n";
        if (i == 1500) {
            const std::string huge(300'000, 'h');
            text.put(huge);
            expected += huge;
        }
        text.put_written(400, [i](char* at) {
            const std::string number = std::to_string(i);
            std::memcpy(at, number.data(), number.size());
            return at + number.size();
        });
        expected += std::to_string(i);
        text.end_line();
        expected += "\r\n";
    }
    text.finish();
    EXPECT_EQ(pieces, expected);
    EXPECT_EQ(empty_pieces, 0);
}

}  // namespace
}  // namespace pinaxel

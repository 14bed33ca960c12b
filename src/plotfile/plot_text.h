#pragma once
// The text of a plot file as its writer produces it: lines ended by CR LF, collected in a
// buffer that is handed on in pieces of about 64 KiB, so that a whole-gear file of
// millions of lines never sits in memory at once.
//
//   std::string all;
//   plot_text text([&](std::string_view piece) { all += piece; });
//   text.line("  0");
//   text.finish();   // all == "  0\r\n"

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace pinaxel {

class plot_text {
public:
    explicit plot_text(text_piece_writer out) : out_(std::move(out)) { buffer_.reserve(piece_size * 2); }

    // Appends text to the current line.
    void put(std::string_view text) { buffer_ += text; }
    // Ends the current line with CR LF.
    void end_line() {
        buffer_ += "\r\n";
        if (buffer_.size() >= piece_size) hand_on();
    }
    // A whole line: the text, then CR LF.
    void line(std::string_view text) {
        put(text);
        end_line();
    }
    // Hands on what is left; the writer calls it once at the end.
    void finish() { hand_on(); }

private:
    static constexpr std::size_t piece_size = 1 << 16;
    void hand_on() {
        if (buffer_.empty()) return;
        out_(buffer_);
        buffer_.clear();
    }
    text_piece_writer out_;
    std::string buffer_;
};

}  // namespace pinaxel

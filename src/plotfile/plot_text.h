#pragma once
// The text of a plot file as its writer produces it: lines ended by CR LF, collected in a
// buffer that is handed on in pieces of about 64 KiB, so that a whole-gear file of
// millions of lines never sits in memory at once. The buffer is allocated once; numbers
// are written straight into it (put_written), so a line costs no allocation.
//
//   std::string all;
//   plot_text text([&](std::string_view piece) { all += piece; });
//   text.line("  0");
//   text.put_written(number_text_capacity, [](char* at) { return write_dxf(at, 2.0); });
//   text.end_line();
//   text.finish();   // all == "  0\r\n2.\r\n"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/text_file.h"

namespace pinaxel {

class plot_text {
public:
    explicit plot_text(text_piece_writer out)
        : out_(std::move(out)), buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {}

    // Appends text to the current line.
    void put(std::string_view text) {
        if (text.size() > capacity - used_) {
            hand_on();
            // Longer than the whole buffer: it goes on by itself, after what came before.
            if (text.size() > capacity) {
                out_(text);
                return;
            }
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    // Appends what `write` puts at the pointer it is given (at most `room` characters, no
    // more than piece_size) and the end it returns: char* write(char* at).
    template <typename Write>
    void put_written(std::size_t room, Write write) {
        if (room > capacity - used_) hand_on();
        char* at = buffer_.get() + used_;
        used_ += static_cast<std::size_t>(write(at) - at);
    }
    // Ends the current line with CR LF.
    void end_line() {
        put("\r\n");
        if (used_ >= piece_size) hand_on();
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
    static constexpr std::size_t capacity = piece_size * 2;
    void hand_on() {
        if (used_ == 0) return;
        out_(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }
    text_piece_writer out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace pinaxel

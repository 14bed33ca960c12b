#pragma once
// Whether the terminal draws sixel graphics, and how large a picture it takes. Asked with
// the primary device attributes request ESC [ c, a terminal answers ESC [ ? and its
// attributes as numbers between semicolons, ended by c; attribute 4 is sixel graphics.
// xterm started as a VT340 answers ESC [ ? 63 ; 1 ; 2 ; 4 ; 6 ; 9 ; 15 ; 16 ; 22 ; 28 c.
// Sent just before it, the graphics attributes request ESC [ ? 2 ; 1 S asks for the largest
// sixel picture; a terminal that knows it answers ESC [ ? 2 ; 0 ; width ; height S first,
// one that does not stays silent, so the device attributes answer ends the wait either way.
// The window request ESC [ 16 t, sent with them, asks for the size of a character cell in
// pixels; a terminal that tells answers ESC [ 6 ; height ; width t (xterm: ESC [ 6;17;9t).

#include <chrono>
#include <string>
#include <string_view>

#include "graphics/braille.h"
#include "graphics/sixel.h"
#include "terminal/terminal_port.h"

namespace pinaxel::terminal {

// What xterm takes when it does not say: pictures larger than 1000 x 1000 it drops whole.
inline constexpr graphics::picture_size default_largest_sixel{1000, 1000};

struct sixel_support {
    bool sixel = false;
    graphics::picture_size largest = default_largest_sixel;
    // The character cell in pixels; 0 x 0 when the terminal did not tell.
    graphics::cell_pixels cell;
    friend bool operator==(const sixel_support&, const sixel_support&) = default;
};

// The answer's attributes (the text between ESC [ ? and c) list 4.
// Example: reply_lists_sixel("63;1;2;4;6") is true, reply_lists_sixel("1;2") false.
bool reply_lists_sixel(std::string_view attributes);

// Writes the three requests.
void send_sixel_requests(terminal_port& port);

// Reads the answers to the requests byte by byte as they come, among other input.
class sixel_answer_reader {
public:
    // Takes the next byte; false when it is no part of an answer (a key typed then), which
    // also drops an answer it cut short.
    bool feed(char c);
    // The device attributes answer, the last, has come: support() is what the terminal said.
    bool complete() const { return complete_; }
    // No answer is partly read: the last byte ended one, or none began.
    bool between_answers() const { return matched_ == 0; }
    // Within an answer's parameters (after ESC [ and a first character of them): no key
    // begins so, the rest of the answer is on its way.
    bool within_answer() const { return matched_ == 3; }
    const sixel_support& support() const { return support_; }

private:
    void start_over(char c);

    // How much of "ESC [" has been matched (then a '?' marks the private answers); then the
    // parameters up to the final byte.
    std::size_t matched_ = 0;
    bool private_answer_ = false;
    std::string text_;
    sixel_support support_;
    bool complete_ = false;
};

// Reads the answers as they come until the device attributes answer or until `deadline` of
// the port's clock (or its end of input); keys typed before the answers are dropped. The
// port must be in raw mode.
void read_sixel_answers(terminal_port& port, sixel_answer_reader& answers,
                        std::chrono::milliseconds deadline);

}  // namespace pinaxel::terminal

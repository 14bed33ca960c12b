#pragma once
// The user's terminal as a plain byte stream, for the time a graphics plot has it: the
// forms screen is suspended, the plot writes escape sequences and pictures and reads the
// keys itself. The real port works on standard input and output; tests use a scripted one
// with its own clock.

#include <chrono>
#include <cstdint>
#include <string_view>

namespace pinaxel::terminal {

// The terminal's size in text cells and, when it tells, in pixels (0 when it does not).
struct terminal_extent {
    int rows = 25;
    int columns = 80;
    int pixel_width = 0;
    int pixel_height = 0;
};

struct port_input {
    enum class kind { byte, time_out, closed };
    kind what = kind::time_out;
    std::uint8_t byte = 0;
};

class terminal_port {
public:
    virtual ~terminal_port() = default;
    // Keys arrive one byte at a time as typed, unechoed, with no line editing and no flow
    // control (Ctrl+S is the byte 19, Ctrl+C the byte 3); restore_mode gives back the modes
    // the terminal had before.
    virtual void raw_mode() = 0;
    virtual void restore_mode() = 0;
    virtual void write(std::string_view bytes) = 0;
    // The next input byte, waiting at most `timeout`; `closed` once the terminal is gone.
    virtual port_input read(std::chrono::milliseconds timeout) = 0;
    virtual std::chrono::milliseconds now() = 0;
    virtual terminal_extent extent() = 0;
    // The user's locale is UTF-8, so the terminal can show characters beyond ASCII.
    virtual bool shows_unicode() = 0;
};

}  // namespace pinaxel::terminal

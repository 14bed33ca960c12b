#pragma once
// The program's screen on a real terminal: the 80x25 grid centred on the terminal in UTF-8
// and the nearest colours it has, drawn through ncursesw; keys, mouse and resizes as input
// events, read from the terminal and decoded here (input_decoder). Only one may exist at a time (the terminal is a single resource).

#include <chrono>
#include <deque>
#include <optional>

#include "terminal/click_tracker.h"
#include "terminal/colour_mapping.h"
#include "terminal/input_decoder.h"
#include "terminal/screen_placement.h"
#include "toolkit/back_end.h"

struct screen;  // the screen library's handle of one terminal

namespace pinaxel::terminal {

class terminal_screen final : public toolkit::back_end {
public:
    // Takes over the terminal on standard input and output, on the terminfo entry that
    // choose_terminal() picks; throws std::runtime_error with a one-line message for the
    // user, the terminal untouched, when they are no terminal or one that cannot show the
    // screen.
    terminal_screen();
    ~terminal_screen() override;
    terminal_screen(const terminal_screen&) = delete;
    terminal_screen& operator=(const terminal_screen&) = delete;

    void present(const toolkit::cell_grid& grid, const toolkit::caret& caret_state) override;
    std::optional<toolkit::input_event> next_event(std::chrono::milliseconds timeout) override;
    std::chrono::milliseconds now() override;
    void suspend() override;
    void resume() override;
    // How many colours the terminal shows (0 for a monochrome one).
    int colours() const { return colours_; }

private:
    enum class read_result { nothing, bytes, gone };
    // Reads what the terminal has sent, without waiting, into the decoder.
    read_result read_input();
    std::optional<toolkit::input_event> decoded_event();
    std::optional<toolkit::input_event> resized();
    std::optional<toolkit::input_event> screen_mouse(const struct terminal_mouse& m);
    void show_latest();
    void show_notice();
    void draw_cell(int row, int column, const toolkit::cell& c);

    ::screen* screen_ = nullptr;
    int colours_ = 0;
    bool unicode_ = true;  // the terminal shows characters beyond ASCII (a UTF-8 locale)
    colour_pairs pairs_;
    screen_placement placement_;
    int terminal_rows_ = 0;
    int terminal_columns_ = 0;
    // The grid and caret last presented, shown again after a resize or a resume.
    std::optional<toolkit::cell_grid> latest_;
    toolkit::caret latest_caret_;
    // What the terminal shows now; empty when unknown (after a resize or a resume, or
    // while the notice is up), and then every cell is drawn.
    std::optional<toolkit::cell_grid> on_terminal_;
    click_tracker clicks_;
    input_decoder decoder_;
    std::chrono::milliseconds last_byte_at_{0};
};

}  // namespace pinaxel::terminal

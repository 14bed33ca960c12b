#pragma once
// The graphics screen on the user's terminal. While a plot shows, the forms screen is
// suspended and the terminal shows the picture: as sixel graphics when the terminal
// answers the device attributes request with sixel support, otherwise in braille
// characters when the locale is UTF-8 (4:3, on cells of the size the terminal tells, its
// text as characters), and text mode 0 as lines in their colours. The picture stays until a key: Ctrl+S saves it as a PNG ("plot-001.png", ...),
// shows the name for a moment and keeps waiting; any other key ends the wait. text_mode()
// gives the terminal back to the forms as they were.
//
//   terminal_graphics_display display{screen, standard_terminal(), local_files()};
//   display.enter_mode(graphics::screen_mode::vga);                // false when no presenter can show it
//   display.screen().line(0, 0, 1, 1, 14);
//   display.wait_for_key(std::nullopt);    // suspends the forms, shows, waits
//   display.text_mode();                   // the forms come back
//
// Every wait on the terminal is bounded: the device attributes answer by a time-out, a
// key by the caller's time-out or the terminal going away.
//
// The first picture is not held up by a terminal that answers slowly or never: the
// requests go out when the terminal is first needed, the answers have first_answer_wait
// to come, and the picture is drawn with what is known by then (braille where the locale
// is UTF-8). Answers that come later, while a picture waits for its key, are taken then
// and the picture drawn again (as sixels, or in braille for the cells' shape). An answer
// still missing when the forms take the terminal back is asked for again, without a wait,
// before the next picture.

#include <chrono>
#include <optional>
#include <string>

#include "graphics/graphics_display.h"
#include "terminal/device_attributes.h"
#include "terminal/terminal_port.h"
#include "platform/text_file.h"
#include "toolkit/back_end.h"

namespace pinaxel::terminal {

class terminal_graphics_display final : public graphics::graphics_display {
public:
    // How long the terminal has to answer the requests before the first picture (a
    // terminal on this machine answers within a few milliseconds), and how long the name
    // of a saved picture stays on the screen.
    static constexpr std::chrono::milliseconds first_answer_wait{20};
    static constexpr std::chrono::milliseconds notice_time{1500};

    // `colours`: how many colours the terminal shows (as the forms' terminfo entry says),
    // for the colours of text mode's characters.
    terminal_graphics_display(toolkit::back_end& forms, terminal_port& port, file_system& files,
                              int colours = 256);
    ~terminal_graphics_display() override;
    terminal_graphics_display(const terminal_graphics_display&) = delete;
    terminal_graphics_display& operator=(const terminal_graphics_display&) = delete;

    // Text mode 0 always; a graphics mode when this terminal shows Unicode or sixels.
    bool enter_mode(graphics::screen_mode mode) override;
    graphics::framebuffer& screen() override { return screen_; }
    bool wait_for_key(std::optional<std::chrono::milliseconds> timeout) override;
    void text_mode() override;
    std::string saved_picture() const override { return saved_; }

    // The presenter the picture goes through, as far as the terminal's answers tell by now.
    bool uses_sixel();

private:
    void take_terminal();
    void give_back_terminal();
    void show();
    void present_picture();
    // The bytes from `first` on (an ESC, or the next byte of an answer begun) while answers
    // are awaited: true when they were answers, now applied, false when they were a key.
    bool late_answers(std::uint8_t first);
    sixel_support support() const;
    // The size of a character cell: as the terminal answered, else from the window's size
    // in pixels, else unknown.
    graphics::cell_pixels cell_size(const terminal_extent& extent) const;
    void save_picture();
    void skip_rest_of_key(std::uint8_t first);

    toolkit::back_end& forms_;
    terminal_port& port_;
    file_system& files_;
    int colours_;
    graphics::framebuffer screen_;
    // The terminal's answers: not asked yet, asked (since asked_at_, awaited until
    // answers_due_), answered, or lost to the forms (they read input meanwhile).
    enum class answer_state { not_asked, awaited, answered, lost };
    answer_state answers_ = answer_state::not_asked;
    sixel_answer_reader reader_;
    std::chrono::milliseconds answers_due_{0};
    std::string shown_;  // what was sent for the picture, sent again after a notice
    std::string saved_;  // the picture's file of the last Ctrl+S of this wait
    bool holding_terminal_ = false;
    bool showing_ = false;  // on the alternate screen with the cursor hidden
};

}  // namespace pinaxel::terminal

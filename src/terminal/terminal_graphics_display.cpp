#include "terminal/terminal_graphics_display.h"

#include <algorithm>

#include "platform/run_time_error.h"
#include "terminal/escape_sequence.h"
#include "terminal/graphics_presenters.h"
#include "terminal/plot_snapshot.h"

namespace pinaxel::terminal {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t ctrl_s = 19;
constexpr std::uint8_t escape = 27;
// The bytes of one key's escape sequence or UTF-8 character arrive together; an answer of
// the terminal that has begun may come in pieces on a busy machine.
constexpr auto key_byte_gap = 15ms;
constexpr auto answer_byte_gap = 200ms;
// A wait with no time-out still wakes up this often to look at the saved-name notice.
constexpr auto longest_read = 1000ms;
// The alternate screen keeps the user's shell text out of reach of the picture.
constexpr std::string_view picture_screen_on = "\x1b[?1049h\x1b[?25l";
constexpr std::string_view picture_screen_off = "\x1b[0m\x1b[2J\x1b[?25h\x1b[?1049l";
constexpr std::string_view clear_picture = "\x1b[0m\x1b[2J";

}  // namespace

terminal_graphics_display::terminal_graphics_display(toolkit::back_end& forms, terminal_port& port,
                                                     file_system& files, int colours)
    : forms_(forms), port_(port), files_(files), colours_(colours) {}

terminal_graphics_display::~terminal_graphics_display() {
    try {
        give_back_terminal();
    } catch (...) {
        // The terminal is released as far as it could be; nothing more to do here.
    }
}

bool terminal_graphics_display::enter_mode(graphics::screen_mode mode) {
    if (mode != graphics::screen_mode::text && !port_.shows_unicode() && !uses_sixel())
        return false;
    screen_.set_mode(mode);
    return true;
}

sixel_support terminal_graphics_display::support() const {
    return answers_ == answer_state::answered ? reader_.support() : sixel_support{};
}

bool terminal_graphics_display::uses_sixel() {
    if (answers_ == answer_state::not_asked || answers_ == answer_state::awaited) {
        const bool held = holding_terminal_;
        take_terminal();
        if (answers_ == answer_state::not_asked) {
            send_sixel_requests(port_);
            answers_ = answer_state::awaited;
            answers_due_ = port_.now() + first_answer_wait;
        }
        read_sixel_answers(port_, reader_, answers_due_);
        if (reader_.complete()) answers_ = answer_state::answered;
        if (!held) give_back_terminal();
    }
    return support().sixel;
}

void terminal_graphics_display::take_terminal() {
    if (holding_terminal_) return;
    forms_.suspend();
    holding_terminal_ = true;
    port_.raw_mode();
}

void terminal_graphics_display::give_back_terminal() {
    if (!holding_terminal_) return;
    // The forms read what comes from now on, an answer too.
    if (answers_ == answer_state::awaited) answers_ = answer_state::lost;
    if (showing_) port_.write(picture_screen_off);
    showing_ = false;
    port_.restore_mode();
    holding_terminal_ = false;
    forms_.resume();
}

void terminal_graphics_display::show() {
    take_terminal();
    if (answers_ == answer_state::lost && screen_.graphics()) {
        // Asked again, to be taken while the picture waits for its key.
        reader_ = {};
        send_sixel_requests(port_);
        answers_ = answer_state::awaited;
        answers_due_ = port_.now();
    }
    if (!showing_) {
        port_.write(picture_screen_on);
        showing_ = true;
    }
    present_picture();
}

void terminal_graphics_display::present_picture() {
    const terminal_extent extent = port_.extent();
    if (!screen_.graphics()) shown_ = text_page_presentation(screen_, colours_);
    else if (uses_sixel()) shown_ = sixel_presentation(screen_, extent, support().largest);
    else shown_ = braille_presentation(screen_, extent, cell_size(extent));
    port_.write(shown_);
}

bool terminal_graphics_display::late_answers(std::uint8_t first) {
    // The bytes are read on while they are an answer in progress, which may have begun
    // before the picture (its first bytes taken by the wait for answers).
    std::string after_escape;
    bool answer = reader_.feed(char(first));
    while (answer && !reader_.between_answers()) {
        const port_input in = port_.read(reader_.within_answer() ? answer_byte_gap : key_byte_gap);
        if (in.what != port_input::kind::byte) break;
        answer = reader_.feed(char(in.byte));
        after_escape += char(in.byte);
    }
    if (answer && reader_.between_answers()) {
        if (reader_.complete()) {
            answers_ = answer_state::answered;
            // The picture again where the answers change how it is best shown: as sixels,
            // or in braille for cells of the size the terminal told.
            if (screen_.graphics() && (support().sixel || support().cell.width > 0)) {
                port_.write(clear_picture);
                present_picture();
            }
        }
        return true;
    }
    if (first == escape) {
        // A key: the rest of its sequence is read, so that none of it reaches the forms.
        escape_sequence sequence;
        bool complete = false;
        for (char c : after_escape)
            if (!complete) complete = sequence.feed(char32_t(std::uint8_t(c)));
        for (int n = 0; !complete && n < 256; ++n) {
            const port_input in = port_.read(key_byte_gap);
            if (in.what != port_input::kind::byte) break;
            complete = sequence.feed(char32_t(in.byte));
        }
    }
    return false;
}

graphics::cell_pixels terminal_graphics_display::cell_size(const terminal_extent& extent) const {
    if (support().cell.width > 0) return support().cell;
    // The tty driver's size of the window in pixels, where the terminal sets it.
    if (extent.pixel_width > 0 && extent.pixel_height > 0 && extent.rows > 0 && extent.columns > 0)
        return {extent.pixel_width / extent.columns, extent.pixel_height / extent.rows};
    return {};
}

void terminal_graphics_display::save_picture() {
    std::string notice;
    try {
        saved_ = save_plot_snapshot(files_, screen_.picture());
        notice = "Saved " + saved_;
    } catch (const run_time_error& failure) {
        notice = error_message(failure.number());
    }
    port_.write(bottom_line(port_.extent(), notice));
}

void terminal_graphics_display::skip_rest_of_key(std::uint8_t first) {
    if (first == escape) {
        // Function keys and Alt+letter are ESC and more; read the sequence to its end so
        // that none of it reaches the forms as typed characters.
        escape_sequence sequence;
        for (int n = 0; n < 256; ++n) {
            const port_input in = port_.read(key_byte_gap);
            if (in.what != port_input::kind::byte || sequence.feed(char32_t(in.byte))) return;
        }
        return;
    }
    // The continuation bytes of a character typed in UTF-8.
    const int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    for (int n = 0; n < more; ++n)
        if (port_.read(key_byte_gap).what != port_input::kind::byte) return;
}

bool terminal_graphics_display::wait_for_key(std::optional<std::chrono::milliseconds> timeout) {
    show();
    saved_.clear();
    const auto start = port_.now();
    std::optional<std::chrono::milliseconds> notice_ends;
    for (;;) {
        const auto now = port_.now();
        if (timeout && now - start >= *timeout) return false;
        if (notice_ends && now >= *notice_ends) {
            port_.write(shown_);
            notice_ends.reset();
        }
        auto slice = longest_read;
        if (timeout) slice = std::min(slice, start + *timeout - now);
        if (notice_ends) slice = std::min(slice, *notice_ends - now);
        const port_input in = port_.read(slice);
        if (in.what == port_input::kind::closed) return true;  // no key will ever come
        if (in.what == port_input::kind::time_out) continue;
        if (answers_ == answer_state::awaited &&
            (in.byte == escape || !reader_.between_answers())) {
            if (late_answers(in.byte)) continue;
            return true;  // a key's sequence, read whole
        }
        // There is a picture to save only in a graphics mode.
        if (in.byte == ctrl_s && screen_.graphics()) {
            save_picture();
            notice_ends = port_.now() + notice_time;
            continue;
        }
        skip_rest_of_key(in.byte);
        return true;
    }
}

void terminal_graphics_display::text_mode() {
    screen_.set_mode(graphics::screen_mode::text);
    give_back_terminal();
}

}  // namespace pinaxel::terminal

#include "terminal/terminal_screen.h"

#include <clocale>
#include <cerrno>
#include <cstring>
#include <langinfo.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>

#include <curses.h>

#include "terminal/ascii_markers.h"
#include "terminal/escape_sequence.h"
#include "terminal/standard_terminal.h"
#include "terminal/terminal_choice.h"
#include "terminal/terminal_port.h"
#include "terminal/terminal_signals.h"
#include "terminal/terminfo_entry.h"

namespace pinaxel::terminal {
namespace {

using toolkit::key;
using toolkit::key_event;
using namespace std::chrono_literals;

// A hangup signal that lands between the check of its flag and the poll does not interrupt the
// poll, so this bounds how late it is noticed.
constexpr auto poll_slice = 100ms;

// What the screen asks of the terminal while it shows the forms, each undone when it leaves
// them: reports of mouse presses, releases and drags (1002) in the SGR form (1006), pastes
// marked as such (2004), and Alt sent as ESC before the key (1036 for a Meta key, 1039 for
// an Alt key) rather than as the key's byte with the eighth bit set. xterm saves and
// restores the user's own Alt settings (s, r); a terminal that does not know a mode
// ignores it.
constexpr std::string_view forms_modes_on =
    "\x1b[?1002h\x1b[?1006h\x1b[?2004h\x1b[?1036s\x1b[?1036h\x1b[?1039s\x1b[?1039h";
constexpr std::string_view forms_modes_off =
    "\x1b[?1039r\x1b[?1036r\x1b[?2004l\x1b[?1006l\x1b[?1002l";

void write_modes(std::string_view modes) {
    while (!modes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, modes.data(), modes.size());
        if (n <= 0 && errno != EINTR) return;
        if (n > 0) modes.remove_prefix(std::size_t(n));
    }
}

// A plot may hold the terminal in raw mode with the forms suspended: that goes first.
// Called from a signal handler too: write and the screen library's end only.
void restore_terminal() {
    release_standard_terminal();
    write_modes(forms_modes_off);
    endwin();
}

// UTF-8 output whatever the environment's locale: the screen's characters need it.
void choose_utf8_locale() {
    // This has to precede newterm, as curses takes its character encoding from the locale in
    // force. Only the character type is replaced when the codeset is not UTF-8; the other
    // categories stay as the user set them.
    std::setlocale(LC_ALL, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

terminal_screen::terminal_screen() : pairs_(0) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("Pinaxel must be started in a terminal.");
    // Refused before anything is sent, so that the terminal is left as it was.
    const std::string type = choose_terminal(read_terminal_environment(), describe_terminfo_entry);
    // The user's own locale says what the terminal shows; the library is given UTF-8
    // whatever it is, and the markers and frames go in ASCII where the terminal shows no
    // more.
    unicode_ = standard_terminal().shows_unicode();
    choose_utf8_locale();
    // Before the library's own set-up, which then leaves these signals to us.
    install_terminal_signals(restore_terminal);
    screen_ = newterm(type.c_str(), stdout, stdin);
    if (!screen_) {
        terminal_restored();
        throw std::runtime_error("Pinaxel cannot use this terminal (check TERM).");
    }
    raw();
    noecho();
    nonl();
    // The keys are read and decoded here, not by the library; it only draws, and without
    // looking at the input on the way (typeahead would cut a redraw short).
    typeahead(-1);
    curs_set(0);
    if (has_colors()) {
        start_color();
        colours_ = COLORS;
        pairs_ = colour_pairs(COLOR_PAIRS);
    }
    write_modes(forms_modes_on);
}

terminal_screen::~terminal_screen() {
    terminal_restored();
    write_modes(forms_modes_off);
    endwin();
    delscreen(screen_);
}

std::chrono::milliseconds terminal_screen::now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void terminal_screen::draw_cell(int row, int column, const toolkit::cell& c) {
    const terminal_colours tc = map_colours(c.foreground, c.background, colours_);
    const auto pair = pairs_.pair_for(tc.foreground, tc.background);
    if (pair.is_new) init_pair(pair.pair, tc.foreground, tc.background);
    attr_t attributes = A_NORMAL;
    if (tc.bold) attributes |= A_BOLD;
    if (tc.reverse) attributes |= A_REVERSE;
    const wchar_t text[2] = {wchar_t(shown_character(c.character, unicode_)), L'\0'};
    cchar_t styled;
    setcchar(&styled, text, attributes, pair.pair, nullptr);
    mvadd_wch(placement_.top + row, placement_.left + column, &styled);
}

void terminal_screen::show_notice() {
    erase();
    const auto lines = notice_lines(terminal_columns_);
    // On 10 rows by 40 columns the notice takes two lines, starting at row 4; the second, "x 25
    // characters.", starts at column 12. With more lines than rows it starts at row 0 and is cut
    // at the bottom.
    int row = std::max(0, (terminal_rows_ - int(lines.size())) / 2);
    for (const auto& line : lines) {
        if (row >= terminal_rows_) break;
        mvaddstr(row++, std::max(0, (terminal_columns_ - int(line.size())) / 2), line.c_str());
    }
    curs_set(0);
    refresh();
}

void terminal_screen::present(const toolkit::cell_grid& grid, const toolkit::caret& caret_state) {
    // Kept so that a resize or a resume can redraw without the caller presenting again.
    latest_ = grid;
    latest_caret_ = caret_state;
    show_latest();
}

// Needs a grid to have been presented; the callers outside present check that first. The size is
// read afresh each time, so a changed terminal is noticed here even before its resize event is
// decoded.
void terminal_screen::show_latest() {
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    if (rows != terminal_rows_ || columns != terminal_columns_) {
        terminal_rows_ = rows;
        terminal_columns_ = columns;
        placement_ = place_screen(rows, columns);
        // The picture moves with its placement, so the old cells are erased and no comparison with
        // them holds any more.
        on_terminal_.reset();
        erase();
    }
    if (!placement_.fits) {
        on_terminal_.reset();
        show_notice();
        return;
    }
    const toolkit::cell_grid& grid = *latest_;
    // With nothing remembered, or a grid of another size, each cell is drawn; otherwise only the
    // changed ones are.
    const bool whole = !on_terminal_ || on_terminal_->rows() != grid.rows() ||
                       on_terminal_->columns() != grid.columns();
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.columns(); ++c)
            if (whole || on_terminal_->at(r, c) != grid.at(r, c)) draw_cell(r, c, grid.at(r, c));
    on_terminal_ = grid;
    // The cursor is placed after the cells, because drawing a cell moves it as well.
    if (latest_caret_.visible && grid.contains(latest_caret_.row, latest_caret_.column)) {
        move(placement_.top + latest_caret_.row, placement_.left + latest_caret_.column);
        curs_set(1);
    } else {
        curs_set(0);
    }
    refresh();
}

// With the screen at top 2 and left 10, a report at row 5, column 12 becomes row 3, column 2.
// Reports outside the screen, or while only the notice shows, yield no event.
std::optional<toolkit::input_event> terminal_screen::screen_mouse(const terminal_mouse& m) {
    if (!placement_.fits) return std::nullopt;
    const int row = m.row - placement_.top;
    const int column = m.column - placement_.left;
    if (row < 0 || row >= toolkit::screen_rows || column < 0 || column >= toolkit::screen_columns)
        return std::nullopt;
    toolkit::mouse_event e{row, column, m.button, toolkit::mouse_action::press};
    switch (m.action) {
    // The tracker needs the time and place of the press to tell a second click from a first.
    case terminal_mouse::kind::press: e.action = clicks_.press(m.button, row, column, now()); break;
    case terminal_mouse::kind::release: e.action = toolkit::mouse_action::release; break;
    case terminal_mouse::kind::move: e.action = toolkit::mouse_action::move; break;
    case terminal_mouse::kind::wheel:
        // Button code 64 turns the wheel up, 65 down (decoded as left and middle); 66 and
        // 67 are the sideways wheel, which the forms do not use.
        if (m.button == toolkit::mouse_button::right) return std::nullopt;
        e.action = m.button == toolkit::mouse_button::left ? toolkit::mouse_action::wheel_up
                                                           : toolkit::mouse_action::wheel_down;
        e.button = toolkit::mouse_button::middle;
        break;
    }
    return e;
}

std::optional<toolkit::input_event> terminal_screen::decoded_event() {
    toolkit::unshowable_characters unshowable;
    while (auto input = decoder_.peek()) {
        // Characters the screen cannot show, typed or pasted together, make one event.
        if (auto* u = std::get_if<unshowable_character>(&*input)) {
            unshowable.add(u->code);
            decoder_.take();
            continue;
        }
        if (unshowable.count > 0) return unshowable;
        decoder_.take();
        if (auto* k = std::get_if<key_event>(&*input)) return *k;
        if (auto* m = std::get_if<terminal_mouse>(&*input))
            if (auto e = screen_mouse(*m)) return e;
    }
    if (unshowable.count > 0) return unshowable;
    return std::nullopt;
}

std::optional<toolkit::input_event> terminal_screen::resized() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    // Shown at once in the new place (or the notice), whether or not the loop redraws.
    on_terminal_.reset();
    if (latest_) show_latest();
    return toolkit::resize_event{};
}

terminal_screen::read_result terminal_screen::read_input() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) return read_result::nothing;
    if (input.revents & POLLNVAL) return read_result::gone;
    unsigned char bytes[4096];
    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
        for (ssize_t i = 0; i < n; ++i) decoder_.feed(bytes[i]);
        last_byte_at_ = now();
        return read_result::bytes;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return read_result::nothing;
    return read_result::gone;  // end of input, or the terminal failed: it was closed
}

std::optional<toolkit::input_event> terminal_screen::next_event(std::chrono::milliseconds timeout) {
    const auto deadline = now() + timeout;
    for (;;) {
        if (hangup_received()) return toolkit::hangup_event{};
        if (resize_received()) return resized();
        if (auto event = decoded_event()) return event;
        const read_result got = read_input();
        if (got == read_result::gone) return toolkit::hangup_event{};
        if (got == read_result::bytes) continue;
        // Nothing more has come: held bytes are decided once their time is up.
        const auto hold = decoder_.hold_time();
        if (hold > 0ms && now() - last_byte_at_ >= hold) {
            decoder_.pause();
            continue;
        }
        auto wait = std::min(deadline - now(), poll_slice);
        if (hold > 0ms) wait = std::min(wait, last_byte_at_ + hold - now());
        if (wait <= 0ms) {
            if (deadline <= now()) return std::nullopt;
            wait = 1ms;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // Readiness, a hangup or an error is looked at by the read; a signal on the next
        // round.
        poll(&input, 1, int(wait.count()));
    }
}

void terminal_screen::suspend() {
    def_prog_mode();
    write_modes(forms_modes_off);
    endwin();
}

void terminal_screen::resume() {
    reset_prog_mode();
    write_modes(forms_modes_on);
    clearok(curscr, TRUE);
    on_terminal_.reset();
    if (latest_) show_latest();
    else refresh();
}

}  // namespace pinaxel::terminal

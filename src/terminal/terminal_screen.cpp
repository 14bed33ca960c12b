#include "terminal/terminal_screen.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include <curses.h>

#include "platform/cp437.h"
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

// The characters of one escape sequence arrive together; a key typed after ESC comes later.
constexpr int sequence_gap_ms = 15;
constexpr int escape_delay_ms = 25;
// Reads that found input pending but got nothing, in a row, before the terminal counts
// as closed (end of input on a dead terminal stays readable for ever).
constexpr int empty_reads_for_hangup = 3;
constexpr auto poll_slice = 100ms;

// A plot may hold the terminal in raw mode with the forms suspended: that goes first.
void restore_terminal() {
    release_standard_terminal();
    endwin();
}

// UTF-8 output whatever the environment's locale: the screen's characters need it.
void choose_utf8_locale() {
    std::setlocale(LC_ALL, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::optional<key_event> function_key(int code) {
    switch (code) {
    case KEY_UP: return key_event::of(key::up);
    case KEY_DOWN: return key_event::of(key::down);
    case KEY_LEFT: return key_event::of(key::left);
    case KEY_RIGHT: return key_event::of(key::right);
    case KEY_HOME:
    case KEY_A1: return key_event::of(key::home);
    case KEY_END:
    case KEY_C1: return key_event::of(key::end);
    case KEY_PPAGE:
    case KEY_A3: return key_event::of(key::page_up);
    case KEY_NPAGE:
    case KEY_C3: return key_event::of(key::page_down);
    case KEY_IC: return key_event::of(key::insert);
    case KEY_DC: return key_event::of(key::delete_key);
    case KEY_BACKSPACE: return key_event::of(key::backspace);
    case KEY_ENTER: return key_event::of(key::enter);
    case KEY_BTAB: return key_event::of(key::back_tab);
    default: break;
    }
    key_event shifted;
    shifted.shift = true;
    switch (code) {
    case KEY_SLEFT: shifted.code = key::left; return shifted;
    case KEY_SRIGHT: shifted.code = key::right; return shifted;
    case KEY_SHOME: shifted.code = key::home; return shifted;
    case KEY_SEND: shifted.code = key::end; return shifted;
    case KEY_SDC: shifted.code = key::delete_key; return shifted;
    case KEY_SIC: shifted.code = key::insert; return shifted;
    default: break;
    }
    // F13..F24 are Shift+F1..F12 and F25..F36 Ctrl+F1..F12 on xterm-like terminals.
    for (int n = 1; n <= 36; ++n) {
        if (code != KEY_F(n)) continue;
        key_event f = key_event::of(key(int(key::f1) + (n - 1) % 12));
        if (n > 12 && n <= 24) f.shift = true;
        if (n > 24) f.ctrl = true;
        return f;
    }
    // Keys with modifiers that the terminal description names, such as "kLFT5" (Ctrl+Left):
    // the digit is 1 + shift + 2 alt + 4 ctrl.
    if (const char* name = keyname(code)) {
        static constexpr std::pair<std::string_view, key> named[] = {
            {"kUP", key::up},         {"kDN", key::down},       {"kLFT", key::left},
            {"kRIT", key::right},     {"kHOM", key::home},      {"kEND", key::end},
            {"kPRV", key::page_up},   {"kNXT", key::page_down}, {"kIC", key::insert},
            {"kDC", key::delete_key},
        };
        std::string_view text(name);
        for (auto [prefix, k] : named) {
            if (text.size() != prefix.size() + 1 || !text.starts_with(prefix)) continue;
            const int digit = text.back() - '0';
            if (digit < 2 || digit > 8) return std::nullopt;
            key_event e = key_event::of(k);
            e.shift = (digit - 1) & 1;
            e.alt = (digit - 1) & 2;
            e.ctrl = (digit - 1) & 4;
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace

terminal_screen::terminal_screen() : pairs_(0) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("Pinaxel must be started in a terminal.");
    // Refused before anything is sent, so that the terminal is left as it was.
    const std::string type = choose_terminal(read_terminal_environment(), describe_terminfo_entry);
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
    keypad(stdscr, TRUE);
    set_escdelay(escape_delay_ms);
    curs_set(0);
    if (has_colors()) {
        start_color();
        colours_ = COLORS;
        pairs_ = colour_pairs(COLOR_PAIRS);
    }
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    // Presses and releases as they come; the click tracker finds double clicks.
    mouseinterval(0);
}

terminal_screen::~terminal_screen() {
    terminal_restored();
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
    const wchar_t text[2] = {wchar_t(cp437_to_unicode(c.character)), L'\0'};
    cchar_t styled;
    setcchar(&styled, text, attributes, pair.pair, nullptr);
    mvadd_wch(placement_.top + row, placement_.left + column, &styled);
}

void terminal_screen::show_notice() {
    erase();
    const auto lines = notice_lines(terminal_columns_);
    int row = std::max(0, (terminal_rows_ - int(lines.size())) / 2);
    for (const auto& line : lines) {
        if (row >= terminal_rows_) break;
        mvaddstr(row++, std::max(0, (terminal_columns_ - int(line.size())) / 2), line.c_str());
    }
    curs_set(0);
    refresh();
}

void terminal_screen::present(const toolkit::cell_grid& grid, const toolkit::caret& caret_state) {
    latest_ = grid;
    latest_caret_ = caret_state;
    show_latest();
}

void terminal_screen::show_latest() {
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    if (rows != terminal_rows_ || columns != terminal_columns_) {
        terminal_rows_ = rows;
        terminal_columns_ = columns;
        placement_ = place_screen(rows, columns);
        on_terminal_.reset();
        erase();
    }
    if (!placement_.fits) {
        on_terminal_.reset();
        show_notice();
        return;
    }
    const toolkit::cell_grid& grid = *latest_;
    const bool whole = !on_terminal_ || on_terminal_->rows() != grid.rows() ||
                       on_terminal_->columns() != grid.columns();
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.columns(); ++c)
            if (whole || on_terminal_->at(r, c) != grid.at(r, c)) draw_cell(r, c, grid.at(r, c));
    on_terminal_ = grid;
    if (latest_caret_.visible && grid.contains(latest_caret_.row, latest_caret_.column)) {
        move(placement_.top + latest_caret_.row, placement_.left + latest_caret_.column);
        curs_set(1);
    } else {
        curs_set(0);
    }
    refresh();
}

std::optional<toolkit::input_event> terminal_screen::screen_mouse(const terminal_mouse& m) {
    if (!placement_.fits) return std::nullopt;
    const int row = m.row - placement_.top;
    const int column = m.column - placement_.left;
    if (row < 0 || row >= toolkit::screen_rows || column < 0 || column >= toolkit::screen_columns)
        return std::nullopt;
    toolkit::mouse_event e{row, column, m.button, toolkit::mouse_action::press};
    switch (m.action) {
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

std::optional<toolkit::input_event> terminal_screen::read_mouse() {
    MEVENT report{};
    if (getmouse(&report) != OK) return std::nullopt;
    using toolkit::mouse_button;
    static constexpr struct {
        mmask_t pressed, released;
        mouse_button button;
    } buttons[] = {
        {BUTTON1_PRESSED, BUTTON1_RELEASED, mouse_button::left},
        {BUTTON2_PRESSED, BUTTON2_RELEASED, mouse_button::middle},
        {BUTTON3_PRESSED, BUTTON3_RELEASED, mouse_button::right},
    };
    terminal_mouse m;
    m.row = report.y;
    m.column = report.x;
    for (const auto& b : buttons) {
        m.button = b.button;
        if (report.bstate & b.pressed) {
            m.action = terminal_mouse::kind::press;
            return screen_mouse(m);
        }
        if (report.bstate & b.released) {
            m.action = terminal_mouse::kind::release;
            return screen_mouse(m);
        }
    }
    if (report.bstate & (BUTTON4_PRESSED | BUTTON5_PRESSED)) {
        m.button = (report.bstate & BUTTON4_PRESSED) ? mouse_button::left : mouse_button::middle;
        m.action = terminal_mouse::kind::wheel;
        return screen_mouse(m);
    }
    if (report.bstate & REPORT_MOUSE_POSITION) {
        m.button = mouse_button::left;
        m.action = terminal_mouse::kind::move;
        return screen_mouse(m);
    }
    return std::nullopt;  // the sideways wheel and anything else
}

std::optional<toolkit::input_event> terminal_screen::decode_key_code(int code, bool alt) {
    if (code == KEY_RESIZE) {
        // Shown at once in the new place (or the notice), whether or not the loop redraws.
        on_terminal_.reset();
        if (latest_) show_latest();
        return toolkit::resize_event{};
    }
    if (code == KEY_MOUSE) return read_mouse();
    auto k = function_key(code);
    if (!k) return std::nullopt;
    k->alt = k->alt || alt;
    return *k;
}

std::optional<toolkit::input_event> terminal_screen::read_escape_sequence() {
    escape_sequence sequence;
    wtimeout(stdscr, sequence_gap_ms);
    for (bool first = true;; first = false) {
        wint_t c = 0;
        const int got = wget_wch(stdscr, &c);
        if (got == ERR) break;
        if (got == KEY_CODE_YES) {
            if (first) return decode_key_code(int(c), true);  // Alt with a function key
            ungetch(int(c));
            break;
        }
        if (sequence.feed(char32_t(c))) {
            if (sequence.gives_back_last()) unget_wch(wchar_t(c));
            break;
        }
    }
    const decoded_input decoded = sequence.result();
    if (auto* k = std::get_if<key_event>(&decoded)) return *k;
    if (auto* m = std::get_if<terminal_mouse>(&decoded)) return screen_mouse(*m);
    return std::nullopt;
}

std::optional<toolkit::input_event> terminal_screen::decode_character(char32_t c) {
    switch (c) {
    case 27: return read_escape_sequence();
    case 9: return key_event::of(key::tab);
    case 10:
    case 13: return key_event::of(key::enter);
    case 8:
    case 127: return key_event::of(key::backspace);
    default: break;
    }
    // Other control characters are Ctrl+letter: the letter with Ctrl (Ctrl+Z undoes).
    if (c >= 1 && c <= 26) {
        key_event e = key_event::of_char(std::uint8_t('a' + (c - 1)));
        e.ctrl = true;
        return e;
    }
    if (auto byte = unicode_to_cp437(c)) return key_event::of_char(*byte);
    return std::nullopt;
}

// One event from what the terminal has already sent, without waiting; an input that
// decodes to nothing (an unknown key) is dropped and the next one read.
std::optional<toolkit::input_event> terminal_screen::read_available() {
    for (;;) {
        wtimeout(stdscr, 0);
        wint_t c = 0;
        const int got = wget_wch(stdscr, &c);
        if (got == ERR) return std::nullopt;
        empty_reads_ = 0;
        auto event =
            got == KEY_CODE_YES ? decode_key_code(int(c), false) : decode_character(char32_t(c));
        if (event) return event;
    }
}

std::optional<toolkit::input_event> terminal_screen::next_event(std::chrono::milliseconds timeout) {
    const auto deadline = now() + timeout;
    for (;;) {
        if (hangup_received()) return toolkit::hangup_event{};
        if (auto event = read_available()) return event;
        const auto remaining = deadline - now();
        if (remaining <= 0ms) return std::nullopt;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&input, 1, int(std::min(remaining, poll_slice).count()));
        if (ready < 0) continue;  // a signal: resize or hangup, seen on the next round
        if (ready == 0) continue;
        if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) return toolkit::hangup_event{};
        if (++empty_reads_ > empty_reads_for_hangup) return toolkit::hangup_event{};
    }
}

void terminal_screen::suspend() {
    def_prog_mode();
    endwin();
}

void terminal_screen::resume() {
    reset_prog_mode();
    clearok(curscr, TRUE);
    on_terminal_.reset();
    if (latest_) show_latest();
    else refresh();
}

}  // namespace pinaxel::terminal

#include "terminal/standard_terminal.h"

// The terminal on standard input and output, through termios, poll and the window-size
// request of the tty driver.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "terminal/terminal_port.h"
#include "terminal/terminal_signals.h"

namespace pinaxel::terminal {
namespace {

using namespace std::chrono_literals;

// The modes to put back should the program die while it holds the terminal in raw mode.
termios modes_before_raw{};
volatile std::sig_atomic_t raw_mode_on = 0;

// The codeset of a locale name such as "en_GB.UTF-8" or "de_DE.utf8".
bool names_utf8(std::string_view locale) {
    std::string lower;
    for (char c : locale) lower += char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

class standard_port final : public terminal_port {
public:
    void raw_mode() override {
        termios current{};
        if (tcgetattr(STDIN_FILENO, &current) != 0) return;  // not a terminal: nothing to set
        saved_ = current;
        modes_before_raw = current;
        raw_mode_on = 1;
        current.c_iflag &= ~tcflag_t(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
        current.c_lflag &= ~tcflag_t(ICANON | ECHO | ISIG | IEXTEN);
        current.c_cc[VMIN] = 1;
        current.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &current);
    }

    void restore_mode() override {
        if (!saved_) return;
        raw_mode_on = 0;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &*saved_);
        saved_.reset();
    }

    void write(std::string_view bytes) override {
        while (!bytes.empty() && !gone_) {
            const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (n > 0) {
                bytes.remove_prefix(std::size_t(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && errno == EAGAIN) {
                pollfd out{STDOUT_FILENO, POLLOUT, 0};
                if (poll(&out, 1, 1000) <= 0) gone_ = true;  // a terminal that takes nothing
            } else {
                gone_ = true;
            }
        }
    }

    port_input read(std::chrono::milliseconds timeout) override {
        const auto deadline = now() + timeout;
        for (;;) {
            if (gone_ || hangup_received()) return {port_input::kind::closed};
            const auto remaining = deadline - now();
            if (remaining < 0ms) return {port_input::kind::time_out};
            pollfd input{STDIN_FILENO, POLLIN, 0};
            const int ready = poll(&input, 1, int(remaining.count()));
            if (ready < 0) {
                if (errno == EINTR) continue;  // a resize or a hangup: looked at above
                gone_ = true;
                continue;
            }
            if (ready == 0) return {port_input::kind::time_out};
            if (input.revents & (POLLERR | POLLNVAL)) {
                gone_ = true;
                continue;
            }
            unsigned char byte = 0;
            const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
            if (n == 1) return {port_input::kind::byte, byte};
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            gone_ = true;  // end of input: the terminal was closed
        }
    }

    std::chrono::milliseconds now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    terminal_extent extent() override {
        winsize size{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
            return {};
        return {size.ws_row, size.ws_col, size.ws_xpixel, size.ws_ypixel};
    }

    bool shows_unicode() override {
        // The locale the user chose, as the C library resolves it: the first of these
        // that is set decides the character set.
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* value = std::getenv(name);
            if (value && *value) return names_utf8(value);
        }
        return false;  // the "C" locale: ASCII
    }

private:
    std::optional<termios> saved_;
    bool gone_ = false;
};

}  // namespace

terminal_port& standard_terminal() {
    static standard_port port;
    return port;
}

void release_standard_terminal() noexcept {
    if (!raw_mode_on) return;
    raw_mode_on = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes_before_raw);
    static constexpr char ordinary_screen[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
    [[maybe_unused]] const ssize_t written =
        ::write(STDOUT_FILENO, ordinary_screen, sizeof ordinary_screen - 1);
}

}  // namespace pinaxel::terminal

#include "terminal/terminal_signals.h"

#include <csignal>
#include <initializer_list>

namespace pinaxel::terminal {
namespace {

volatile std::sig_atomic_t hangup = 0;
volatile std::sig_atomic_t resized = 0;
// The restore function, cleared once it ran or the screen was left normally.
void (*volatile pending_restore)() = nullptr;

void on_fatal_signal(int signal_number) {
    if (auto restore = pending_restore) {
        pending_restore = nullptr;
        restore();
    }
    // The handler was installed with SA_RESETHAND: this raise takes the default action
    // (core dump or termination) with the original signal, as the parent expects.
    std::raise(signal_number);
}

void on_hangup(int) { hangup = 1; }
void on_resize(int) { resized = 1; }

// A signal the program was started with ignored (nohup, a background job) stays ignored:
// whoever started it asked for that.
void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction before {};
    if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

void install_terminal_signals(void (*restore)()) {
    pending_restore = restore;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT})
        install(s, on_fatal_signal, SA_RESETHAND | SA_NODEFER);
    // No SA_RESTART: a blocked wait for input returns, and the loop sees the flag.
    install(SIGHUP, on_hangup, 0);
    install(SIGWINCH, on_resize, 0);
}

void terminal_restored() { pending_restore = nullptr; }

bool hangup_received() { return hangup != 0; }

bool resize_received() {
    if (!resized) return false;
    resized = 0;
    return true;
}

}  // namespace pinaxel::terminal

#include "platform/temporary_file_guard.h"

#include <climits>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <unistd.h>

namespace pinaxel {

namespace {

constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t ending_count = sizeof ending_signals / sizeof ending_signals[0];

// What the handler may touch: plain static storage, written before it is armed. A signal
// handler may only call async-signal-safe functions (unlink, sigaction, raise).
char temporary_path[PATH_MAX];
volatile std::sig_atomic_t armed = 0;
struct sigaction previous_ending[ending_count];
bool installed[ending_count];
struct sigaction previous_file_size;

void on_ending_signal(int signal_number) {
    if (armed) {
        armed = 0;
        ::unlink(temporary_path);
    }
    for (std::size_t k = 0; k < ending_count; ++k) {
        if (ending_signals[k] == signal_number)
            ::sigaction(signal_number, &previous_ending[k], nullptr);
    }
    // The signal is blocked while this handler runs: it is delivered to the restored action
    // as soon as the handler returns.
    ::raise(signal_number);
}

bool guarding = false;  // a guard is alive (not touched by the handler)

}  // namespace

temporary_file_guard::temporary_file_guard(const std::string& temporary) {
    if (guarding || temporary.size() >= sizeof temporary_path) return;
    guarding = active_ = true;
    std::memcpy(temporary_path, temporary.c_str(), temporary.size() + 1);

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previous_file_size);

    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < ending_count; ++k) {
        ::sigaction(ending_signals[k], nullptr, &previous_ending[k]);
        // A signal the program ignores (nohup) stays ignored: it cannot end the write.
        installed[k] = previous_ending[k].sa_handler != SIG_IGN;
    }
    armed = 1;
    for (std::size_t k = 0; k < ending_count; ++k) {
        if (installed[k]) ::sigaction(ending_signals[k], &action, nullptr);
    }
}

temporary_file_guard::~temporary_file_guard() {
    if (!active_) return;
    armed = 0;  // first: a signal from here on only takes its old action
    for (std::size_t k = 0; k < ending_count; ++k) {
        if (installed[k]) ::sigaction(ending_signals[k], &previous_ending[k], nullptr);
    }
    ::sigaction(SIGXFSZ, &previous_file_size, nullptr);
    guarding = false;
}

}  // namespace pinaxel

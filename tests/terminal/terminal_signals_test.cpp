// The signal handlers of the screen, installed in a child process so that this one keeps
// its own.

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "terminal/terminal_signals.h"

namespace pinaxel::terminal {
namespace {

void nothing_to_restore() {}

// A signal ignored at the start (nohup, a background job) stays ignored; one with its
// default action gets the screen's handler.
TEST(TerminalSignals, AnIgnoredSignalStaysIgnored) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        std::signal(SIGTERM, SIG_DFL);
        install_terminal_signals(nothing_to_restore);
        struct sigaction hangup {
        }, term{};
        ::sigaction(SIGHUP, nullptr, &hangup);
        ::sigaction(SIGTERM, nullptr, &term);
        ::_exit(hangup.sa_handler == SIG_IGN && term.sa_handler != SIG_DFL ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace pinaxel::terminal

#pragma once
// Signals while the terminal is in screen mode. A crash or a kill signal (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT) first gives the terminal back in its ordinary
// state and then takes its usual course; a hangup (SIGHUP, the terminal was closed) is only
// noted, so that the event loop can end the program cleanly. A signal ignored when the
// program started (SIGHUP under nohup) is left ignored. A resize (SIGWINCH) is noted too,
// for the screen to take the new size.

namespace pinaxel::terminal {

// Installs the handlers; `restore` is what gives the terminal back (it is called from the
// signal handler, once). Call before the screen library sets up its own handlers.
void install_terminal_signals(void (*restore)());

// The screen was left in an orderly way: the crash handlers have nothing more to restore.
void terminal_restored();

bool hangup_received();

// The terminal was resized since the last call.
bool resize_received();

}  // namespace pinaxel::terminal

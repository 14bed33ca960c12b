#pragma once
// Waiting a short while for another thread by looking again and again: a thread put to
// sleep and woken through the system takes tens of microseconds to come back on a virtual
// machine, against tasks of a few hundred, and the thread that wakes it pays a system call.
//
//   if (!spin_until([&] { return done.load(); }, std::chrono::microseconds{500}))
//       ... sleep on a condition variable until told ...

#include <chrono>

namespace pinaxel {

// Looks at `ready` until it holds or `patience` has passed; its last answer.
template <class Ready>
bool spin_until(Ready ready, std::chrono::microseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        for (int i = 0; i < 64; ++i) {
            if (ready()) return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();  // lets the core's other work go first while it looks
#endif
        }
        if (std::chrono::steady_clock::now() > until) return ready();
    }
}

}  // namespace pinaxel

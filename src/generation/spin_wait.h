#pragma once
// Waiting a short while for another thread by looking again and again: a thread put to
// sleep and woken through the system takes tens of microseconds to come back on a virtual
// machine, against tasks of a few hundred, and the thread that wakes it pays a system call.
//
//   if (!spin_until([&] { return done.load(); }, std::chrono::microseconds{500}))
//       ... sleep on a condition variable until told ...
//   const std::unique_lock lock = spin_lock(mutex);

#include <chrono>
#include <mutex>

namespace pinaxel {

inline void pause_a_moment() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();  // lets the core's other work go first while it looks
#endif
}

// Looks at `ready` until it holds or `patience` has passed; its last answer.
template <class Ready>
bool spin_until(Ready ready, std::chrono::microseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        for (int i = 0; i < 64; ++i) {
            if (ready()) return true;
            pause_a_moment();
        }
        if (std::chrono::steady_clock::now() > until) return ready();
    }
}

// Locks `m`, which other threads hold only for a few instructions: it tries again and again
// for a while before it sleeps until the holder wakes it, since a mutex that finds itself
// held puts the thread to sleep at once, and waking it costs the holder a system call.
inline std::unique_lock<std::mutex> spin_lock(std::mutex& m) {
    for (int tries = 0; tries < 1000; ++tries) {
        if (m.try_lock()) return std::unique_lock(m, std::adopt_lock);
        pause_a_moment();
    }
    return std::unique_lock(m);
}

}  // namespace pinaxel

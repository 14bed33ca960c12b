#pragma once
// Work handed to threads that stay for the life of the program: a generation runs the
// wire-list trace beside its undercut sweep, and Generate All generates its gears side by
// side. Starting a thread for each of them would cost about as much as the work gained
// (a standard gear generates in a few hundred microseconds), so a thread that finishes a
// task waits for the next one; a task that finds every thread busy starts one more, up to
// max_background_threads, after which tasks wait their turn. A thread woken through the
// system takes tens of microseconds to come back on a virtual machine, so a wait looks for
// the end of its task for half a millisecond before it sleeps (spin_wait.h). A free thread
// sleeps at once: looking for the next task would only win where commands follow each
// other within microseconds, and its core, busy looking, slowed the work beside it.
//
//   background_task trace = run_in_background([&] { ... });
//   ... other work on this thread ...
//   trace.wait();  // rethrows what the task threw
//
// A wait for a task that no thread has started yet runs it on the waiting thread, so a task
// may wait for another one even when every thread is busy.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace pinaxel {

inline constexpr int max_background_threads = 8;

class background_task {
public:
    struct state {
        enum { not_started, running, done };
        std::function<void()> task;
        std::atomic<int> phase{not_started};
        std::exception_ptr failure;  // written before the phase becomes done
        // Waiters asleep until told, and what tells them.
        std::atomic<int> sleepers{0};
        std::mutex mutex;
        std::condition_variable finished;

        // Runs the task unless another thread has started it.
        void run();
        // Returns once the task has run.
        void wait_until_done();
    };

    explicit background_task(std::shared_ptr<state> s) : state_(std::move(s)) {}
    background_task(background_task&&) = default;
    background_task& operator=(background_task&&) = default;
    // Waits for the task, so that nothing it uses goes out of scope under it.
    ~background_task();

    // Waits until the task has run; rethrows once what it threw.
    void wait();

private:
    std::shared_ptr<state> state_;
};

// Runs `task` on a background thread.
[[nodiscard]] background_task run_in_background(std::function<void()> task);

}  // namespace pinaxel

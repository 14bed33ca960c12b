#include "generation/background_tasks.h"

#include <deque>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "generation/spin_wait.h"

namespace pinaxel {

namespace {

class thread_pool {
public:
    ~thread_pool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void post(std::function<void()> job) {
        std::unique_lock lock = spin_lock(mutex_);
        queue_.push_back(std::move(job));
        if (idle_ < queue_.size() && threads_.size() < max_background_threads) {
            // Another thread only when none is free: the first generations start the few
            // a program needs, and they are kept.
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                // No thread to be had: the task runs when it is waited for.
                if (threads_.empty()) queue_.pop_back();
            }
        }
        lock.unlock();
        wake_.notify_one();
    }

private:
    void serve() {
        std::unique_lock lock = spin_lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (queue_.empty()) return;  // stopping, nothing left
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            lock = spin_lock(mutex_);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

thread_pool& pool() {
    static thread_pool threads;
    return threads;
}

}  // namespace

void background_task::state::run() {
    int waiting = not_started;
    if (!phase.compare_exchange_strong(waiting, running)) return;
    try {
        task();
    } catch (...) {
        failure = std::current_exception();
    }
    task = nullptr;  // what it holds goes now, not with the last handle
    phase.store(done);
    if (sleepers.load() > 0) {
        // A waiter that found the task unfinished under the lock is asleep once it is free.
        { const std::lock_guard lock(mutex); }
        finished.notify_all();
    }
}

// How long a wait looks for the end of its task before it sleeps.
constexpr std::chrono::microseconds finish_patience{500};

void background_task::state::wait_until_done() {
    // A task waited for is mostly near its end: looking for a while is quicker than
    // sleeping until told.
    if (spin_until([this] { return phase.load() == done; }, finish_patience)) return;
    sleepers.fetch_add(1);
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return phase.load() == done; });
    }
    sleepers.fetch_sub(1);
}

background_task::~background_task() {
    if (!state_) return;
    state_->run();
    state_->wait_until_done();
}

void background_task::wait() {
    if (!state_) return;
    state_->run();
    state_->wait_until_done();
    if (std::exception_ptr failure = std::exchange(state_->failure, nullptr))
        std::rethrow_exception(failure);
}

background_task run_in_background(std::function<void()> task) {
    auto s = std::make_shared<background_task::state>();
    s->task = std::move(task);
    pool().post([s] { s->run(); });
    return background_task(std::move(s));
}

}  // namespace pinaxel

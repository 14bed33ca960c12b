#include "generation/background_tasks.h"

#include <deque>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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
        std::unique_lock lock(mutex_);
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
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (queue_.empty()) return;  // stopping, nothing left
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            lock.lock();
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
    {
        const std::lock_guard lock(mutex);
        if (started) return;
        started = true;
    }
    std::exception_ptr caught;
    try {
        task();
    } catch (...) {
        caught = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex);
        failure = caught;
        done = true;
        task = nullptr;  // what it holds goes now, not with the last handle
    }
    finished.notify_all();
}

background_task::~background_task() {
    if (!state_) return;
    state_->run();
    std::unique_lock lock(state_->mutex);
    state_->finished.wait(lock, [this] { return state_->done; });
}

void background_task::wait() {
    if (!state_) return;
    state_->run();
    std::exception_ptr failure;
    {
        std::unique_lock lock(state_->mutex);
        state_->finished.wait(lock, [this] { return state_->done; });
        failure = std::exchange(state_->failure, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
}

background_task run_in_background(std::function<void()> task) {
    auto s = std::make_shared<background_task::state>();
    s->task = std::move(task);
    pool().post([s] { s->run(); });
    return background_task(std::move(s));
}

}  // namespace pinaxel

/*
 * Passes what the computation says from its thread to the one running replay(), through a list
 * guarded by one mutex and signalled by one condition variable. The replay takes entries in
 * batches and speaks to the real interaction with the lock released, so the computation can go on
 * adding meanwhile. Answers travel back by position: both sides count the questions in the order
 * asked. The two atomics mirror guarded state so that the replay can look before it locks.
 */
#include "generation/deferred_interaction.h"

#include <chrono>
#include <utility>

#include "generation/spin_wait.h"

namespace pinaxel {

void deferred_interaction::add(said kind, std::string_view text) {
    {
        const std::unique_lock lock = spin_lock(mutex_);
        if (abandoned_) throw computation_abandoned{};
        entries_.push_back({kind, std::string(text)});
        said_.store(entries_.size(), std::memory_order_release);
    }
    changed_.notify_all();
}

bool deferred_interaction::ask_yes_no(std::string_view text) {
    std::unique_lock lock = spin_lock(mutex_);
    if (abandoned_) throw computation_abandoned{};
    entries_.push_back({said::question, std::string(text)});
    said_.store(entries_.size(), std::memory_order_release);
    // The third question gets index 2, and its wait ends once answered_ reaches 3.
    const std::size_t question = answers_.size();
    answers_.push_back(false);
    changed_.notify_all();
    changed_.wait(lock, [&] { return abandoned_ || answered_ > question; });
    // An answer that has arrived still counts after abandon(); only an unanswered question throws.
    if (answered_ <= question) throw computation_abandoned{};
    return answers_[question];
}

void deferred_interaction::finish() {
    {
        const std::unique_lock lock = spin_lock(mutex_);
        finished_ = true;
        finished_said_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
}

void deferred_interaction::abandon() {
    {
        const std::unique_lock lock = spin_lock(mutex_);
        abandoned_ = true;
    }
    changed_.notify_all();
}

void deferred_interaction::replay(interaction& io) {
    std::size_t next = 0;
    std::size_t question = 0;
    for (;;) {
        std::vector<entry> batch;
        // Mostly the computation is near its end or says more soon: looking for a while
        // spares it waking this thread for each bar.
        spin_until(
            [&] {
                return finished_said_.load(std::memory_order_acquire) ||
                       said_.load(std::memory_order_acquire) > next;
            },
            std::chrono::microseconds{500});
        {
            std::unique_lock lock = spin_lock(mutex_);
            // The look without the lock only shortens this wait; the test under the lock decides.
            changed_.wait(lock, [&] { return finished_ || entries_.size() > next; });
            if (entries_.size() == next) return;  // finished, all handed on
            // Only the texts are moved out. The emptied entries stay, so entries_.size() keeps
            // counting all that was said and next stays a valid index.
            for (; next < entries_.size(); ++next) batch.push_back(std::move(entries_[next]));
        }
        for (entry& e : batch) {
            switch (e.kind) {
            case said::message: io.message(e.text); break;
            case said::progress: io.progress(e.text); break;
            case said::question: {
                const bool yes = io.ask_yes_no(e.text);
                {
                    const std::unique_lock lock = spin_lock(mutex_);
                    answers_[question] = yes;
                    answered_ = ++question;
                }
                changed_.notify_all();
                break;
            }
            }
        }
    }
}

}  // namespace pinaxel

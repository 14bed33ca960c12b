#pragma once
// The teeth of a whole gear formatted side by side: up to eight threads format the teeth,
// each into a slot of its own, while the caller's thread hands the slots on in the order
// of the teeth as each becomes ready. So the file is written while later teeth are still
// being formatted, and what reaches it is what one writer going round would write. At most
// teeth_in_flight teeth are formatted ahead of the one handed on next; their slots are
// used again in turn (a slot with clear(), such as a string, keeps what it allocated). A
// tooth whose formatting failed raises its error where its text would have followed; an
// error handing a tooth on stops the threads before it leaves.
//
//   format_teeth<std::string>(1, teeth,
//       [&](std::int32_t t, std::string& text) { ... tooth t into text ... },
//       [&](std::int32_t, std::string& text) { out(text); });

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace pinaxel {

inline constexpr unsigned most_tooth_workers = 8;
// Teeth formatted ahead of the file, some megabytes each for the largest gears: two for
// each thread keeps every thread busy, and fewer slots, used again sooner, are measurably
// faster than more (less fresh memory for the kernel to hand out beside the file's).
inline constexpr std::int32_t teeth_in_flight = 2 * most_tooth_workers;

namespace tooth_batches_detail {
inline std::atomic<bool> one_by_one{false};

template <class Slot>
void reset(Slot& slot) {
    if constexpr (requires { slot.clear(); }) {
        slot.clear();
    } else {
        slot = Slot{};
    }
}
}  // namespace tooth_batches_detail

// The threads worth formatting on, beside the caller's, which hands the teeth on; below
// two (a single processor), the caller formats every tooth itself.
inline unsigned tooth_workers() {
    if (tooth_batches_detail::one_by_one) return 1;
    return std::min(most_tooth_workers, std::thread::hardware_concurrency());
}

// While one lives, every writer formats its teeth one by one on the caller's thread, as on
// a single processor: the bytes the side-by-side formatting must equal, for tests.
class teeth_one_by_one {
public:
    teeth_one_by_one() { tooth_batches_detail::one_by_one = true; }
    ~teeth_one_by_one() { tooth_batches_detail::one_by_one = false; }
    teeth_one_by_one(const teeth_one_by_one&) = delete;
    teeth_one_by_one& operator=(const teeth_one_by_one&) = delete;
};

template <class Slot, class Format, class Deliver>
void format_teeth(std::int32_t first_tooth, std::int32_t last_tooth, Format format,
                  Deliver deliver) {
    if (last_tooth < first_tooth) return;
    const std::int64_t count = std::int64_t{last_tooth} - first_tooth + 1;
    const auto tooth = [&](std::int64_t k) { return static_cast<std::int32_t>(first_tooth + k); };
    const std::int64_t ring = std::min<std::int64_t>(teeth_in_flight, count);
    std::vector<Slot> slots(static_cast<std::size_t>(ring));

    // Tooth k (from 0) goes into slot k % ring, once tooth k - ring has been handed on. A
    // thread sleeps only when there is nothing it can do, and is woken only if it sleeps;
    // sleeping helpers wait until half the slots are free: for gears of many small teeth,
    // waking a thread for each would cost more than formatting them.
    std::vector<std::exception_ptr> failures(slots.size());
    std::vector<char> ready(slots.size(), 0);
    std::mutex m;
    std::condition_variable formatted;  // the tooth to hand on next is ready
    std::condition_variable freed;      // a slot came free, or the work stops
    std::int64_t taken = 0;
    std::int64_t handed_on = 0;
    unsigned idle_helpers = 0;
    bool caller_waits = false;
    bool stop = false;
    const auto work = [&] {
        std::unique_lock lock(m);
        for (;;) {
            while (!stop && taken < count && taken >= handed_on + ring) {
                ++idle_helpers;
                freed.wait(lock);
                --idle_helpers;
            }
            if (stop || taken >= count) return;
            const std::int64_t k = taken++;
            lock.unlock();
            const std::size_t i = static_cast<std::size_t>(k % ring);
            try {
                format(tooth(k), slots[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
            lock.lock();
            ready[i] = 1;
            if (k == handed_on && caller_waits) formatted.notify_one();
        }
    };

    std::vector<std::jthread> helpers;
    // Declared after the helpers, so that it stops and wakes them before they are joined,
    // however this function leaves.
    struct stopper {
        std::mutex& m;
        bool& stop;
        std::condition_variable& freed;
        ~stopper() {
            {
                const std::lock_guard lock(m);
                stop = true;
            }
            freed.notify_all();
        }
    } const stop_helpers{m, stop, freed};
    if (tooth_workers() >= 2) {
        for (unsigned w = 0; w < tooth_workers() && w < static_cast<std::uint64_t>(count); ++w) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the ones started do it
            }
        }
    }
    if (helpers.empty()) {
        for (std::int64_t k = 0; k < count; ++k) {
            format(tooth(k), slots[0]);
            deliver(tooth(k), slots[0]);
            tooth_batches_detail::reset(slots[0]);
        }
        return;
    }
    for (std::int64_t k = 0; k < count; ++k) {
        const std::size_t i = static_cast<std::size_t>(k % ring);
        {
            std::unique_lock lock(m);
            caller_waits = true;
            formatted.wait(lock, [&] { return ready[i] != 0; });
            caller_waits = false;
        }
        if (failures[i]) std::rethrow_exception(failures[i]);
        deliver(tooth(k), slots[i]);
        tooth_batches_detail::reset(slots[i]);
        bool wake = false;
        {
            const std::lock_guard lock(m);
            ready[i] = 0;
            ++handed_on;
            wake = idle_helpers > 0 && 2 * (handed_on + ring - taken) >= ring;
        }
        if (wake) freed.notify_all();
    }
}

}  // namespace pinaxel

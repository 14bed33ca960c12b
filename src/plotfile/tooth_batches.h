#pragma once
// The teeth of a whole gear formatted side by side: up to eight threads format the teeth
// of a batch of 32, each tooth into its own slot, and the slots are handed on in the order
// of the teeth, so what reaches the file is what one writer going round would write. A
// tooth whose formatting failed raises its error where its text would have followed.
//
//   format_teeth<std::string>(1, teeth,
//       [&](std::int32_t t, std::string& text) { ... tooth t into text ... },
//       [&](std::int32_t, std::string& text) { out(text); });

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace pinaxel {

// Teeth formatted at a time: about a megabyte each for the largest gears.
inline constexpr std::int32_t teeth_per_batch = 32;
inline constexpr unsigned most_tooth_workers = 8;

// The threads worth formatting on: none beside the caller's on a single processor.
inline unsigned tooth_workers() {
    return std::min(most_tooth_workers, std::thread::hardware_concurrency());
}

template <class Slot, class Format, class Deliver>
void format_teeth(std::int32_t first_tooth, std::int32_t last_tooth, Format format,
                  Deliver deliver) {
    std::vector<Slot> batch;
    std::vector<std::exception_ptr> failures;
    for (std::int32_t first = first_tooth; first <= last_tooth; first += teeth_per_batch) {
        const std::int32_t count = std::min(teeth_per_batch, last_tooth - first + 1);
        batch.assign(std::size_t(count), Slot{});
        failures.assign(std::size_t(count), nullptr);
        std::atomic<std::int32_t> next{0};
        const auto work = [&] {
            for (std::int32_t k; (k = next++) < count;) {
                try {
                    format(first + k, batch[std::size_t(k)]);
                } catch (...) {
                    failures[std::size_t(k)] = std::current_exception();
                }
            }
        };
        {
            std::vector<std::jthread> helpers;
            for (unsigned w = 1; w < tooth_workers() && w < unsigned(count); ++w) {
                try {
                    helpers.emplace_back(work);
                } catch (const std::system_error&) {
                    break;  // no more threads to be had: the ones started and this do it
                }
            }
            work();
        }
        for (std::int32_t k = 0; k < count; ++k) {
            if (failures[std::size_t(k)]) std::rethrow_exception(failures[std::size_t(k)]);
            deliver(first + k, batch[std::size_t(k)]);
        }
    }
}

}  // namespace pinaxel

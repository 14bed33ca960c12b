#pragma once
// An interaction for a computation on a background thread whose messages, bars and questions
// must reach the person at the screen in the order of a run on the calling thread: it keeps
// them, and the calling thread hands them on with replay(). A question waits until the
// replay has reached it and asks it there, so a computation that asks is answered as if it
// ran alone. Once abandoned (nobody will hear it), whatever the computation says next
// throws computation_abandoned, so that a computation whose result nobody wants ends at its
// next bar instead of running on.
//
//   deferred_interaction later;
//   background_task task = run_in_background([&] { compute(later); later.finish(); });
//   later.replay(io);  // returns once the computation finished and all it said is said

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interaction.h"

namespace pinaxel {

struct computation_abandoned {};

class deferred_interaction final : public interaction {
public:
    void message(std::string_view text) override { add(said::message, text); }
    void progress(std::string_view bar) override { add(said::progress, bar); }
    bool ask_yes_no(std::string_view text) override;

    // The computation has ended: the replay ends once it has handed on all it said.
    void finish();
    // Hands on to `io`, on the calling thread, all the computation says, until it finishes.
    void replay(interaction& io);
    // No replay is coming (the one under way failed, or the result is not wanted): a
    // question waiting for its answer, and whatever the computation says after, throws
    // computation_abandoned.
    void abandon();

private:
    enum class said { message, progress, question };
    struct entry {
        said kind;
        std::string text;
    };
    void add(said kind, std::string_view text);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<entry> entries_;
    std::size_t answered_ = 0;  // questions answered so far
    std::vector<bool> answers_;
    bool finished_ = false;
    bool abandoned_ = false;
    // entries_.size() and finished_, for a replay that looks without the lock.
    std::atomic<std::size_t> said_{0};
    std::atomic<bool> finished_said_{false};
};

}  // namespace pinaxel

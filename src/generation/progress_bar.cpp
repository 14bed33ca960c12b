#include "generation/progress_bar.h"

#include <cmath>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel {

std::string bar_text(int done) {
    if (done < 0 || done > bar_cells) throw run_time_error(error::illegal_function_call);
    std::string text(static_cast<std::size_t>(done), '\xDB');
    text.append(static_cast<std::size_t>(bar_cells - done), '\xB0');
    return text;
}

void progress_bar::show(int done) {
    // shown_ starts at -1, so a first show(0) is sent.
    if (done == shown_) return;
    io_.progress(bar_text(done));
    shown_ = done;
}

void counted_bar::look(std::int64_t done) {
    const std::int32_t cells =
        checked::to_int32(checked::div(static_cast<double>(done), total_) * cells_);
    bar_.show(cells);
    next_look_ = done + 1;
    if (total_ > 0 && total_ < 0x1p52 && cells >= 0 && cells < cells_) {
        // Every count below (cells + 1/2) * total / cells, less far more than the rounding
        // errors of the share, has a share below cells + 1/2: it rounds to these cells.
        const double below = std::floor((cells + 0.5) * total_ / cells_ * (1 - 1e-9));
        if (below > static_cast<double>(next_look_)) next_look_ = static_cast<std::int64_t>(below);
    }
}

}  // namespace pinaxel

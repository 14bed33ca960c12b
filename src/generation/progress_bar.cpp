/*
 * Turns a cell count into text of fixed length and remembers the last count sent.
 */
#include "generation/progress_bar.h"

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

}  // namespace pinaxel

#pragma once
// The 30-cell bar of the progress meter: n cells of the full block (code page 437 byte
// 219) followed by 30 - n cells of the light shade (byte 176). Flank generation drives n
// from 0 to 15, the undercut pass from 15 to 30, the wire list from 0 to 30.

#include <string>

#include "platform/interaction.h"

namespace pinaxel {

inline constexpr int bar_cells = 30;

// The bar text with `done` full cells; raises 5 (Illegal function call) outside 0..30.
std::string bar_text(int done);

// Sends the bar to the interaction whenever its cell count changes, so the text is built
// once per distinct bar and not once per row.
class progress_bar {
public:
    explicit progress_bar(interaction& io) : io_(io) {}
    void show(int done);

private:
    interaction& io_;
    int shown_ = -1;
};

}  // namespace pinaxel

#pragma once
// The 30-cell bar of the progress meter: n cells of the full block (code page 437 byte
// 219) followed by 30 - n cells of the light shade (byte 176). Flank generation drives n
// from 0 to 15, the undercut pass from 15 to 30, the wire list from 0 to 30.

#include <cstdint>
#include <limits>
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

// The bar of a count done out of a total over `cells` cells: show(done) shows what
// progress_bar::show(to_int32(div(done, total) * cells)) shows, for counts that never go
// down, but works the share out only near the counts at which it can reach another cell:
// a list of thousands of entries shows some thirty bars, and the division and rounding for
// each entry cost more than the entry.
class counted_bar {
public:
    counted_bar(interaction& io, double total, int cells)
        : bar_(io), total_(total), cells_(cells) {}
    void show(std::int64_t done) {
        if (done >= next_look_) look(done);
    }

private:
    void look(std::int64_t done);

    progress_bar bar_;
    double total_;
    int cells_;
    // Counts below it show the bar last shown.
    std::int64_t next_look_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace pinaxel

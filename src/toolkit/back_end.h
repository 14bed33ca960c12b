#pragma once
// What the forms toolkit needs of a screen: show a grid of cells with the caret, and hand
// over the next input event. The ncursesw terminal implements it for the program; an
// in-memory back end implements it for tests and benchmarks.

#include <chrono>
#include <optional>

#include "toolkit/cell_grid.h"
#include "toolkit/input_event.h"

namespace pinaxel::toolkit {

struct caret {
    int row = 0;
    int column = 0;
    bool visible = false;
    friend bool operator==(const caret&, const caret&) = default;
};

class back_end {
public:
    virtual ~back_end() = default;

    // Shows the grid; a back end writes only the cells that differ from what it last showed.
    virtual void present(const cell_grid& grid, const caret& caret_state) = 0;

    // The next input event, waiting at most `timeout`; nothing when the time ran out.
    virtual std::optional<input_event> next_event(std::chrono::milliseconds timeout) = 0;

    // Milliseconds of a monotonic clock; timers of the toolkit run on it.
    virtual std::chrono::milliseconds now() = 0;

    // Leaves the character screen to the caller (a graphics plot) and takes it back.
    virtual void suspend() {}
    virtual void resume() {}
};

}  // namespace pinaxel::toolkit

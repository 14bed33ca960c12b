#pragma once
// The rack of the undercut sweep at each of its positions, worked out ahead.
//
// Where the rack tip, its edge arc centre and the arc's contact with the flank lie at a
// position, and the rows they fall in, depend on the gear and the rack travel only, never
// on the rows cut so far; their library calls (a square root, an arc tangent, three cosines
// and sines, a tangent) cost as much as the row scans of a small gear. The flank trace
// knows the sweep's step once it has accepted its 14th point, so from there a background
// thread works the positions out in sweep order while the trace goes on; the sweep takes
// each position that is ready and works out the others itself, with the same function and
// so the same doubles. A position whose values would raise is left to the sweep, which
// raises as it always did.
//
//   rack_positions_ahead ahead;
//   ahead.start(geometry);             // in the flank trace
//   const rack_position* p = ahead.ready(i, travel);  // in the sweep; null: work it out

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "generation/background_tasks.h"
#include "generation/same_bits.h"
#include "geometry/gear_record.h"
#include "geometry/row_grid.h"

namespace pinaxel {

// What a sweep position depends on besides the travel.
struct rack_geometry {
    double fillet_radius = 0;
    double root_radius = 0;  // root_diameter / 2
    double pressure_angle = 0;
    double pitch_diameter = 0;
    double start_roll_angle = 0;
    double pi_n = 0;       // pi / tooth_count
    double mean_step = 0;  // the travel added at each position
    row_grid grid{0, 0};
};

bool same_geometry(const rack_geometry& a, const rack_geometry& b);

// The sweep's geometry for the gear of `ctx` and `record`, at the given start roll angle
// and step (which the flank trace knows before it sets them).
rack_geometry sweep_geometry(const generation_context& ctx, const gear_record& record,
                             double start_roll_angle, double mean_step);

struct rack_position {
    double travel = 0;
    form_point tip;        // the rack tip point
    form_point centre;     // the edge arc centre, one edge radius up the rack from the tip
    form_point contact;    // where the edge arc meets the straight rack flank
    std::int32_t k_p = 0;  // row of the tip
    std::int32_t k_t = 0;  // row of the contact
    double flank_tan = 0;  // slope of the rack flank in the gear's frame
};

// The rack at travel s; raises as checked maths does.
rack_position rack_position_at(const rack_geometry& g, double s);

class rack_positions_ahead {
public:
    rack_positions_ahead() = default;
    rack_positions_ahead(const rack_positions_ahead&) = delete;
    rack_positions_ahead& operator=(const rack_positions_ahead&) = delete;
    // Stops the thread and waits for it.
    ~rack_positions_ahead();

    // Works out positions 0, 1, ... (travel mean_step, 2 mean_step, ...) on a background
    // thread. Once only.
    void start(const rack_geometry& g);
    // Tells the thread to stop: the sweep is over.
    void stop() { stopping_.store(true, std::memory_order_relaxed); }

    // The started geometry, if any.
    const rack_geometry* geometry() const { return started_ ? &geometry_ : nullptr; }
    // Position `index` at travel `travel` when it is ready, null otherwise.
    const rack_position* ready(std::int64_t index, double travel) {
        if (index >= known_ready_) {
            known_ready_ = ready_.load(std::memory_order_acquire);
            if (index >= known_ready_) return nullptr;
        }
        const rack_position& p = positions_[static_cast<std::size_t>(index)];
        return same_bits(p.travel, travel) ? &p : nullptr;
    }

private:
    void work_out();

    rack_geometry geometry_;
    bool started_ = false;
    std::vector<rack_position> positions_;
    std::int64_t known_ready_ = 0;  // the sweep's last look at ready_
    alignas(64) std::atomic<std::int64_t> ready_{0};
    std::atomic<bool> stopping_{false};
    // Last: destroyed (so waited for) before what the thread writes.
    std::optional<background_task> task_;
};

}  // namespace pinaxel

#pragma once
// A tool path made a program a 2-axis controller runs as it stands, in inches or in
// millimetres: a comment naming the gear, the modes (inch units G20 or millimetre units
// G21, absolute coordinates, the XY plane, no cutter or length compensation, feed per
// minute), a rapid move to the start point instead of the path's first line, the feed word
// on the first move, and the end of program. In millimetres the comment gives the module
// and the diameters in millimetres: (PINAXEL GEAR 1: 20 TEETH, M 2.54, PA 20, OD 55.88,
// RD 49.53).
//
//   (PINAXEL GEAR 1: 20 TEETH, P 10, PA 20, OD 2.2, RD 1.95)
//   G20 G90 G17 G40 G49 G94
//   G00X1.1Y0
//   G03X1.09985Y.00576I-1.1J0F10
//   ...
//   M2
//
// The path's lines pass through as they come; only its first two lines are rewritten.

#include <string>
#include <string_view>

#include "geometry/gear_record.h"
#include "geometry/length_unit.h"
#include "platform/text_file.h"

namespace pinaxel {

// The feeds a machine can use, per minute in the program's unit: from .001 in/min (a
// creep no axis drive resolves below) to 10 000 in/min, or 250 000 mm/min in millimetres.
struct feed_range {
    double least, most;
};
inline constexpr feed_range usable_feeds(length_unit unit) {
    return unit == length_unit::millimetre ? feed_range{.001 * millimetres_per_inch, 250'000}
                                           : feed_range{.001, 10'000};
}
inline constexpr const char* feed_range_message =
    "Feed must be from .001 to 10000 inches per minute";
inline constexpr const char* metric_feed_range_message =
    "Feed must be from .0254 to 250000 millimetres per minute";

// The comment line: `gear_index` 0..2 names the gear of the set (`gear` in inches), its
// sizes in `unit`. Its numbers, like every number of a program, are plain decimals: no D
// exponent, which a reader takes for a word.
std::string program_comment(const gear_record& gear, int gear_index,
                            length_unit unit = length_unit::inch);

class cnc_program {
public:
    // `feed` in `unit` per minute, within usable_feeds; `gear` in inches.
    cnc_program(const gear_record& gear, int gear_index, double feed, length_unit unit,
                text_piece_writer out);

    // The tool path's text, piece by piece, as its writer hands it on.
    void path(std::string_view piece);
    // "M2", after the path.
    void finish();

private:
    text_piece_writer out_;
    std::string feed_word_;
    std::string head_;  // the path's first two lines, until both are in
    bool head_done_ = false;
};

}  // namespace pinaxel

#pragma once
// The program a wire EDM or a mill runs for the real part (see wire_choices.h for its
// terms): passes at their offsets round the whole gear, each entered by its lead-in and
// left by its lead-out, a tab and the cut through it, and what the tool cannot reach.
//
//   (PINAXEL GEAR 1: 20 TEETH, P 10, PA 20, OD 2.2, RD 1.95)
//   (KEEP GEAR, COMPUTED OFFSET, 2 PASSES: .0085 .0065)
//   G20 G90 G17 G40 G49 G94
//   F10
//   G00X1.16Y0                  the start point, L outside the tip land
//   (PASS 1 OFFSET .0085)
//   G01X..Y..                   the lead-in: straight, then a tangent arc onto the contour
//   G03X..Y..I..J..
//   ...                         the contour, from beside the land middle round the gear
//   ...                         the lead-out, the lead-in's mirror image
//   (PASS 2 OFFSET .0065)
//   ...
//   M2
//
// Each pass starts on the normal through its land middle (the end of the span before the
// web, for a pass run backwards towards a tab) and ends with its lead-out, so the tool
// only ever moves on the tool's side: from one lead-out's end to the next lead-in's start
// is one straight move. With --compensation controller every pass runs the outline itself,
// G41 or G42 with its D number before its lead-in's straight move and G40 before its
// lead-out's.
//
// The path is planned before the file is opened, so what cannot be made is a message and
// no file; then written, and its contours read back from the written digits and measured
// against the offset of the rows.

#include <optional>
#include <string>
#include <vector>

#include "geometry/gear_record.h"
#include "platform/text_file.h"
#include "plotfile/cam_choices.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/gear_offset.h"
#include "geometry/length_unit.h"
#include "plotfile/wire_choices.h"

namespace pinaxel {

struct pass_report {
    double offset = 0;
    std::size_t pieces = 0;  // of the contour, round the whole gear
    double length = 0;       // of the contour, inches
    double max_deviation = 0;
    std::vector<left_place> left;  // every place round the gear
};

struct wire_report {
    std::vector<pass_report> passes;
    double largest_clear_offset = 0;  // reaching everything but the sharp corners
};

// The pitch of each pass and what the whole program will hold.
struct wire_plan {
    wire_request request;
    std::vector<pitch_offset> passes;  // computed offset: one pitch of each pass's path
    std::vector<piece> outline;        // one pitch of the outline itself
    double start = 0;                  // the start land middle, radians
    double pitch = 0;
    std::int32_t teeth = 0;
    int way_round = -1;      // of the first pass: -1 clockwise, +1 counter-clockwise
    double lead_radius = 0;  // of the lead-in's arc on the outline, a third of the lead-in
    wire_report report;      // places and the largest clear offset, before the writing
};

// What the options and the gear allow, or the message that says why not.
struct planned {
    std::optional<wire_plan> plan;
    std::string message;
};

planned plan_wire_program(const wire_request& request, const path_choices& choices,
                          double resolution_inches, const std::optional<outline_fit>& fit,
                          const gear_record& gear, const tooth_form& form);

struct program_head {
    const gear_record* gear = nullptr;
    int gear_index = 0;
    double feed = 10;  // per minute, in the file's unit
    length_unit unit = length_unit::inch;
    plot_format format = plot_format::g01;
    double resolution = .0001;  // in the file's unit
};

// Writes the program; the report with each contour's deviation as written.
wire_report write_wire_program(const wire_plan& plan, const program_head& head,
                               const tooth_form& form, const text_piece_writer& out);

// The line naming the largest offset that reaches everything, when a pass leaves a place,
// and the sharp corners, which keep a radius of the offset; empty when none is left.
std::string left_places_message(const wire_report& report);

}  // namespace pinaxel

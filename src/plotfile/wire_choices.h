#pragma once
// The choices of a program that cuts the real part: a wire EDM or a mill running at an
// offset from the outline rather than on it. As typed (the batch options and the file plot
// dialog's "Program options..." box hold these texts) and as numbers once read.
//
// Terms:
//   keep        what stays: the gear (a gear or an electrode cut from a blank; the tool
//               runs outside the outline) or the opening (a plate round a gear-shaped hole,
//               a cavity or a die; the tool runs inside it).
//   offset      the tool's distance from the outline: a wire's radius and its spark gap,
//               a cutter's radius.
//   pass        one closed contour at one offset; the first the rough cut, the others
//               skims at smaller offsets.
//   lead-in     from a start point L from the outline on the tool's side, on the normal
//               through the middle of a land, a straight move that turns onto the contour
//               along a tangent arc; the lead-out is its mirror image.
//   tab         a web W long left at the end of every pass, holding the slug until the
//               last cut, made after an optional stop.
//   compensation  computed: the offset path itself under G40; controller: the outline
//               with G41/G42 and a D number per pass, so the controller offsets by its own
//               tool table.

#include <optional>
#include <string>
#include <vector>

namespace pinaxel {

enum class keep_side { gear, opening };
enum class start_land { tip, root };
enum class compensation { computed, controller };

struct wire_choices {
    keep_side keep = keep_side::gear;
    std::string passes;  // one offset, or offsets joined by commas; empty: no offset
    bool alternate = false;
    std::string lead_in;              // empty: ten times the largest offset
    std::optional<start_land> start;  // unset: the tip for a gear, the root for an opening
    std::string overlap;              // empty: 0
    std::string tab;                  // empty: none
    compensation compensate = compensation::computed;
    bool any() const { return !passes.empty(); }
};

inline constexpr const char* bad_offset_message = "Each offset must be a positive number";
inline constexpr const char* bad_lead_in_message = "Lead-in must be a positive number";
inline constexpr const char* short_lead_in_message =
    "Lead-in must be more than three times the largest offset";
inline constexpr const char* bad_overlap_message = "Overlap must be a number not below 0";
inline constexpr const char* bad_tab_message = "Tab must be a positive number";
inline constexpr const char* long_tab_message = "Tab must be shorter than the contour";
inline constexpr const char* lead_in_part_message =
    "The lead-in runs into the part beside the start: give a shorter --lead-in or the other "
    "--start";
inline constexpr const char* offset_format_message = "An offset program needs a G-code format";
inline constexpr const char* offset_plot_message = "An offset program cuts the whole gear";

// The choices as numbers, inches; the offsets also as typed, in the file's unit, for the
// program's comments.
struct wire_request {
    keep_side keep = keep_side::gear;
    std::vector<double> offsets;
    std::vector<double> typed_offsets;
    bool alternate = false;
    double lead_in = 0;
    bool lead_in_typed = false;  // not: the default, shortened where it does not fit
    start_land start = start_land::tip;
    double overlap = 0;
    double tab = 0;  // 0: none
    compensation compensate = compensation::computed;
};

}  // namespace pinaxel

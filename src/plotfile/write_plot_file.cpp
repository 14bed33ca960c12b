/*
 * Checks the typed settings, then writes the outline or the tool path of one gear, turning
 * run-time errors into messages. DXF and SVG share one routine and differ in the writer function
 * handed to it. Tool paths have their own routine, which hands over to write_wire_file when the
 * wire choices ask for an offset path. Otherwise both read the settings first, measure a
 * whole-gear file from one repeat, and only then call write_text_file, so a refusal costs no file.
 * The caller's report and move state are set after the write has returned, so an error leaves them
 * as they were.
 */
#include "plotfile/write_plot_file.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "geometry/whole_gear.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"
#include "plotfile/dxf_drawing.h"
#include "plotfile/cnc_program.h"
#include "plotfile/design_in_unit.h"
#include "plotfile/dxf_r2000.h"
#include "plotfile/svg_outline.h"
#include "plotfile/tool_path.h"
#include "plotfile/write_wire_file.h"

namespace pinaxel {

namespace {

// Runs a write; a run-time error is shown as its message box text.
template <class Write>
bool reported(interaction& io, Write&& write) {
    try {
        // A false from the write means it has shown its own message, so none is added here. Only
        // run_time_error is caught; any other exception goes on to the caller.
        return write();
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return false;
    }
}

// The fit the tolerance text asks for: none for an empty text; false (after the message)
// for a text that is not a positive number.
bool read_fit(const cam_choices& cam, std::optional<outline_fit>& fit, interaction& io) {
    // True with `fit` left unset, so a caller must test the optional as well as the result.
    if (cam.tolerance.empty()) return true;
    const std::optional<double> t = read_positive_setting(cam.tolerance);
    if (!t) {
        io.message(bad_tolerance_message);
        return false;
    }
    // The tolerance stays in the file's unit as typed; write_wire_file divides its own copy down
    // to inches.
    fit = outline_fit{.tolerance = *t, .kind = cam.fit};
    return true;
}

// The feed of a complete program: none (after the message) for a text that is not a
// positive number or a feed no machine runs at, in the file's units per minute.
std::optional<double> read_feed(const cam_choices& cam, interaction& io) {
    const std::optional<double> feed = read_positive_setting(cam.feed);
    if (!feed) {
        io.message(bad_feed_message);
        return std::nullopt;
    }
    const feed_range usable = usable_feeds(cam.units);
    // Both ends of the range are allowed. Written as a negated test, it would refuse a NaN too,
    // since every comparison with one is false.
    if (!(*feed >= usable.least && *feed <= usable.most)) {
        io.message(cam.units == length_unit::millimetre ? metric_feed_range_message
                                                        : feed_range_message);
        return std::nullopt;
    }
    return feed;
}

// The size of a whole-gear file from one repeat: the same file of one tooth or space (whose
// entities or moves are those of one repeat, with the file's head and end) times the
// repeats. False, after the message, when that passes the largest plot file.
template <class WriteOne>
bool size_fits(std::int64_t repeats, interaction& io, WriteOne&& write_one) {
    std::uint64_t one = 0;
    // A trial run whose sink adds up lengths and keeps no text, so measuring needs neither a file
    // nor a buffer.
    write_one([&](std::string_view piece) { one += piece.size(); });
    // Multiplied as doubles, so a huge product cannot wrap round to a small one. One repeat of
    // 1,000,000 bytes and 3000 repeats give 3e9, above 2147483648, and the file is refused.
    const double bytes = double(one) * double(repeats);
    if (bytes <= double(largest_plot_file)) return true;
    io.message(file_size_message(bytes));
    return false;
}

// The outline in one of its file formats.
using outline_writer = outline_report (*)(const dxf_choices&, const cam_outline_request&,
                                          const gear_record&, const tooth_form&,
                                          const text_piece_writer&);

// The longest path data of an SVG text: the closed contour of a whole gear is one `d`.
std::size_t longest_path_data(std::string_view svg) {
    std::size_t longest = 0;
    // The space in the search text keeps an attribute such as id=" from matching. In `<path d="M0
    // 0"/>` the match is at 5, the data starts at 5 + 4 = 9 and the closing quote is at 13, so the
    // length is 13 - 5 - 4 = 4.
    for (std::size_t at = svg.find(" d=\""); at != std::string_view::npos;
         at = svg.find(" d=\"", at + 1)) {
        const std::size_t end = svg.find('"', at + 4);
        // Data without a closing quote ends the scan and is not counted.
        if (end == std::string_view::npos) break;
        longest = std::max(longest, end - at - 4);
    }
    return longest;
}

bool write_outline(file_system& files, std::string_view name, const dxf_choices& choices,
                   const gear_record& gear, const tooth_form& form, interaction& io,
                   const cam_choices& cam, int gear_index, outline_report* report,
                   outline_writer writer) {
    // The returns inside the lambda are the result of the whole call, through `reported`.
    return reported(io, [&] {
        cam_outline_request request;
        request.closed = cam.closed;
        request.dxf_units = cam.dxf_units;
        request.version = cam.version;
        request.units = cam.units;
        request.layer = gear_layer_name(gear, gear_index, cam.units);
        if (!read_fit(cam, request.fit, io)) return false;
        // The trial and the real write both take gear and form from this one object, so the
        // measured text is in the same unit as the file.
        const design_in_unit design(gear, form, cam.units);
        if (choices.plottype == dxf_plot::whole_tooth ||
            choices.plottype == dxf_plot::whole_space) {
            // Only the plot type changes in the copy; `choices` still asks for the whole gear when
            // the file is written.
            dxf_choices one = choices;
            one.plottype =
                choices.plottype == dxf_plot::whole_tooth ? dxf_plot::tooth : dxf_plot::space;
            const std::int64_t repeats = whole_gear_teeth(gear.tooth_count, 1);
            std::string svg;  // one repeat of an SVG, for its path data
            // The writer's address tells the formats apart, so a new SVG writer would have to be
            // added to this test.
            const bool is_svg = writer == svgplot_cam;
            if (!size_fits(repeats, io, [&](const text_piece_writer& count) {
                    writer(one, request, design.gear(), design.form(), [&](std::string_view piece) {
                        count(piece);
                        // Pieces are joined because the writer may split the path data between two
                        // of them, where a search piece by piece would miss its ends.
                        if (is_svg) svg.append(piece);
                    });
                }))
                return false;
            // A closed contour is one attribute for the whole gear, so its length grows with the
            // repeats: 100000 characters for one tooth and 100 teeth make 10000000, over the limit
            // of 8000000. An open outline skips the test.
            if (is_svg && request.closed &&
                double(longest_path_data(svg)) * double(repeats) > double(largest_svg_path)) {
                io.message(svg_path_message);
                return false;
            }
        }
        outline_report reached;
        write_text_file(files, name, [&](const text_piece_writer& put) {
            reached = writer(choices, request, design.gear(), design.form(), put);
        });
        if (report) *report = reached;
        return true;
    });
}

}  // namespace

std::string file_size_message(double bytes) {
    // The megabytes are decimal and cut to a whole number, while the limit is binary: 2 GiB itself
    // would show as 2147 MB.
    return "The file would be " + std::to_string(std::uint64_t(bytes / 1e6)) +
           " MB, more than 2 GiB: a tolerance writes fewer pieces";
}

bool names_svg_file(std::string_view name) {
    constexpr std::string_view svg = ".svg";
    // Needed before the subtraction below, which would wrap for a shorter name and make substr
    // throw. A name that is just ".svg" passes.
    if (name.size() < svg.size()) return false;
    const std::string_view end = name.substr(name.size() - svg.size());
    for (std::size_t i = 0; i < svg.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != svg[i]) return false;
    return true;
}

bool write_dxf_file(file_system& files, std::string_view name, const dxf_choices& choices,
                    const gear_record& gear, const tooth_form& form, interaction& io,
                    const cam_choices& cam, int gear_index, outline_report* report) {
    return write_outline(files, name, choices, gear, form, io, cam, gear_index, report,
                         dxfplot_cam);
}

bool write_svg_file(file_system& files, std::string_view name, const dxf_choices& choices,
                    const gear_record& gear, const tooth_form& form, interaction& io,
                    const cam_choices& cam, outline_report* report) {
    // There is no gear index to pass on, so the layer name in the request is made with index 0.
    return write_outline(files, name, choices, gear, form, io, cam, 0, report, svgplot_cam);
}

bool write_tool_path(file_system& files, std::string_view name, const path_choices& choices,
                     const gear_record& gear, const tooth_form& form, move_kind& prevmove,
                     interaction& io, const cam_choices& cam, int gear_index,
                     outline_report* report, wire_report* wire) {
    return reported(io, [&] {
        // Checked first, so a bad name is reported ahead of any bad setting.
        check_file_name(name);
        const std::optional<double> resolution = read_positive_setting(choices.resolution);
        if (!resolution) {
            io.message(bad_resolution_message);
            return false;
        }
        // The gear is in inches, so the resolution is brought to inches for this test alone: .0254
        // mm is compared as .001. The writers below get it as typed.
        if (!resolution_follows_teeth(*resolution / units_per_inch(cam.units), gear)) {
            io.message(coarse_resolution_message);
            return false;
        }
        std::optional<outline_fit> fit;
        if (!read_fit(cam, fit, io)) return false;
        const bool pairs = choices.textformat == plot_format::xy;
        if (cam.wire.any()) {
            // An offset program is always complete, whatever the format's own tests say.
            const std::optional<double> feed = read_feed(cam, io);
            if (!feed) return false;
            // This route leaves `prevmove` and `report` untouched; its results go to `wire`.
            return write_wire_file(files, name, choices, {*resolution, fit, *feed, cam.units}, gear,
                                   form, io, cam.wire, gear_index, wire);
        }
        if (pairs && fit && fit->kind == fit_kind::arcs) {
            io.message(arcs_format_message);
            return false;
        }
        // Also the sign of a complete program: it is set only when cam.program is, and the writing
        // below tests it instead of the choice.
        std::optional<double> feed;
        if (cam.program) {
            if (pairs) {
                io.message(program_format_message);
                return false;
            }
            feed = read_feed(cam, io);
            if (!feed) return false;
        }
        if (choices.plottype == path_plot::whole_od || choices.plottype == path_plot::whole_rd) {
            path_choices one = choices;
            one.plottype =
                choices.plottype == path_plot::whole_od ? path_plot::space : path_plot::tooth;
            const std::int64_t repeats = checked::to_int32(gear.tooth_count);
            if (!size_fits(repeats, io, [&](const text_piece_writer& count) {
                    // The trial run gets a move state of its own, so measuring cannot disturb the
                    // one the real path goes on from.
                    move_kind ignored = move_kind::none;
                    if (fit)
                        textplot_fitted(one, *resolution, *fit, gear, form, ignored, count,
                                        cam.units);
                    else format_tool_path(one, *resolution, gear, form, ignored, count, cam.units);
                }))
                return false;
        }
        // A failed path leaves `prevmove` as it was, like the file.
        move_kind moves = cam.program ? move_kind::none : prevmove;
        outline_report reached;
        write_text_file(files, name, [&](const text_piece_writer& put) {
            // The sink is a parameter so that the same path can go straight to the file or through
            // the program wrapper.
            const auto path = [&](const text_piece_writer& to) {
                if (fit)
                    reached = textplot_fitted(choices, *resolution, *fit, gear, form, moves, to,
                                              cam.units);
                else format_tool_path(choices, *resolution, gear, form, moves, to, cam.units);
            };
            if (!feed) return path(put);
            cnc_program program(gear, gear_index, *feed, cam.units, put);
            path([&](std::string_view piece) { program.path(piece); });
            // Must come after the last piece of the path and inside this callback, while `put`
            // still leads to the file.
            program.finish();
        });
        // Reached only when nothing was thrown. After a complete program, the next path goes on
        // from that program's last move.
        prevmove = moves;
        if (report) *report = reached;
        return true;
    });
}

}  // namespace pinaxel

#include "plotfile/write_plot_file.h"

#include <cctype>
#include <optional>

#include "platform/run_time_error.h"
#include "plotfile/dxf_drawing.h"
#include "plotfile/cnc_program.h"
#include "plotfile/svg_outline.h"
#include "plotfile/tool_path.h"

namespace pinaxel {

namespace {

// Runs a write; a run-time error is shown as its message box text.
template <class Write>
bool reported(interaction& io, Write&& write) {
    try {
        return write();
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return false;
    }
}

// The fit the tolerance text asks for: none for an empty text; false (after the message)
// for a text that is not a positive number.
bool read_fit(const cam_choices& cam, std::optional<outline_fit>& fit, interaction& io) {
    if (cam.tolerance.empty()) return true;
    const std::optional<double> t = read_resolution(cam.tolerance);
    if (!t) {
        io.message(bad_tolerance_message);
        return false;
    }
    fit = outline_fit{.tolerance = *t, .kind = cam.fit};
    return true;
}

// The outline in one of its file formats.
using outline_writer = outline_report (*)(const dxf_choices&, const cam_outline_request&,
                                          const gear_record&, const tooth_form&,
                                          const text_piece_writer&);

bool write_outline(file_system& files, std::string_view name, const dxf_choices& choices,
                   const gear_record& gear, const tooth_form& form, interaction& io,
                   const cam_choices& cam, outline_report* report, outline_writer writer) {
    return reported(io, [&] {
        cam_outline_request request;
        request.closed = cam.closed;
        request.dxf_units = cam.dxf_units;
        if (!read_fit(cam, request.fit, io)) return false;
        outline_report reached;
        write_text_file(files, name, [&](const text_piece_writer& put) {
            reached = writer(choices, request, gear, form, put);
        });
        if (report) *report = reached;
        return true;
    });
}

}  // namespace

bool names_svg_file(std::string_view name) {
    constexpr std::string_view svg = ".svg";
    if (name.size() < svg.size()) return false;
    const std::string_view end = name.substr(name.size() - svg.size());
    for (std::size_t i = 0; i < svg.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != svg[i]) return false;
    return true;
}

bool write_dxf_file(file_system& files, std::string_view name, const dxf_choices& choices,
                    const gear_record& gear, const tooth_form& form, interaction& io,
                    const cam_choices& cam, outline_report* report) {
    return write_outline(files, name, choices, gear, form, io, cam, report, dxfplot_cam);
}

bool write_svg_file(file_system& files, std::string_view name, const dxf_choices& choices,
                    const gear_record& gear, const tooth_form& form, interaction& io,
                    const cam_choices& cam, outline_report* report) {
    return write_outline(files, name, choices, gear, form, io, cam, report, svgplot_cam);
}

bool write_tool_path(file_system& files, std::string_view name, const path_choices& choices,
                     const gear_record& gear, const tooth_form& form, move_kind& prevmove,
                     interaction& io, const cam_choices& cam, int gear_index,
                     outline_report* report) {
    return reported(io, [&] {
        check_file_name(name);
        const std::optional<double> resolution = read_resolution(choices.resolution);
        if (!resolution) {
            io.message(bad_resolution_message);
            return false;
        }
        if (!resolution_follows_teeth(*resolution, gear)) {
            io.message(coarse_resolution_message);
            return false;
        }
        std::optional<outline_fit> fit;
        if (!read_fit(cam, fit, io)) return false;
        const bool pairs = choices.textformat == plot_format::xy;
        if (pairs && fit && fit->kind == fit_kind::arcs) {
            io.message(arcs_format_message);
            return false;
        }
        std::optional<double> feed;
        if (cam.program) {
            if (pairs) {
                io.message(program_format_message);
                return false;
            }
            feed = read_resolution(cam.feed);
            if (!feed) {
                io.message(bad_feed_message);
                return false;
            }
            const feed_range usable = usable_feeds(length_unit::inch);
            if (!(*feed >= usable.least && *feed <= usable.most)) {
                io.message(feed_range_message);
                return false;
            }
        }
        // A failed path leaves `prevmove` as it was, like the file.
        move_kind moves = cam.program ? move_kind::none : prevmove;
        outline_report reached;
        write_text_file(files, name, [&](const text_piece_writer& put) {
            const auto path = [&](const text_piece_writer& to) {
                if (fit)
                    reached = textplot_fitted(choices, *resolution, *fit, gear, form, moves, to);
                else textplot(choices, *resolution, gear, form, moves, to);
            };
            if (!feed) return path(put);
            cnc_program program(gear, gear_index, *feed, put);
            path([&](std::string_view piece) { program.path(piece); });
            program.finish();
        });
        prevmove = moves;
        if (report) *report = reached;
        return true;
    });
}

}  // namespace pinaxel

#include "plotfile/write_plot_file.h"

#include <cctype>
#include <optional>

#include "platform/run_time_error.h"
#include "plotfile/dxf_drawing.h"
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

// The outline in one of its file formats.
using outline_writer = void (*)(const dxf_choices&, const gear_record&, const tooth_form&,
                                const text_piece_writer&);

bool write_outline(file_system& files, std::string_view name, const dxf_choices& choices,
                   const gear_record& gear, const tooth_form& form, interaction& io,
                   outline_writer writer) {
    return reported(io, [&] {
        write_text_file(files, name, [&](const text_piece_writer& put) { writer(choices, gear, form, put); });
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
                    const gear_record& gear, const tooth_form& form, interaction& io) {
    return write_outline(files, name, choices, gear, form, io, dxfplot);
}

bool write_svg_file(file_system& files, std::string_view name, const dxf_choices& choices,
                    const gear_record& gear, const tooth_form& form, interaction& io) {
    return write_outline(files, name, choices, gear, form, io, svgplot);
}

bool write_tool_path(file_system& files, std::string_view name, const path_choices& choices,
                     const gear_record& gear, const tooth_form& form, move_kind& prevmove,
                     interaction& io) {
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
        // A failed path leaves `prevmove` as it was, like the file.
        move_kind moves = prevmove;
        write_text_file(files, name, [&](const text_piece_writer& put) {
            textplot(choices, *resolution, gear, form, moves, put);
        });
        prevmove = moves;
        return true;
    });
}

}  // namespace pinaxel

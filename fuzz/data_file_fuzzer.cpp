// Any bytes as a data file and as a configuration file. Reading either fails only with a
// run-time error, never allocates more than the file can hold, and what was read, written
// and read again writes the same bytes a second time. A data file that loads goes on to
// every output a loaded design can reach: each screen plot of its generated gears into the
// framebuffer, and a whole-gear DXF drawing, SVG outline and tool path of each. They too
// fail only with a run-time error, and never run out of memory.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "persistence/configuration.h"
#include "persistence/data_file.h"
#include "graphics/memory_display.h"
#include "platform/run_time_error.h"
#include "plotfile/design_in_unit.h"
#include "plotfile/dxf_drawing.h"
#include "plotfile/dxf_r2000.h"
#include "plotfile/svg_outline.h"
#include "plotfile/tool_path.h"
#include "screenplot/screen_plot.h"

using namespace pinaxel;
using fuzzing::check;

namespace {

// A string holding a double quote (possible only unquoted, in a hand-edited file) loses
// its tail on the first trip; from then on the text is stable.
template <typename Read, typename Write>
void check_stable(std::string_view text, Read read, Write write) {
    std::string first;
    try {
        first = write(read(text));
    } catch (const run_time_error&) {
        return;  // a damaged file: refused, which is all that is asked of it
    } catch (const refused_value&) {
        return;  // a record no generation leaves: refused as well
    }
    const std::string second = write(read(first));
    check(write(read(second)) == second);
}

configuration read_configuration(std::string_view text) {
    configuration c;
    value_reader in(text);
    readcfg(in, c);
    return c;
}

// The bounds of one input: a whole gear of more tooth-form points than this is drawn and
// written in its single views only (the program itself allows far more, which takes
// seconds an input cannot have), and a plot file stops at this many bytes as if the disk
// were full.
constexpr double whole_gear_points = 2e6;
constexpr std::size_t plot_file_bytes = 4 << 20;

bool whole_gear_in_time(const data_file& d) {
    for (int k = 0; k < gear_count; ++k) {
        if (!d.generated[k]) continue;
        const double teeth = std::floor(d.records[k].tooth_count);
        if (teeth * (static_cast<double>(d.forms[k].rows.size()) + 1) > whole_gear_points)
            return false;
    }
    return true;
}

// The messages of a plot: any run-time error may be reported but running out of memory,
// which would mean an allocation sized from a loaded value went unchecked.
class plot_messages final : public interaction {
public:
    void message(std::string_view text) override {
        check(text.find(error_message(error::out_of_memory)) == std::string_view::npos);
    }
    bool ask_yes_no(std::string_view) override { return false; }
    void progress(std::string_view) override {}
};

void plot_on_screen(const data_file& d, bool whole) {
    gear_set set;
    set.records = d.records;
    set.forms = d.forms;
    for (const plot_type type :
         {plot_type::tooth, plot_type::space, plot_type::whole_tooth, plot_type::whole_space}) {
        if (whole_gear(type) && !whole) continue;
        plot_choices choices;
        choices.type = type;
        choices.gear = d.generated;
        for (int k = 0; k < gear_count; ++k) {
            choices.wire_enabled[k] = choices.wire_ticked[k] = d.wire_listed[k];
            const wire_list_section& list = d.wire_lists[k];
            if (list.selected >= 0)
                choices.wire_line[k] = list.lines[static_cast<std::size_t>(list.selected)];
            choices.lines[k] = {true, true, true, true, true, true};
        }
        graphics::memory_display display;
        plot_messages io;
        screen_plot plot{display, io, set, choices, graphics::screen_mode::vga};
        run_screen_plot(plot);
    }
}

// Writes a plot file into nothing, counting its bytes.
template <typename Write>
void write_plot_file(Write write) {
    std::size_t bytes = 0;
    const text_piece_writer out = [&bytes](std::string_view piece) {
        bytes += piece.size();
        if (bytes > plot_file_bytes) throw run_time_error(error::disk_full);
    };
    try {
        write(out);
    } catch (const run_time_error&) {
        // Refused (a value the writer cannot use) or cut off: either is a sound end.
    }
}

void write_plot_files(const data_file& d, bool whole) {
    for (int k = 0; k < gear_count; ++k) {
        if (!d.generated[k]) continue;
        const gear_record& r = d.records[k];
        const tooth_form& form = d.forms[k];
        const dxf_choices drawing{whole ? dxf_plot::whole_tooth : dxf_plot::tooth,
                                  start_axis::y_plus};
        const dxf_choices outline{whole ? dxf_plot::whole_space : dxf_plot::space,
                                  start_axis::x_plus};
        write_plot_file([&](const text_piece_writer& out) { dxfplot(drawing, r, form, out); });
        write_plot_file([&](const text_piece_writer& out) { svgplot(outline, r, form, out); });
        // The AutoCAD 2000 drawing in millimetres, on the layer named for the gear.
        write_plot_file([&](const text_piece_writer& out) {
            const design_in_unit mm(r, form, length_unit::millimetre);
            dxfplot_r2000(drawing,
                          {.fit = {},
                           .version = dxf_version::r2000,
                           .units = length_unit::millimetre,
                           .layer = gear_layer_name(r, k, length_unit::millimetre)},
                          mm.gear(), mm.form(), out);
        });
        path_choices path;
        path.plottype = whole ? path_plot::whole_od : path_plot::space;
        path.textformat = plot_format::g01;
        move_kind prevmove = move_kind::none;
        write_plot_file([&](const text_piece_writer& out) {
            format_tool_path(path, 0.00005, r, form, prevmove, out);
        });
    }
}

void output_loaded_design(std::string_view text) {
    data_file d;
    try {
        d = read_data_file(text);
    } catch (const run_time_error&) {
        return;
    } catch (const refused_value&) {
        return;
    }
    const bool whole = whole_gear_in_time(d);
    plot_on_screen(d, whole);
    write_plot_files(d, whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_stable(text, read_data_file, data_file_text);
    check_stable(text, read_configuration, configuration_text);
    output_loaded_design(text);
    return 0;
}

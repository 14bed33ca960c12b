/*
 * Declares the batch tool's plot-file options and writes the files they name. Parsing fills a
 * plot_file_request directly, with typed words turned into enum values on the way.
 * write_plot_files() then takes the finished request and writes the drawings first and the tool
 * path last, all from the same gear record and tooth form. A file that fails doesn't stop the ones
 * after it, but it makes the overall result false. The offset-program options have to be added
 * after --tool-path, because they look that option up by name.
 */
#include "app/batch_plot_files.h"

#include <map>

#include <CLI/CLI.hpp>

#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "geometry/length_unit.h"
#include "plotfile/wire_program.h"
#include "plotfile/write_plot_file.h"

namespace pinaxel {

namespace {

// An option's words and the choice each stands for; the help shows `words` as its type.
template <class T>
void choose_by_word(CLI::Option* option, const std::map<std::string, T>& choices,
                    const char* words) {
    // CheckedTransformer replaces the typed word with its value before CLI11 stores it, and
    // refuses words the map lacks. With ignore_case, x+ is taken as X+. The empty description
    // keeps the map's own listing out of the help, where `words` stands instead.
    option->transform(CLI::CheckedTransformer(choices, CLI::ignore_case).description(""))
        ->type_name(words);
}

// A number above 0, read as the dialog reads its boxes; one too large for a double (1e400)
// is refused with the reader's own message instead of escaping the command line.
const CLI::Validator positive_number(
    [](std::string& text) {
        try {
            // Text that gives no number shares its message with a number that isn't above 0: "0"
            // and "-1" are both read, then fail the comparison.
            const std::optional<double> v = read_number(text);
            return v && *v > 0 ? std::string() : "must be a number above 0";
        } catch (const run_time_error& e) {
            return error_message(e.number());
        }
    },
    "POSITIVE");


// The options of a program at an offset from the outline (wire_choices.h). Each of them
// but --offset and --passes does nothing without one of those two, and is refused so
// (batch_option_rules.cpp).
void add_wire_options(CLI::App& app, wire_choices& w) {
    // default_str sets only the text the help shows. The value used when the option is absent is
    // the one w.keep already holds, so the two have to be changed together.
    choose_by_word(app.add_option("--keep", w.keep,
                                  "what an offset program keeps: the gear (the tool runs outside\n"
                                  "the outline) or the opening round a gear-shaped hole (inside)")
                       ->default_str("gear"),
                   std::map<std::string, keep_side>{{"gear", keep_side::gear},
                                                    {"opening", keep_side::opening}},
                   "gear|opening");
    // Stores into the same field as --passes, so a single offset is simply a program of one pass.
    // get_option throws if --tool-path hasn't been added to app yet.
    CLI::Option* offset =
        app.add_option(
               "--offset", w.passes,
               "write --tool-path as a program cutting the whole gear at this distance from the\n"
               "outline on the tool's side (a wire's radius and spark gap), inches")
            ->needs(app.get_option("--tool-path"));
    // Both options fill w.passes, so excludes(offset) keeps one from mixing with or replacing the
    // other.
    CLI::Option* passes =
        app.add_option("--passes", w.passes,
                       "in place of --offset: one closed contour at each offset (D1,D2,...), the\n"
                       "first the rough cut, in order")
            ->excludes(offset)
            ->needs(app.get_option("--tool-path"));
    // Tied to --passes alone. As --passes excludes --offset, --alternate can't be combined with
    // --offset either, where there would be no second pass to turn round.
    app.add_flag("--alternate", w.alternate, "run every other pass the other way round")
        ->needs(passes);
    app.add_option("--lead-in", w.lead_in,
                   "start L from the contour on the tool's side, on the\n"
                   "normal through a land middle (default: ten times the\n"
                   "largest offset, shorter where that would reach the part), inches");
    // No default_str here, because the default depends on --keep; the help text states both cases
    // instead.
    choose_by_word(
        app.add_option("--start", w.start,
                       "the land the program starts beside (default: the tip for a gear, the\n"
                       "root for an opening)"),
        std::map<std::string, start_land>{{"tip", start_land::tip}, {"root", start_land::root}},
        "tip|root");
    app.add_option("--overlap", w.overlap, "run this far past the start before leaving, inches");
    app.add_option("--tab", w.tab,
                   "stop every pass this far short of its end, leaving a web that holds the slug;\n"
                   "after the last pass an optional stop (M00), then the cut through it, inches");
    choose_by_word(
        app.add_option("--compensation", w.compensate,
                       "computed: the offset path under G40; controller: the outline with\n"
                       "G41/G42 and D1, D2, ... per pass, offset by the controller's tool table")
            ->default_str("computed"),
        std::map<std::string, compensation>{{"computed", compensation::computed},
                                            {"controller", compensation::controller}},
        "computed|controller");
}

}  // namespace

// The options hold references into q, so q must stay in place until parsing is done. The fields
// must also carry their defaults before this call, as capture_default_str copies the current ones
// into the help.
void add_plot_file_options(CLI::App& app, plot_file_request& q) {
    // These maps can be locals: each CheckedTransformer keeps its own copy, so nothing refers to
    // them after this function returns.
    const std::map<std::string, dxf_plot> dxf_plots{{"tooth", dxf_plot::tooth},
                                                    {"space", dxf_plot::space},
                                                    {"whole-tooth", dxf_plot::whole_tooth},
                                                    {"whole-space", dxf_plot::whole_space}};
    const std::map<std::string, path_plot> path_plots{{"space", path_plot::space},
                                                      {"tooth", path_plot::tooth},
                                                      {"whole-od", path_plot::whole_od},
                                                      {"whole-rd", path_plot::whole_rd}};
    const std::map<std::string, start_axis> axes{{"X+", start_axis::x_plus},
                                                 {"Y+", start_axis::y_plus},
                                                 {"X-", start_axis::x_minus},
                                                 {"Y-", start_axis::y_minus}};
    const std::map<std::string, path_direction> directions{{"cw", path_direction::cw},
                                                           {"ccw", path_direction::ccw}};
    const std::map<std::string, plot_format> formats{{"xy", plot_format::xy},
                                                     {"g01", plot_format::g01},
                                                     {"g01-model", plot_format::g01_model}};
    const std::map<std::string, arc_option> arcs{{"g02", arc_option::g02},
                                                 {"linear", arc_option::linear}};

    // Kept in a variable because --dxf-version below is accepted only together with it.
    CLI::Option* dxf_file =
        app.add_option("--dxf", q.dxf, "write the outline as a DXF drawing to this file");
    app.add_option("--svg", q.svg, "write the same outline as an SVG file");
    app.add_option("--tool-path", q.tool_path, "write the outline as a tool path to this file");
    // One choice for two files: write_plot_files() gives the DXF and the SVG the same outline, so
    // they can't show different plots in one run.
    choose_by_word(app.add_option("--dxf-plot", q.dxf_type,
                                  "outline of --dxf and --svg: a tooth or a space centred on the\n"
                                  "axis, or the whole gear with a tooth or a space on it")
                       ->default_str("tooth"),
                   dxf_plots, "tooth|space|whole-tooth|whole-space");
    choose_by_word(app.add_option("--path-plot", q.path_type,
                                  "tool path: one space from tip land to tip land, one tooth from\n"
                                  "root land to root land, or the whole gear from the outside or\n"
                                  "the root diameter")
                       ->default_str("space"),
                   path_plots, "space|tooth|whole-od|whole-rd");
    choose_by_word(app.add_option("--axis", q.axis, "axis the plots are centred on or start on")
                       ->default_str("X+"),
                   axes, "X+|Y+|X-|Y-");
    choose_by_word(app.add_option("--direction", q.direction, "way round the tool path goes")
                       ->default_str("cw"),
                   directions, "cw|ccw");
    choose_by_word(app.add_option("--format", q.format,
                                  "tool-path lines: X,Y pairs, G01 on every straight move, or G01\n"
                                  "only on the first straight move after a circular one")
                       ->default_str("xy"),
                   formats, "xy|g01|g01-model");
    // No default_str, since the default follows --format. The field stays empty when the option is
    // absent, and write_plot_files() settles it once the format is known.
    choose_by_word(app.add_option("--arcs", q.arcs,
                                  "lands of the tool path: one G02/G03 move, or points one\n"
                                  "generation increment apart (default: linear for xy, g02 for\n"
                                  "the G01 formats)"),
                   arcs, "g02|linear");
    app.add_option("--resolution", q.resolution,
                   "output resolution of the tool path, in --units, at most the whole depth\n"
                   "of the teeth (outside minus root radius)")
        ->capture_default_str();
    // Stored in q.cam, which is handed to every writer, so a single setting governs all the files
    // of a run.
    choose_by_word(
        app.add_option("--units", q.cam.units,
                       "unit of every plot file's lengths and of --resolution,\n"
                       "--tolerance and --feed: inches, or millimetres ($INSUNITS 4 in a\n"
                       "DXF, an SVG in mm, G21 in a --program)")
            ->default_str("in"),
        std::map<std::string, length_unit>{{"in", length_unit::inch},
                                           {"mm", length_unit::millimetre}},
        "in|mm");
    choose_by_word(
        app.add_option("--dxf-version", q.cam.version,
                       "DXF of --dxf: R12 (POLYLINE entities, the drawing alone), or an\n"
                       "AutoCAD 2000 file (LWPOLYLINE, tables, handles, $INSUNITS)")
            ->default_str("r12")
            ->needs(dxf_file),
        std::map<std::string, dxf_version>{{"r12", dxf_version::r12},
                                           {"r2000", dxf_version::r2000}},
        "r12|r2000");

    // Kept as text after the check. An empty text means that no tolerance was given, and
    // write_plot_files() tests for that to decide whether to report on the outline.
    CLI::Option* tolerance =
        app.add_option("--tolerance", q.cam.tolerance,
                       "write each flank of --dxf, --svg and --tool-path as the fewest pieces\n"
                       "within this distance of every row, in --units (default: every row)")
            ->check(positive_number);
    // Choosing the kind of piece has no meaning while every row is written, so the option is
    // refused without --tolerance.
    choose_by_word(app.add_option("--fit", q.cam.fit,
                                  "pieces of --tolerance: straight lines between rows, or arcs\n"
                                  "tangent where the flank is smooth")
                       ->default_str("lines")
                       ->needs(tolerance),
                   std::map<std::string, fit_kind>{{"lines", fit_kind::lines},
                                                   {"arcs", fit_kind::arcs}},
                   "lines|arcs");
    app.add_flag("--closed", q.cam.closed,
                 "the whole gear of --dxf and --svg as one closed contour (one tooth or space:\n"
                 "one open contour), lands as arcs on its vertices");
    app.add_flag("--dxf-units", q.cam.dxf_units,
                 "a HEADER naming the unit before the entities of an R12 DXF (always there\n"
                 "in millimetres and in R2000)");
    app.add_flag("--program", q.cam.program,
                 "the tool path as a complete program (a G-code --format): comment, modes,\n"
                 "a rapid to the start, the feed on the first move, M2");
    app.add_option("--feed", q.cam.feed,
                   "feed of --program and of an offset program, --units per minute")
        ->check(positive_number)
        ->capture_default_str();
    // Has to follow the --tool-path option above, which add_wire_options() fetches by name.
    add_wire_options(app, q.cam.wire);
}

// Returns true when every file asked for was written, and also when none was asked for. `reports`
// may be null; the files are written all the same.
bool write_plot_files(const plot_file_request& q, const gear_record& gear, const tooth_form& form,
                      interaction& io, file_system& files, plot_file_reports* reports) {
    // Each step below puts the writer's call to the left of && and `all` to the right. The other
    // way round, one failure would short-circuit the later calls and their files would never be
    // attempted.
    bool all = true;
    const dxf_choices outline{.plottype = q.dxf_type, .axis = q.axis};
    // A report for each file written within a tolerance.
    const auto reported_in = [&](std::optional<outline_report>& slot, bool written,
                                 const outline_report& r) {
        // Passes `written` through unchanged, so the call can stand in for the writer's own
        // result. The slot is left as it was when the write failed, no reports are wanted or no
        // tolerance was typed.
        if (written && reports && !q.cam.tolerance.empty()) slot = r;
        return written;
    };
    // One report reused by the writers in turn, so it must be copied into its slot before the next
    // writer runs. reported_in takes it by reference and reads it inside its body, after the
    // writer among its arguments has filled it, whatever order the arguments are evaluated in.
    outline_report r;
    plot_file_reports ignored;
    // Gives the calls below a slot to name even when the caller passed null. Nothing is stored in
    // `ignored`, as reported_in tests `reports` first.
    plot_file_reports& into = reports ? *reports : ignored;
    if (q.dxf)
        all = reported_in(into.dxf,
                          write_dxf_file(files, *q.dxf, outline, gear, form, io, q.cam,
                                         q.gear_index, &r),
                          r) &&
              all;
    if (q.svg)
        all = reported_in(into.svg,
                          write_svg_file(files, *q.svg, outline, gear, form, io, q.cam, &r), r) &&
              all;
    // Choices that depend on one another are settled here. An --arcs left out becomes linear for
    // xy and g02 for g01 or g01-model, while a typed one is kept: xy with --arcs g02 stays g02.
    if (q.tool_path) {
        // An offset program cuts the whole gear (--path-plot is refused beside it).
        const path_choices path{
            .plottype = q.cam.wire.any() ? path_plot::whole_od : q.path_type,
            .axis = q.axis,
            .direction = q.direction,
            .arcs =
                q.arcs.value_or(q.format == plot_format::xy ? arc_option::linear : arc_option::g02),
            .textformat = q.format,
            .resolution = q.resolution};
        // Starts at none for this path, so no earlier move has a say in how its first line is
        // written.
        move_kind prevmove = move_kind::none;
        wire_report wire;
        const bool written = write_tool_path(files, *q.tool_path, path, gear, form, prevmove, io,
                                             q.cam, q.gear_index, &r, &wire);
        // An offset program reports through `wire`, with or without a tolerance, and its outline
        // report isn't passed on. An ordinary tool path follows the same rule as the drawings.
        if (q.cam.wire.any()) {
            if (written && reports) into.wire = std::move(wire);
            // The file has already been attempted by this point, so the order of the operands
            // doesn't matter here.
            all = written && all;
        } else {
            all = reported_in(into.tool_path, written, r) && all;
        }
    }
    return all;
}

}  // namespace pinaxel

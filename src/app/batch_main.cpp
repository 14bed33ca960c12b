// pinaxel-batch: generates one gear without a screen and prints it as JSON, for scripts
// and CAM pipelines.

#include <cstdint>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/batch_design_file.h"
#include "app/batch_help_format.h"
#include "app/batch_option_rules.h"
#include "app/batch_run.h"
#include "geometry/field_reading.h"
#include "graphics/screen_mode.h"

namespace {

// A value text that is no number, or none the field can have, is refused with the option:
// "--diametral-pitch: '2,5' is not a number" (a decimal comma would otherwise read as 2).
CLI::Validator usable(pinaxel::gear_field field) {
    // An empty problem text is how a CLI11 validator accepts a value; any other text becomes the
    // error shown with the option's name. The field is captured by value because the validator is
    // called during parsing, long after this function has returned. The two empty strings keep the
    // check from adding words of its own to the help.
    return {[field](const std::string& text) { return pinaxel::read_field(field, text).problem; },
            "", ""};
}
// The overload is picked by the argument's type, so Mold's two allowances go through their own
// reader and are refused in the same way as a gear field.
CLI::Validator usable(pinaxel::allowance which) {
    return {
        [which](const std::string& text) { return pinaxel::read_allowance(which, text).problem; },
        "", ""};
}
// For numbers that belong to no gear field or allowance, such as the increment. It is handed only
// the text and not the option, so it cannot apply one option's limits.
const CLI::Validator a_number(
    [](const std::string& text) { return pinaxel::read_number_text(text).problem; }, "", "");

}  // namespace

// Options are bound by reference to members of the request or to locals declared before them, and
// parsing fills both. The locals hold choices whose typed form differs from the stored one; they
// are turned into request members after parsing and before the run.
int main(int argc, char** argv) {
    pinaxel::batch_request q;
    // Only this prose is flowed. The examples are appended afterwards because flowed() takes line
    // ends for blanks and would run the command lines together.
    const std::string about = pinaxel::flowed(
        "Generates the tooth form of one external spur gear by simulating its generating "
        "rack and prints the gear record, the whole tooth-form table and, on request, the "
        "wire list as one JSON document on standard output. Values are texts read as the "
        "gear form reads what is typed, and one that is not wholly a number is refused. "
        "Calculate values, Max. Fillet and Mold "
        "complete them; the gear's DXF drawing, SVG outline and tool path, the PNG of its "
        "screen plot or cut plot and the whole design as a data file are written on "
        "request; a saved design is reported, and its files written, with --load. Messages "
        "go to standard error, in the program's own words; the exit code is 1 when a "
        "computation stopped or a file was not written or read, above 100 when the command "
        "line was refused.",
        pinaxel::help_width - 1);
    // The examples one to a paragraph, which keeps each on its own line in the manual page
    // help2man makes of this text.
    CLI::App app{
        about +
            "\n\nExamples:\n"
            "  pinaxel-batch -n 20 -p 10 -c -w --save gear.dat > gear.json\n\n"
            "  pinaxel-batch --load gear.dat --dxf gear.dxf --dxf-plot whole-tooth\n\n"
            "  pinaxel-batch --load gear.dat --png sp.png --screen-plot space --wire-line 40",
        "pinaxel-batch"};
    // With CLI11's usual 30 columns for the option names, a description gets 80 - 30 - 1 = 49
    // columns.
    app.formatter(std::make_shared<pinaxel::terminal_width_formatter>());
    // The literals are joined by the compiler, so PINAXEL_VERSION must be defined as a quoted
    // string.
    app.set_version_flag("--version", "pinaxel-batch " PINAXEL_VERSION,
                         "print the program's version and exit");
    // The required mark holds only until add_design_file_options lifts it; a check after parsing
    // then asks for --teeth again unless --load was given.
    app.add_option("-n,--teeth", q.tooth_count, "number of teeth N")
        ->required()
        ->check(usable(pinaxel::gear_field::tooth_count));
    CLI::Option* pitch = app.add_option("-p,--diametral-pitch", q.diametral_pitch,
                                        "diametral pitch P (teeth per inch)")
                             ->check(usable(pinaxel::gear_field::diametral_pitch));
    // Kept apart from the pitch because the two share one request member. The check sees the bare
    // number, before the "m " is put in front, and excludes works in both directions, so -p and
    // --module are refused together in either order.
    std::optional<std::string> module;
    app.add_option("--module", module,
                   "module M (millimetres of pitch diameter per tooth) instead of -p: P = 25.4 / M")
        ->check(usable(pinaxel::gear_field::diametral_pitch))
        ->excludes(pitch);
    app.add_option("-a,--pressure-angle", q.pressure_angle,
                   "pressure-angle text: 14.5, 20, 25, \"20 Stub\" or any number of degrees")
        ->check(usable(pinaxel::gear_field::pressure_angle))
        ->capture_default_str();
    app.add_option("--pitch-diameter", q.pitch_diameter, "pitch diameter, inches")
        ->check(usable(pinaxel::gear_field::pitch_diameter));
    app.add_option("--outside-diameter", q.outside_diameter, "outside diameter, inches")
        ->check(usable(pinaxel::gear_field::outside_diameter));
    app.add_option("--root-diameter", q.root_diameter, "root diameter, inches")
        ->check(usable(pinaxel::gear_field::root_diameter));
    app.add_option("--fillet-radius", q.fillet_radius, "edge radius of the generating rack tooth")
        ->check(usable(pinaxel::gear_field::fillet_radius));
    app.add_option("--nctt", q.nctt, "tooth thickness along the pitch circle, inches")
        ->check(usable(pinaxel::gear_field::nctt));
    app.add_option("-i,--increment", q.increment,
                   "generation increment, .0001 to .030 inch (row spacing of the tooth form)")
        ->check(a_number)
        ->capture_default_str();
    app.add_flag("-c,--calculate-values", q.calculate_values,
                 "fill pitch, outside and root diameter, fillet radius and NCTT from N, P and\n"
                 "the pressure-angle preset; explicit diameter options then override them");
    app.add_flag("-m,--max-fillet", q.max_fillet,
                 "replace the fillet radius by the largest the rack tooth can carry");
    std::string sharp = "no";
    app.add_option("--sharp-tooth", sharp, "answer to the truncation question of a pointed tooth")
        ->check(CLI::IsMember({"yes", "no"}, CLI::ignore_case))
        ->capture_default_str();
    app.add_flag("-w,--wire-list", q.wire_list, "compute the measurement-over-wires list");
    // The range check matters beyond the message: gear - 1 is later used as an index into the gear
    // set, so it has to stay within 0 to 2.
    app.add_option("-g,--gear", q.gear,
                   "the gear of the set (1, 2 or 3) the values describe, generated and printed")
        ->check(CLI::Range(1, 3))
        ->capture_default_str();
    app.add_flag("--mold", q.mold,
                 "the values describe Gear 1; Mold derives Gear 2 (the mould cavity) and Gear 3\n"
                 "(its electrode) from it; --gear chooses the one generated and printed");
    app.add_option("--cavity-expansion", q.cavity_expansion,
                   "cavity expansion factor of Mold, read as the gear form reads it")
        ->check(usable(pinaxel::allowance::cavity_expansion))
        ->capture_default_str();
    app.add_option("--electrode-overburn", q.electrode_overburn,
                   "electrode overburn of Mold (a diametral allowance, inches)")
        ->check(usable(pinaxel::allowance::electrode_overburn))
        ->capture_default_str();
    pinaxel::add_plot_file_options(app, q.plot_files);  // exit code 1 also for a file not written
    // This option is created by the call above, and get_option throws for a name not yet added, so
    // the order must stay.
    app.get_option("--resolution")->check(a_number);
    app.add_option("--png", q.png.file, "write the screen plot of the gear as a PNG file");
    std::string screen_plot = "tooth";
    app.add_option("--screen-plot", screen_plot,
                   "plot type of the PNG file: one of the four screen plots, or the cut plot\n"
                   "(the rack's cuts through one space at the --increment step, Run, Cut Plot)")
        ->check(CLI::IsMember({"tooth", "space", "whole-tooth", "whole-space", "cut"}))
        ->capture_default_str();
    // A number option given as '' would otherwise read as 0, or as its default.
    const CLI::Validator number_given(
        [](const std::string& value) {
            return value.empty() ? std::string("an empty value is not a number") : std::string();
        },
        "", "");
    // The option takes the mode's number, while the request holds the enumerator. The accepted
    // numbers are built from graphics_modes, so a mode added there is accepted here as well.
    std::int16_t video_mode = pinaxel::graphics::screen_mode_number(q.png.video_mode);
    std::vector<std::int16_t> mode_numbers;
    for (const pinaxel::graphics::screen_mode mode : pinaxel::graphics::graphics_modes)
        mode_numbers.push_back(pinaxel::graphics::screen_mode_number(mode));
    app.add_option("--video-mode", video_mode, "screen mode the PNG is drawn in")
        ->check(number_given)
        ->check(CLI::IsMember(mode_numbers))
        ->capture_default_str();
    app.add_option("--wire-line", q.png.wire_line,
                   "wire line (1 = the first) whose measuring wire the space plot shows;\n"
                   "computes the wire list")
        ->check(number_given);
    // The comma splits the value before the check runs, so "pitch,base" is tested as two names and
    // one wrong name refuses the option.
    std::vector<std::string> reference_lines;
    app.add_option("--reference-lines", reference_lines,
                   "reference lines of the screen plot in the PNG, as Plot Line Options ticks\n"
                   "them: any of tooth-center, space-center, pitch, base, outside, root, or all")
        ->delimiter(',')
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(pinaxel::reference_line_names),
                                                       std::end(pinaxel::reference_line_names)))
                    .description(""))  // the help text names them, and the line stays short
        ->type_name("NAMES");
    app.add_flag("--native-pixels", q.png.native_pixels,
                 "write modes 9 and 2 at their own 640 x 350 and 640 x 200 pixels, not\n"
                 "at 640 x 480 (their rows repeated, so circles stay round)");
    // To the JSON library -1 means everything on one line, whereas 0 breaks lines without
    // indenting them. The range applies only to typed values, so the default may lie outside it.
    int indent = -1;
    app.add_option("--indent", indent, "indent the JSON by this many blanks (default: one line)")
        ->check(number_given)
        ->check(CLI::Range(0, 32));

    pinaxel::add_inspection_options(app, q.inspection);
    // Has to follow the --teeth option, which it looks up by name.
    pinaxel::add_design_file_options(app, q);
    pinaxel::refuse_idle_options(app);

    // The macro returns from main when parsing ends early: with 0 after --help or --version, and
    // with CLI11's own code for a refusal, such as 105 for a failed check or 106 for a missing
    // option.
    CLI11_PARSE(app, argc, argv);
    // This rule spans several options, so it can be tested only once all are read. Leaving through
    // app.exit gives it the same form and exit code as a failed check.
    if (const std::string clash = q.inspection.clash(); !clash.empty())
        return app.exit(CLI::ValidationError(clash));
    q.inspection.units = q.plot_files.cam.units;  // the measurement's lengths too
    // The dereference relies on the membership check above; an untouched default came from an
    // enumerator in the first place.
    q.png.video_mode = *pinaxel::graphics::screen_mode_from_number(video_mode);  // a member
    q.truncate_sharp_tooth = sharp == "yes";
    // With --module 2 the pitch text becomes "m 2", which stands for P = 25.4 / 2 = 12.7. No typed
    // pitch is lost, since the two options exclude each other.
    if (module) q.diametral_pitch = "m " + *module;  // as a Diam. Pitch box takes a module
    q.plot_files.gear_index = q.gear - 1;            // IsMember with ignore_case stores the member
    pinaxel::choose_plot_named(screen_plot, q.png);
    pinaxel::choose_reference_lines(reference_lines, q.png);
    // The plot takes its wire from the computed list, so naming a line has to switch that
    // computation on before the run.
    if (q.png.wire_line) q.wire_list = true;

    const pinaxel::batch_outcome out = pinaxel::run_batch_command(q, std::cerr);
    // A null document, as after a failed load, prints nothing rather than the word null. The texts
    // in it must be UTF-8 by now, because dump throws on other bytes.
    if (!out.document.is_null()) std::cout << out.document.dump(indent) << '\n';
    // A document may have been printed even when this returns 1, for example when only a plot file
    // failed, so a script has to test the exit code and not just the output.
    return out.completed ? 0 : 1;
}

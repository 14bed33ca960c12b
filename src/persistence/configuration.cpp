#include "persistence/configuration.h"

#include <optional>

#include "platform/checked_math.h"
#include "platform/run_time_error.h"
#include "platform/value_text.h"

namespace pinaxel {

void writecfg(value_writer& out, const configuration& c) {
    out.integer(c.plot_screen_prompt);
    out.integer(c.vidmode);
    for (std::int16_t colour : c.plot_colour) out.integer(colour);
    out.string(c.increment);
    out.string(c.output_resolution);
    out.number(c.electrode_overburn);
    out.number(c.cavity_expansion);
    for (const auto& boxes : c.line_options) {
        for (std::int16_t box : boxes) out.integer(box);
    }
    out.integer(c.intro_screen);
}

namespace {

// A number line as a 16-bit integer, rounded as integers are read; empty when it does not
// fit in 16 bits.
std::optional<std::int16_t> integer16_of(double v) {
    try {
        return checked::to_int16(v);
    } catch (const run_time_error&) {
        return std::nullopt;
    }
}

// One integer setting, checked as it is read. A line without a number still ends the read
// (the start-up recovery depends on it); a number outside the setting's range gives
// `fallback` and a note in `replaced`, if kept. The replacement of the video mode is left
// to the caller (`used` stays empty).
struct integer_setting {
    std::string name;
    std::string_view allowed;
    bool (*fits)(std::int16_t);
    std::int16_t fallback;
};

std::int16_t read_setting(value_reader& in, replaced_settings* replaced, const integer_setting& s) {
    const double v = in.number();
    if (const std::optional<std::int16_t> i = integer16_of(v); i && s.fits(*i)) return *i;
    if (replaced) {
        replaced->push_back({.line = static_cast<int>(in.lines_read()),
                             .setting = s.name,
                             .value = double_text(v),
                             .allowed = std::string(s.allowed),
                             .used = s.name == video_mode_setting ? "" : integer_text(s.fallback)});
    }
    return s.fallback;
}

bool menu_mark(std::int16_t v) { return v == -1 || v == 0; }
bool screen_mode(std::int16_t v) {
    return v == 12 || v == 11 || v == 9 || v == 2 || v == 0 || v == no_video_mode;
}
bool colour(std::int16_t v) { return v >= 0 && v <= 15; }
bool box_value(std::int16_t v) { return v == 0 || v == 1; }

// The line-option kinds as the message names them, in file order.
constexpr std::string_view line_option_names[line_option_count] = {
    "tooth center line", "space center line", "pitch circle",
    "outside diameter",  "root diameter",     "base circle"};

std::string gear_name(int k) { return "Gear " + std::to_string(k + 1); }

}  // namespace

void readcfg(value_reader& in, configuration& c, replaced_settings* replaced) {
    const configuration start;
    c.plot_screen_prompt =
        read_setting(in, replaced,
                     {"plot screen prompt", "-1 or 0", menu_mark, start.plot_screen_prompt});
    c.vidmode = read_setting(in, replaced,
                             {std::string(video_mode_setting), "a screen mode", screen_mode,
                              start.vidmode});
    for (int k = 0; k < gear_count; ++k) {
        c.plot_colour[k] = read_setting(in, replaced,
                                        {gear_name(k) + " plot colour", "a colour 0 to 15", colour,
                                         default_plot_colours[static_cast<std::size_t>(k)]});
    }
    c.increment = in.string();
    c.output_resolution = in.string();
    c.electrode_overburn = in.number();
    c.cavity_expansion = in.number();
    for (int kind = 0; kind < line_option_count; ++kind) {
        for (int k = 0; k < gear_count; ++k) {
            c.line_options[kind][k] =
                read_setting(in, replaced,
                             {gear_name(k) + " " + std::string(line_option_names[kind]) + " box",
                              "1 or 0", box_value, 0});
        }
    }
    c.intro_screen =
        read_setting(in, replaced, {"intro screen", "-1 or 0", menu_mark, start.intro_screen});
}

std::string configuration_text(const configuration& settings) {
    value_writer out;
    writecfg(out, settings);
    return out.release();
}

void savecfg(file_system& files, const configuration& settings) {
    write_text_file(files, configuration_file_name, configuration_text(settings));
}

configuration startup_configuration(file_system& files, std::string_view name,
                                    replaced_settings* replaced) {
    configuration c;
    try {
        const std::string text = read_text_file(files, name);
        value_reader in(text);
        readcfg(in, c, replaced);
    } catch (const run_time_error&) {
        // Whatever was read stays; the colours are set again in any case.
        c.plot_colour = default_plot_colours;
    }
    if (c.cavity_expansion == 0) c.cavity_expansion = 1.0;
    return c;
}

}  // namespace pinaxel

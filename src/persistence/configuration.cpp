#include "persistence/configuration.h"

#include "platform/run_time_error.h"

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

void readcfg(value_reader& in, configuration& c) {
    c.plot_screen_prompt = in.integer16();
    c.vidmode = in.integer16();
    for (std::int16_t& colour : c.plot_colour) colour = in.integer16();
    c.increment = in.string();
    c.output_resolution = in.string();
    c.electrode_overburn = in.number();
    c.cavity_expansion = in.number();
    for (auto& boxes : c.line_options) {
        for (std::int16_t& box : boxes) box = in.integer16();
    }
    c.intro_screen = in.integer16();
}

std::string configuration_text(const configuration& settings) {
    value_writer out;
    writecfg(out, settings);
    return out.release();
}

void savecfg(file_system& files, const configuration& settings) {
    write_text_file(files, configuration_file_name, configuration_text(settings));
}

configuration startup_configuration(file_system& files, std::string_view name) {
    configuration c;
    try {
        const std::string text = read_text_file(files, name);
        value_reader in(text);
        readcfg(in, c);
    } catch (const run_time_error&) {
        // Whatever was read stays; the colours are set again in any case.
        c.plot_colour = default_plot_colours;
    }
    if (c.cavity_expansion == 0) c.cavity_expansion = 1.0;
    return c;
}

}  // namespace pinaxel

#pragma once
// The independent programs the plot files are read back with: a DXF library (ezdxf, by
// tests/plotfile/check_dxf.py), a G-code interpreter (LinuxCNC's rs274) and an SVG
// renderer (librsvg's rsvg-convert, its PNG read with libpng) after libxml2's xmllint. scripts/deps.sh installs
// them.

#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "geometry/gear_record.h"
#include "plotfile/tool_path_lines.h"

namespace pinaxel::testing {

struct command_result {
    int exit_code = -1;
    std::string output;  // standard output and error
};

inline command_result run_command(const std::string& command) {
    command_result r;
    FILE* pipe = ::popen((command + " </dev/null 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
    const int status = ::pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string shell_quoted(const std::filesystem::path& p) {
    std::string quoted(1, '\'');
    quoted.append(p.string()).push_back('\'');
    return quoted;
}

// ezdxf's strict loader and our checks: arc and polyline counts, layer PINAXEL, vertices
// following the tooth form, a SEQEND after every polyline. "ok" when all hold.
inline command_result read_dxf(const std::filesystem::path& file, int arcs, int polylines,
                               const tooth_form& form) {
    nlohmann::json expected = {{"arcs", arcs}, {"polylines", polylines}};
    expected["form"] = nlohmann::json::array();
    for (const form_point& p : form.rows) expected["form"].push_back({p.x, p.y});
    const std::filesystem::path expected_file = file.string() + ".expected.json";
    std::ofstream(expected_file) << expected.dump();
    return run_command("/usr/bin/python3 " PINAXEL_TEST_SOURCE_DIR "/plotfile/check_dxf.py " +
                       shell_quoted(file) + " " + shell_quoted(expected_file));
}

// rs274 runs the moves wrapped in inch units, absolute coordinates, the XY plane and a
// feed rate, ended by M2. Exit code 0: every line was accepted, and every circular move
// of the path, written at `resolution`, runs along its land (arc_fault), which rs274
// alone does not see: it runs a move that ends where it starts as a full circle.
inline command_result run_gcode(const std::filesystem::path& moves, double resolution) {
    const std::filesystem::path program = moves.string() + ".ngc";
    std::ostringstream text;
    text << std::ifstream(moves, std::ios::binary).rdbuf();
    const std::string fault = arc_fault(moves_of(text.str()), resolution);
    if (!fault.empty()) return {1, moves.string() + " " + fault};
    std::ofstream(program, std::ios::binary) << "G20 G90 G17 F10\r\n" << text.str() << "M2\r\n";
    // rs274 maps its tool table from $HOME/.tool.mmap, truncated at every start, so runs
    // that share a HOME crash one another (bus error): each gets the folder of its file.
    return run_command("HOME=" + shell_quoted(moves.parent_path()) + " rs274 -g " +
                       shell_quoted(program) + " " +
                       shell_quoted(std::filesystem::path(moves.string() + ".canon")));
}

// An SVG rendered to a grey-scale image `width` pixels wide, white behind it.
struct rendered_image {
    int width = 0, height = 0;
    std::vector<unsigned char> grey;  // row by row, 0 black .. 255 white
    std::string failure;              // empty when it rendered
    unsigned char at(int x, int y) const {
        return grey[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

inline rendered_image render_svg(const std::filesystem::path& svg, int width) {
    rendered_image image;
    // libxml2's own reader first, at its default limits (an attribute of 10 MB at most).
    const command_result xml = run_command("xmllint --noout " + shell_quoted(svg));
    if (xml.exit_code != 0) {
        image.failure = "xmllint: " + xml.output;
        return image;
    }
    const std::filesystem::path png = svg.string() + ".png";
    const command_result r =
        run_command("rsvg-convert -w " + std::to_string(width) + " -b white -o " +
                    shell_quoted(png) + " " + shell_quoted(svg));
    if (r.exit_code != 0) {
        image.failure = "rsvg-convert: " + r.output;
        return image;
    }
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&read, png.string().c_str())) {
        image.failure = read.message;
        return image;
    }
    read.format = PNG_FORMAT_GRAY;
    image.width = int(read.width);
    image.height = int(read.height);
    image.grey.resize(PNG_IMAGE_SIZE(read));
    if (!png_image_finish_read(&read, nullptr, image.grey.data(), 0, nullptr))
        image.failure = read.message;
    return image;
}

}  // namespace pinaxel::testing

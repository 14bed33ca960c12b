#pragma once
// The configuration block: the 28 settings that survive between runs in "px112.cfg" and
// that every data file carries as its lines 2 to 29, one value per line in this order:
//
//   1      Plot screen prompt check mark (-1 ticked, 0 not)     integer
//   2      video mode of the plots: 12, 11, 9, 2 or 0           integer
//   3-5    plot colour of gears 1, 2, 3 (0..15)                 integer
//   6      generation increment, the text of the combo           string
//   7      output resolution of plot files, the text typed       string
//   8      electrode overburn                                    double
//   9      cavity expansion                                      double
//   10-27  line options, six kinds of three boxes (1 / 0)        integer
//   28     Intro Screen check mark (-1 / 0)                      integer
//
// Each integer is checked as it is read: one outside its range (a colour of 99, a video
// mode of 7) is replaced by its start-up value (a colour by 12, 9 or 14) and noted, so the
// program can say so once (replaced_settings.h). The texts and the two doubles are stored
// as read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/gear_record.h"
#include "persistence/replaced_settings.h"
#include "persistence/value_lines.h"
#include "platform/text_file.h"

namespace pinaxel {

inline constexpr const char* configuration_file_name = "px112.cfg";
inline constexpr int configuration_lines = 28;
// The video mode of a configuration that asks for none: the best mode is taken.
inline constexpr std::int16_t no_video_mode = 15;
// The name the replacement notes give the video mode, whose replacement the caller picks.
inline constexpr std::string_view video_mode_setting = "video mode";

// The reference lines the screen plots can draw with each gear, in file order.
enum class line_option {
    tooth_center_line,
    space_center_line,
    pitch_circle,
    outside_diameter,
    root_diameter,
    base_circle
};
inline constexpr int line_option_count = 6;

// The settings as the program starts, before any file is read.
struct configuration {
    std::int16_t plot_screen_prompt = -1;  // menu check marks: -1 ticked, 0 not
    std::int16_t vidmode = no_video_mode;  // no mode asked for, the best one is taken
    std::array<std::int16_t, gear_count> plot_colour{};
    std::string increment = ".0001";
    std::string output_resolution = ".00005";
    double electrode_overburn = 0;
    // 0 until the start-up read, which replaces a 0 by 1.
    double cavity_expansion = 0;
    // Check box values, 1 ticked and 0 not: line_options[kind][gear].
    std::array<std::array<std::int16_t, gear_count>, line_option_count> line_options{};
    std::int16_t intro_screen = -1;

    std::int16_t& line_box(line_option kind, int gear) {
        return line_options[static_cast<int>(kind)][gear];
    }

    bool operator==(const configuration&) const = default;
};

// Appends the 28 lines.
void writecfg(value_writer& out, const configuration& settings);

// Reads the 28 lines into `settings`, each value replacing the old one as soon as it is
// read, so a failure (a run_time_error) leaves the values before it in place. Values out
// of range are replaced as described above and, when `replaced` is given, noted there.
void readcfg(value_reader& in, configuration& settings, replaced_settings* replaced = nullptr);

// The configuration file as text: exactly the 28 lines.
std::string configuration_text(const configuration& settings);

// File, Save Configuration: creates or replaces "px112.cfg" in the current directory.
// A failure is a run_time_error and leaves the previous file as it was.
void savecfg(file_system& files, const configuration& settings);

// The start-up read of "px112.cfg". Every value read replaces the start-up value; a
// missing file or a missing or unreadable line ends the read quietly, keeps what was read
// and gives the gears the colours 12, 9 and 14. An expansion of 0 becomes 1. The video
// mode of the result is only a request (15 when none was read); the caller checks it
// against the display. Settings out of range are noted in `replaced`, when given.
//   configuration c = startup_configuration(local_files());
configuration startup_configuration(file_system& files,
                                    std::string_view name = configuration_file_name,
                                    replaced_settings* replaced = nullptr);

}  // namespace pinaxel

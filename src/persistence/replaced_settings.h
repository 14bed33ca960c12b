#pragma once
// Settings read out of their range. The reader of the configuration block checks each
// value as it reads it; one outside its range (a colour of 99, a video mode of 7) is
// replaced by the value the program starts with, and the replacement is noted here so
// that one message box after start-up, or after Load Data, can name the file, the line
// and the setting:
//
//   px112.cfg line 2: video mode 7 is not a screen mode; 12 is used

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinaxel {

struct replaced_setting {
    int line = 0;         // line of the file the value was read from, 1 the first
    std::string setting;  // "video mode", "Gear 2 plot colour"
    std::string value;    // the value as read: "7"
    std::string allowed;  // what it is not: "a screen mode"
    // The value put in its place. Empty for the video mode, whose replacement (the best
    // mode of the display, or the mode in use) only the program knows.
    std::string used;

    bool operator==(const replaced_setting&) const = default;
};

using replaced_settings = std::vector<replaced_setting>;

// One message for all replacements of a file, a line each (CR LF between them); the
// video mode's line names `video_mode_used`. Empty when nothing was replaced. A file
// with more replacements than a box can show ends with how many more there were.
std::string replaced_settings_message(std::string_view file, const replaced_settings& replaced,
                                      std::int16_t video_mode_used);

}  // namespace pinaxel

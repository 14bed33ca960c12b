#include "plotfile/cnc_program.h"

#include "platform/number_text.h"

namespace pinaxel {

namespace {

// The general number text, always plain: 1e15 -> "1000000000000000", 2.5 -> "2.5".
std::string plain(double v) {
    char text[number_text_capacity];
    return std::string(text, write_general_plain(text, v));
}

}  // namespace

std::string program_comment(const gear_record& gear, int gear_index, length_unit unit) {
    const double k = units_per_inch(unit);
    const std::string size =
        unit == length_unit::millimetre
            ? "M " + plain(gear.diametral_pitch > 0 ? millimetres_per_inch / gear.diametral_pitch
                                                    : 0.0)
            : "P " + plain(gear.diametral_pitch);
    return "(PINAXEL GEAR " + std::to_string(gear_index + 1) + ": " + plain(gear.tooth_count) +
           " TEETH, " + size + ", PA " + plain(gear.pressure_angle) + ", OD " +
           plain(gear.outside_diameter * k) + ", RD " + plain(gear.root_diameter * k) + ")";
}

cnc_program::cnc_program(const gear_record& gear, int gear_index, double feed, length_unit unit,
                         text_piece_writer out)
    : out_(std::move(out)), feed_word_("F") {
    feed_word_ += plain(feed);
    const char* modes = unit == length_unit::millimetre ? "\r\nG21 G90 G17 G40 G49 G94\r\n"
                                                        : "\r\nG20 G90 G17 G40 G49 G94\r\n";
    out_(program_comment(gear, gear_index, unit) + modes);
}

void cnc_program::path(std::string_view piece) {
    if (head_done_) {
        out_(piece);
        return;
    }
    // The path's first two lines, gathered whole: the start point, written "G01X..", is the
    // rapid move there; the first cut carries the feed before its CR LF.
    head_.append(piece);
    const std::size_t first = head_.find("\r\n");
    if (first == std::string::npos) return;
    const std::size_t second = head_.find("\r\n", first + 2);
    if (second == std::string::npos) return;
    if (head_.starts_with("G01")) head_.replace(0, 3, "G00");
    head_.insert(second, feed_word_);
    out_(head_);
    head_.clear();
    head_done_ = true;
}

void cnc_program::finish() {
    // A path of one line (every point on the start point) has no cut to carry the feed.
    if (!head_done_) {
        if (head_.starts_with("G01")) head_.replace(0, 3, "G00");
        out_(head_);
    }
    out_("M2\r\n");
}

}  // namespace pinaxel

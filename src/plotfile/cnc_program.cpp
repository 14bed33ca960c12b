#include "plotfile/cnc_program.h"

#include "platform/number_text.h"

namespace pinaxel {

std::string program_comment(const gear_record& gear, int gear_index) {
    return "(PINAXEL GEAR " + std::to_string(gear_index + 1) + ": " +
           format_general(gear.tooth_count) + " TEETH, P " + format_general(gear.diametral_pitch) +
           ", PA " + format_general(gear.pressure_angle) + ", OD " +
           format_general(gear.outside_diameter) + ", RD " + format_general(gear.root_diameter) + ")";
}

cnc_program::cnc_program(const gear_record& gear, int gear_index, double feed, text_piece_writer out)
    : out_(std::move(out)), feed_word_("F") {
    feed_word_ += format_general(feed);
    out_(program_comment(gear, gear_index) + "\r\nG20 G90 G17 G40 G49 G94\r\n");
}

void cnc_program::path(std::string_view piece) {
    // The first line is the start point, written "G01X..": it becomes the rapid move there.
    // The second is the first cut, which carries the feed before its CR LF.
    while (lines_seen_ < 2 && !piece.empty()) {
        if (lines_seen_ == 0 && at_line_start_ && piece.starts_with("G01")) {
            out_("G00");
            piece.remove_prefix(3);
        }
        const std::size_t end = piece.find("\r\n");
        if (end == std::string_view::npos) {
            // The line goes on in the next piece.
            out_(piece);
            at_line_start_ = false;
            return;
        }
        out_(piece.substr(0, end));
        if (lines_seen_ == 1) out_(feed_word_);
        out_("\r\n");
        piece.remove_prefix(end + 2);
        ++lines_seen_;
        at_line_start_ = true;
    }
    if (!piece.empty()) out_(piece);
}

void cnc_program::finish() { out_("M2\r\n"); }

}  // namespace pinaxel

/*
 * Turns an inspection_result into report lines in a fixed order, reading the result without
 * changing it. Which lines appear depends on which optional values are filled, and some are read
 * in groups because solve() and judge_limits() set them together. Value lines are cut at the
 * width, while the notes are wrapped by words so that their text survives.
 */
#include "measuring/measured_tooth_report.h"

#include <algorithm>

#include "platform/decimal_digits.h"

namespace pinaxel::inspection {

namespace {

// v to `decimals` places, no 0 before the point, a minus kept: -0.0021834 -> "-.002183".
std::string fixed(double v, int decimals = 6) {
    const decimal_digits d = round_to_decimals(v, decimals);
    char text[fixed_text_capacity + 1];
    char* end = text;
    if (v < 0) *end++ = '-';
    // Asking for as many decimals as were rounded to keeps trailing zeros. The text is not
    // terminated, so the string is built from both ends of the written range.
    end = write_fixed(end, d,
                      {.zero_before_point = false, .point_always = true, .min_decimals = decimals});
    return std::string(text, end);
}

// Zero takes the plus sign.
std::string signed_fixed(double v) {
    std::string text = v >= 0 ? "+" : "";
    text += fixed(v);
    return text;
}

// The words of `text` in lines of at most `width` characters.
void wrap(const std::string& text, std::size_t width, std::vector<std::string>& lines) {
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        // The 1 is the joining space: at width 10, \"touches\" and \"at\" fill a line exactly and
        // stay together.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        // A word longer than a whole line is cut to the width, not carried over.
        line += word.substr(0, width);
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> report_lines(const inspection_result& r, int width) {
    std::vector<std::string> lines;
    const auto add = [&](std::string line) {
        if (line.size() > std::size_t(width)) line.resize(std::size_t(std::max(width, 0)));
        lines.push_back(std::move(line));
    };
    // solve() sets the deviation and profile shift along with the actual NCTT, so one test covers
    // all three.
    if (r.actual_nctt) {
        add("Actual NCTT  " + fixed(*r.actual_nctt) + "  deviation " + signed_fixed(*r.deviation) +
            "  profile shift " + signed_fixed(*r.profile_shift));
    } else {
        add("NCTT  " + fixed(r.thickness) + " (the gear's own tooth)");
    }
    // judge_limits() fills both pairs of limits whenever it fills either, so m_limits needs no
    // test of its own.
    if (r.nctt_limits) {
        const std::string verdict = !r.passed ? "not judged" : *r.passed ? "PASS" : "FAIL";
        add(verdict + "  NCTT limits " + fixed(r.nctt_limits->low) + " to " +
            fixed(r.nctt_limits->high) + ", M " + fixed(r.m_limits->low) + " to " +
            fixed(r.m_limits->high));
    }
    add("Over wires " + fixed(r.wire, 4) + "  M " + fixed(r.m) + "  dM/ds " + fixed(r.dm_ds, 4));
    add("Over " + std::to_string(r.span_teeth) + " teeth  W " + fixed(r.span));
    // A height of 0 means there was neither an outside diameter nor a requested height, so there
    // is no chord to show.
    if (r.chordal_height > 0) {
        add("Chordal thickness " + fixed(r.chordal_thickness) + " at height " +
            fixed(r.chordal_height));
    }
    if (r.infeed) {
        add("Hob or shaper: feed in " + signed_fixed(*r.infeed) + " (radial)");
        add("Wire EDM: change the offset per flank by " + signed_fixed(*r.wire_offset_per_flank));
    }
    // The expansion is set whenever the scale is.
    if (r.scale) {
        add("Moulded part: scale " + fixed(*r.scale, 5) + ", cavity expansion " +
            fixed(*r.expansion, 5) + " instead");
    }
    add("Wire contact at radius " + fixed(r.contact.radius) + " on the " +
        contact_name(r.contact.on));
    if (r.wires_on_involute) {
        add("Wires on the involute, proud of the OD: " + fixed(r.wires_on_involute->low, 4) +
            " to " + fixed(r.wires_on_involute->high, 4));
    }
    // At least one character per line, so a width of 0 or less is never converted to an unsigned
    // size.
    for (const std::string& note : r.notes) wrap(note, std::size_t(std::max(width, 1)), lines);
    return lines;
}

}  // namespace pinaxel::inspection

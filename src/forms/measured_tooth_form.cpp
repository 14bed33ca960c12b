/*
 * Runs the Inspect dialog: inspect_gear chooses the gear and shows the form, then each click on
 * Inspect reads the boxes into a request, describes the gear and lists the report. The record is
 * taken from the shared design at each click, and the design is only read. A gear with a tooth
 * form is given a wire list computed for that click.
 */
#include "forms/measured_tooth_form.h"

#include <algorithm>
#include <optional>
#include <string>

#include "generation/generate_gear.h"
#include "geometry/field_reading.h"
#include "measuring/measured_tooth.h"
#include "measuring/measured_tooth_report.h"
#include "platform/number_text.h"

namespace pinaxel::forms {

namespace {

// The list's width less its scroll bar.
constexpr int result_width = 68;

}  // namespace

measured_tooth_form::measured_tooth_form(toolkit::application& app, const application_state& state,
                                         std::function<bool(int)> generated, interaction& io)
    : form(app, {.name = "frminspect", .caption = "Inspect", .at = {1, 4, 23, 72}}),
      state_(state),
      generated_(std::move(generated)),
      io_(io) {
    on(inspect_button.click, &measured_tooth_form::inspect_click);
    on(close_button.click, &measured_tooth_form::close_click);
}

// k counts from 0 and the captions show k + 1; a k outside the records makes at() throw. The
// measurement boxes keep their text from the previous gear.
void measured_tooth_form::inspect_gear(int k) {
    gear_ = k;
    const gear_record& r = state_.design.gears().records.at(std::size_t(k));
    gear_label.set_caption("Gear " + std::to_string(k + 1) + ":  " + format_general(r.tooth_count) +
                           " teeth, pitch diameter " + format_general(r.pitch_diameter) + ", " +
                           format_general(r.pressure_angle) + " degrees" +
                           (generated_(k) ? ", generated" : ""));
    results.clear();
    set_caption("Inspect Gear " + std::to_string(k + 1));
    show(toolkit::show_mode::modal);
}

void measured_tooth_form::inspect_click() {
    results.clear();
    // An empty box gives no value; one that holds no number is named.
    bool readable = true;
    // An unreadable box clears the shared flag instead of returning at once, so one click reports
    // all the bad boxes before the request is given up.
    const auto value = [&](const text& box, const char* what) -> std::optional<double> {
        if (box.text().find_first_not_of(' ') == std::string::npos) return std::nullopt;
        const field_reading reading = read_number_text(box.text());
        if (!reading.usable()) {
            io_.message(std::string(what) + ": " + reading.problem);
            readable = false;
        }
        return reading.value;
    };
    inspection::inspection_request q;
    const std::optional<double> measured = value(measured_text, "Measured");
    q.wire = value(wire_text, "Wire size");
    const std::optional<double> teeth = value(teeth_text, "k");
    q.chordal_height = value(height_text, "Chordal height");
    const std::optional<double> low = value(low_text, "NCTT min.");
    const std::optional<double> high = value(high_text, "NCTT max.");
    if (!readable) return;
    // Limited before the cast, since converting a double beyond int's range is undefined. The
    // fraction is dropped: 3.7 becomes 3, and -2 becomes 0.
    if (teeth) q.span_teeth = int(std::max(0.0, std::min(*teeth, 1e6)));
    // Limits count only as a pair, in either order: 2.1 and 2.0 give 2.0 to 2.1.
    if (low && high)
        q.nctt_limits = inspection::limits{std::min(*low, *high), std::max(*low, *high)};
    const inspection::method methods[] = {inspection::method::wires, inspection::method::span,
                                          inspection::method::chordal};
    // The order of methods must match the captions of method_buttons.
    for (int i = 0; i < 3; ++i)
        if (measured && method_buttons(i).value()) q.measured = {methods[i], *measured};
    const std::size_t k = std::size_t(gear_);
    if (gear_ == 0 && state_.design.gears().cavity_expansion != 1)
        q.mould_expansion = state_.design.gears().cavity_expansion;
    inspection::gear_under_test gear{state_.design.gears().records[k]};
    // Declared outside the branch because gear keeps a pointer to it until inspect has run.
    wire_table wires;
    if (generated_(gear_)) {
        generation_context ctx;
        silent_interaction quiet;  // a list that fails leaves the closed form
        if (generate_wire_list(gear.record, ctx, wires, quiet)) {
            gear.form = &state_.design.gears().forms[k];
            gear.wires = &wires;
        }
    }
    const std::optional<inspection::inspection_result> r = inspection::inspect(gear, q, io_);
    // The list was cleared at the start, so without a result it stays empty.
    if (!r) return;
    for (std::string& line : inspection::report_lines(*r, result_width))
        results.add_item(std::move(line));
}

}  // namespace pinaxel::forms

/*
 * Turns the inspection options typed on the batch command line into one measured-tooth calculation
 * and its JSON answer. Parsing leaves the lengths as text in a batch_inspection_request, and
 * numbers() converts them to inches afterwards, so the unit holds for them wherever it was typed.
 * add_inspection() then picks the gear's geometry, runs inspection::inspect and passes the result
 * to inspection_json(), which scales the lengths back to the requested unit. clash() belongs
 * between parsing and numbers(), since numbers() keeps just one measurement.
 */
#include "app/batch_measured_tooth.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "generation/generate_gear.h"
#include "geometry/field_reading.h"
#include "platform/number_text.h"

namespace pinaxel {

namespace {

using inspection::limits;

// A length typed in `unit`, in inches.
double inches(const std::string& text, length_unit unit) {
    return text_to_number(text) / units_per_inch(unit);
}

// An option left out stays nullopt, so it remains distinct from a typed 0.
std::optional<double> length_of(const std::optional<std::string>& text, length_unit unit) {
    if (!text) return std::nullopt;
    return inches(*text, unit);
}

// An option left out leaves an empty vector and gives nullopt here. The two ends may be typed in
// either order: .393,.390 gives low .390 and high .393.
std::optional<limits> limits_of(const std::vector<std::string>& texts, length_unit unit) {
    if (texts.size() != 2) return std::nullopt;
    const double a = inches(texts[0], unit), b = inches(texts[1], unit);
    return limits{std::min(a, b), std::max(a, b)};
}

// Gives JSON null for a missing value. Ratios keep the default scale of 1; lengths are held in
// inches and pass units per inch, so 0.5 answered in millimetres becomes 12.7.
nlohmann::ordered_json optional_json(const std::optional<double>& v, double scale = 1) {
    return v ? nlohmann::ordered_json(*v * scale) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json pair_json(const std::optional<limits>& v, double scale) {
    if (!v) return nullptr;
    return nlohmann::ordered_json::array({v->low * scale, v->high * scale});
}

}  // namespace

// A measurement isn't required: --wire or a pair of limits alone already asks for the inspection.
// The unit doesn't count, as it only qualifies the other options.
bool batch_inspection_request::requested() const {
    return wires_measured || span_measured || chordal_measured || wire || span_teeth ||
           chordal_height || !nctt_limits.empty() || !wire_limits.empty();
}

// Names the first two measurements in the order tested here, not the order typed; with all three
// given, the chordal one goes unmentioned.
std::string batch_inspection_request::clash() const {
    std::vector<std::string> given;
    if (wires_measured) given.emplace_back("--inspect-wires");
    if (span_measured) given.emplace_back("--inspect-span");
    if (chordal_measured) given.emplace_back("--inspect-chordal");
    if (given.size() < 2) return {};
    return given[0] + " and " + given[1] + ": one measurement at a time";
}

// Each measurement given overwrites q.measured, so the last one tested would win if clash() had
// not been consulted first. With none given, q.measured keeps its default and the forward values
// are still computed.
inspection::inspection_request batch_inspection_request::numbers() const {
    inspection::inspection_request q;
    if (wires_measured) q.measured = {inspection::method::wires, inches(*wires_measured, units)};
    if (span_measured) q.measured = {inspection::method::span, inches(*span_measured, units)};
    if (chordal_measured)
        q.measured = {inspection::method::chordal, inches(*chordal_measured, units)};
    q.wire = length_of(wire, units);
    // A count of teeth, so it isn't divided by the unit as the lengths around it are.
    q.span_teeth = span_teeth;
    q.chordal_height = length_of(chordal_height, units);
    q.nctt_limits = limits_of(nctt_limits, units);
    q.wire_limits = limits_of(wire_limits, units);
    q.unit = units;
    return q;
}

// CLI11 writes into q's fields while it parses, so q has to outlive the parsing of app.
void add_inspection_options(CLI::App& app, batch_inspection_request& q) {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error
    // to show, so the reader's own problem text becomes the message.
    const CLI::Validator a_number(
        [](const std::string& text) { return read_number_text(text).problem; }, "", "");
    CLI::Option* wire =
        app.add_option("--wire", q.wire,
                       "wire (pin) diameter of the measurement over wires, in --units;\n"
                       "alone: M over it and the other values of the gear's tooth")
            ->check(a_number)
            ->type_name("D");
    // The dependency runs one way: --inspect-wires is refused without --wire, while --wire alone
    // is accepted and asks for the forward values.
    app.add_option("--inspect-wires", q.wires_measured,
                   "inspect the gear: M measured over two wires of --wire (opposite spaces,\n"
                   "the spaces nearest opposite for an odd count)")
        ->check(a_number)
        ->type_name("M")
        ->needs(wire);
    CLI::Option* teeth =
        app.add_option("--span-teeth", q.span_teeth,
                       "k, the teeth the span is measured over (default: the usual k)")
            ->check(CLI::Range(1, 100000))
            ->type_name("K");
    // Since --span-teeth is required here, the usual k can serve only runs that measure no span.
    app.add_option("--inspect-span", q.span_measured,
                   "inspect the gear: W measured over --span-teeth teeth")
        ->check(a_number)
        ->type_name("W")
        ->needs(teeth);
    app.add_option("--inspect-chordal", q.chordal_measured,
                   "inspect the gear: the chordal thickness S measured across one tooth at\n"
                   "--chordal-height (default: the gear's own chordal height)")
        ->check(a_number)
        ->type_name("S");
    app.add_option("--chordal-height", q.chordal_height,
                   "depth below the outside diameter of the chordal thickness, in --units")
        ->check(a_number)
        ->type_name("H");
    // The delimiter splits the text at the comma and expected(2) refuses any other count, so
    // limits_of() meets either no texts or two. The number check runs on each part.
    app.add_option("--nctt-limits", q.nctt_limits, "NCTT limits MIN,MAX the tooth is judged by")
        ->delimiter(',')
        ->expected(2)
        ->check(a_number)
        ->type_name("MIN,MAX");
    app.add_option("--wire-limits", q.wire_limits,
                   "limits MMIN,MMAX of M over --wire the tooth is judged by")
        ->delimiter(',')
        ->expected(2)
        ->check(a_number)
        ->type_name("MMIN,MMAX");
}

nlohmann::ordered_json inspection_json(const inspection::inspection_result& r, length_unit unit) {
    using nlohmann::ordered_json;
    const double u = units_per_inch(unit);  // every length, not the ratios
    ordered_json notes = ordered_json::array();
    for (const std::string& note : r.notes) notes.push_back(note);
    const bool chordal = r.chordal_height > 0;  // a gear without an outside diameter has none
    // ordered_json keeps the members in the order written here. Braces holding only name and value
    // pairs become objects, which is why the pairs of limits go through an explicit array in
    // pair_json().
    return {
        {"method", r.how ? ordered_json(inspection::method_name(*r.how)) : ordered_json(nullptr)},
        {"measured", optional_json(r.measured, u)},
        {"actual_nctt", optional_json(r.actual_nctt, u)},
        {"deviation", optional_json(r.deviation, u)},
        {"profile_shift", optional_json(r.profile_shift)},
        {"pass", r.passed ? ordered_json(*r.passed) : ordered_json(nullptr)},
        {"over_wires", {{"wire", r.wire * u}, {"m", r.m * u}}},
        {"span", {{"teeth", r.span_teeth}, {"w", r.span * u}}},
        {"chordal",
         {{"thickness", chordal ? ordered_json(r.chordal_thickness * u) : ordered_json()},
          {"height", chordal ? ordered_json(r.chordal_height * u) : ordered_json()}}},
        {"dm_ds", r.dm_ds},
        {"corrections",
         {{"infeed", optional_json(r.infeed, u)},
          {"wire_offset_per_flank", optional_json(r.wire_offset_per_flank, u)},
          {"scale", optional_json(r.scale)},
          {"expansion", optional_json(r.expansion)}}},
        {"contact",
         {{"radius", r.contact.radius * u}, {"on", inspection::contact_name(r.contact.on)}}},
        {"wires_on_involute", pair_json(r.wires_on_involute, u)},
        {"limits", {{"nctt", pair_json(r.nctt_limits, u)}, {"m", pair_json(r.m_limits, u)}}},
        {"suggested_wire", optional_json(r.suggested_wire, u)},
        {"notes", std::move(notes)},
    };
}

bool add_inspection(nlohmann::ordered_json& document, const batch_inspection_request& request,
                    const gear_set& set, int g, bool generated, bool mould, const wire_table* wires,
                    interaction& io) {
    // at() throws when g is outside the set, before anything is computed or written to the
    // document.
    const gear_record& record = set.records.at(std::size_t(g));
    inspection::gear_under_test gear{record};
    // Declared outside the block below because gear.wires may point to it until inspect() has
    // returned.
    wire_table made;
    if (generated) {
        if (!wires) {
            generation_context ctx;
            if (generate_wire_list(record, ctx, made, io)) wires = &made;
        }
        // The tooth form and the wire list are set together or not at all. If no list could be
        // made, the gear goes to the inspection with its record alone, like one that wasn't
        // generated.
        if (wires) {
            gear.form = &set.forms.at(std::size_t(g));
            gear.wires = wires;
        }
    }
    inspection::inspection_request q = request.numbers();
    // Index 0 is Gear 1, the one gear of a mould set that is also treated as the moulded part.
    if (mould && g == 0) q.mould_expansion = set.cavity_expansion;
    const std::optional<inspection::inspection_result> r = inspection::inspect(gear, q, io);
    document["inspection"] = r ? inspection_json(*r, request.units) : nullptr;
    // The notes also stand in the JSON; here they are repeated as messages. Without a result the
    // loop runs over an empty list.
    for (const std::string& note : r ? r->notes : std::vector<std::string>{}) io.message(note);
    return r.has_value();
}

}  // namespace pinaxel

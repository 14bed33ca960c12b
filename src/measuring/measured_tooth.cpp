/*
 * Works back from a bench measurement to the tooth thickness that would give it, then derives the
 * other values from that thickness. inspect() checks the request, builds a measured_gear and
 * passes it to solve(), which fills in defaults, inverts the measurement, and adds contact, limits
 * and mould scale to one inspection_result. measured_gear chooses between the closed involute
 * relations and the generated form, so the later steps mostly need not know which applies. A
 * refusal or a run_time_error raised on the way ends in inspect() as a message and an empty
 * result.
 */
#include "measuring/measured_tooth.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "design/wire_line.h"
#include "measuring/form_contact.h"
#include "measuring/involute_relations.h"
#include "measuring/root_search.h"
#include "platform/checked_math.h"
#include "platform/run_time_error.h"

namespace pinaxel::inspection {

namespace {

// The usual wire for an external spur gear, 1.728 / P.
constexpr double usual_wire_pitch = 1.728;
// Thicknesses and wires solved on the generated form, to well below its row spacing.
constexpr double solved_width = 1e-12;
// A moulded part shrinks or grows by a few per cent; a scale beyond these is no mould.
constexpr double smallest_scale = 0.9;
constexpr double largest_scale = 1.1;
constexpr const char* missing_values_message =
    "Inspection needs the tooth count, the pitch diameter or diametral pitch, a pressure "
    "angle below 90 degrees and the NCTT of the gear";
constexpr const char* span_teeth_message = "k must be below the number of teeth";
constexpr const char* not_positive_message =
    "The measurement, the wire size, the chordal height and k must be above 0";

// The gear as the measurement sees it: the closed forms, and on the generated form the
// difference its wire list makes.
struct measured_gear {
    involute_gear g;
    // Held by reference, so a measured_gear must not outlive the gear_under_test it was built
    // from.
    const gear_record& record;
    const tooth_form* form = nullptr;
    const wire_table* wires = nullptr;
    // Filled only when both form and wires are given, so a value here is what allows the methods
    // below to dereference those two pointers unchecked.
    std::optional<wire_range> listed;

    // The generated form's M over wire d less the pure involute's, at the gear's NCTT;
    // 0 where the wire is not listed.
    double form_bias(double d) const {
        if (!listed) return 0;
        const std::optional<double> h = listed_centre_distance(*wires, d);
        if (!h) return 0;
        // Taken at the NCTT, the closed form cancels in m_of(), which then returns exactly the
        // list's 2 h times the opposite factor plus d. At other thicknesses the same difference is
        // carried along as a constant.
        return 2 * *h * opposite_factor(g) + d - over_wires(g, record.nctt, d);
    }
    bool listed_wire(double d) const {
        return listed && listed_centre_distance(*wires, d).has_value();
    }
    // A wire the list does not hold, resting on the generated form whose flanks are turned
    // to thickness s: the whole outline, fillet and tip corner with it.
    double resting_m(double s, double d) const {
        // Half the missing thickness comes off each flank at the pitch radius, and (nctt - s) / 2
        // over half the pitch diameter leaves this quotient. A tooth .01 thinner on a pitch
        // diameter of 8 turns each flank by .00125 radian; a thicker tooth gives a negative turn.
        const double turn = (record.nctt - s) / g.pitch_diameter;
        return 2 * wire_on_form(record, *form, d, std::nullopt, turn).centre_distance *
                   opposite_factor(g) +
               d;
    }
    bool resting(double d) const { return listed && !listed_wire(d); }
    double m_of(double s, double d) const {
        if (resting(d)) return resting_m(s, d);
        return over_wires(g, s, d) + form_bias(d);
    }
    // The inverse of m_of(). The bias does not depend on the thickness, so it can be taken off M
    // before the closed form is inverted; a wire resting on the form has no such shortcut and is
    // searched for.
    double thickness_of_m(double m, double d) const {
        if (!resting(d)) return thickness_from_wires(g, m - form_bias(d), d);
        const double s = record.nctt;
        // The search needs M to grow with the thickness, and its answer is confined to between
        // half and one and a half times the NCTT.
        return bisect([&](double t) { return resting_m(t, d); }, s / 2, 3 * s / 2, m, solved_width);
    }
    // For a listed wire the bias is constant in s and drops out of the derivative, so the closed
    // form serves. A resting wire takes a central difference: with an NCTT of .4 the step is 4e-7
    // and M is compared across 8e-7.
    double sensitivity(double s, double d) const {
        if (!resting(d)) return wires_sensitivity(g, s, d);
        const double step = 1e-6 * record.nctt;
        return (resting_m(s + step, d) - resting_m(s - step, d)) / (2 * step);
    }
    // Where the involute flank begins: the top of the fillet rows on the generated form,
    // else where the rack's straight flank generates it.
    double involute_start() const {
        // The row index comes from the record, so it is checked against the form before use. A row
        // at the origin gives no radius and falls through to the rack's value.
        if (form && record.fillet_top_row >= 0 && record.fillet_top_row <= form->last_row()) {
            const form_point& p = form->rows[std::size_t(record.fillet_top_row)];
            if (p.x != 0 || p.y != 0) return std::hypot(p.x, p.y);
        }
        return rack_form_radius(g, record);
    }
    bool on_flank(double r) const {
        // An outside radius of 0 stands for an unknown one and sets no upper bound.
        return r >= involute_start() && (g.outside_radius == 0 || r <= g.outside_radius);
    }
};

// A length of a note, to four decimals in the unit the request's lengths were given in.
std::string length_text(length_unit unit, double inches) {
    return format_wire(inches * units_per_inch(unit));
}

// A message that ends the inspection.
struct refusal {
    std::string text;
};

// The largest wire whose centre would sink inside the base circle of a pure involute.
double sinking_wire(const involute_gear& g, double s) {
    // Solves the wire-centre relation for an involute of 0, which puts the centre on the base
    // circle. With 32 teeth, pitch diameter 8, 20 degrees and s = pi / 8 it gives 7.5175 x (.09817
    // - .04909 - .01490), about .257.
    return 2 * g.base_radius() * (pi / g.teeth - s / g.pitch_diameter - involute(g.pressure_angle));
}

// On the generated form the contact is that of the form as it stands and s plays no part; s
// matters only to the closed form.
wire_contact contact_of(const measured_gear& mg, double s, double d) {
    if (mg.listed) {
        const std::optional<double> h = listed_centre_distance(*mg.wires, d);
        const form_contact c = wire_on_form(mg.record, *mg.form, d, h);
        // The tip is tested first, so it wins over the row number. The top fillet row itself still
        // counts as fillet.
        const contact_place on = c.at_tip                            ? contact_place::tip
                                 : c.row <= mg.record.fillet_top_row ? contact_place::fillet
                                                                     : contact_place::involute;
        return {c.radius, on};
    }
    const std::optional<double> r = wire_contact_radius(mg.g, s, d);
    // A wire with no contact on the involute is reported at the base radius, so the note always
    // has a radius to name.
    if (!r || *r < mg.involute_start()) {
        return {r.value_or(mg.g.base_radius()), contact_place::fillet};
    }
    if (mg.g.outside_radius > 0 && *r > mg.g.outside_radius) {
        return {mg.g.outside_radius, contact_place::tip};
    }
    return {*r, contact_place::involute};
}

// The wires whose contact lies on the involute and whose tops stand proud of the outside
// circle (their M exceeds the outside diameter for an even count).
std::optional<limits> involute_wires(const measured_gear& mg) {
    const involute_gear& g = mg.g;
    const double ra = g.outside_radius;
    // Without an outside radius neither the tip limit nor the proud test can be worked out.
    // Written this way round, the test turns away a NaN as well.
    if (!(ra > 0)) return std::nullopt;
    const double s = mg.record.nctt;
    limits range;
    // The two branches assign lambdas of different types, hence the std::function. They capture
    // locals by reference and are called only within this function.
    std::function<double(double)> centre;
    if (mg.listed) {
        // The list's wires touch the involute; smaller ones down to the top of the fillet
        // rows do so too, resting on the form.
        const auto contact = [&](double d) { return wire_on_form(mg.record, *mg.form, d).radius; };
        range = {bisect(contact, 0, mg.listed->smallest, mg.involute_start(), solved_width),
                 mg.listed->largest};
        centre = [&](double d) {
            const std::optional<double> h = listed_centre_distance(*mg.wires, d);
            return h ? *h : wire_on_form(mg.record, *mg.form, d).centre_distance;
        };
    } else {
        // The sinking wire can come out negative: with 120 teeth at 20 degrees and s half the
        // circular pitch, pi / 240 = .01309 is less than the involute of .01490. No wire is
        // smaller than 0, so the search starts there.
        const double lo = std::max(sinking_wire(g, s), 0.0);
        // No contact counts as radius 0, below either target, which makes the bisection move
        // towards larger wires.
        const auto contact = [&](double d) { return wire_contact_radius(g, s, d).value_or(0); };
        double hi = lo + pi * g.pitch_diameter / g.teeth;
        // The bisections below need the outside radius inside their bracket. The upper end starts
        // one circular pitch above the lower and doubles until the contact passes the tip, at most
        // 60 times.
        for (int i = 0; i < 60 && contact(hi) < ra; ++i) hi *= 2;
        range = {bisect(contact, lo, hi, mg.involute_start()), bisect(contact, lo, hi, ra)};
        centre = [&](double d) { return wire_centre_radius(g, s, d); };
    }
    const auto top = [&](double d) { return centre(d) + d / 2; };
    // If even the largest wire stays below the outside circle no wire qualifies; otherwise the low
    // end is raised to where the top just reaches that circle. For an even count the top is M / 2:
    // an M of 8.598 reaches 4.299, proud of an outside radius of 4.25.
    if (!(top(range.high) > ra)) return std::nullopt;
    if (!(top(range.low) > ra)) range.low = bisect(top, range.low, range.high, ra);
    if (!(range.low < range.high)) return std::nullopt;
    return range;
}

// The uniform scale k of Gear 1 that gives the measurement: k times the design measured
// with the wire, the height or the teeth scaled by 1 / k.
std::optional<double> mould_scale(const measured_gear& mg, const measurement& m,
                                  const inspection_result& r) {
    const double s = mg.record.nctt;
    // The bench wire and height do not shrink with the part, so seen from the design they grow as
    // k falls: a .432 wire on a part scaled by .98 acts like a .4408 wire on the design. A span
    // has no such fixed length and simply scales by k.
    const auto scaled = [&](double k) {
        switch (m.how) {
        case method::wires: return k * mg.m_of(s, r.wire / k);
        case method::span: return k * span(mg.g, s, r.span_teeth);
        case method::chordal: break;
        }
        return k * chordal_thickness(mg.g, s, r.chordal_height / k);
    };
    try {
        // bisect() returns a bracket end without complaint when the target lies outside, so both
        // ends are tested first.
        if (!(scaled(smallest_scale) <= m.value && scaled(largest_scale) >= m.value))
            return std::nullopt;
        return bisect(scaled, smallest_scale, largest_scale, m.value);
    } catch (const run_time_error&) {
        return std::nullopt;  // the height or the wire leaves the flank at one end
    }
}

std::string place_text(contact_place on) {
    switch (on) {
    case contact_place::fillet: return "the fillet or undercut";
    case contact_place::tip: return "the tip corner";
    case contact_place::involute: break;
    }
    return "the involute";
}

// Needs thickness, wire and wires_on_involute already set in r. A bad wire contact always adds a
// note, but clears trusted only when the measurement itself was made over wires.
void check_contact(const measured_gear& mg, const inspection_request& q, inspection_result& r) {
    r.contact = contact_of(mg, r.thickness, r.wire);
    const bool wires_measured = q.measured && q.measured->how == method::wires;
    if (r.contact.on != contact_place::involute) {
        if (r.wires_on_involute) {
            // The wire touching at the pitch circle is preferred; if it falls outside the usable
            // range, the middle of the range is suggested.
            const double pitch = pitch_contact_wire(mg.g, mg.record.nctt);
            const limits& w = *r.wires_on_involute;
            r.suggested_wire =
                pitch >= w.low && pitch <= w.high ? pitch : w.low + (w.high - w.low) / 2;
        }
        std::string note = "The wire of " + length_text(q.unit, r.wire) + " touches " +
                           place_text(r.contact.on) + " at radius " +
                           length_text(q.unit, r.contact.radius) + ": M over it is not trusted.";
        if (r.suggested_wire) {
            note +=
                " A wire of " + length_text(q.unit, *r.suggested_wire) + " touches the involute.";
        }
        r.notes.push_back(note);
        if (wires_measured) r.trusted = false;
    }
    if (!q.measured) return;
    if (q.measured->how == method::span) {
        // The contact radius follows from the measured value itself, not from the thickness solved
        // from it.
        const double at = span_contact_radius(mg.g, q.measured->value);
        if (!mg.on_flank(at)) {
            r.trusted = false;
            r.notes.push_back("Over " + std::to_string(r.span_teeth) +
                              " teeth the measuring faces touch at radius " +
                              length_text(q.unit, at) +
                              ", off the involute: the span is not trusted.");
        }
    } else if (q.measured->how == method::chordal) {
        const double at = chordal_contact_radius(mg.g, q.measured->value, r.chordal_height);
        if (!mg.on_flank(at)) {
            r.trusted = false;
            r.notes.push_back("The chord's ends lie at radius " + length_text(q.unit, at) +
                              ", off the involute: the chordal thickness is not trusted.");
        }
    }
}

// Converts each given pair of limits to the other quantity over the same wire. When both pairs are
// given, each is shown as given and the tooth must meet both.
void judge_limits(const measured_gear& mg, const inspection_request& q, inspection_result& r) {
    if (q.nctt_limits) {
        r.nctt_limits = q.nctt_limits;
        r.m_limits =
            limits{mg.m_of(q.nctt_limits->low, r.wire), mg.m_of(q.nctt_limits->high, r.wire)};
    }
    if (q.wire_limits) {
        r.m_limits = q.wire_limits;
        if (!q.nctt_limits) {
            r.nctt_limits = limits{mg.thickness_of_m(q.wire_limits->low, r.wire),
                                   mg.thickness_of_m(q.wire_limits->high, r.wire)};
        }
    }
    // passed stays empty without a measurement, without limits or when the measurement is not
    // trusted, so an empty value must not be read as a failure.
    if (!r.actual_nctt || !r.trusted || !(q.nctt_limits || q.wire_limits)) return;
    bool pass = true;
    if (q.nctt_limits)
        pass =
            pass && *r.actual_nctt >= q.nctt_limits->low && *r.actual_nctt <= q.nctt_limits->high;
    // r.m is M for the actual tooth, so wire limits can also judge a span or chordal measurement.
    if (q.wire_limits) pass = pass && r.m >= q.wire_limits->low && r.m <= q.wire_limits->high;
    r.passed = pass;
}

// An absent value passes, because solve() then supplies the default.
bool positive(const std::optional<double>& v) { return !v || *v > 0; }

inspection_result solve(const measured_gear& mg, const inspection_request& q) {
    const involute_gear& g = mg.g;
    const double nctt = mg.record.nctt;
    inspection_result r;
    // At diametral pitch 4 the default is 1.728 / 4 = .432.
    r.wire = q.wire.value_or(usual_wire_pitch / g.diametral_pitch());
    r.span_teeth = q.span_teeth.value_or(usual_span_teeth(g, nctt));
    r.chordal_height =
        q.chordal_height.value_or(g.outside_radius > 0 ? chordal_height(g, nctt) : 0);
    r.thickness = nctt;
    // Stops before the closed wire relations are used on a wire whose centre is at or inside the
    // base circle. A generated form is exempt, since there the wire rests on the whole outline.
    if (!mg.listed && r.wire <= sinking_wire(g, nctt)) {
        throw refusal("The wire of " + length_text(q.unit, r.wire) +
                      " sinks to the root of this gear without touching the involute. A wire "
                      "of " +
                      length_text(q.unit, pitch_contact_wire(g, nctt)) + " touches it.");
    }
    if (q.measured) {
        r.how = q.measured->how;
        r.measured = q.measured->value;
        switch (q.measured->how) {
        case method::wires: r.thickness = mg.thickness_of_m(q.measured->value, r.wire); break;
        case method::span:
            r.thickness = thickness_from_span(g, q.measured->value, r.span_teeth);
            break;
        case method::chordal:
            r.thickness = thickness_from_chordal(g, q.measured->value, r.chordal_height);
            break;
        }
        // With a deviation of -.0021834 at P 4 and 20 degrees, the profile shift is -.011998, the
        // infeed -.0030 (back the tool out) and the wire offset +.001026 per flank, leaving more
        // material.
        const double deviation = r.thickness - nctt;
        const double tan_a = std::tan(g.pressure_angle);
        r.actual_nctt = r.thickness;
        r.deviation = deviation;
        r.profile_shift = deviation * g.diametral_pitch() / (2 * tan_a);
        r.infeed = deviation / (2 * tan_a);
        r.wire_offset_per_flank = -deviation * std::cos(g.pressure_angle) / 2;
    }
    // From here the values come from the one thickness, so a span measurement also yields M and
    // the chord.
    r.m = mg.m_of(r.thickness, r.wire);
    r.dm_ds = mg.sensitivity(r.thickness, r.wire);
    r.span = span(g, r.thickness, r.span_teeth);
    if (g.outside_radius > 0) {
        r.chordal_thickness = chordal_thickness(g, r.thickness, r.chordal_height);
    }
    // The order matters: check_contact() picks its suggestion from this range and may clear
    // trusted, which judge_limits() then reads.
    r.wires_on_involute = involute_wires(mg);
    check_contact(mg, q, r);
    judge_limits(mg, q, r);
    if (q.measured && q.mould_expansion) {
        r.scale = mould_scale(mg, *q.measured, r);
        // A part that came out small needs a larger cavity: an expansion of 1.02 with a scale of
        // .995 becomes 1.0251.
        if (r.scale) r.expansion = *q.mould_expansion / *r.scale;
    }
    return r;
}

}  // namespace

std::optional<inspection_result> inspect(const gear_under_test& gear, const inspection_request& q,
                                         interaction& io) {
    const std::optional<involute_gear> g = involute_gear_of(gear.record);
    if (!g || !(gear.record.nctt > 0)) {
        io.message(missing_values_message);
        return std::nullopt;
    }
    if ((q.measured && !(q.measured->value > 0)) || !positive(q.wire) ||
        !positive(q.chordal_height) || (q.span_teeth && *q.span_teeth < 1)) {
        io.message(not_positive_message);
        return std::nullopt;
    }
    // Checked apart from the lower bound because it needs the tooth count, known once the gear's
    // relations exist.
    if (q.span_teeth && *q.span_teeth >= g->teeth) {
        io.message(span_teeth_message);
        return std::nullopt;
    }
    measured_gear mg{*g, gear.record, gear.form, gear.wires, std::nullopt};
    // With only one of the two present, the wire calculations stay with the closed involute; a
    // form alone still tells where the flank begins.
    if (gear.form && gear.wires) mg.listed = listed_wires(*gear.wires);
    try {
        return solve(mg, q);
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
    } catch (const refusal& r) {
        io.message(r.text);
    }
    return std::nullopt;
}

// The strings are literals, so callers may keep the pointer and must not free it.
const char* method_name(method how) {
    switch (how) {
    case method::span: return "span";
    case method::chordal: return "chordal";
    case method::wires: break;
    }
    return "wires";
}

const char* contact_name(contact_place on) {
    switch (on) {
    case contact_place::fillet: return "fillet";
    case contact_place::tip: return "tip";
    case contact_place::involute: break;
    }
    return "involute";
}

}  // namespace pinaxel::inspection

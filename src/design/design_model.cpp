/*
 * Keeps a design in two copies that must agree: the live gears_, with the records, allowances and
 * tooth forms, and state_, which the marks and the history read. Apart from the settings, a change
 * opens a step, edits, calls touched() to bring gears_ into state_, and tells the observers.
 * Nested steps join the outermost one, whose snapshot goes on the undo list if something was
 * touched. Snapshots share tooth forms and wire list lines by pointer, so these are replaced and
 * not edited in place. Undo, redo and loading go through restore, which puts the whole state in
 * place before it reports the differences.
 */
#include "design/design_model.h"

#include <algorithm>

#include "geometry/pitch_text.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel::design {

namespace {

// Texts are indexed by field first, then by gear; at() throws on an index out of range instead of
// writing elsewhere.
std::string& text_of(design_state& d, int k, gear_field field) {
    return d.texts.at(std::size_t(field)).at(std::size_t(k));
}

}  // namespace

// Gear 0 is the source of a mold and so is not marked itself. The answer is worked out afresh from
// the values, so putting Gear 1 back as it was takes the mark away again.
bool from_older_gear_1(const design_state& d, int k) {
    if (k < 1 || k >= gear_count || !d.mold.molded[std::size_t(k)]) return false;
    gear_record now = d.records[0];
    gear_record then = d.mold.gear_1;
    for (gear_field f :
         {gear_field::pressure_angle, gear_field::diametral_pitch, gear_field::tooth_count,
          gear_field::pitch_diameter, gear_field::outside_diameter, gear_field::root_diameter,
          gear_field::fillet_radius, gear_field::nctt})
        if (field_of(now, f) != field_of(then, f)) return true;
    // The angle is compared as text as well as by number: "20" against "20.0" counts as a change.
    return d.texts[field::pressure_angle][0] != d.mold.pressure_angle_text;
}

// Compares only the inputs of the calculation. With 20 teeth in the source, a record of 21 gives
// true, and going back to 20 gives false again if pitch and angle text also match. Once the user
// has written over each derived field, derived_fields is 0 and no mark is left.
bool from_older_calculation(const design_state& d, int k) {
    const calculation_source& c = d.calculated.at(std::size_t(k));
    if (c.derived_fields == 0) return false;
    const gear_record& r = d.records.at(std::size_t(k));
    return r.diametral_pitch != c.diametral_pitch || r.tooth_count != c.tooth_count ||
           d.texts[field::pressure_angle][std::size_t(k)] != c.pressure_angle_text;
}

design_model::design_model() = default;

const std::string& design_model::text(int k, gear_field field) const {
    return state_.texts.at(std::size_t(field)).at(std::size_t(k));
}

// Empty for a gear without a list, for -1 (no selection) and for a number past the end, since
// select_wire_line stores the number it is given without checking it.
std::string design_model::selected_wire_line(int k) const {
    if (!wire_listed(k)) return {};
    const wire_list_section& list = wire_list(k);
    if (list.selected < 0 || std::size_t(list.selected) >= list.lines.size()) return {};
    return list.lines[std::size_t(list.selected)];
}

void design_model::remove_observer(design_observer& o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &o), observers_.end());
}

design_model::step::step(design_model& m, step_kind kind) : m_(m) { m_.begin_step(kind); }

// Runs also when an exception leaves the scope, so the depth comes back down and whatever was
// touched before the throw is still recorded.
design_model::step::~step() { m_.end_step(); }

design_model::snapshot design_model::current(step_kind kind) {
    // The lines are shared, not copied: they are out of the state while it is copied.
    std::array<std::vector<std::string>, gear_count> lines;
    // Swapping the lines out makes the copy below cheap; kept_lines_ carries them in the snapshot.
    // They must be swapped back before anything reads state_ again.
    for (int k = 0; k < gear_count; ++k)
        lines[std::size_t(k)].swap(state_.wire_lists[std::size_t(k)].lines);
    snapshot s{state_, kept_forms_, kept_lines_, revision_, kind};
    for (int k = 0; k < gear_count; ++k)
        lines[std::size_t(k)].swap(state_.wire_lists[std::size_t(k)].lines);
    s.state.records = gears_.records;
    s.state.cavity_expansion = gears_.cavity_expansion;
    s.state.electrode_overburn = gears_.electrode_overburn;
    return s;
}

void design_model::begin_step(step_kind kind) {
    // Only the outermost step takes the snapshot and sets the kind. When type_field opens a typing
    // step, the steps of write_field and void_gear inside it merely raise the depth from 1 to 2
    // and back.
    if (depth_++ > 0) return;
    before_ = current(kind);
    touched_ = false;
}

void design_model::end_step() {
    // A step in which nothing was touched leaves no trace: no undo entry, no new revision, and the
    // redo list stays.
    if (--depth_ > 0 || !touched_) return;
    touched_ = false;
    const step_kind kind = before_.kind;
    // Keys typed into the field the last step typed into, or moves through the list it
    // moved through, go on with that step.
    const bool goes_on = kind.kind != step_kind::what::command && !undo_.empty() &&
                         undo_.back().kind == kind && last_revision_continues_;
    // When the step goes on, its own snapshot is not pushed, as the entry on the list already
    // holds the state before the run. Typing "2" and then "20" into one field pushes once, and one
    // undo brings back the text from before the "2".
    if (!goes_on) {
        undo_.push_back(std::move(before_));
        if (undo_.size() > history_limit) undo_.erase(undo_.begin());
    }
    redo_.clear();
    // A new number for each recorded step, while undo and redo put back the number a state had.
    // Returning to the saved state therefore makes revision_ equal saved_revision_ again.
    revision_ = next_revision_++;
    last_revision_continues_ = true;
    tell([](design_observer& o) { o.history_changed(); });
}

// Call this after every edit of gears_ within a step and before marks_may_change, which reads the
// records in state_ and would otherwise compare old values.
void design_model::touched() {
    touched_ = true;
    state_.records = gears_.records;
    state_.cavity_expansion = gears_.cavity_expansion;
    state_.electrode_overburn = gears_.electrode_overburn;
}

void design_model::mark_saved() {
    saved_revision_ = revision_;
    // A save ends the typing: the next key starts a step of its own, so that undo can go
    // back to the design saved.
    last_revision_continues_ = false;
}

design_model::marks design_model::marks_of(const design_state& d) {
    marks m{};
    for (int k = 0; k < gear_count; ++k)
        m[std::size_t(k)] = {from_older_gear_1(d, k), from_older_calculation(d, k)};
    return m;
}

void design_model::marks_may_change(const marks& before) {
    if (marks_of(state_) != before) tell([](design_observer& o) { o.marks_changed(); });
}

void design_model::write_field(int k, gear_field field, std::string text) {
    step s(*this);
    const marks before = marks_of(state_);
    text_of(state_, k, field) = std::move(text);
    // Called before the text is parsed, because parsing can throw: the stored text must then still
    // count as a change that undo can take back.
    touched();
    // Observers hear this while the new text stands beside the old number; the record follows
    // below.
    tell([&](design_observer& o) { o.field_written(k, field); });
    // The text is stored even when its number overflows; the value stays as it was.
    const double value = field_text_value(field, text_of(state_, k, field));
    field_of(gears_.records.at(std::size_t(k)), field) = value;
    // Needed a second time, to carry the new number into state_ before the marks are compared.
    touched();
    marks_may_change(before);
}

// Works in the order of write_field: the text is stored and reported first, so that a text whose
// number cannot be read stays in the box while the old value remains.
void design_model::write_allowance(allowance which, std::string text) {
    step s(*this);
    const bool expansion = which == allowance::cavity_expansion;
    (expansion ? state_.expansion_text : state_.overburn_text) = std::move(text);
    touched();
    tell([](design_observer& o) { o.allowances_written(); });
    const double value = text_to_number(expansion ? state_.expansion_text : state_.overburn_text);
    (expansion ? gears_.cavity_expansion : gears_.electrode_overburn) = value;
    touched();
}

void design_model::remove_wire_list(int k, list_removal why) {
    // A failed listing passes even without a list, to tell the observers; nothing is touched then,
    // so this alone adds no undo entry.
    if (!wire_listed(k) && why != list_removal::failed) return;
    step s(*this);
    if (wire_listed(k)) {
        state_.wire_listed[std::size_t(k)] = false;
        state_.wire_lists[std::size_t(k)] = {};
        kept_lines_[std::size_t(k)].reset();
        touched();
    }
    tell([&](design_observer& o) { o.wire_list_removed(k, why); });
}

void design_model::void_gear(int k, list_removal why) {
    step s(*this);
    // The list goes before the generated state, so a wire list does not outlast the generation it
    // came from.
    remove_wire_list(k, why);
    if (generated(k)) {
        state_.generated[std::size_t(k)] = false;
        touched();
    }
    // Told also for a gear that was not generated: the views put their controls in the
    // voided state whatever they showed.
    tell([&](design_observer& o) { o.gear_voided(k); });
}

// Hands out the live table to be overwritten. Clearing the flag records that it no longer matches
// the kept copy, so that restore copies the form back even if the pointer is unchanged, as when a
// generation stops halfway and is undone.
tooth_form& design_model::form_for_generation(int k) {
    live_form_kept_[std::size_t(k)] = false;
    return gears_.forms.at(std::size_t(k));
}

// Each call makes a new shared copy, so comparing pointers is enough for restore to tell one
// generation from another.
void design_model::keep_form(int k) {
    kept_forms_[std::size_t(k)] = std::make_shared<const tooth_form>(gears_.forms[std::size_t(k)]);
    live_form_kept_[std::size_t(k)] = true;
}

void design_model::set_generated(int k) {
    step s(*this);
    keep_form(k);
    state_.generated[std::size_t(k)] = true;
    touched();
    tell([&](design_observer& o) { o.gear_generated(k); });
}

void design_model::set_wire_list(int k, std::vector<std::string> lines) {
    step s(*this);
    state_.wire_listed[std::size_t(k)] = true;
    // The copy for the history must be made before the move on the next line, which empties lines.
    kept_lines_[std::size_t(k)] = std::make_shared<const std::vector<std::string>>(lines);
    state_.wire_lists[std::size_t(k)] = {std::move(lines), -1};
    touched();
    tell([&](design_observer& o) { o.wire_list_filled(k); });
}

void design_model::select_wire_line(int k, int line) {
    if (!wire_listed(k) || wire_list(k).selected == line) return;
    // The kind names the gear, so successive moves through one list merge into a single undo
    // entry.
    step s(*this, {step_kind::what::selecting, k, -1});
    state_.wire_lists[std::size_t(k)].selected = line;
    touched();
    tell([&](design_observer& o) { o.wire_line_selected(k); });
}

void design_model::set_record(int k, const gear_record& r) {
    gear_record next = r;
    // The plot colour is a setting and not part of a generation's result. Keeping the present one
    // also means that a record differing only in colour makes no step.
    next.plot_colour = record(k).plot_colour;
    if (next == record(k)) return;
    step s(*this);
    const marks before = marks_of(state_);
    gears_.records.at(std::size_t(k)) = next;
    touched();
    marks_may_change(before);
}

void design_model::set_mold_source(mold_source source) {
    if (source == state_.mold) return;
    step s(*this);
    const marks before = marks_of(state_);
    state_.mold = std::move(source);
    touched();
    marks_may_change(before);
}

void design_model::set_calculation_source(int k, calculation_source source) {
    if (source == state_.calculated.at(std::size_t(k))) return;
    step s(*this);
    const marks before = marks_of(state_);
    state_.calculated.at(std::size_t(k)) = std::move(source);
    touched();
    marks_may_change(before);
}

// The lines and forms are moved into shared pointers, the shape restore expects of a snapshot. The
// revision 0 given here is not used; the enclosing step assigns a new one.
void design_model::replace(const design_state& d, std::array<tooth_form, gear_count> forms) {
    step s(*this);
    snapshot next{d, {}, {}, 0, {}};
    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        if (d.generated[g]) next.forms[g] = std::make_shared<const tooth_form>(std::move(forms[g]));
        if (d.wire_listed[g])
            next.lines[g] = std::make_shared<const std::vector<std::string>>(
                std::move(next.state.wire_lists[g].lines));
    }
    restore(next, false);
    // restore does not call touched() itself, since undo and redo run it outside a step; without
    // this call the replacement could not be undone.
    touched();
}

// Opens no step, so settings add no undo entry. The stored value is the number read back from the
// display text, so that box and value agree.
void design_model::apply_settings(double cavity_expansion, double electrode_overburn,
                                  const std::array<std::int16_t, gear_count>& plot_colours) {
    const auto show = [](double value, std::string& text, double& stored) {
        try {
            text = format_display(value);
            stored = text_to_number(text);
        } catch (const run_time_error&) {
            stored = value;  // no text shows it: the box keeps its own
        }
    };
    const std::string expansion_before = state_.expansion_text;
    const std::string overburn_before = state_.overburn_text;
    show(cavity_expansion, state_.expansion_text, gears_.cavity_expansion);
    show(electrode_overburn, state_.overburn_text, gears_.electrode_overburn);
    // Copied by hand because touched() is not called here.
    state_.cavity_expansion = gears_.cavity_expansion;
    state_.electrode_overburn = gears_.electrode_overburn;
    for (int k = 0; k < gear_count; ++k) set_plot_colour(k, plot_colours[std::size_t(k)]);
    if (expansion_before != state_.expansion_text || overburn_before != state_.overburn_text)
        tell([](design_observer& o) { o.allowances_written(); });
}

void design_model::set_plot_colour(int k, std::int16_t colour) {
    gears_.records.at(std::size_t(k)).plot_colour = colour;
    // Both copies are written, as no touched() follows to bring them together.
    state_.records.at(std::size_t(k)).plot_colour = colour;
}

void design_model::notify_generation_accepted(int k) {
    tell([&](design_observer& o) { o.generation_accepted(k); });
}

void design_model::notify_generation_started(int k) {
    tell([&](design_observer& o) { o.generation_started(k); });
}

void design_model::notify_wire_listing_started(int k) {
    tell([&](design_observer& o) { o.wire_listing_started(k); });
}

// Puts a kept state back and tells the observers what differs: lists that go first,
// then the texts, the generated states, and the lists that come, each gear in turn.
void design_model::restore(const snapshot& s, bool keep_colours) {
    // The count is lowered by the destructor of the local struct, even if an observer throws.
    ++replacing_;
    struct done {
        int& n;
        ~done() { --n; }
    } replaced{replacing_};
    const design_state before = state_;
    const auto forms_before = kept_forms_;
    design_state next = s.state;
    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        // Snapshots hold their lines only through the shared pointers, so the full lists are
        // rebuilt here; a null pointer means an empty list.
        next.wire_lists[g].lines = s.lines[g] ? *s.lines[g] : std::vector<std::string>{};
    }
    kept_lines_ = s.lines;
    for (int k = 0; k < gear_count; ++k) {  // the plot colours are settings
        if (keep_colours)
            next.records[std::size_t(k)].plot_colour = gears_.records[std::size_t(k)].plot_colour;
    }

    // Everything is in place before the first observer is told, so a view that reads the model
    // during an event sees the new design throughout.
    state_ = next;
    gears_.records = next.records;
    gears_.cavity_expansion = next.cavity_expansion;
    gears_.electrode_overburn = next.electrode_overburn;
    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        if (!next.generated[g]) continue;
        // The table is copied only if the kept form is another one or the live table was handed
        // out for a generation since.
        if (s.forms[g] != kept_forms_[g] || !live_form_kept_[g]) {
            gears_.forms[g] = s.forms[g] ? *s.forms[g] : tooth_form{};
            kept_forms_[g] = s.forms[g];
            live_form_kept_[g] = true;
        }
    }

    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        const bool list_differs = before.wire_listed[g] != next.wire_listed[g] ||
                                  before.wire_lists[g].lines != next.wire_lists[g].lines;
        // A list replaced by a different one is told twice, as removed here and as filled in the
        // last loop; a change of selection alone gives only wire_line_selected.
        if (before.wire_listed[g] && list_differs)
            tell([&](design_observer& o) { o.wire_list_removed(k, list_removal::replaced); });
    }
    for (int f = 0; f < field_text_count; ++f) {
        for (int k = 0; k < gear_count; ++k) {
            if (before.texts[std::size_t(f)][std::size_t(k)] !=
                next.texts[std::size_t(f)][std::size_t(k)])
                tell([&](design_observer& o) { o.field_written(k, static_cast<gear_field>(f)); });
        }
    }
    if (before.expansion_text != next.expansion_text || before.overburn_text != next.overburn_text)
        tell([](design_observer& o) { o.allowances_written(); });
    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        if (next.generated[g] && (!before.generated[g] || s.forms[g] != forms_before[g]))
            tell([&](design_observer& o) { o.gear_generated(k); });
        else if (!next.generated[g] && before.generated[g])
            tell([&](design_observer& o) { o.gear_voided(k); });
    }
    for (int k = 0; k < gear_count; ++k) {
        const std::size_t g = std::size_t(k);
        if (!next.wire_listed[g]) continue;
        if (!before.wire_listed[g] || before.wire_lists[g].lines != next.wire_lists[g].lines)
            tell([&](design_observer& o) { o.wire_list_filled(k); });
        else if (before.wire_lists[g].selected != next.wire_lists[g].selected)
            tell([&](design_observer& o) { o.wire_line_selected(k); });
    }
    marks_may_change(marks_of(before));
}

bool design_model::undo() {
    // Refused inside an open step, whose end would otherwise push its own earlier snapshot and
    // clear the redo list just filled.
    if (undo_.empty() || depth_ > 0) return false;
    snapshot back = std::move(undo_.back());
    undo_.pop_back();
    // The present state is taken before restore overwrites it, and keeps the kind of the step
    // undone so that redo can hand it back.
    redo_.push_back(current(back.kind));
    restore(back);
    revision_ = back.revision;
    // Without this, the next key in the same field could join an older typing step, and the state
    // just returned to would be missing from the history.
    last_revision_continues_ = false;
    tell([](design_observer& o) { o.history_changed(); });
    return true;
}

bool design_model::redo() {
    if (redo_.empty() || depth_ > 0) return false;
    snapshot forward = std::move(redo_.back());
    redo_.pop_back();
    // Pushed without the history_limit check of end_step: the entry takes the place of one that
    // undo took off.
    undo_.push_back(current(forward.kind));
    restore(forward);
    revision_ = forward.revision;
    last_revision_continues_ = false;
    tell([](design_observer& o) { o.history_changed(); });
    return true;
}

}  // namespace pinaxel::design

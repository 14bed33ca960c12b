#pragma once
// The design: the three gears with the texts of their fields, the mould allowances, each
// gear's generated tooth form and wire list, kept in one place for both programs. The
// gear data form shows it, the plot dialogs follow it, the batch tool runs its commands
// (design_commands.h) and the data file is made from it and read into it
// (design_file.h).
//
// Every change goes through a step: the state before it is kept for undo, the revision
// moves on, and the observers are told what changed. Steps nest (Generate All is one
// step over three generations); typing into one field, key after key, is one step, as is
// moving the selection through one wire list.
//
//   design::design_model design;
//   design.add_observer(view);
//   design::type_field(design, 0, gear_field::tooth_count, "20", io);
//   design.undo();                     // the field is empty again, the view told
//   design.changed();                  // against the revision last saved or loaded

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_events.h"
#include "design/design_state.h"
#include "geometry/gear_record.h"

namespace pinaxel::design {

// What a step does, so that keys typed into one field (or moves through one list) merge
// into one step of the history.
struct step_kind {
    enum class what { command, typing, selecting } kind = what::command;
    int gear = -1;
    int field = -1;  // a gear_field, or the allowances as field_text_count + allowance

    bool operator==(const step_kind&) const = default;
};

class design_model {
public:
    // The most steps undo goes back; the oldest are dropped beyond it.
    static constexpr std::size_t history_limit = 200;

    design_model();
    design_model(const design_model&) = delete;
    design_model& operator=(const design_model&) = delete;

    // The gears as the computations take them: records, tooth forms, allowances. A form
    // is the gear's table only while the gear is generated.
    const gear_set& gears() const { return gears_; }
    const design_state& state() const { return state_; }
    const std::string& text(int k, gear_field field) const;
    const gear_record& record(int k) const { return gears_.records.at(std::size_t(k)); }
    bool generated(int k) const { return state_.generated.at(std::size_t(k)); }
    bool wire_listed(int k) const { return state_.wire_listed.at(std::size_t(k)); }
    const wire_list_section& wire_list(int k) const { return state_.wire_lists.at(std::size_t(k)); }
    // The selected line's text, empty when the gear has no list or no line is selected.
    std::string selected_wire_line(int k) const;

    void add_observer(design_observer& o) { observers_.push_back(&o); }
    void remove_observer(design_observer& o);

    // One step of the history: the state before it is kept when the step changes
    // anything. Nested steps belong to the outermost.
    class step {
    public:
        explicit step(design_model& m, step_kind kind = {});
        ~step();
        step(const step&) = delete;
        step& operator=(const step&) = delete;

    private:
        design_model& m_;
    };

    // The changes the commands are made of, each inside a step and told to the
    // observers. A field's value is the number its text reads as; a text that overflows
    // keeps the value the field had and raises run-time error 6 after the text is stored.
    void write_field(int k, gear_field field, std::string text);
    void write_allowance(allowance which, std::string text);
    // Gear k loses its generated state and its wire list (removed for `why`).
    void void_gear(int k, list_removal why = list_removal::voided);
    void remove_wire_list(int k, list_removal why);
    void set_generated(int k);
    void set_wire_list(int k, std::vector<std::string> lines);
    void select_wire_line(int k, int line);
    void set_record(int k, const gear_record& r);
    // The tooth form being generated, written in place; commit_form() keeps it.
    tooth_form& form_for_generation(int k);
    void set_mold_source(mold_source source);
    void set_calculation_source(int k, calculation_source source);
    // Replaces the whole design (Load Data): the tables given become the gears' forms, the
    // records' plot colours those of `d`.
    void replace(const design_state& d, std::array<tooth_form, gear_count> forms);
    // The allowances and plot colours a configuration gives: settings, not a design
    // change. The allowance boxes show the allowances' display texts, and each allowance
    // is the number its text reads as.
    void apply_settings(double cavity_expansion, double electrode_overburn,
                        const std::array<std::int16_t, gear_count>& plot_colours);
    void set_plot_colour(int k, std::int16_t colour);

    // Told to observers, no change of its own.
    void notify_generation_accepted(int k);
    void notify_generation_started(int k);
    void notify_wire_listing_started(int k);

    // The most lines a wire list may hold (a view that shows the list in a box of limited
    // length sets it): a list that would need more is refused as one for which there is
    // not enough memory. No limit unless one is set.
    // True while a replaced design (Load Data, undo, redo) is told to the observers.
    bool replacing() const { return replacing_ > 0; }

    std::int32_t line_limit() const { return line_limit_; }
    void set_line_limit(std::int32_t lines) { line_limit_ = lines; }

    // Undo and redo: the design goes back to the state before the last step, or forward
    // again, tooth forms and wire lists included, the observers told what changed.
    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    // The revision names the design as it stands: every step gives a new one, undo and
    // redo bring back the one of the state they restore.
    std::uint64_t revision() const { return revision_; }
    // The design as it stands is the one saved or loaded.
    void mark_saved();
    bool changed() const { return revision_ != saved_revision_; }

private:
    using shared_lines = std::shared_ptr<const std::vector<std::string>>;
    // A state kept for undo: its tooth forms and wire lines shared with the other states
    // that hold the same (the state's own lines are left empty).
    struct snapshot {
        design_state state;
        std::array<std::shared_ptr<const tooth_form>, gear_count> forms;
        std::array<shared_lines, gear_count> lines;
        std::uint64_t revision = 0;
        step_kind kind;
    };
    // Whether each gear is "from older Gear 1" and "from an older calculation".
    using marks = std::array<std::array<bool, 2>, gear_count>;
    static marks marks_of(const design_state& d);

    snapshot current(step_kind kind);
    // keep_colours: the plot colours (settings) stay as they are.
    void restore(const snapshot& s, bool keep_colours = true);
    void touched();
    void begin_step(step_kind kind);
    void end_step();
    void keep_form(int k);
    void marks_may_change(const marks& before);
    template <class F>
    void tell(F f) {
        for (design_observer* o : observers_) f(*o);
    }

    gear_set gears_;
    design_state state_;
    // The table each gear had when it last became generated (or was loaded): shared with
    // the snapshots, so that undo brings a generated gear back without generating again.
    std::array<std::shared_ptr<const tooth_form>, gear_count> kept_forms_;
    // The wire lines of each listed gear, shared with the snapshots.
    std::array<shared_lines, gear_count> kept_lines_;
    // The live table is the kept one (a generation writes into it in place).
    std::array<bool, gear_count> live_form_kept_{true, true, true};
    std::vector<design_observer*> observers_;
    std::vector<snapshot> undo_;
    std::vector<snapshot> redo_;
    snapshot before_;       // the state at the start of the open step
    int depth_ = 0;         // open steps
    int replacing_ = 0;     // restores under way
    bool touched_ = false;  // the open step changed something
    // The last step may go on (no undo, redo or save came after it).
    bool last_revision_continues_ = false;
    std::uint64_t revision_ = 0;
    std::uint64_t next_revision_ = 1;
    std::uint64_t saved_revision_ = 0;
    std::int32_t line_limit_ = INT32_MAX;
};

}  // namespace pinaxel::design

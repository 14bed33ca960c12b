/*
 * Connects the gear entry boxes and buttons to the shared design, and shows the design's answers
 * in the same boxes. An edit goes through a change handler into the design; the design reports
 * back to its observers, and the form then rewrites only boxes whose text differs. A flag raised
 * during that rewrite stops the text from being typed in a second time. Buttons run design
 * commands, whose results return by the same observer path. While a cover is up, keys and mouse
 * events are held back from the controls.
 */
#include "forms/gear_data_form.h"

#include <stdexcept>

#include "design/design_commands.h"
#include "geometry/pressure_angle_presets.h"

namespace pinaxel::forms {

namespace {

// Calls make for gears 0, 1 and 2 in that order, so T needs no default constructor.
template <class T, class F>
std::array<T, gear_count> per_gear(F make) {
    return {make(0), make(1), make(2)};
}

// "Gear 2 generated", "Gears 1 and 3 generated", "Gears 1-3 generated"; empty for none.
std::string generated_text(const std::vector<int>& gears) {
    // Gear indexes start at 0, the numbers shown at 1: {0, 2} reads "Gears 1 and 3 generated".
    const auto number = [](int k) { return std::to_string(k + 1); };
    switch (gears.size()) {
    case 0: return {};
    case 1: return "Gear " + number(gears[0]) + " generated";
    case 2: return "Gears " + number(gears[0]) + " and " + number(gears[1]) + " generated";
    default: return "Gears " + number(gears.front()) + "-" + number(gears.back()) + " generated";
    }
}

}  // namespace

// The pressure angle is absent because its control is a combo box; code that walks this table must
// treat it separately.
const std::array<gear_data_form::text_field, 7> gear_data_form::text_fields{
    {{&gear_data_form::pitch_text, gear_field::diametral_pitch},
     {&gear_data_form::teeth_text, gear_field::tooth_count},
     {&gear_data_form::pitch_diameter_text, gear_field::pitch_diameter},
     {&gear_data_form::outside_diameter_text, gear_field::outside_diameter},
     {&gear_data_form::root_diameter_text, gear_field::root_diameter},
     {&gear_data_form::fillet_text, gear_field::fillet_radius},
     {&gear_data_form::nctt_text, gear_field::nctt}}};

gear_data_form::gear_data_form(toolkit::application& app, application_state& state,
                               toolkit::control_array<toolkit::menu_item>& wire_list_items,
                               meter_form& meter, interaction& io,
                               std::function<std::string()> increment_text)
    : form(app, {.name = "Gear2",
                 .at = {0, 0, 25, 80},
                 .border = toolkit::border_style::none,
                 .mdi_child = true,
                 .foreground = 0,
                 .background = 7}),
      covers(per_gear<cover_controls>([&](int k) {
          return cover_controls{covering_buttons(k), cover_timers(k)};
      })),
      lists(state.design, meter, per_gear<wire_list_controls>([&](int k) {
                return wire_list_controls{wire_lists(k), wire_headings(k), wire_subheadings(k),
                                          wire_list_items(k)};
            })),
      commands(app, *this, state.design, covers, meter, io, std::move(increment_text)),
      state_(state),
      io_(io) {
    state_.design.add_observer(*this);
    state_.design.add_observer(lists);
    state_.design.add_observer(commands);
    on(pressure_angle_boxes, &toolkit::combo_box::change, &gear_data_form::pressure_angle_change);
    on(pressure_angle_boxes, &toolkit::combo_box::click, &gear_data_form::pressure_angle_change);
    // Each handler copies its gear index and field, since the loop variables are gone when an edit
    // arrives.
    for (const auto& [boxes, field] : text_fields)
        for (int k = 0; k < gear_count; ++k)
            (this->*boxes)(k).change = [this, k, field = field] { field_change(k, field); };
    on(calculate_buttons, &button::click, &gear_data_form::calculate_click);
    on(expansion_text.change, &gear_data_form::expansion_change);
    on(overburn_text.change, &gear_data_form::overburn_change);
    on(generate_all_button.click, &gear_data_form::generate_all_click);
    on(mold_button.click, &gear_data_form::mold_click);
    on(max_fillet_button.click, &gear_data_form::max_fillet_click);
    on(max_fillet_gear_buttons, &button::click, &gear_data_form::max_fillet_gear_click);
    on(expansion_label.click, &gear_data_form::expansion_label_click);
    on(overburn_label.click, &gear_data_form::overburn_label_click);
    on(cover_timers, &toolkit::timer::tick, &gear_data_form::cover_timer_tick);
}

gear_data_form::~gear_data_form() {
    // The design lives outside the form, so each observer is taken out here, before the members
    // commands and lists are destroyed.
    state_.design.remove_observer(commands);
    state_.design.remove_observer(lists);
    state_.design.remove_observer(*this);
}

// The fields start empty and every gear voided, so the plot choices and Wire List items
// start in step with the design. The allowances show what the configuration gave them
// ("1." and "." without one).
void gear_data_form::on_load() {
    for (int k = 0; k < gear_count; ++k) {
        for (const pressure_angle_preset& preset : pressure_angle_presets)
            pressure_angle_boxes(k).add_item(std::string(preset.text));
        state_.design.void_gear(k);
    }
    allowances_written();
}

toolkit::text_box& gear_data_form::field_box(int k, gear_field field) {
    for (const text_field& t : text_fields)
        if (t.field == field) return (this->*t.boxes)(k);
    // Reached only by a field missing from the table; field_text and field_written branch off the
    // pressure angle before calling here.
    throw std::invalid_argument("the pressure angle is the combo box cbo1arr");
}

void gear_data_form::generate(int k) {
    if (commands.generate_one(k)) status.show(generated_text({k}));
}

void gear_data_form::generate_all() {
    // An empty text means that no gear was generated, and the status line keeps what it had.
    if (const std::string done = generated_text(commands.generate_all()); !done.empty())
        status.show(done);
}

void gear_data_form::show_design_name(const std::string& name) {
    std::string shown;  // an & in the name is no access letter
    // Each & is doubled: "a&b.dat" is passed on as "a&&b.dat".
    for (const char c : name) shown += c == '&' ? "&&" : std::string(1, c);
    design_name.set_caption(shown);
}

std::string gear_data_form::field_text(int k, gear_field field) {
    if (field == gear_field::pressure_angle) return pressure_angle_boxes(k).text();
    return field_box(k, field).text();
}

void gear_data_form::field_change(int k, gear_field field) {
    // The change came from show_text, so the design already holds this text; typing it again would
    // void the gear's generated state.
    if (showing_design_) return;
    design::type_field(state_.design, k, field, field_text(k, field), io_);
}

void gear_data_form::pressure_angle_change(int k) { field_change(k, gear_field::pressure_angle); }

void gear_data_form::expansion_change() {
    if (showing_design_) return;
    design::type_allowance(state_.design, allowance::cavity_expansion, expansion_text.text(), io_);
}

void gear_data_form::overburn_change() {
    if (showing_design_) return;
    design::type_allowance(state_.design, allowance::electrode_overburn, overburn_text.text(), io_);
}

// A box that already shows the text keeps its caret and selection.
template <class Box>
void gear_data_form::show_text(Box& box, const std::string& shown) {
    if (box.text() == shown) return;
    // The flag must be up before set_text, whose change event would otherwise come back as an
    // edit.
    showing_design_ = true;
    box.set_text(shown);
    showing_design_ = false;
}

void gear_data_form::field_written(int k, gear_field field) {
    const std::string& shown = state_.design.text(k, field);
    if (field == gear_field::pressure_angle) show_text(pressure_angle_boxes(k), shown);
    else show_text(field_box(k, field), shown);
}

void gear_data_form::allowances_written() {
    show_text(expansion_text, state_.design.state().expansion_text);
    show_text(overburn_text, state_.design.state().overburn_text);
}

void gear_data_form::marks_changed() {
    const design::design_state& d = state_.design.state();
    for (int k = 0; k < gear_count; ++k) {
        // The Gear 1 test comes first, so a gear that meets both conditions shows only "from older
        // Gear 1".
        const char* mark = design::from_older_gear_1(d, k)        ? "from older Gear 1"
                           : design::from_older_calculation(d, k) ? "older Calc. Values"
                                                                  : "";
        older_marks(k).set_caption(mark);
        // An empty mark is hidden so that it does not cover the button's lower row.
        older_marks(k).set_visible(*mark != '\0');
    }
}

// Writes no box itself; the new values arrive through field_written.
void gear_data_form::calculate(int k) { design::calculate_values(state_.design, k, io_); }

void gear_data_form::maximum_fillet(int k) { design::maximum_fillet(state_.design, k, io_); }

void gear_data_form::mold() { design::mold(state_.design, io_); }

// The frame opens with the focus on its first gear button, so that the choice is a key away
// (in Tab order the buttons come last).
void gear_data_form::max_fillet_click() {
    max_fillet_frame.set_visible(true);
    for (const auto& gear_button : max_fillet_gear_buttons) {
        // A button that cannot be used is passed over; with none usable the focus stays where it
        // was.
        if (gear_button->usable()) {
            gear_button->set_focus();
            return;
        }
    }
}

void gear_data_form::max_fillet_gear_click(int k) {
    // The frame closes whatever the command did, even if it only gave a message.
    maximum_fillet(k);
    close_max_fillet();
}

// The focus goes back to Max. Fillet before the frame's buttons are hidden under it.
void gear_data_form::close_max_fillet() {
    // Focus elsewhere is left alone, and the case of no active control is tested before the
    // pointer is followed.
    if (active_control() && &active_control()->parent() == &max_fillet_frame)
        max_fillet_button.set_focus();
    max_fillet_frame.set_visible(false);
}

void gear_data_form::cover_timer_tick(int k) { covers.uncover(k); }

bool gear_data_form::covered() const { return covers.covered(); }

// True means the key was used up here. The cover is tested first, so undo, redo and Esc cannot act
// while it is up; then come the form's own keys, and the rest goes to the base form.
bool gear_data_form::handle_key(const toolkit::key_event& e) {
    // Alt+letter and F10 still reach the menu bar, which is not covered.
    if (covered()) return !(e.alt || e.code == toolkit::key::f10);
    if (e.ctrl && !e.alt && e.code == toolkit::key::character &&
        (e.character == 'z' || e.character == 'y')) {
        if (e.character == 'z') state_.design.undo();
        else state_.design.redo();
        return true;
    }
    // The Max. Fillet frame has no cancel button of its own; Esc closes it unchosen.
    if (max_fillet_frame.visible() && e.code == toolkit::key::escape && !e.alt) {
        close_max_fillet();
        return true;
    }
    return form::handle_key(e);
}

bool gear_data_form::handle_mouse(const toolkit::mouse_event& e) {
    // While covered, every mouse event is used up here, with no exception like the one for menu
    // keys.
    if (covered()) return true;
    return form::handle_mouse(e);
}

}  // namespace pinaxel::forms

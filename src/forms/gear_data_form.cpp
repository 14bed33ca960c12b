#include "forms/gear_data_form.h"

#include <new>
#include <stdexcept>

#include "geometry/field_reading.h"
#include "geometry/gear_values.h"
#include "geometry/mold.h"
#include "geometry/pitch_text.h"
#include "geometry/pressure_angle_presets.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel::forms {

namespace {

template <class T, class F>
std::array<T, gear_count> per_gear(F make) {
    return {make(0), make(1), make(2)};
}

// "Gear 2 generated", "Gears 1 and 3 generated", "Gears 1-3 generated"; empty for none.
std::string generated_text(const std::vector<int>& gears) {
    const auto number = [](int k) { return std::to_string(k + 1); };
    switch (gears.size()) {
    case 0: return {};
    case 1: return "Gear " + number(gears[0]) + " generated";
    case 2: return "Gears " + number(gears[0]) + " and " + number(gears[1]) + " generated";
    default: return "Gears " + number(gears.front()) + "-" + number(gears.back()) + " generated";
    }
}

}  // namespace

const std::array<gear_data_form::text_field, 7> gear_data_form::text_fields{
    {{&gear_data_form::pitch_text, gear_field::diametral_pitch},
     {&gear_data_form::teeth_text, gear_field::tooth_count},
     {&gear_data_form::pitch_diameter_text, gear_field::pitch_diameter},
     {&gear_data_form::outside_diameter_text, gear_field::outside_diameter},
     {&gear_data_form::root_diameter_text, gear_field::root_diameter},
     {&gear_data_form::fillet_text, gear_field::fillet_radius},
     {&gear_data_form::nctt_text, gear_field::nctt}}};

gear_data_form::gear_data_form(toolkit::application& app, application_state& state,
                               toolkit::control_array<toolkit::menu_item>& mnuwire,
                               wirelist::meter_form& meter, interaction& io,
                               std::function<std::string()> increment_text)
    : form(app, {.name = "Gear2",
                 .at = {0, 0, 25, 80},
                 .border = toolkit::border_style::none,
                 .mdi_child = true,
                 .foreground = 0,
                 .background = 7}),
      covers(per_gear<wirelist::cover_controls>([&](int k) {
          return wirelist::cover_controls{covering_buttons(k), cover_timers(k)};
      })),
      store(meter, per_gear<wirelist::wire_list_controls>([&](int k) {
                return wirelist::wire_list_controls{wire_lists(k), wire_headings(k),
                                                    wire_subheadings(k), mnuwire(k)};
            })),
      commands(app, state.gears, store, covers, meter, io, std::move(increment_text),
               per_gear<wirelist::generate_controls>([&](int k) {
                   return wirelist::generate_controls{
                       outside_diameter_text(k),
                       [this, k](gear_field f) { return field_text(k, f); }};
               })),
      state_(state),
      io_(io) {
    on(pressure_angle_boxes, &toolkit::combo_box::change, &gear_data_form::pressure_angle_change);
    on(pressure_angle_boxes, &toolkit::combo_box::click, &gear_data_form::pressure_angle_change);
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

// The fields start empty: storing them stores 0 and voids every gear, so the plot choices
// and Wire List items start in step with the records. The allowances show what the
// configuration gave them ("1." and "." without one).
void gear_data_form::on_load() {
    for (int k = 0; k < gear_count; ++k) {
        for (const pressure_angle_preset& preset : pressure_angle_presets)
            pressure_angle_boxes(k).add_item(std::string(preset.text));
        field_change(k, gear_field::diametral_pitch);
        field_change(k, gear_field::tooth_count);
    }
    trapped([this] {
        overburn_text.set_text(format_display(state_.gears.electrode_overburn));
        expansion_text.set_text(format_display(state_.gears.cavity_expansion));
    });
}

void gear_data_form::trapped(const std::function<void()>& work) {
    try {
        work();
    } catch (const run_time_error& e) {
        io_.message(error_message(e.number()));
    } catch (const std::bad_alloc&) {
        io_.message(error_message(error::out_of_memory));
    }
}

toolkit::text_box& gear_data_form::field_box(int k, gear_field field) {
    for (const text_field& t : text_fields)
        if (t.field == field) return (this->*t.boxes)(k);
    throw std::invalid_argument("the pressure angle is the combo box cbo1arr");
}

// A number too large for a double (a typed 1E999) is reported as the overflow it is; the
// field keeps the value it had. The Diam. Pitch box also takes a module ("m 2.5").
void gear_data_form::field_change(int k, gear_field field) {
    trapped([&] {
        field_of(record(k), field) = field_text_value(field, field_box(k, field).text());
    });
    store.unloadwire(k);
}

void gear_data_form::pressure_angle_change(int k) {
    trapped([&] { record(k).pressure_angle = text_to_number(pressure_angle_boxes(k).text()); });
    store.unloadwire(k);
}

void gear_data_form::expansion_change() {
    trapped([this] { state_.gears.cavity_expansion = text_to_number(expansion_text.text()); });
}

void gear_data_form::overburn_change() {
    trapped([this] { state_.gears.electrode_overburn = text_to_number(overburn_text.text()); });
}

void gear_data_form::write_fields(const field_writes& writes) {
    trapped([&] {
        for (const field_write& w : writes) {
            if (w.field == gear_field::pressure_angle)
                pressure_angle_boxes(w.gear).set_text(pressure_angle_boxes(0).text());
            else field_box(w.gear, w.field).set_text(format_display(w.value));
        }
    });
}

void gear_data_form::generate(int k) {
    if (commands.generate_one(k)) status.show(generated_text({k}));
}

void gear_data_form::generate_all() {
    if (const std::string done = generated_text(commands.generate_all()); !done.empty())
        status.show(done);
}

void gear_data_form::show_design_name(const std::string& name) {
    std::string shown;  // an & in the name is no access letter
    for (const char c : name) shown += c == '&' ? "&&" : std::string(1, c);
    design_name.set_caption(shown);
}

std::string gear_data_form::field_text(int k, gear_field field) {
    if (field == gear_field::pressure_angle) return pressure_angle_boxes(k).text();
    return field_box(k, field).text();
}

bool gear_data_form::usable_texts(int k, std::span<const gear_field> fields) {
    const std::string problem =
        first_field_problem(k, fields, [&](gear_field f) { return field_text(k, f); });
    if (!problem.empty()) io_.message(problem);
    return problem.empty();
}

void gear_data_form::calculate(int k) {
    if (!usable_texts(k, calculate_values_fields)) return;
    write_fields(calculate_values(record(k), k, pressure_angle_boxes(k).text(), io_));
}

void gear_data_form::maximum_fillet(int k) {
    if (!usable_texts(k, max_fillet_fields)) return;
    write_fields(max_fillet(record(k), k, io_));
}

void gear_data_form::mold() {
    if (!usable_texts(0, all_fields)) return;
    for (const auto& [which, box] : {std::pair{allowance::cavity_expansion, &expansion_text},
                                     std::pair{allowance::electrode_overburn, &overburn_text}}) {
        if (const std::string problem = allowance_problem(which, box->text()); !problem.empty()) {
            io_.message(problem);
            return;
        }
    }
    store.unloadwire(1);
    store.unloadwire(2);
    write_fields(derive_mold(state_.gears, io_));
}

// The frame opens with the focus on its first gear button, so that the choice is a key away
// (in Tab order the buttons come last).
void gear_data_form::max_fillet_click() {
    max_fillet_frame.set_visible(true);
    for (const auto& gear_button : max_fillet_gear_buttons) {
        if (gear_button->usable()) {
            gear_button->set_focus();
            return;
        }
    }
}

void gear_data_form::max_fillet_gear_click(int k) {
    maximum_fillet(k);
    close_max_fillet();
}

// The focus goes back to Max. Fillet before the frame's buttons are hidden under it.
void gear_data_form::close_max_fillet() {
    if (active_control() && &active_control()->parent() == &max_fillet_frame)
        max_fillet_button.set_focus();
    max_fillet_frame.set_visible(false);
}

void gear_data_form::cover_timer_tick(int k) { covers.uncover(k); }

bool gear_data_form::covered() const { return covers.covered(); }

bool gear_data_form::handle_key(const toolkit::key_event& e) {
    // Alt+letter and F10 still reach the menu bar, which is not covered.
    if (covered()) return !(e.alt || e.code == toolkit::key::f10);
    // The Max. Fillet frame has no cancel button of its own; Esc closes it unchosen.
    if (max_fillet_frame.visible() && e.code == toolkit::key::escape && !e.alt) {
        close_max_fillet();
        return true;
    }
    return form::handle_key(e);
}

bool gear_data_form::handle_mouse(const toolkit::mouse_event& e) {
    if (covered()) return true;
    return form::handle_mouse(e);
}

}  // namespace pinaxel::forms

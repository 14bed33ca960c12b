#include "wirelist/generate_commands.h"

#include <new>
#include <optional>

#include "generation/generate_gear.h"
#include "generation/missing_values.h"
#include "geometry/field_reading.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "toolkit/hourglass.h"

namespace pinaxel::wirelist {

namespace {

// Runs `end` when the command leaves, also when an error unwinds it.
template <class F>
struct at_end {
    F end;
    ~at_end() { end(); }
};
template <class F>
at_end(F) -> at_end<F>;

// Messages that say which gear they are about: "Gear 2: Must generate at least 3 teeth".
// Questions keep their own words.
class gear_named_interaction final : public interaction {
public:
    gear_named_interaction(interaction& io, int k)
        : io_(io), prefix_(meter_caption("Gear ", k) + ": ") {}
    void message(std::string_view text) override { io_.message(prefix_ + std::string(text)); }
    bool ask_yes_no(std::string_view text) override { return io_.ask_yes_no(text); }
    void progress(std::string_view bar) override { io_.progress(bar); }

private:
    interaction& io_;
    std::string prefix_;
};

}  // namespace

generate_commands::generate_commands(toolkit::application& app, gear_set& gears,
                                     wire_list_store& store, column_covers& covers,
                                     meter_form& meter, interaction& io,
                                     std::function<std::string()> increment_text,
                                     std::array<generate_controls, gear_count> columns)
    : app_(app),
      gears_(gears),
      store_(store),
      covers_(covers),
      meter_(meter),
      io_(io),
      increment_text_(std::move(increment_text)),
      columns_(columns) {
    shrink_table();
}

bool generate_commands::generate_one(int k) { return generate_one(k, io_); }

// Too few teeth has its message from the test itself; any other value that stops the
// command is named with its gear, so that a Generate that does nothing says why.
bool generate_commands::generate_one(int k, interaction& io) {
    gear_record& record = gears_.records.at(std::size_t(k));
    // The values themselves are the engine's test below, which names them in its order.
    if (const std::string problem = first_field_problem(
            k, generation_fields, columns_.at(std::size_t(k)).field_text, field_check::number);
        !problem.empty()) {
        io_.message(problem);  // it names its gear
        return false;
    }
    if (!prepare_generation(record, ctx_, io)) {
        const std::string missing = missing_values_message(record);
        if (record.tooth_count >= 3 && !missing.empty())
            gear_named_interaction{io_, k}.message(missing);
        return false;
    }
    covers_.cover(k);
    at_end done{[&] {
        meter_.hide_now();
        covers_.start_timer(k);
        app_.set_mouse_pointer(toolkit::mouse_pointer::default_pointer);
    }};
    try {
        return generate(k, io);
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
    } catch (const std::bad_alloc&) {
        io.message(error_message(error::out_of_memory));
    }
    return false;
}

bool generate_commands::generate(int k, interaction& io) {
    gear_record& record = gears_.records.at(std::size_t(k));
    const std::optional<double> exponent = read_increment_exponent(increment_text_(), io);
    if (!exponent) return false;  // refused: the gear keeps its state and its last increment
    if (store_.wire_list_present(k)) store_.remove_list(k, "       Unloading Wire List ");
    meter_.set_caption(meter_caption("      Generating Gear ", k) + " Form");
    app_.set_mouse_pointer(toolkit::mouse_pointer::hourglass);
    meter_.show_now();
    const ucut_result result =
        run_generation(ctx_, record, gears_.forms.at(std::size_t(k)), *exponent, io);
    // A pointed tooth cut down to the crossing of its flanks: the new outside diameter
    // goes into its box, which stores it (and voids the gear until it is generated below).
    if (result.truncated)
        columns_.at(std::size_t(k))
            .outside_diameter_text.set_text(format_display(result.truncated_outside_diameter));
    if (result.completed) {
        store_.set_generated(k);
    } else {
        // The engine stopped with its tooth-form table half rebuilt: a gear generated
        // before must not go on offering that table to the plots and files.
        store_.unloadwire(k);
    }
    return result.completed;
}

std::vector<int> generate_commands::generate_all() {
    std::vector<int> generated;
    for (int k = 0; k < gear_count; ++k) {
        if (holds_no_values(columns_.at(std::size_t(k)).field_text)) continue;
        gear_named_interaction named{io_, k};
        if (generate_one(k, named)) generated.push_back(k);
    }
    return generated;
}

void generate_commands::make_wire_list(int k) {
    if (!store_.generated(k)) return;
    toolkit::form& form = columns_.at(std::size_t(k)).outside_diameter_text.owner();
    toolkit::control* focused = form.active_control();
    store_.hide_list(k);
    meter_.set_caption(meter_caption("      Generating Wire List ", k));
    meter_.show_now();
    const toolkit::hourglass busy(app_);
    at_end done{[&] {
        meter_.hide_now();
        shrink_table();
        // The filled list took the focus; it goes back to where the user left it.
        if (focused && focused->usable()) form.focus(focused);
    }};
    int number = 0;
    try {
        fill_wire_list(k);
        return;
    } catch (const run_time_error& e) {
        number = e.number();
    } catch (const std::bad_alloc&) {
        number = error::out_of_memory;
    }
    io_.message(number == error::out_of_memory ? std::string(out_of_memory_message)
                                               : error_message(number));
    store_.remove_list(k, "     Unloading Wire List ");
}

void generate_commands::fill_wire_list(int k) {
    const gear_record& record = gears_.records.at(std::size_t(k));
    if (!generate_wire_list(record, ctx_, table_, io_)) return;  // message shown, no list
    store_.loadwire(k, table_);
}

// The wire table gives its storage back once its lines are in the list.
void generate_commands::shrink_table() {
    table_.diameter.assign(2, 0.0);
    table_.centre_distance.assign(2, 0.0);
}

}  // namespace pinaxel::wirelist

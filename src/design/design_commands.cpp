#include "design/design_commands.h"

#include <array>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "design/wire_line.h"
#include "generation/generate_all.h"
#include "generation/generate_gear.h"
#include "generation/missing_values.h"
#include "geometry/field_reading.h"
#include "geometry/gear_values.h"
#include "geometry/mold.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"

namespace pinaxel::design {

namespace {

std::string gear_name(int k) { return "Gear " + std::to_string(k + 1); }

// Messages that say which gear they are about: "Gear 2: Must generate at least 3 teeth".
// Questions keep their own words.
class gear_named_interaction final : public interaction {
public:
    gear_named_interaction(interaction& io, int k) : io_(io), prefix_(gear_name(k) + ": ") {}
    void message(std::string_view text) override { io_.message(prefix_ + std::string(text)); }
    bool ask_yes_no(std::string_view text) override { return io_.ask_yes_no(text); }
    void progress(std::string_view bar) override { io_.progress(bar); }

private:
    interaction& io_;
    std::string prefix_;
};

// Runs a command's work, showing a run-time error (memory refused as error 7) instead of
// letting it leave the command. False when an error was shown.
template <class F>
bool trapped(interaction& io, F work) {
    try {
        work();
        return true;
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
    } catch (const std::bad_alloc&) {
        io.message(error_message(error::out_of_memory));
    }
    return false;
}

// False after the first of gear k's `fields` whose text the command cannot use was named.
bool usable_texts(const design_model& d, int k, std::span<const gear_field> fields, interaction& io,
                  field_check check = field_check::usable_value) {
    const std::string problem = first_field_problem(
        k, fields, [&](gear_field f) { return d.text(k, f); }, check);
    if (!problem.empty()) io.message(problem);
    return problem.empty();
}

constexpr std::uint8_t bit(gear_field f) { return std::uint8_t(1u << unsigned(f)); }

// The gear's values are the user's own again where the user wrote over them.
void written_over(design_model& d, int k, gear_field field) {
    const design_state& s = d.state();
    if (k > 0 && s.mold.molded[std::size_t(k)]) {
        mold_source m = s.mold;
        m.molded[std::size_t(k)] = false;
        d.set_mold_source(std::move(m));
    }
    calculation_source c = s.calculated[std::size_t(k)];
    if (c.derived_fields & bit(field)) {
        c.derived_fields = std::uint8_t(c.derived_fields & ~bit(field));
        d.set_calculation_source(k, std::move(c));
    }
}

// Gear k's wire list from its table, unless it is longer than the design allows.
void keep_wire_list(design_model& d, int k, const wire_table& table) {
    if (table.last_entry() > d.line_limit()) throw std::bad_alloc();
    d.set_wire_list(k, wire_list_lines(table));
}

// What a failed Wire List says: its error, memory refused in the words of the list.
void wire_list_failed(design_model& d, int k, int number, interaction& io) {
    io.message(number == error::out_of_memory ? std::string(out_of_memory_message)
                                              : error_message(number));
    d.remove_wire_list(k, list_removal::failed);
}

// Gear k's generation once its values and increment passed: here, or taken from the one
// started ahead for it when that one started from the same record and increment.
generation_outcome generation_of(gear_record& record, tooth_form& form,
                                 std::string_view increment_text, wire_table* wires,
                                 interaction& said, background_generation* ahead) {
    if (ahead && ahead->generates(record, increment_text))
        return ahead->finish(said, record, form, wires);
    return generate_with_wire_list(record, form, increment_text, wires, said);
}

ucut_result generate_one(design_model& d, int k, std::string_view increment_text, interaction& io,
                         interaction& said, bool name_missing, bool list_too,
                         background_generation* ahead = nullptr) {
    // The values themselves are the engine's test below, which names them in its order.
    if (!usable_texts(d, k, generation_fields, io, field_check::number)) return {};
    const design_model::step step(d);
    gear_record record = d.record(k);
    generation_context ctx;
    // Too few teeth has its message from the test itself; any other value that stops the
    // command is named with its gear, so that a Generate that does nothing says why.
    if (!prepare_generation(record, ctx, said)) {
        const std::string missing = missing_values_message(record);
        if (name_missing && record.tooth_count >= 3 && !missing.empty())
            gear_named_interaction{io, k}.message(missing);
        return {};
    }
    d.notify_generation_accepted(k);
    ucut_result result;
    const bool ran = trapped(said, [&] {
        const std::optional<double> exponent = read_increment_exponent(increment_text, said);
        if (!exponent) return;  // refused: the gear keeps its state and its last increment
        d.remove_wire_list(k, list_removal::regenerated);
        d.notify_generation_started(k);
        wire_table table;
        const generation_outcome outcome =
            generation_of(record, d.form_for_generation(k), increment_text,
                          list_too ? &table : nullptr, said, ahead);
        result = outcome.generated;
        d.set_record(k, record);
        // A pointed tooth cut down to the crossing of its flanks: the new outside diameter
        // is written as its text, which voids the gear until it is generated below.
        if (result.truncated)
            write_results(d, {{k, gear_field::outside_diameter, result.truncated_outside_diameter}},
                          said);
        if (result.completed) {
            d.set_generated(k);
            if (outcome.listed) {
                try {
                    keep_wire_list(d, k, table);
                } catch (const std::bad_alloc&) {
                    wire_list_failed(d, k, error::out_of_memory, said);
                }
            }
        } else {
            // The engine stopped with its tooth-form table half rebuilt: a gear generated
            // before must not go on offering that table to the plots and files.
            d.void_gear(k);
        }
    });
    if (!ran) {
        d.set_record(k, record);
        d.void_gear(k);
        return {};
    }
    return result;
}

}  // namespace

void type_field(design_model& d, int k, gear_field field, std::string_view text, interaction& io) {
    const design_model::step step(d, {step_kind::what::typing, k, int(field)});
    trapped(io, [&] { d.write_field(k, field, std::string(text)); });
    written_over(d, k, field);
    d.void_gear(k);
}

void type_allowance(design_model& d, allowance which, std::string_view text, interaction& io) {
    const design_model::step step(d, {step_kind::what::typing, -1, field_text_count + int(which)});
    trapped(io, [&] { d.write_allowance(which, std::string(text)); });
}

void write_results(design_model& d, const field_writes& writes, interaction& io) {
    const design_model::step step(d);
    trapped(io, [&] {
        for (const field_write& w : writes) {
            // The pressure angle is copied as Gear 1's text; a combo box written always
            // counts as an edit.
            const bool angle = w.field == gear_field::pressure_angle;
            std::string text =
                angle ? d.text(0, gear_field::pressure_angle) : format_display(w.value);
            if (!angle && text == d.text(w.gear, w.field)) continue;
            trapped(io, [&] { d.write_field(w.gear, w.field, std::move(text)); });
            d.void_gear(w.gear);
        }
    });
}

void calculate_values(design_model& d, int k, interaction& io) {
    if (!usable_texts(d, k, calculate_values_fields, io)) return;
    const design_model::step step(d);
    const std::string angle = d.text(k, gear_field::pressure_angle);
    const field_writes writes = calculate_values(d.record(k), k, angle, io);
    write_results(d, writes, io);
    calculation_source source{0, angle, d.record(k).diametral_pitch, d.record(k).tooth_count};
    for (const field_write& w : writes) source.derived_fields |= bit(w.field);
    d.set_calculation_source(k, std::move(source));
    if (k > 0 && d.state().mold.molded[std::size_t(k)]) {
        mold_source m = d.state().mold;
        m.molded[std::size_t(k)] = false;
        d.set_mold_source(std::move(m));
    }
}

void maximum_fillet(design_model& d, int k, interaction& io) {
    if (!usable_texts(d, k, max_fillet_fields, io)) return;
    const design_model::step step(d);
    write_results(d, max_fillet(d.record(k), k, io), io);
}

void mold(design_model& d, interaction& io) {
    if (!usable_texts(d, 0, all_fields, io)) return;
    for (const auto& [which, text] :
         {std::pair{allowance::cavity_expansion, &d.state().expansion_text},
          std::pair{allowance::electrode_overburn, &d.state().overburn_text}}) {
        if (const std::string problem = allowance_problem(which, *text); !problem.empty()) {
            io.message(problem);
            return;
        }
    }
    const design_model::step step(d);
    d.void_gear(1);
    d.void_gear(2);
    const field_writes writes = derive_mold(d.gears(), io);
    write_results(d, writes, io);
    if (writes.empty()) return;
    d.set_mold_source({{false, true, true}, d.record(0), d.text(0, gear_field::pressure_angle)});
    for (int k : {1, 2}) d.set_calculation_source(k, {});
}

ucut_result generate_gear(design_model& d, int k, std::string_view increment_text, interaction& io,
                          bool name_missing, bool list_too) {
    return generate_one(d, k, increment_text, io, io, name_missing, list_too);
}

std::vector<int> generate_all(design_model& d, std::string_view increment_text, interaction& io) {
    const design_model::step step(d);
    // A column nothing was typed into (as at start-up) is passed over without a word.
    const auto empty = [&](int k) {
        return holds_no_values([&](gear_field f) { return d.text(k, f); });
    };
    // Gears 2 and 3 are generated on background threads from the start, while Gear 1 is
    // generated here; each is taken in its turn, after the gears before it, when its turn
    // generates it from the same record (a gear passed over gives its generation up).
    std::array<std::optional<background_generation>, gear_count> ahead;
    for (int k = 1; k < gear_count; ++k) {
        if (!empty(k)) ahead[std::size_t(k)].emplace(d.record(k), increment_text, false);
    }
    std::vector<int> generated;
    for (int k = 0; k < gear_count; ++k) {
        std::optional<background_generation>& mine = ahead[std::size_t(k)];
        if (!empty(k) && may_use_gear(d, k, io)) {
            gear_named_interaction named{io, k};
            if (generate_one(d, k, increment_text, io, named, true, false, mine ? &*mine : nullptr)
                    .completed)
                generated.push_back(k);
        }
        mine.reset();  // given up unless taken
    }
    return generated;
}

bool make_wire_list(design_model& d, int k, interaction& io) {
    if (!d.generated(k)) return false;
    const design_model::step step(d);
    d.remove_wire_list(k, list_removal::relisted);
    d.notify_wire_listing_started(k);
    int number = 0;
    try {
        generation_context ctx;
        wire_table table;
        if (!generate_wire_list(d.record(k), ctx, table, io)) return false;  // message shown
        keep_wire_list(d, k, table);
        return true;
    } catch (const run_time_error& e) {
        number = e.number();
    } catch (const std::bad_alloc&) {
        number = error::out_of_memory;
    }
    wire_list_failed(d, k, number, io);
    return false;
}

std::string older_values_note(const design_state& state, int k) {
    if (from_older_gear_1(state, k))
        return gear_name(k) + " was made by Mold from an older Gear 1.";
    if (from_older_calculation(state, k))
        return gear_name(k) +
               " holds values Calc. Values derived from another pressure angle, pitch or tooth "
               "count.";
    return {};
}

bool may_use_gear(const design_model& d, int k, interaction& io) {
    const std::string note = older_values_note(d.state(), k);
    return note.empty() || io.ask_yes_no(note + use_anyway_question);
}

}  // namespace pinaxel::design

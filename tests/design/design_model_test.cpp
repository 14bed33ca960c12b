// The design without any form: each command's effect on the gears and their texts, the
// events the views hear, undo and redo over every command, the marks of older values and
// the revision against the design last saved or loaded.

#include "design/design_model.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "design/design_commands.h"
#include "design/design_file.h"
#include "design/wire_line.h"
#include "generation/generate_gear.h"
#include "persistence/data_file.h"
#include "platform/number_text.h"
#include "support/scripted_interaction.h"

namespace pinaxel::design {
namespace {

// Every event as a short text: "field 0 2", "generated 1", "removed 0 voided".
struct recording_view : design_observer {
    std::vector<std::string> events;
    void field_written(int k, gear_field f) override {
        events.push_back("field " + std::to_string(k) + " " + std::to_string(int(f)));
    }
    void allowances_written() override { events.push_back("allowances"); }
    void gear_generated(int k) override { events.push_back("generated " + std::to_string(k)); }
    void gear_voided(int k) override { events.push_back("voided " + std::to_string(k)); }
    void generation_accepted(int k) override { events.push_back("accepted " + std::to_string(k)); }
    void generation_started(int k) override { events.push_back("started " + std::to_string(k)); }
    void wire_listing_started(int k) override { events.push_back("listing " + std::to_string(k)); }
    void wire_list_removed(int k, list_removal why) override {
        static const char* const names[] = {"voided", "regenerated", "relisted", "failed",
                                            "replaced"};
        events.push_back("removed " + std::to_string(k) + " " + names[int(why)]);
    }
    void wire_list_filled(int k) override { events.push_back("filled " + std::to_string(k)); }
    void wire_line_selected(int k) override { events.push_back("selected " + std::to_string(k)); }
    void marks_changed() override { events.push_back("marks"); }
};

constexpr const char* coarse = ".001";

struct model : ::testing::Test {
    design_model d;
    pinaxel::testing::scripted_interaction io;
    recording_view view;

    model() { d.add_observer(view); }

    void type(int k, gear_field f, const std::string& text) { type_field(d, k, f, text, io); }
    // 20 teeth, P 10, "20" typed into gear k and Calc. Values pressed.
    void standard_gear(int k) {
        type(k, gear_field::pressure_angle, "20");
        type(k, gear_field::diametral_pitch, "10");
        type(k, gear_field::tooth_count, "20");
        calculate_values(d, k, io);
    }
    std::vector<std::string> texts(int k) const {
        std::vector<std::string> t;
        for (int f = 0; f < field_text_count; ++f) t.push_back(d.text(k, gear_field(f)));
        return t;
    }
};

TEST_F(model, TypingStoresTheValueTheTextReadsAsAndVoidsTheGear) {
    standard_gear(0);
    ASSERT_TRUE(generate_gear(d, 0, coarse, io).completed);
    ASSERT_TRUE(make_wire_list(d, 0, io));
    view.events.clear();
    type(0, gear_field::tooth_count, "2 1");
    EXPECT_EQ(d.text(0, gear_field::tooth_count), "2 1");
    EXPECT_EQ(d.record(0).tooth_count, 21);
    EXPECT_FALSE(d.generated(0));
    EXPECT_FALSE(d.wire_listed(0));
    EXPECT_EQ(view.events,
              (std::vector<std::string>{"field 0 2", "marks", "removed 0 voided", "voided 0"}));
    // A number beyond the double range: the text stays, the value is the one before.
    type(0, gear_field::tooth_count, "1E999");
    EXPECT_EQ(io.messages, std::vector<std::string>{" 6 Overflow"});
    EXPECT_EQ(d.text(0, gear_field::tooth_count), "1E999");
    EXPECT_EQ(d.record(0).tooth_count, 21);
    // The allowances belong to no gear.
    type_allowance(d, allowance::cavity_expansion, "1.02", io);
    EXPECT_EQ(d.state().expansion_text, "1.02");
    EXPECT_EQ(d.gears().cavity_expansion, 1.02);
}

TEST_F(model, CommandsWriteTheTextsTheFormShows) {
    standard_gear(0);
    EXPECT_EQ(texts(0), (std::vector<std::string>{"20", "10", "20", "2.", "2.2", "1.75",
                                                  ".030000001192093", ".15707963267949"}));
    EXPECT_EQ(d.record(0).fillet_radius, text_to_number(".030000001192093"));
    // Written again with the same texts, nothing changes: a generated gear stays so.
    ASSERT_TRUE(generate_gear(d, 0, coarse, io).completed);
    const auto revision = d.revision();
    calculate_values(d, 0, io);
    EXPECT_TRUE(d.generated(0));
    EXPECT_EQ(d.revision(), revision);

    maximum_fillet(d, 0, io);
    EXPECT_EQ(d.text(0, gear_field::fillet_radius), ".047191061582906");
    EXPECT_FALSE(d.generated(0));

    type_allowance(d, allowance::cavity_expansion, "1.02", io);
    type_allowance(d, allowance::electrode_overburn, ".01", io);
    mold(d, io);
    for (int k : {1, 2}) {
        EXPECT_EQ(d.text(k, gear_field::pressure_angle), "20") << k;
        for (int f = 1; f < field_text_count; ++f)
            EXPECT_EQ(field_of(const_cast<gear_record&>(d.record(k)), gear_field(f)),
                      text_to_number(d.text(k, gear_field(f))))
                << k << " " << f;
    }
    EXPECT_EQ(d.text(1, gear_field::pitch_diameter), "2.04");
    EXPECT_TRUE(io.messages.empty());
}

// A pointed tooth: the truncation is a step of its own, the new outside diameter written
// as a text that voids the gear, which the completed generation then generates.
TEST_F(model, TheTruncationOfAPointedToothWritesTheOutsideDiameter) {
    standard_gear(0);
    type(0, gear_field::outside_diameter, "2.6");
    io.answers = {true};
    view.events.clear();
    ASSERT_TRUE(generate_gear(d, 0, coarse, io).completed);
    EXPECT_EQ(io.questions.size(), 1u);
    EXPECT_EQ(d.text(0, gear_field::outside_diameter),
              format_display(d.record(0).outside_diameter));
    EXPECT_LT(d.record(0).outside_diameter, 2.6);
    EXPECT_EQ(view.events, (std::vector<std::string>{"accepted 0", "started 0", "field 0 4",
                                                     "voided 0", "generated 0"}));
    // Answered No, the gear is not generated and keeps its outside diameter.
    type(0, gear_field::outside_diameter, "2.6");
    io.answers = {false};
    EXPECT_FALSE(generate_gear(d, 0, coarse, io).completed);
    EXPECT_EQ(d.text(0, gear_field::outside_diameter), "2.6");
}

TEST_F(model, GenerationsThatDoNotRunSayWhyAndChangeNothing) {
    standard_gear(1);
    type(1, gear_field::pitch_diameter, "0");
    type(2, gear_field::tooth_count, "2");
    type(2, gear_field::diametral_pitch, "ten");
    generate_all(d, coarse, io);  // Gear 1, empty, is passed over
    EXPECT_EQ(io.messages, (std::vector<std::string>{"Gear 2: pitch diameter 0 must be above 0",
                                                     "Gear 3: Must generate at least 3 teeth"}));
    io.messages.clear();
    calculate_values(d, 2, io);
    EXPECT_EQ(io.messages,
              std::vector<std::string>{"Gear 3: diametral pitch 'ten' is not a number"});
    EXPECT_EQ(d.text(2, gear_field::pitch_diameter), "") << "nothing computed";
    io.messages.clear();
    standard_gear(0);
    EXPECT_FALSE(generate_gear(d, 0, "-1", io).completed);
    EXPECT_EQ(io.messages, std::vector<std::string>{bad_increment_message});
    EXPECT_EQ(d.record(0).increment_exponent, 0);
}

TEST_F(model, WireListsAreTheLinesOfTheTableAndTheirLimit) {
    standard_gear(0);
    ASSERT_TRUE(generate_gear(d, 0, coarse, io).completed);
    EXPECT_FALSE(make_wire_list(d, 1, io)) << "not generated";
    ASSERT_TRUE(make_wire_list(d, 0, io));
    generation_context ctx;
    wire_table table;
    ASSERT_TRUE(generate_wire_list(d.record(0), ctx, table, io));
    EXPECT_EQ(d.wire_list(0).lines, wire_list_lines(table));
    d.select_wire_line(0, 3);
    EXPECT_EQ(d.selected_wire_line(0), d.wire_list(0).lines[3]);

    d.set_line_limit(5);
    view.events.clear();
    EXPECT_FALSE(make_wire_list(d, 0, io));
    EXPECT_EQ(io.messages, std::vector<std::string>{out_of_memory_message});
    EXPECT_FALSE(d.wire_listed(0));
    EXPECT_TRUE(d.generated(0)) << "it can be tried again";
    EXPECT_EQ(view.events,
              (std::vector<std::string>{"removed 0 relisted", "listing 0", "removed 0 failed"}));
}

// Gear 2 and 3 are from an older Gear 1 while Gear 1 holds other values than Mold used,
// until Mold runs again or the user types over them; Generate All asks before it uses
// such a gear, and Calc. Values' values are marked the same way.
TEST_F(model, ValuesMadeFromOlderValuesAreMarkedUntilMadeAgain) {
    standard_gear(0);
    mold(d, io);
    EXPECT_EQ(older_values_note(d.state(), 1), "");
    type(0, gear_field::tooth_count, "24");
    EXPECT_EQ(older_values_note(d.state(), 1), "Gear 2 was made by Mold from an older Gear 1.");
    EXPECT_TRUE(from_older_gear_1(d.state(), 2));
    EXPECT_TRUE(from_older_calculation(d.state(), 0));
    EXPECT_FALSE(from_older_gear_1(d.state(), 0));

    generate_all(d, coarse, io);
    EXPECT_EQ(io.questions,
              (std::vector<std::string>{
                  "Gear 1 holds values Calc. Values derived from another pressure angle, pitch "
                  "or tooth count. Use it anyway?",
                  "Gear 2 was made by Mold from an older Gear 1. Use it anyway?",
                  "Gear 3 was made by Mold from an older Gear 1. Use it anyway?"}));
    EXPECT_FALSE(d.generated(0) || d.generated(1) || d.generated(2)) << "answered No";

    type(0, gear_field::tooth_count, "20");  // Gear 1 as Mold saw it
    EXPECT_FALSE(from_older_gear_1(d.state(), 1));
    EXPECT_FALSE(from_older_calculation(d.state(), 0));
    type(0, gear_field::tooth_count, "24");
    type(1, gear_field::nctt, ".15");  // typed over: Gear 2's own values now
    EXPECT_FALSE(from_older_gear_1(d.state(), 1));
    EXPECT_TRUE(from_older_gear_1(d.state(), 2));
    calculate_values(d, 0, io);
    mold(d, io);
    EXPECT_FALSE(from_older_gear_1(d.state(), 2));
    EXPECT_FALSE(from_older_calculation(d.state(), 0));
    // Typing over every value Calc. Values wrote leaves none of it to mark.
    type(0, gear_field::tooth_count, "30");
    for (gear_field f : {gear_field::pitch_diameter, gear_field::outside_diameter,
                         gear_field::root_diameter, gear_field::fillet_radius, gear_field::nctt})
        type(0, f, "1");
    EXPECT_FALSE(from_older_calculation(d.state(), 0));
}

// Generate All generates Gears 2 and 3 ahead, beside Gear 1, and takes each in its turn.
// It says, asks and tells the views what the gears generated one after another would, in
// that order, and leaves the same tables bit for bit, also where Gear 1's truncation makes
// Gears 2 and 3 values from an older Gear 1: Gear 2 used anyway, its own sharp tooth
// truncated; Gear 3 refused, its generation given up while it waits for its answer.
TEST_F(model, GenerateAllDoesWhatTheGearsOneAfterAnotherDo) {
    // One log of what is said and what the views hear.
    struct conversation final : interaction, design_observer {
        std::vector<std::string> log;
        void message(std::string_view text) override { log.push_back("says " + std::string(text)); }
        // Gear 1 sharp, Gear 2 used anyway and sharp, Gear 3 not used.
        std::size_t asked = 0;
        bool ask_yes_no(std::string_view text) override {
            log.push_back("asks " + std::string(text));
            return ++asked < 4;
        }
        void progress(std::string_view bar) override { log.push_back("bar " + std::string(bar)); }
        void gear_generated(int k) override { log.push_back("generated " + std::to_string(k)); }
        void gear_voided(int k) override { log.push_back("voided " + std::to_string(k)); }
        void generation_accepted(int k) override { log.push_back("accepted " + std::to_string(k)); }
        void generation_started(int k) override { log.push_back("started " + std::to_string(k)); }
    };
    const auto pointed_mould_set = [](design_model& m) {
        pinaxel::testing::scripted_interaction quiet;
        for (const auto& [f, text] : {std::pair{gear_field::pressure_angle, "20"},
                                      {gear_field::diametral_pitch, "10"},
                                      {gear_field::tooth_count, "20"}})
            type_field(m, 0, f, text, quiet);
        calculate_values(m, 0, quiet);
        type_field(m, 0, gear_field::outside_diameter, "2.6", quiet);
        type_allowance(m, allowance::cavity_expansion, "1.02", quiet);
        mold(m, quiet);
    };
    design_model one_by_one;
    conversation expected;
    pointed_mould_set(one_by_one);
    one_by_one.add_observer(expected);
    for (int k = 0; k < gear_count; ++k)
        if (may_use_gear(one_by_one, k, expected)) generate_gear(one_by_one, k, coarse, expected);

    design_model all;
    conversation said;
    pointed_mould_set(all);
    const design_state before = all.state();
    all.add_observer(said);
    EXPECT_EQ(generate_all(all, coarse, said), (std::vector<int>{0, 1}));

    EXPECT_EQ(said.log, expected.log);
    EXPECT_EQ(std::count(said.log.begin(), said.log.end(),
                         "asks Gear 3 was made by Mold from an older Gear 1. Use it anyway?"),
              1);
    EXPECT_EQ(all.state(), one_by_one.state());
    for (int k = 0; k < gear_count; ++k) {
        const std::vector<form_point>& rows = all.gears().forms[std::size_t(k)].rows;
        const std::vector<form_point>& want = one_by_one.gears().forms[std::size_t(k)].rows;
        ASSERT_EQ(rows.size(), want.size()) << k;
        EXPECT_TRUE(rows.empty() ||
                    std::memcmp(rows.data(), want.data(), rows.size() * sizeof(form_point)) == 0)
            << k;
    }
    ASSERT_TRUE(all.undo());
    EXPECT_EQ(all.state(), before);
}

// Undo goes back through a sequence of every command to the design started with, redo
// forward again; generated gears come back generated with their tables and lists,
// without generating again.
TEST_F(model, UndoAndRedoGoThroughEveryCommand) {
    std::vector<design_state> states{d.state()};
    std::vector<gear_set> sets{d.gears()};
    const auto keep = [&] {
        states.push_back(d.state());
        sets.push_back(d.gears());
    };
    type(0, gear_field::pressure_angle, "20");
    keep();
    type(0, gear_field::diametral_pitch, "1");
    type(0, gear_field::diametral_pitch, "10");  // the second key of the same field
    keep();
    type(0, gear_field::tooth_count, "20");
    keep();
    calculate_values(d, 0, io);
    keep();
    maximum_fillet(d, 0, io);
    keep();
    type_allowance(d, allowance::cavity_expansion, "1.02", io);
    keep();
    mold(d, io);
    keep();
    generate_gear(d, 0, coarse, io);
    keep();
    generate_all(d, coarse, io);
    keep();
    make_wire_list(d, 1, io);
    keep();
    d.select_wire_line(1, 2);
    d.select_wire_line(1, 4);
    keep();
    data_file file = design_data_file(d, {});
    load_design(d, file);
    keep();
    ASSERT_TRUE(io.messages.empty());
    ASSERT_TRUE(d.generated(2) && d.wire_listed(1));

    const auto matches = [&](std::size_t i) {
        EXPECT_EQ(d.state(), states[i]) << i;
        for (int k = 0; k < gear_count; ++k) {
            EXPECT_EQ(d.record(k), sets[i].records[std::size_t(k)]) << i;
            if (d.generated(k)) {
                EXPECT_EQ(d.gears().forms[std::size_t(k)].rows.size(),
                          sets[i].forms[std::size_t(k)].rows.size())
                    << i;
            }
        }
    };
    view.events.clear();
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        ASSERT_TRUE(d.undo());
        matches(i);
    }
    EXPECT_FALSE(d.undo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(d.redo());
        matches(i);
    }
    EXPECT_FALSE(d.redo());
    for (const std::string& e : view.events) EXPECT_EQ(e.find("started"), std::string::npos);
    EXPECT_NE(std::find(view.events.begin(), view.events.end(), "generated 2"), view.events.end());
    // A new change after undo leaves nothing to redo.
    d.undo();
    type(2, gear_field::nctt, ".1");
    EXPECT_FALSE(d.can_redo());
}

TEST_F(model, TheDesignHasChangedWhenItsRevisionIsNotTheOneSaved) {
    EXPECT_FALSE(d.changed());
    type(0, gear_field::tooth_count, "2");
    EXPECT_TRUE(d.changed());
    d.mark_saved();
    EXPECT_FALSE(d.changed());
    // Saving ends a step of typing: undo goes back to the design saved, not past it.
    type(0, gear_field::tooth_count, "20");
    EXPECT_TRUE(d.changed());
    d.undo();
    EXPECT_FALSE(d.changed());
    EXPECT_EQ(d.text(0, gear_field::tooth_count), "2");
    d.undo();
    EXPECT_TRUE(d.changed());
    d.redo();
    EXPECT_FALSE(d.changed());
    // A command that changes nothing gives no new revision.
    const auto revision = d.revision();
    make_wire_list(d, 0, io);
    EXPECT_EQ(d.revision(), revision);
}

// The data file from the model and back: what a loaded design saves is the file it was
// loaded from, byte for byte, and the views hear of every gear it replaces.
TEST_F(model, ADesignLoadedSavesTheFileItCameFrom) {
    standard_gear(0);
    type_allowance(d, allowance::electrode_overburn, ".01", io);
    mold(d, io);
    generate_gear(d, 1, coarse, io);
    make_wire_list(d, 1, io);
    d.select_wire_line(1, 7);
    const std::string saved = data_file_text(design_data_file(d, {}));

    design_model loaded;
    recording_view seen;
    loaded.add_observer(seen);
    load_design(loaded, read_data_file(saved));
    EXPECT_EQ(data_file_text(design_data_file(loaded, {})), saved);
    EXPECT_EQ(loaded.selected_wire_line(1), d.selected_wire_line(1));
    EXPECT_EQ(loaded.state().overburn_text, ".01");
    EXPECT_EQ(std::count(seen.events.begin(), seen.events.end(), "generated 1"), 1);
    EXPECT_EQ(std::count(seen.events.begin(), seen.events.end(), "filled 1"), 1);
    EXPECT_FALSE(from_older_gear_1(loaded.state(), 1));
    EXPECT_TRUE(loaded.can_undo());
}

}  // namespace
}  // namespace pinaxel::design

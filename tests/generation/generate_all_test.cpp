#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "generation/gear_fixture.h"
#include "generation/generate_all.h"
#include "generation/generate_gear.h"

namespace pinaxel {
namespace {

using testing::bits;
using testing::expect_same_rows;
using testing::standard_gear;

// Everything said to the person at the screen, in order, with the gear it was said for;
// questions answered from a list.
class conversation final : public interaction {
public:
    explicit conversation(std::vector<std::string>& log, std::vector<bool> answers = {},
                          std::string who = "")
        : log_(log), answers_(std::move(answers)), who_(std::move(who)) {}
    void message(std::string_view text) override {
        log_.push_back(who_ + "message " + std::string(text));
    }
    bool ask_yes_no(std::string_view text) override {
        log_.push_back(who_ + "question " + std::string(text));
        const bool yes = asked_ < answers_.size() && answers_[asked_];
        ++asked_;
        return yes;
    }
    void progress(std::string_view bar) override {
        log_.push_back(who_ + "bar " + std::string(bar));
    }

private:
    std::vector<std::string>& log_;
    std::vector<bool> answers_;
    std::string who_;
    std::size_t asked_ = 0;
};

// A set whose gears speak and ask: a pointed tooth truncated (Yes), a fillet too large for
// its gear, a pointed tooth left ungenerated (No). Generate All says the same, in the same
// order, with the same answers, as the gears generated one after another, and leaves the
// same gears and wire lists.
TEST(GenerateAll, SaysWhatTheGearsOneAfterAnotherSayInTheirOrder) {
    gear_set set;
    set.records = {standard_gear(), standard_gear(), standard_gear()};
    set.records[0].outside_diameter = 2.6;
    set.records[1].fillet_radius = 0.05;
    set.records[2].outside_diameter = 2.7;
    const std::vector<bool> answers = {true, false};

    gear_set one_by_one = set;
    std::array<wire_table, gear_count> wires_one_by_one;
    std::vector<std::string> expected;
    {
        conversation io(expected, answers);
        for (std::size_t g = 0; g < gear_count; ++g) {
            generation_context ctx;
            const ucut_result r =
                generate_gear(one_by_one.records[g], one_by_one.forms[g], ".0001", ctx, io);
            if (r.completed)
                generate_wire_list(one_by_one.records[g], ctx, wires_one_by_one[g], io);
        }
    }

    std::array<wire_table, gear_count> wires;
    std::vector<std::string> said;
    conversation io(said, answers);
    const auto outcomes = generate_all(set, ".0001", &wires, {&io, &io, &io});

    EXPECT_EQ(said, expected);
    EXPECT_TRUE(outcomes[0].generated.truncated && outcomes[0].listed);
    EXPECT_FALSE(outcomes[1].generated.completed || outcomes[2].generated.completed);
    for (std::size_t g = 0; g < gear_count; ++g) {
        SCOPED_TRACE(::testing::Message() << "gear " << g + 1);
        EXPECT_EQ(bits(set.records[g].outside_diameter),
                  bits(one_by_one.records[g].outside_diameter));
        EXPECT_EQ(set.records[g].fillet_top_row, one_by_one.records[g].fillet_top_row);
        expect_same_rows(set.forms[g], one_by_one.forms[g]);
        EXPECT_EQ(wires[g].diameter, wires_one_by_one[g].diameter);
        EXPECT_EQ(wires[g].centre_distance, wires_one_by_one[g].centre_distance);
    }
}

// What the person at the screen raises while gear 1 is being replayed (a dialog that
// fails) ends Generate All with that error once the gears still at work have stopped,
// also the one waiting for an answer.
TEST(GenerateAll, AnErrorOfTheScreenEndsItWithoutWaitingForAnAnswer) {
    class failing_dialog final : public interaction {
    public:
        void message(std::string_view) override {}
        bool ask_yes_no(std::string_view) override { throw std::runtime_error("dialog failed"); }
        void progress(std::string_view) override {}
    };
    gear_set set;
    set.records = {standard_gear(), standard_gear(), standard_gear()};
    for (gear_record& r : set.records) r.outside_diameter = 2.6;  // each asks
    failing_dialog io;
    EXPECT_THROW(generate_all(set, ".0001", nullptr, {&io, &io, &io}), std::runtime_error);
}

}  // namespace
}  // namespace pinaxel

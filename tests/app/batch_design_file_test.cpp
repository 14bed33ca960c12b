#include "app/batch_design_file.h"

#include "app/batch_run.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "persistence/data_file_commands.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "platform/value_text.h"
#include "persistence/design_fixture.h"
#include "plotfile/plot_fixture.h"

namespace pinaxel {
namespace {

namespace fs = std::filesystem;

class BatchDesignFile : public testing::scratch_directory {
protected:
    static batch_request standard_request() {
        batch_request q;
        q.tooth_count = "20";
        q.diametral_pitch = "10";
        q.calculate_values = true;
        q.max_fillet = true;
        q.root_diameter = "1.7500";  // typed text kept as typed
        q.wire_list = true;
        return q;
    }
};

// A double of the document after a trip through the file's 15-digit text.
double stored(const nlohmann::ordered_json& v) {
    return text_to_number(double_text(v.get<double>()));
}

TEST_F(BatchDesignFile, ALoadedDesignPrintsTheDocumentItWasMadeWith) {
    batch_request q = standard_request();
    q.save_file = at("gear.dat");
    std::ostringstream messages;
    const batch_outcome made = run_batch(q, messages);
    ASSERT_TRUE(made.completed) << messages.str();

    batch_request l;
    l.load_file = at("gear.dat");
    l.save_file = at("again.dat");
    const batch_outcome loaded = run_loaded_design(l, messages);
    ASSERT_TRUE(loaded.completed) << messages.str();
    EXPECT_EQ(messages.str(), "");

    EXPECT_EQ(loaded.document["generated"], true);
    EXPECT_EQ(loaded.document["wire_list"], made.document["wire_list"]);
    for (const auto& [key, value] : made.document["gear"].items()) {
        EXPECT_EQ(loaded.document["gear"][key].get<double>(), stored(value)) << key;
    }
    const auto& rows = made.document["tooth_form"];
    ASSERT_EQ(loaded.document["tooth_form"].size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ASSERT_EQ(loaded.document["tooth_form"][k][0].get<double>(), stored(rows[k][0])) << k;
        ASSERT_EQ(loaded.document["tooth_form"][k][1].get<double>(), stored(rows[k][1])) << k;
    }
    // Saving the loaded design again gives the same bytes.
    EXPECT_EQ(read_text_file(local_files(), at("again.dat")),
              read_text_file(local_files(), at("gear.dat")));
}

TEST_F(BatchDesignFile, SavesTheTextsTheGearFormWouldShow) {
    batch_request q = standard_request();
    q.save_file = at("gear.dat");
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
    const data_file d = *load_data_file(local_files(), at("gear.dat")).design;

    const auto texts_of_gear = [&](int k) {
        std::vector<std::string> texts;
        for (const auto& field : d.field_texts) texts.push_back(field[k]);
        return texts;
    };
    EXPECT_EQ(texts_of_gear(0), (std::vector<std::string>{"20", "10", "20", "2.", "2.2", "1.7500",
                                                          ".047191061582906", ".15707963267949"}));
    EXPECT_EQ(texts_of_gear(1), std::vector<std::string>(8));
    EXPECT_EQ(d.generated, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(d.wire_listed, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(d.wire_lists[0].selected, -1);
    EXPECT_EQ(d.settings.plot_colour, (std::array<std::int16_t, 3>{12, 9, 14}));
    EXPECT_EQ(d.settings.cavity_expansion, 1);
    EXPECT_EQ(d.increment, (std::array<double, 3>{.0001, 1, 1}));
}

// Mold writes Gears 2 and 3 through their boxes; --gear 3 generates the electrode.
TEST_F(BatchDesignFile, MoldedGearsKeepTheTextsMoldWrote) {
    batch_request q = standard_request();
    q.mold = true;
    q.gear = 3;
    q.electrode_overburn = ".002";
    q.save_file = at("mold.dat");
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
    const data_file d = *load_data_file(local_files(), at("mold.dat")).design;
    EXPECT_EQ(d.generated, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(d.settings.electrode_overburn, .002);
    double gear_record::*const values[] = {
        &gear_record::pressure_angle,   &gear_record::diametral_pitch,
        &gear_record::tooth_count,      &gear_record::pitch_diameter,
        &gear_record::outside_diameter, &gear_record::root_diameter,
        &gear_record::fillet_radius,    &gear_record::nctt};
    for (int k : {1, 2}) {
        EXPECT_EQ(d.field_texts[field::pressure_angle][k], "20");
        for (int f = 0; f < field_text_count; ++f)
            EXPECT_EQ(text_to_number(d.field_texts[f][k]), d.records[k].*values[f])
                << k << " " << f;
    }

    batch_request l;
    l.load_file = at("mold.dat");
    l.gear = 3;
    const batch_outcome loaded = run_loaded_design(l, messages);
    EXPECT_EQ(loaded.document["generated"], true);
    l.gear = 2;
    EXPECT_EQ(run_loaded_design(l, messages).document["generated"], false);
}

// The lines of two DXF files that differ by more than the 15-digit rounding of the rows a
// data file stores (a vertex radius of about 1 moves by at most a few units of 1e-15).
int lines_apart(const std::string& a, const std::string& b) {
    std::istringstream in_a(a), in_b(b);
    std::string la, lb;
    int apart = 0;
    while (true) {
        const bool more_a = static_cast<bool>(std::getline(in_a, la));
        const bool more_b = static_cast<bool>(std::getline(in_b, lb));
        if (more_a != more_b) return apart + 1;
        if (!more_a) return apart;
        if (la != lb && std::fabs(text_to_number(la) - text_to_number(lb)) > 1e-13) ++apart;
    }
}

// Plot files come from the stored tooth form without generating again; they differ from
// those of the run that made the design only by the 15-digit rounding of the stored rows.
TEST_F(BatchDesignFile, PlotFilesOfALoadedDesignAreThoseOfTheRunThatMadeIt) {
    batch_request q = standard_request();
    q.save_file = at("gear.dat");
    q.plot_files.dxf = at("made.dxf");
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();

    batch_request l;
    l.load_file = at("gear.dat");
    l.plot_files.dxf = at("loaded.dxf");
    ASSERT_TRUE(run_loaded_design(l, messages).completed) << messages.str();
    EXPECT_EQ(lines_apart(read_text_file(local_files(), at("loaded.dxf")),
                          read_text_file(local_files(), at("made.dxf"))),
              0);

    l.gear = 2;  // not generated in the file
    l.plot_files.dxf = at("gear2.dxf");
    EXPECT_FALSE(run_loaded_design(l, messages).completed);
    EXPECT_NE(messages.str().find("Gear 2 is not generated in "), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "gear2.dxf"));
}

// Wire List on a loaded design lists the loaded gear at the increment it was generated
// with: a design saved without its list, loaded and listed, prints and saves what a run
// that listed it did; a gear the file holds ungenerated has no list to make.
TEST_F(BatchDesignFile, WireListOfALoadedDesignIsTheOneItsRunWouldMake) {
    batch_request q = standard_request();
    q.save_file = at("listed.dat");
    std::ostringstream messages;
    const batch_outcome listed = run_batch(q, messages);
    ASSERT_TRUE(listed.completed) << messages.str();
    q.wire_list = false;
    q.save_file = at("unlisted.dat");
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();

    batch_request l;
    l.load_file = at("unlisted.dat");
    l.wire_list = true;
    l.save_file = at("relisted.dat");
    const batch_outcome loaded = run_loaded_design(l, messages);
    ASSERT_TRUE(loaded.completed) << messages.str();
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(loaded.document["wire_list"], listed.document["wire_list"]);
    EXPECT_EQ(read_text_file(local_files(), at("relisted.dat")),
              read_text_file(local_files(), at("listed.dat")));

    l.gear = 2;
    l.save_file.reset();
    EXPECT_FALSE(run_loaded_design(l, messages).completed);
    EXPECT_EQ(messages.str(), "Gear 2 is not generated in " + at("unlisted.dat") + "\n");
}

TEST_F(BatchDesignFile, AFailedLoadOrSaveEndsTheRunWithTheMessage) {
    std::ostringstream messages;
    batch_request l;
    l.load_file = at("missing.dat");
    const batch_outcome missing = run_loaded_design(l, messages);
    EXPECT_FALSE(missing.completed);
    EXPECT_TRUE(missing.document.is_null());
    EXPECT_EQ(messages.str(), at("missing.dat") + " not found\n");

    messages.str("");
    batch_request q = standard_request();
    q.wire_list = false;
    q.save_file = "*.*";
    EXPECT_FALSE(run_batch(q, messages).completed);
    EXPECT_EQ(messages.str(), " 64 Bad file name\n");
}

// The data file's texts are in code page 437; the document carries them as UTF-8, so a
// wire line edited to hold the degree sign (0xF8) or a byte that is no UTF-8 (0xFF) is
// still printed.
TEST_F(BatchDesignFile, StoredTextsArePrintedAsUtf8) {
    std::ostringstream messages;
    batch_request q = standard_request();
    q.save_file = at("gear.dat");
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
    data_file d = *load_data_file(local_files(), at("gear.dat")).design;
    d.wire_lists[0].lines[0] = ".0480 \xF8 1.0\xFF";
    write_data_file(local_files(), at("edited.dat"), d);

    batch_request l;
    l.load_file = at("edited.dat");
    const batch_outcome loaded = run_loaded_design(l, messages);
    ASSERT_TRUE(loaded.completed) << messages.str();
    EXPECT_EQ(loaded.document["wire_list"][0], ".0480 \u00B0 1.0\u00A0");
    EXPECT_NO_THROW((void)loaded.document.dump());
}

// A saved design edited by hand: a value no generation leaves is refused with its line, a
// whole gear too large to draw or write is an overflow, and a setting out of range is
// replaced and named while the run goes on.
TEST_F(BatchDesignFile, AHandEditedDesignIsRefusedBoundedOrCorrectedWithItsMessage) {
    batch_request q = standard_request();
    q.increment = ".001";
    q.save_file = at("gear.dat");
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
    const std::string saved = read_text_file(local_files(), at("gear.dat"));
    const auto edited = [&](int line, const std::string& text) {
        std::string d = saved;
        std::size_t from = 0;
        for (int n = 1; n < line; ++n) from = d.find("\r\n", from) + 2;
        d.replace(from, d.find("\r\n", from) - from, text);
        write_text_file(local_files(), at("edited.dat"), d);
    };
    struct case_ {
        int line;
        const char* text;
        bool completed;
        std::string message;
    };
    const case_ cases[] = {
        {63, ".5", false,
         at("edited.dat") +
             " line 63: Gear 1 tooth count .5 is out of range for a generated gear\n"},
        {69, "1D+300", false,
         at("edited.dat") +
             " line 69: Gear 1 tip half-angle 1D+300 is out of range for a generated gear\n"},
        // Without these the plots framed on them stop with one message after another.
        {72, "0", false,
         at("edited.dat") +
             " line 72: Gear 1 outside diameter 0 is out of range for a generated gear\n"},
        {75, "2.5", false,
         at("edited.dat") +
             " line 75: Gear 1 root diameter 2.5 is not below the outside diameter 2.2\n"},
        {75, "2.2", false,
         at("edited.dat") +
             " line 75: Gear 1 root diameter 2.2 is not below the outside diameter 2.2\n"},
        {78, "0", false,
         at("edited.dat") + " line 78: Gear 1 NCTT 0 is out of range for a generated gear\n"},
        {63, "2D+09", false, " 6 Overflow\n 6 Overflow\n"},  // the whole-gear DXF and SVG
        {3, "7", true,
         at("edited.dat") + " line 3: video mode 7 is not a screen mode; 12 is used\n"},
    };
    for (const case_& c : cases) {
        edited(c.line, c.text);
        batch_request l;
        l.load_file = at("edited.dat");
        l.plot_files.dxf = at("whole.dxf");
        l.plot_files.svg = at("whole.svg");
        l.plot_files.dxf_type = dxf_plot::whole_tooth;
        messages.str("");
        EXPECT_EQ(run_batch_command(l, messages).completed, c.completed) << c.text;
        EXPECT_EQ(messages.str(), c.message) << c.text;
    }
}

// --load a.dat --save b.dat writes a again, byte for byte: the designs of the persistence
// tests, the seeds of the data file fuzzer, and designs the tool made itself (a mould with
// its electrode generated, a gear whose wire list has a selected line).
TEST_F(BatchDesignFile, EveryDesignLoadedAndSavedIsTheSameFile) {
    std::vector<std::pair<std::string, std::string>> designs{
        {"small", data_file_text(testing::small_design())},
        {"generated", data_file_text(testing::generated_design())},
    };
    for (const char* seed : {"generated", "ungenerated"}) {
        const std::string path =
            std::string(PINAXEL_TEST_SOURCE_DIR) + "/../fuzz/corpus/data_file/" + seed;
        designs.emplace_back(seed, read_text_file(local_files(), path));
    }
    batch_request q = standard_request();
    q.mold = true;
    q.gear = 3;
    q.electrode_overburn = ".002";
    q.save_file = at("made.dat");
    std::ostringstream messages;
    ASSERT_TRUE(run_batch(q, messages).completed) << messages.str();
    designs.emplace_back("mould", read_text_file(local_files(), at("made.dat")));
    data_file listed = testing::generated_design();
    listed.wire_lists[2].selected = 5;
    designs.emplace_back("selected", data_file_text(listed));

    for (const auto& [name, text] : designs) {
        write_text_file(local_files(), at("a.dat"), text);
        batch_request l;
        l.load_file = at("a.dat");
        l.save_file = at("b.dat");
        messages.str("");
        fs::remove(dir / "b.dat");
        EXPECT_TRUE(run_batch_command(l, messages).completed) << name << messages.str();
        EXPECT_EQ(read_text_file(local_files(), at("b.dat")), text) << name << messages.str();
    }
}

TEST(BatchDesignOptions, LoadReplacesTheTypedValues) {
    struct parse {
        std::vector<std::string> arguments;
        bool accepted;
    };
    const parse cases[] = {
        {{"--teeth", "20"}, true},
        {{"--load", "gear.dat"}, true},
        {{"--load", "gear.dat", "--save", "copy.dat"}, true},
        {{"--load", "gear.dat", "--teeth", "20"}, false},
        {{"--load", "gear.dat", "--wire-list"}, true},  // lists the loaded gear
        {{"--load", "gear.dat", "--wire-list", "--teeth", "20"}, false},
        {{}, false},  // neither teeth nor a design
    };
    for (const parse& c : cases) {
        batch_request q;
        CLI::App app;
        app.add_option("-n,--teeth", q.tooth_count)->required();
        app.add_flag("-w,--wire-list", q.wire_list);
        add_design_file_options(app, q);
        std::vector<std::string> reversed(c.arguments.rbegin(), c.arguments.rend());
        bool accepted = true;
        try {
            app.parse(reversed);
        } catch (const CLI::ParseError&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.accepted) << ::testing::PrintToString(c.arguments);
    }
}

}  // namespace
}  // namespace pinaxel

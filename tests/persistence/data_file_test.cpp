/*
 * Checks the text form of a design: data_file_text writes it, read_data_file parses it, and a
 * design read back must give the same bytes when written again. The text has one value to a line:
 * 95 fixed lines, a tooth-form section for each generated gear, three wire flags, then a wire list
 * for each listed gear. The damage tests change single lines by position and expect a particular
 * error number, so any change to the layout also moves the line numbers they rely on.
 */
#include "persistence/data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/design_fixture.h"
#include "platform/error_number.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "platform/value_text.h"

namespace pinaxel {
namespace {

using testing::error_number_of;
using testing::generated_design;
using testing::small_design;

// Every line, the last included, has to end in CR LF, since the search result is used as found.
// For "a" followed by two CR LF pairs, at goes 0, 3, 5 and the result is "a" and an empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string text_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The value a double has after a trip through its 15-digit text.
double stored(double v) { return text_to_number(double_text(v)); }

TEST(DataFile, LaysOutEveryLineInItsPlace) {
    std::vector<std::string> expected{"\"px112\""};
    const auto add = [&](std::vector<std::string> lines) {
        expected.insert(expected.end(), lines.begin(), lines.end());
    };
    const auto repeat = [](const char* line, int n) { return std::vector<std::string>(n, line); };
    add({"-1", "15", "12", "9", "14", "\".0001\"", "\".00005\"", "0", "1"});  // 2-10
    add(repeat("0", 18));                                                     // 11-28
    add({"-1"});                                                              // 29
    add({"\"20\"", "\"20 Stub\"", "\"\""});                                   // 30-32 combo
    add(repeat("\"\"", 3));                                                   // 33-35 P
    add({"\"20\"", "\"30\"", "\"\""});                                        // 36-38 N
    add(repeat("\"\"", 15));                                                  // 39-53
    add({"1", ".001", "1"});                                                  // 54-56
    add({"20", "20", "0"});                                                   // 57-59
    add(repeat("0", 3));                                                      // 60-62
    add({"20", "30", "0"});                                                   // 63-65 N
    add({"0", "3", "0"});                                                     // 66-68 pitch
    add(repeat("0", 3));                                                      // 69-71
    add({"0", "3.2", "0", "0", "2.75", "0", "0", ".15625", "0"});             // 72-80 OD RD NCTT
    add(repeat("0", 9));                                                      // 81-89
    add({"0", "7", "0"});                                                     // 90-92
    add({"0", "-1", "0"});                                                    // 93-95
    // The first value is the index of the last row, not the number of rows: 1 means rows 0 and 1
    // with two values each, .5 1.25 and 0 1D-16. Only gear 2 has a section, because only its flag
    // in 93-95 is -1.
    add({"1", ".5", "1.25", "0", "1D-16"});                                   // tooth form
    add({"0", "-1", "0"});                                                    // wire flags
    // Again a last index comes first, so 0 means one line of text; the final 0 is the index of the
    // selected line.
    add({"0", "\".0625  1.2346\"", "0"});                                     // wire list
    EXPECT_EQ(lines_of(data_file_text(small_design())), expected);
    EXPECT_EQ(data_file_text(small_design()), text_of(expected));  // CR LF on every line
}

TEST(DataFile, ReadsBackWhatItWroteAndWritesTheSameBytesAgain) {
    const std::string text = data_file_text(small_design());
    const data_file read = read_data_file(text);
    const data_file d = small_design();
    EXPECT_EQ(read.settings, d.settings);
    EXPECT_EQ(read.field_texts, d.field_texts);
    EXPECT_EQ(read.generated, d.generated);
    EXPECT_EQ(read.wire_listed, d.wire_listed);
    EXPECT_EQ(read.wire_lists, d.wire_lists);
    EXPECT_EQ(read.records[1].increment_exponent, 3);
    EXPECT_EQ(read.records[0].increment_exponent, 0);
    EXPECT_EQ(read.records[2].plot_colour, 14);
    EXPECT_EQ(data_file_text(read), text);
}

// Gears 2 and 3 generated, only gear 3 listed: the same gears come back generated and
// listed, with the same selected line, every number as its 15-digit text reads.
TEST(DataFile, AGeneratedDesignComesBackRowForRow) {
    const data_file d = generated_design();
    ASSERT_TRUE(d.generated[1] && d.generated[2]);
    const std::string text = data_file_text(d);
    const data_file read = read_data_file(text);

    EXPECT_EQ(read.generated, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(read.wire_listed, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(read.wire_lists[2], d.wire_lists[2]);
    EXPECT_EQ(read.field_texts, d.field_texts);
    EXPECT_TRUE(read.forms[0].rows.empty());
    for (int k = 0; k < gear_count; ++k) {
        const gear_record& a = read.records[k];
        const gear_record& b = d.records[k];
        // Fifteen digits do not hold every double exactly: one third comes back as
        // .333333333333333. The expected value therefore takes the same trip through text before
        // an exact comparison.
        EXPECT_EQ(a.tooth_count, stored(b.tooth_count));
        EXPECT_EQ(a.pitch_diameter, stored(b.pitch_diameter));
        EXPECT_EQ(a.tip_half_angle, stored(b.tip_half_angle));
        EXPECT_EQ(a.start_roll_angle, stored(b.start_roll_angle));
        EXPECT_EQ(a.form_base_height, stored(b.form_base_height));
        EXPECT_EQ(a.fillet_top_row, b.fillet_top_row);
        EXPECT_EQ(a.increment_exponent, b.increment_exponent) << k;
        // The loop below indexes both tables by the row count of d, so a different size has to
        // stop the test first.
        ASSERT_EQ(read.forms[k].rows.size(), d.forms[k].rows.size());
        for (std::size_t row = 0; row < d.forms[k].rows.size(); ++row) {
            ASSERT_EQ(read.forms[k].rows[row].x, stored(d.forms[k].rows[row].x)) << row;
            ASSERT_EQ(read.forms[k].rows[row].y, stored(d.forms[k].rows[row].y)) << row;
        }
    }
    EXPECT_EQ(data_file_text(read), text);
}

TEST(DataFile, ADesignWithoutGeneratedGearsHasNoSections) {
    const std::string text = data_file_text(data_file{});
    // The 95 fixed lines and the three wire flags make 98.
    EXPECT_EQ(lines_of(text).size(), 98u);
    const data_file read = read_data_file(text);
    EXPECT_EQ(read.generated, (std::array<bool, 3>{}));
    EXPECT_EQ(read.wire_listed, (std::array<bool, 3>{}));
    for (const tooth_form& form : read.forms) EXPECT_TRUE(form.rows.empty());
}

TEST(DataFile, AFileCutAtAnyLineIsShort) {
    const std::vector<std::string> lines = lines_of(data_file_text(small_design()));
    // The small design has 106 lines, so n runs from 1 to 105. The last cut lacks only the
    // selected index, and even that must be refused, not filled in.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string cut = text_of({lines.begin(), lines.begin() + n});
        EXPECT_EQ(error_number_of([&] { read_data_file(cut); }), error::input_past_end_of_file)
            << "cut after line " << n;
    }
}

TEST(DataFile, RefusesDamagedLinesBeforeAllocating) {
    // Lines of the small design: 96 the tooth-form count, 97-100 its rows, 104 the
    // wire-list count, 105 the line, 106 the selected index.
    struct damage {
        int line;
        const char* text;
        int error;
    };
    const damage cases[] = {
        {1, "\"px111\"", error::type_mismatch},
        {57, "abc", error::type_mismatch},
        {9, "1D999", error::overflow},
        {90, "3000000000", error::overflow},
        {55, "0", error::division_by_zero},  // an increment of 0 has no exponent
        {55, "-.001", error::illegal_function_call},
        {96, "2000000", error::input_past_end_of_file},  // must not allocate the rows
        {96, "2000000000", error::out_of_memory},        // more rows than any table may have
        {96, "2147483647", error::out_of_memory},
        {96, "-1", error::input_past_end_of_file},  // a generated gear without a row
        {96, "-2", error::subscript_out_of_range},
        {104, "2000000", error::input_past_end_of_file},
        {104, "2000000000", error::out_of_memory},
        {104, "3", error::input_past_end_of_file},
        {104, "-2", error::subscript_out_of_range},
        {106, "1", error::subscript_out_of_range},  // a selection past the one line
        {106, "-2", error::subscript_out_of_range},
    };
    const std::vector<std::string> lines = lines_of(data_file_text(small_design()));
    for (const damage& c : cases) {
        // Each case starts from a fresh copy, so damage does not add up.
        std::vector<std::string> damaged = lines;
        damaged[c.line - 1] = c.text;
        EXPECT_EQ(error_number_of([&] { read_data_file(text_of(damaged)); }), c.error)
            << "line " << c.line << ": " << c.text;
    }
}

TEST(DataFile, AnEmptyListReadsBackButAnEmptyTableIsShort) {
    data_file d = small_design();
    // Only the section is emptied; wire_listed[1] stays set, so a listed gear with no lines must
    // stay distinct from an unlisted one.
    d.wire_lists[1] = {};
    const data_file read = read_data_file(data_file_text(d));
    EXPECT_TRUE(read.wire_listed[1]);
    EXPECT_EQ(read.wire_lists[1], wire_list_section{});

    // The gear still counts as generated, so its section is written without rows, and the reader
    // refuses that although it accepts the empty wire list.
    d.forms[1].rows.clear();
    EXPECT_EQ(error_number_of([&] { read_data_file(data_file_text(d)); }),
              error::input_past_end_of_file);
}

}  // namespace
}  // namespace pinaxel

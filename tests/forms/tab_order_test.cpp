// The keyboard order of every form of the program, as its table declares it: Tab runs
// through a form as a person reads it, so two swapped tab positions show here.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/program_fixture.h"
#include "help/help_lists_form.h"
#include "support/tab_order.h"

namespace pinaxel::forms {
namespace {

using pinaxel::testing::tab_order;
using order = std::map<int, std::string>;

// The gear data form: its buttons and allowances, then each gear column from its pressure
// angle down to its wire list, then the picture and the Max. Fillet frame's buttons.
order gear_data_order() {
    order o{{0, "Cmdgenall"},  {1, "Cmdmold"},    {3, "Txtexp"},
            {5, "Txtoburn"},   {6, "Cmdmaxfill"}, {55, "Picture1"},
            {57, "Cmdmax(0)"}, {58, "Cmdmax(1)"}, {59, "Cmdmax(2)"}};
    const char* column[] = {"cbo1arr", "Text1", "Text2", "cmddummy", "cmdcalcarr", "Text3",
                            "Text4",   "Text5", "Text6", "Text7",    "lstwire"};
    for (int k = 0; k < gear_count; ++k)
        for (int row = 0; row < 11; ++row)
            o[7 + 11 * k + row] = std::string(column[row]) + "(" + std::to_string(k) + ")";
    return o;
}

// Each element of the named arrays in turn, numbered from `first`: {"A", 2} gives A(0), A(1).
order elements(int first, std::initializer_list<std::pair<const char*, int>> arrays) {
    order o;
    for (const auto& [name, count] : arrays)
        for (int i = 0; i < count; ++i)
            o[first++] = std::string(name) + "(" + std::to_string(i) + ")";
    return o;
}

order joined(order a, const order& b) {
    a.insert(b.begin(), b.end());
    return a;
}

struct tab_orders : ::testing::Test, testing::program_fixture {};

TEST_F(tab_orders, EveryFormRunsInReadingOrder) {
    using form_of = std::function<const toolkit::form&(program&)>;
    const std::vector<std::tuple<const char*, form_of, order>> forms = {
        {"gear data", [](program& q) -> const toolkit::form& { return q.gear_data; },
         gear_data_order()},
        {"screen plot options",
         [](program& q) -> const toolkit::form& { return q.screen_plot_options; },
         joined(elements(0, {{"Option1", 4}}), {{4, "chkgear(0)"},
                                                {5, "chkwire(0)"},
                                                {6, "chkgear(1)"},
                                                {7, "chkwire(1)"},
                                                {8, "chkgear(2)"},
                                                {9, "chkwire(2)"},
                                                {10, "Command1"},
                                                {11, "cmdcancel"}})},
        {"plot colours", [](program& q) -> const toolkit::form& { return q.plot_colours; },
         joined(elements(1, {{"Piccolor", 16}}), {{0, "List1"}, {17, "Cmdenter"}})},
        {"file plot",
         [](program& q) -> const toolkit::form& { return q.file_plot; },
         {{1, "Text1"},         {3, "Text2"},        {5, "Optgear(0)"},     {6, "Optgear(1)"},
          {7, "Optgear(2)"},    {8, "Chkmm"},        {9, "Optplot(0)"},     {10, "Optplot(1)"},
          {11, "Optplot(2)"},   {12, "Optplot(3)"},  {14, "Option1(0)"},    {15, "Option1(1)"},
          {16, "Option1(2)"},   {17, "Option1(3)"},  {19, "Optdir(0)"},     {20, "Optdir(1)"},
          {21, "Chkarcs"},      {22, "Chkclosed"},   {23, "Chkprogram"},    {24, "Chkheader"},
          {25, "Optstart(0)"},  {26, "Optstart(1)"}, {27, "Optstart(2)"},   {28, "Optstart(3)"},
          {30, "Optrmat(0)"},   {31, "Optrmat(1)"},  {32, "Optrmat(2)"},    {33, "Optrmat(3)"},
          {35, "Optcir(0)"},    {36, "Optcir(1)"},   {37, "Optversion(0)"}, {38, "Optversion(1)"},
          {39, "Txttolerance"}, {40, "Cmdplot"},     {41, "Cmdcancel"}}},
        // The line options: one column of six boxes per gear, then Ok.
        {"line options", [](program& q) -> const toolkit::form& { return q.line_options; },
         [] {
             order o{{18, "Cmdenter"}};
             const char* box[] = {"Chktcl", "Chkscl", "Chkpcir", "Chkodcir", "Chkrdcir", "Chkbcir"};
             for (int k = 0; k < gear_count; ++k)
                 for (int b = 0; b < 6; ++b)
                     o[6 * k + b] = std::string(box[b]) + "(" + std::to_string(k) + ")";
             return o;
         }()},
        {"increment",
         [](program& q) -> const toolkit::form& { return q.increment_options; },
         {{0, "Cboincre"}, {1, "Cmdenter"}}},
        {"about", [](program& q) -> const toolkit::form& { return q.about; }, {{0, "Command1"}}},
        // The inspect dialog: the method, the values row by row, the buttons, the results.
        {"inspect", [](program& q) -> const toolkit::form& { return q.inspection; },
         joined(elements(0, {{"optmethod", 3}}), {{3, "txtmeasured"},
                                                  {4, "txtwire"},
                                                  {5, "txtteeth"},
                                                  {6, "txtheight"},
                                                  {7, "txtlow"},
                                                  {8, "txthigh"},
                                                  {9, "cmdinspect"},
                                                  {10, "cmdclose"},
                                                  {11, "lstresults"}})},
        {"file name",
         [](program& q) -> const toolkit::form& { return q.file_names; },
         {{0, "Text1"}, {1, "Command1"}, {2, "cmdcancel"}}},
        // The help window: the page, then the button bar, "esc=cancel" last.
        {"help window", [](program& q) -> const toolkit::form& { return q.help_system.window(); },
         joined(elements(1, {{"cmdButtonBar", 5}}), {{0, "pctBackground"}})},
    };
    for (const auto& [name, of, expected] : forms) EXPECT_EQ(tab_order(of(p)), expected) << name;
    const help::help_lists_form lists{app};
    EXPECT_EQ(tab_order(lists), (order{{0, "lstSearch"},
                                       {1, "lstHistory"},
                                       {2, "cmdOK"},
                                       {3, "cmdCancel"},
                                       {4, "txtWord"}}))
        << "help lists";
}

}  // namespace
}  // namespace pinaxel::forms

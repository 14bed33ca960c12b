// The forms toolkit against a frame of 16 ms: a full redraw of the 80x25 screen with the
// menu bar and a form of about forty controls, presented through the memory back end,
// and the dispatch of one key event with the redraw it causes. Then the program's own gear
// data form: a key typed into a gear field while three generated gears show full wire
// lists, and filling a wire list of 15 000 lines beside computing it.

#include <benchmark/benchmark.h>

#include <string>

#include "forms/program.h"
#include "design/wire_line.h"
#include "generation/generate_gear.h"
#include "toolkit/memory_back_end.h"
#include "toolkit/toolkit.h"
#include "tests/support/every_mode_available.h"

namespace {

using namespace pinaxel::toolkit;

class bench_main : public main_window {
public:
    explicit bench_main(application& app) : main_window(app, {.name = "main", .caption = " "}) {}
    menu_item file_menu{menu, {.name = "mnufile", .caption = "&File"}};
    menu_item mnuexit{file_menu, {.name = "mnuexit", .caption = "E&xit"}};
    menu_item run_menu{menu, {.name = "mnurun", .caption = "&Run"}};
    menu_item plot_menu{menu, {.name = "mnuplot", .caption = "&Plot"}};
    menu_item options_menu{menu, {.name = "mnuoptions", .caption = "&Options"}};
    menu_item help_item{menu, {.name = "mnuhelp", .caption = "&Help"}};
};

// Three columns of gear fields, as the working form has them.
class bench_form : public form {
public:
    explicit bench_form(application& app)
        : form(app, {.name = "gears",
                     .at = {0, 0, 24, 80},
                     .border = border_style::none,
                     .mdi_child = true}) {
        for (int k = 0; k < 3; ++k)
            for (const char* item : {"14.5", "20", "25", "20 Stub"}) pressure(k).add_item(item);
        fields[0].change = [this] { ++changes; };
    }
    control_array<combo_box> pressure{*this,
                                      "pressure",
                                      {{.at = {1, 19, 5, 16}, .tab = 0},
                                       {.at = {1, 39, 5, 16}, .tab = 10},
                                       {.at = {1, 59, 5, 16}, .tab = 20}}};
    label l1{*this, {.name = "l1", .at = {6, 3, 1, 13}, .caption = " Diam. Pitch"}};
    label l2{*this, {.name = "l2", .at = {7, 3, 1, 13}, .caption = "No. of Teeth"}};
    label l3{*this, {.name = "l3", .at = {10, 3, 1, 13}, .caption = "   Pitch Dia."}};
    label l4{*this, {.name = "l4", .at = {11, 3, 1, 13}, .caption = " Outside Dia."}};
    label l5{*this, {.name = "l5", .at = {12, 3, 1, 13}, .caption = "    Root Dia."}};
    label l6{*this, {.name = "l6", .at = {13, 3, 1, 13}, .caption = "  Fillet Rad."}};
    control_array<text_box> fields{*this,
                                   "fields",
                                   {{.at = {6, 19, 1, 16}, .tab = 1},
                                    {.at = {7, 19, 1, 16}, .tab = 2},
                                    {.at = {10, 19, 1, 16}, .tab = 3},
                                    {.at = {11, 19, 1, 16}, .tab = 4},
                                    {.at = {12, 19, 1, 16}, .tab = 5},
                                    {.at = {13, 19, 1, 16}, .tab = 6},
                                    {.at = {6, 39, 1, 16}, .tab = 11},
                                    {.at = {7, 39, 1, 16}, .tab = 12},
                                    {.at = {10, 39, 1, 16}, .tab = 13},
                                    {.at = {11, 39, 1, 16}, .tab = 14},
                                    {.at = {12, 39, 1, 16}, .tab = 15},
                                    {.at = {13, 39, 1, 16}, .tab = 16},
                                    {.at = {6, 59, 1, 16}, .tab = 21},
                                    {.at = {7, 59, 1, 16}, .tab = 22},
                                    {.at = {10, 59, 1, 16}, .tab = 23},
                                    {.at = {11, 59, 1, 16}, .tab = 24},
                                    {.at = {12, 59, 1, 16}, .tab = 25},
                                    {.at = {13, 59, 1, 16}, .tab = 26}}};
    control_array<command_button> calc{*this,
                                       "calc",
                                       {{.at = {8, 20, 2, 13}, .caption = "Gear 1", .tab = 7},
                                        {.at = {8, 40, 2, 13}, .caption = "Gear 2", .tab = 17},
                                        {.at = {8, 60, 2, 13}, .caption = "Gear 3", .tab = 27}}};
    control_array<list_box> wires{*this,
                                  "wires",
                                  {{.at = {15, 17, 7, 20}, .tab = 8},
                                   {.at = {16, 37, 6, 20}, .tab = 18},
                                   {.at = {16, 57, 6, 20}, .tab = 28}}};
    command_button genall{
        *this, {.name = "genall", .at = {16, 2, 2, 14}, .caption = "Generate All", .tab = 30}};
    command_button mold{*this,
                        {.name = "mold", .at = {18, 2, 2, 14}, .caption = "Mold", .tab = 31}};
    command_button maxfill{
        *this, {.name = "maxfill", .at = {20, 2, 2, 14}, .caption = "Max. Fillet", .tab = 32}};
    frame frm{*this, {.name = "frm", .at = {19, 15, 5, 14}}};
    control_array<check_box> options{*this,
                                     "options",
                                     {{.at = {22, 30, 1, 10}, .caption = "&A", .tab = 33},
                                      {.at = {22, 42, 1, 10}, .caption = "&B", .tab = 34}}};
    int changes = 0;
};

struct bench_screen {
    memory_back_end screen;
    application app{screen};
    bench_main main{app};
    bench_form gears{app};
    bench_screen() {
        main.show();
        gears.show();
        for (int k = 0; k < 3; ++k)
            for (int line = 0; line < 10; ++line) gears.wires(k).add_item(".0625  1.2345");
        for (int i = 0; i < gears.fields.size(); ++i) gears.fields(i).set_text("1.2345678");
        gears.fields(0).set_focus();
        app.run_until_idle();
    }
};

void BM_FullRedrawAndPresent(benchmark::State& state) {
    bench_screen s;
    for (auto _ : state) {
        s.app.redraw();
        s.screen.present(s.app.grid(), s.app.caret_state());
        benchmark::DoNotOptimize(s.screen.screen().at(12, 40));
    }
}
BENCHMARK(BM_FullRedrawAndPresent)->Unit(benchmark::kMicrosecond);

// A typed character and a Backspace in turn, so the text stays as it was; each is
// dispatched and the changed screen redrawn and presented.
void BM_KeyDispatchAndPresent(benchmark::State& state) {
    bench_screen s;
    bool type = true;
    for (auto _ : state) {
        s.app.dispatch(type ? key_event::of_char('7') : key_event::of(key::backspace));
        s.app.present();
        type = !type;
    }
    benchmark::DoNotOptimize(s.gears.changes);
}
BENCHMARK(BM_KeyDispatchAndPresent)->Unit(benchmark::kMicrosecond);

// The program with three standard gears (20 teeth, P 10, "20") generated at .0001 and
// their wire lists of some two thousand lines shown.
struct gear_screen {
    memory_back_end screen;
    application app{screen};
    pinaxel::forms::every_mode_available video;
    pinaxel::silent_interaction io{true};
    pinaxel::forms::program p{app, video, io};
    pinaxel::forms::gear_data_form& g = p.gear_data;

    gear_screen() {
        p.start_up();
        p.about.hide();
        for (int k = 0; k < 3; ++k) {
            g.pressure_angle_boxes(k).set_text("20");
            g.pitch_text(k).set_text("10");
            g.teeth_text(k).set_text("20");
            g.calculate(k);
            g.commands.generate_one(k);
            g.commands.make_wire_list(k);
        }
        g.teeth_text(0).set_focus();
        g.teeth_text(0).set_cursor(2);
        screen.advance(std::chrono::milliseconds(200));  // the covering buttons go
        app.run_until_idle();
    }
};

// A digit typed into Gear 1's teeth, handled (the gear's list is unloaded, with the meter
// shown while it goes) and the screen presented. Between the timed keys the gear gets its
// text, its list and its generated state back.
void BM_GearFieldKeyWithThreeWireLists(benchmark::State& state) {
    gear_screen s;
    pinaxel::wire_table table;
    pinaxel::generation_context ctx;
    pinaxel::generate_wire_list(s.p.state.design.gears().records[0], ctx, table, s.io);
    for (auto _ : state) {
        s.app.dispatch(key_event::of_char('7'));
        s.app.present();
        state.PauseTiming();
        s.g.teeth_text(0).set_text("20");
        s.g.teeth_text(0).set_cursor(2);
        s.p.state.design.set_generated(0);
        s.p.state.design.set_wire_list(0, wire_list_lines(table));
        s.g.teeth_text(0).set_focus();
        s.app.present();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(s.g.wire_lists(1).list_count());
}
BENCHMARK(BM_GearFieldKeyWithThreeWireLists)->Unit(benchmark::kMicrosecond);

// The wire list of 100 teeth at P 1 and .0001 inch (some 15 000 lines): computing it, and
// filling the gear's list box with its lines. Filling must not take longer than computing.
struct large_gear {
    gear_screen s;
    pinaxel::wire_table table;
    pinaxel::generation_context ctx;
    large_gear() {
        s.g.pitch_text(0).set_text("1");
        s.g.teeth_text(0).set_text("100");
        s.g.calculate(0);
        s.g.commands.generate_one(0);
    }
};

void BM_WireListCompute100TeethP1(benchmark::State& state) {
    large_gear l;
    for (auto _ : state) {
        pinaxel::generate_wire_list(l.s.p.state.design.gears().records[0], l.ctx, l.table, l.s.io);
        benchmark::DoNotOptimize(l.table.diameter.data());
    }
    state.counters["lines"] = double(l.table.diameter.size() - 1);
}
BENCHMARK(BM_WireListCompute100TeethP1)->Unit(benchmark::kMillisecond);

void BM_WireListFill100TeethP1(benchmark::State& state) {
    large_gear l;
    pinaxel::generate_wire_list(l.s.p.state.design.gears().records[0], l.ctx, l.table, l.s.io);
    for (auto _ : state) l.s.p.state.design.set_wire_list(0, wire_list_lines(l.table));
    state.counters["lines"] = double(l.s.g.wire_lists(0).list_count());
}
BENCHMARK(BM_WireListFill100TeethP1)->Unit(benchmark::kMillisecond);

}  // namespace

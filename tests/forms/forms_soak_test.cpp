// Randomized soak of the forms: the whole program (main window, gear data form, option
// dialogs, About, file name form, file plot dialog, meter) and a dialog with every kind of control take a
// few thousand random keys, mouse events, resizes and clock moves per seed, and after each
// one the screen, the controls and the gears' state must still make sense.
// The seeds are fixed, so a failure repeats; the test owns the clock, so nothing waits.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "forms/design_link.h"
#include "forms/program.h"
#include "support/every_mode_available.h"
#include "platform/memory_files.h"
#include "toolkit/memory_back_end.h"
#include "toolkit/visible_cells.h"

namespace pinaxel::forms {
namespace {

using namespace toolkit;

// A small modal form opened from the dialog: its own default and cancel buttons.
class confirm_form : public form {
public:
    explicit confirm_form(application& app)
        : form(app, {.name = "Confirm", .caption = "Confirm", .at = {8, 20, 7, 40}}) {
        on(cmdyes.click, &confirm_form::close);
        on(cmdno.click, &confirm_form::close);
        on(Txtnote.change, &confirm_form::txtnote_change);
    }
    text_box Txtnote{*this, {.name = "Txtnote", .at = {1, 2, 1, 20}, .tab = 0}};
    command_button cmdyes{*this,
                          {.name = "cmdyes",
                           .at = {3, 4, 1, 10},
                           .caption = "&Yes",
                           .tab = 1,
                           .default_button = true}};
    command_button cmdno{
        *this,
        {.name = "cmdno", .at = {3, 20, 1, 10}, .caption = "&No", .tab = 2, .cancel_button = true}};

private:
    void close() { hide(); }
    void txtnote_change() {
        if (Txtnote.text().size() > 30) Txtnote.set_text("");
    }
};

// Every kind of control, with handlers that change other controls the way the program's
// forms do: hiding, disabling, refilling lists, printing, opening modal boxes.
class soak_dialog : public form {
public:
    explicit soak_dialog(application& app)
        : form(app, {.name = "Soak", .caption = "Soak", .at = {1, 2, 22, 76}}), confirm_(app) {
        on(Txtname.change, &soak_dialog::txtname_change);
        on(Text1, &text_box::change, &soak_dialog::text1_change);
        on(cboincr.click, &soak_dialog::cboincr_click);
        on(lstnames.dbl_click, &soak_dialog::lstnames_dbl_click);
        on(chkgear, &check_box::click, &soak_dialog::chkgear_click);
        on(path_plot_buttons, &option_button::click, &soak_dialog::optplot_click);
        on(pctout.key_press, &soak_dialog::pctout_key_press);
        on(hscpan.change, &soak_dialog::hscpan_change);
        on(vsczoom.change, &soak_dialog::vsczoom_change);
        on(cmdok.click, &soak_dialog::cmdok_click);
        on(cmdcancel.click, &soak_dialog::done_click);
        on(cmdask.click, &soak_dialog::cmdask_click);
        on(cmdmodal.click, &soak_dialog::cmdmodal_click);
        on(cmdunload.click, &soak_dialog::cmdunload_click);
        on(cmdlist.click, &soak_dialog::cmdlist_click);
        on(tmrcover.tick, &soak_dialog::tmrcover_tick);
        on(tmrtick.tick, &soak_dialog::tmrtick_tick);
        on(tmrslow.tick, &soak_dialog::tmrslow_tick);
    }

    label lblname{*this, {.name = "lblname", .at = {0, 1, 1, 10}, .caption = "&Name:"}};
    text_box Txtname{*this, {.name = "Txtname", .at = {0, 12, 1, 20}, .tab = 0}};
    control_array<text_box> Text1{*this,
                                  "Text1",
                                  {{.at = {2, 1, 1, 10}, .tab = 1},
                                   {.at = {2, 14, 1, 10}, .tab = 2, .tab_stop = false},
                                   {.at = {2, 27, 3, 12}, .tab = 3, .border = true}}};
    combo_box cboincr{*this, {.name = "cboincr", .at = {5, 1, 5, 12}, .text = ".0001", .tab = 4}};
    list_box lstnames{*this, {.name = "lstnames", .at = {5, 15, 4, 14}, .tab = 5, .sorted = true}};
    control_array<check_box> chkgear{
        *this,
        "chkgear",
        {{.at = {5, 31, 1, 16}, .caption = "&Disable list", .tab = 6},
         {.at = {6, 31, 1, 16}, .caption = "&Hide text", .tab = 7},
         {.at = {7, 31, 1, 16}, .caption = "&Refuse unload", .tab = 8}}};
    frame path_plot_frame{*this,
                          {.name = "Frmplot", .at = {10, 1, 5, 26}, .caption = "Plot &type"}};
    control_array<option_button> path_plot_buttons{
        path_plot_frame,
        "Optplot",
        {{.at = {0, 1, 1, 22}, .caption = "1 &Tooth", .tab = 9, .value = true},
         {.at = {1, 1, 1, 22}, .caption = "1 &Space", .tab = 10},
         {.at = {2, 1, 1, 22}, .caption = "&Whole gear", .tab = 11, .enabled = false}}};
    picture_box pctout{
        *this,
        {.name = "pctout", .at = {10, 30, 4, 24}, .tab = 12, .border = true, .takes_tab = true}};
    scroll_bar hscpan{*this,
                      {.name = "hscpan",
                       .at = {15, 30, 1, 24},
                       .tab = 13,
                       .direction = orientation::horizontal,
                       .min = 1,
                       .max = 10,
                       .value = 1,
                       .large_change = 5}};
    scroll_bar vsczoom{*this,
                       {.name = "vsczoom",
                        .at = {5, 56, 8, 1},
                        .tab = 14,
                        .min = 10,
                        .max = 0,
                        .value = 5,
                        .large_change = 3}};
    command_button cmdok{*this,
                         {.name = "cmdok",
                          .at = {17, 1, 1, 10},
                          .caption = "&Ok",
                          .tab = 15,
                          .default_button = true}};
    command_button cmdcancel{*this,
                             {.name = "cmdcancel",
                              .at = {17, 12, 1, 10},
                              .caption = "&Cancel",
                              .tab = 16,
                              .cancel_button = true}};
    command_button cmdask{*this,
                          {.name = "cmdask", .at = {17, 23, 1, 10}, .caption = "&Ask", .tab = 17}};
    command_button cmdmodal{
        *this, {.name = "cmdmodal", .at = {17, 34, 1, 10}, .caption = "&More", .tab = 18}};
    command_button cmdunload{
        *this, {.name = "cmdunload", .at = {17, 45, 1, 10}, .caption = "&Unload", .tab = 19}};
    command_button cmdlist{
        *this, {.name = "cmdlist", .at = {17, 56, 1, 10}, .caption = "&Fill", .tab = 20}};
    timer tmrtick{*this, {.name = "tmrtick", .interval = 100, .enabled = true}};
    timer tmrslow{*this, {.name = "tmrslow", .interval = 250}};
    // Comes and goes over the bordered Text1(2), whether or not it has the focus; declared
    // last, it lies on top.
    timer tmrcover{*this, {.name = "tmrcover", .interval = 300, .enabled = true}};
    picture_box pctcover{
        *this, {.name = "pctcover", .at = {2, 27, 3, 12}, .visible = false, .tab_stop = false}};

    const confirm_form& confirm() const { return confirm_; }
    // The controls that only the user changes (no handler writes them): while covered,
    // nothing may change them.
    std::vector<const control*> user_only() const {
        return {&Text1(0), &Text1(1), &Text1(2), &cboincr, &chkgear(0), &chkgear(1), &chkgear(2)};
    }

private:
    void on_load() override {
        for (const char* item : {".0001", ".0003", ".001", ".030"}) cboincr.add_item(item);
        fill_list();
    }
    void on_unload(bool& cancel) override { cancel = chkgear(2).value() == 1; }
    void fill_list() {
        lstnames.clear();
        for (const char* name : {"Pitch", "Base", "Root", "Outside", "Fillet", "Tip", "Wire"})
            lstnames.add_item(name);
    }

    void txtname_change() {
        lblname.set_caption("&Name: " + std::to_string(Txtname.text().size()));
    }
    void text1_change(int k) {
        if (Text1(k).text().size() > 12) Text1(k).set_text(Text1(k).text().substr(1));
    }
    void cboincr_click() { Txtname.set_text(cboincr.text()); }
    // A double click takes the item out of the list, as a wire list entry is removed.
    void lstnames_dbl_click() { lstnames.remove_item(lstnames.list_index()); }
    void chkgear_click(int k) {
        const bool on = chkgear(k).value() == 1;
        if (k == 0) lstnames.set_enabled(!on);
        if (k == 1) {
            Txtname.set_visible(!on);
            Text1(0).set_visible(!on);
        }
    }
    void optplot_click(int k) {
        path_plot_buttons(2).set_enabled(k == 1);
        tmrslow.set_enabled(k != 0);
    }
    void pctout_key_press(std::uint8_t& c) {
        pctout.print(std::string(1, char(c)), pctout.current_column() < pctout.surface_width());
        if (pctout.current_row() >= pctout.surface_height()) pctout.cls();
    }
    void hscpan_change() { vsczoom.set_max(hscpan.value()); }
    void vsczoom_change() { cmdlist.set_enabled(vsczoom.value() != 3); }
    void cmdok_click() { hide(); }
    void done_click() { hide(); }
    void cmdask_click() {
        if (message_box(app(), "Clear the list?", message_buttons::yes_no, "Soak") == answer::yes)
            lstnames.clear();
    }
    void cmdmodal_click() { confirm_.show(show_mode::modal); }
    void cmdunload_click() { unload(); }
    void cmdlist_click() {
        fill_list();
        lstnames.set_list_index(lstnames.list_count() - 1);
    }
    void tmrtick_tick() {
        pctout.print("tick", true);
        if (pctout.current_column() >= pctout.surface_width()) pctout.cls();
    }
    void tmrslow_tick() { hscpan.set_value(hscpan.value() % 10 + 1); }
    void tmrcover_tick() { pctcover.set_visible(!pctcover.visible()); }

    confirm_form confirm_;
};

// The program, with the dialog behind two Video items (whose commands only move a check
// mark).
struct world {
    memory_back_end screen;
    application app{screen};
    every_mode_available video;
    pinaxel::testing::memory_files files;  // the data files and the configuration go here
    program p{app, video};
    gearmdi& mdi = p.main_form;
    soak_dialog dialog{app};

    world() {
        bind_design_files(p, files);
        mdi.cga_item.click = [this] { dialog.show(); };
        mdi.monochrome_item.click = [this] { dialog.show(show_mode::modal); };
        mdi.help_item.click = [this] { p.help_system.show_contents(PINAXEL_HELP_FILE); };
        p.start_up();
        // Gear 1 complete, so that random clicks on the generate buttons generate it.
        p.gear_data.pressure_angle_boxes(0).set_text("20");
        p.gear_data.pitch_text(0).set_text("10");
        p.gear_data.teeth_text(0).set_text("20");
        p.gear_data.calculate(0);
        dialog.show();
    }

    // Random typing makes gears of any size; a person soon types a sensible one again.
    // Kept small, every generation the random clicks start takes milliseconds.
    void keep_gears_small() {
        p.increment_options.load();
        if (p.increment_options.increment_box.text() != ".030")
            p.increment_options.increment_box.set_text(".030");
        gear_data_form& g = p.gear_data;
        for (int k = 0; k < gear_count; ++k) {
            const gear_record& r = p.state.design.gears().records[std::size_t(k)];
            if (!(r.tooth_count <= 100)) g.teeth_text(k).set_text("20");
            if (!(r.pitch_diameter <= 5)) g.pitch_diameter_text(k).set_text("2.");
            if (!(r.outside_diameter <= 5)) g.outside_diameter_text(k).set_text("2.2");
        }
    }
};

// The screen cells of every control of a container, frames' contents too.
void add_control_cells(const container& c, std::vector<place>& cells) {
    for (const control* child : c.children()) {
        const cell_position at = child->parent().client_origin();
        if (child->height() > 0 && child->width() > 0)
            cells.push_back({at.row + child->row(), at.column + child->column(), child->height(),
                             child->width()});
        if (auto* inner = dynamic_cast<const frame*>(child)) add_control_cells(*inner, cells);
    }
}

// A random input event of a person at the keyboard and the mouse, or a clock move.
class input_source {
public:
    // `targets`: the cells of the controls, where half of the mouse events land.
    input_source(unsigned seed, std::vector<place> targets)
        : random_(seed), targets_(std::move(targets)) {}

    // Adds one random step to the script.
    void add_to(memory_back_end& screen) {
        const int kind = pick(100);
        if (kind < 30) screen.input(key_event::of_char(printable()));
        else if (kind < 55) screen.input(special_key());
        else if (kind < 65)
            screen.input(key_event::alt_char(std::uint8_t("FRPOAHxyzVEtsn"[pick(14)])));
        else if (kind < 90) screen.input(mouse());
        else if (kind < 93) screen.input(resize_event{});
        else screen.advance(std::chrono::milliseconds(pick(400)));
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::uint8_t printable() {
        if (pick(10) == 0) return std::uint8_t(128 + pick(128));  // the upper half of CP437
        return std::uint8_t(32 + pick(95));
    }

    key_event special_key() {
        static constexpr key keys[] = {
            key::enter,      key::escape, key::tab,    key::back_tab, key::backspace,
            key::delete_key, key::insert, key::home,   key::end,      key::left,
            key::right,      key::up,     key::down,   key::page_up,  key::page_down,
            key::f1,         key::f2,     key::f5,     key::f10,      key::f12,
            key::tab,        key::enter,  key::escape, key::down,     key::right};
        key_event e = key_event::of(keys[pick(int(std::size(keys)))]);
        switch (pick(8)) {
        case 0: e.shift = true; break;
        case 1: e.alt = true; break;
        case 2:  // Ctrl with a letter, or a control byte the terminal let through
            e = key_event::of_char(pick(2) ? std::uint8_t('a' + pick(26)) : std::uint8_t(pick(32)));
            e.ctrl = pick(2) == 0;
            break;
        default: break;
        }
        return e;
    }

    mouse_event mouse() {
        static constexpr mouse_action actions[] = {
            mouse_action::press, mouse_action::release, mouse_action::double_click,
            mouse_action::move,  mouse_action::press,   mouse_action::release};
        static constexpr mouse_button buttons[] = {mouse_button::left, mouse_button::left,
                                                   mouse_button::left, mouse_button::right,
                                                   mouse_button::middle};
        // Half land on a control, most of the rest anywhere on the screen, a few off it.
        int row = pick(20) == 0 ? pick(40) - 8 : pick(screen_rows);
        int column = pick(20) == 0 ? pick(120) - 20 : pick(screen_columns);
        if (pick(2) == 0 && !targets_.empty()) {
            const place& at = targets_[std::size_t(pick(int(targets_.size())))];
            row = at.row + pick(at.height);
            column = at.column + pick(at.width);
        }
        return {row, column, buttons[pick(int(std::size(buttons)))],
                actions[pick(int(std::size(actions)))]};
    }

    std::mt19937 random_;
    std::vector<place> targets_;
};

// What a person could have changed in a control: its text, selection or value.
std::string state_of(const control& c) {
    if (auto* t = dynamic_cast<const text_box*>(&c)) return t->text();
    if (auto* b = dynamic_cast<const combo_box*>(&c))
        return b->text() + "|" + std::to_string(b->list_index());
    if (auto* k = dynamic_cast<const check_box*>(&c)) return std::to_string(k->value());
    return {};
}

// The user-only controls of the dialog that are covered now, with their state.
using covered_states = std::vector<std::pair<const control*, std::string>>;
covered_states covered_now(const world& w) {
    covered_states states;
    const visible_cells cells(w.app);
    for (const control* c : w.dialog.user_only())
        if (cells.covered(*c)) states.emplace_back(c, state_of(*c));
    return states;
}

// What must hold after every event, as a list of faults (empty when all is well).
std::vector<std::string> faults_of(const world& w) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(what); };
    const cell_grid& grid = w.screen.screen();
    if (grid.rows() != screen_rows || grid.columns() != screen_columns) fault("grid not 80x25");
    const caret& c = w.screen.caret_state();
    if (c.visible && !grid.contains(c.row, c.column)) fault("caret off the screen");

    for (const form* f : w.app.forms()) {
        if (!f->visible()) continue;
        if (const control* focus = f->active_control();
            focus && !(focus->usable() && focus->focusable()))
            fault("focus on " + focus->name() + " of " + f->name() + ", which cannot take it");
    }
    // A text field with the focus on the form that takes the keys shows the caret in it,
    // unless it lies under another control or form (it then takes no keys either).
    const form* keys = w.app.active_form();
    const visible_cells cells(w.app);
    if (keys && keys->visible() && !w.mdi.menu.is_open())
        if (auto* field = dynamic_cast<const text_box*>(keys->active_control());
            field && field->shown() && !cells.covered(*field)) {
            const cell_position at = field->parent().client_origin();
            if (!c.visible || c.row < at.row + field->row() ||
                c.row >= at.row + field->row() + field->height() ||
                c.column < at.column + field->column() ||
                c.column >= at.column + field->column() + field->width())
                fault("no caret in " + field->name());
        }
    // A modal form lies on top of every other form and keeps the keys from the menus.
    if (w.app.modal_open()) {
        const form* top = nullptr;
        for (const form* f : w.app.forms())
            if (f->visible() && f != w.app.main() && !f->mdi_child()) top = f;
        if (!keys || !keys->visible() || keys != top) fault("modal form not on top");
        if (w.mdi.menu.is_open()) fault("menu open over a modal form");
    }
    // Between commands the meter is hidden and the pointer is the default one; a list on
    // screen belongs to a generated gear and shows with its headings.
    if (!w.app.modal_open()) {
        if (w.p.meter.visible()) fault("meter shown after a command");
        if (w.app.pointer() != mouse_pointer::default_pointer) fault("hourglass after a command");
    }
    for (int k = 0; k < gear_count; ++k) {
        const gear_data_form& g = w.p.gear_data;
        const std::string gear = " of gear " + std::to_string(k + 1);
        if (w.p.state.design.generated(k) != w.mdi.wire_list_items(k).enabled())
            fault("Wire List item" + gear);
        if (g.wire_lists(k).visible() && !w.p.state.design.generated(k)) fault("wire list" + gear);
        if (g.wire_headings(k).visible() != g.wire_lists(k).visible() ||
            g.wire_subheadings(k).visible() != g.wire_lists(k).visible())
            fault("wire list headings" + gear);
    }
    const soak_dialog& d = w.dialog;
    // The selection is an item or none; the rows are full unless the whole list fits.
    auto list_in_range = [&](const std::string& name, int index, int count, int top, int rows) {
        if (index < -1 || index >= count) fault(name + " ListIndex " + std::to_string(index));
        if (top < 0 || top > std::max(count - rows, 0))
            fault(name + " TopIndex " + std::to_string(top) + " of " + std::to_string(count));
    };
    list_in_range("lstnames", d.lstnames.list_index(), d.lstnames.list_count(),
                  d.lstnames.top_index(), d.lstnames.height());
    list_in_range("cboincr", d.cboincr.list_index(), d.cboincr.list_count(), 0, 1);
    for (const scroll_bar* s : {&d.hscpan, &d.vsczoom})
        if (s->value() < std::min(s->min(), s->max()) || s->value() > std::max(s->min(), s->max()))
            fault(s->name() + " Value " + std::to_string(s->value()));
    for (const text_box* t : std::initializer_list<const text_box*>{
             &d.Txtname, &d.Text1(0), &d.Text1(1), &d.Text1(2), &d.confirm().Txtnote,
             &w.p.file_plot.file_name_text, &w.p.file_plot.resolution_text})
        if (t->cursor() < 0 || t->cursor() > int(t->text().size())) fault(t->name() + " cursor");

    // The help window's page and selection stay inside the topic on display.
    const help::help_state& h = w.p.help_system.state();
    const int lines = int(h.topic_lines.size());
    if (h.top_line < 1 || h.top_line > std::max(lines, 1) || h.left_column < 1)
        fault("help page at line " + std::to_string(h.top_line) + " column " +
              std::to_string(h.left_column) + " of " + std::to_string(lines) + " lines");
    if (h.link_line < 0 || h.link_line > lines)
        fault("help link on line " + std::to_string(h.link_line));
    if (h.history_count < 0 || h.history_count > help::history_capacity)
        fault("help history count");

    const menu_bar& bar = w.mdi.menu;
    if (bar.is_open()) {
        const auto& path = bar.open_path();
        if (path[0] < 0 || path[0] >= int(bar.titles().size())) fault("menu title index");
        else {
            const menu_item* node = bar.titles()[std::size_t(path[0])];
            for (std::size_t depth = 1; depth < path.size() && faults.empty(); ++depth) {
                const int i = path[depth];
                if (i < -1 || i >= int(node->items().size())) fault("menu item index");
                else if (i >= 0) {
                    if (!node->items()[std::size_t(i)]->usable()) fault("menu on an unusable item");
                    node = node->items()[std::size_t(i)];
                } else if (depth + 1 < path.size()) fault("menu opened below no item");
            }
        }
    }
    return faults;
}

struct soak_result {
    int events = 0;
    int runs = 0;  // worlds used: each ends at File, Exit or an exhausted script
    std::vector<std::string> faults;
};

// Feeds `events` random steps in batches to fresh worlds, checking after every step.
soak_result soak(unsigned seed, int events) {
    std::vector<place> targets;
    {
        const world layout;
        add_control_cells(layout.dialog, targets);
        add_control_cells(layout.dialog.confirm(), targets);
        const program& p = layout.p;
        for (const form* f : std::initializer_list<const form*>{
                 &p.gear_data, &p.increment_options, &p.line_options, &p.about, &p.file_names,
                 &p.file_plot, &p.inspection})
            add_control_cells(*f, targets);
    }
    input_source source(seed, std::move(targets));
    std::minstd_rand reopen(seed);
    soak_result result;
    constexpr int batch = 500;
    covered_states covered;  // before the next event
    while (result.events < events && result.faults.empty()) {
        auto w = std::make_unique<world>();
        ++result.runs;
        w->app.run_until_idle();
        covered = covered_now(*w);
        const int count = std::min(batch, events - result.events);
        for (int i = 0; i < count; ++i) {
            source.add_to(w->screen);
            const int at = result.events + i;
            w->screen.then([&result, &w, &reopen, &covered, at] {
                if (!result.faults.empty()) return;
                for (const std::string& f : faults_of(*w))
                    result.faults.push_back("event " + std::to_string(at) + ": " + f);
                // Unload puts every control back to its design: no input reached them.
                if (w->dialog.loaded())
                    for (const auto& [c, state] : covered)
                        if (state_of(*c) != state)
                            result.faults.push_back("event " + std::to_string(at) + ": covered " +
                                                    c->name() + " changed");
                // Esc and Enter hide the dialog often; a person would open it again soon.
                if (!w->dialog.visible() && !w->app.modal_open() && reopen() % 8 == 0)
                    w->dialog.show();
                w->keep_gears_small();
                covered = covered_now(*w);
            });
        }
        result.events += count;
        try {
            w->app.run_until_idle();
            if (result.faults.empty())
                for (const std::string& f : faults_of(*w)) result.faults.push_back("at rest: " + f);
        } catch (const script_exhausted&) {
            // A modal form waited for input after the last step: the end of this run.
        } catch (const std::exception& e) {
            result.faults.push_back(std::string("exception: ") + e.what());
        }
    }
    return result;
}

TEST(FormsSoak, RandomInputNeverBreaksTheForms) {
    // The file plot dialog writes whatever name was typed once a gear is generated: into a
    // scratch directory, not the build tree.
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("pinaxel-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    for (unsigned seed : {1u, 7u, 42u, 1234u, 98765u, 31337u}) {
        const soak_result r = soak(seed, 3000);
        std::ostringstream faults;
        for (const std::string& f : r.faults) faults << "\n  " << f;
        EXPECT_TRUE(r.faults.empty()) << "seed " << seed << faults.str();
        EXPECT_EQ(r.events, 3000) << "seed " << seed;
    }
    std::filesystem::current_path(home);
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace pinaxel::forms

/*
 * Builds each form out of its data members: a control or menu item gets its parent in its
 * constructor, and the form's constructor body then attaches the handlers, when all members exist.
 * From there an input raises an event on a control, the event calls a private handler of the form,
 * and the handler adds a line to the log or changes the form's state. Tests compare these lines as
 * exact text, so a change of wording in a handler breaks them. The controls are public so that
 * tests can read them, change them or replace their handlers.
 */
#pragma once
// Two forms declared the way the program's forms are: a dialog with one of every kind of
// control, and a main window with a menu tree. Their handlers write what happened into a
// log, so tests can check which events ran and in what order.

#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace pinaxel::toolkit::testing {

using event_log = std::vector<std::string>;

class sample_dialog : public form {
public:
    sample_dialog(application& app, event_log& log)
        : form(app, {.name = "Sample", .caption = "Sample", .at = {2, 5, 20, 60}}), log_(log) {
        on(Txtname.change, &sample_dialog::txtname_change);
        // For a control array, on takes a pointer to the event member, and the handler gets the
        // index of the element: a change in the second box calls text1_change(1).
        on(Text1, &text_box::change, &sample_dialog::text1_change);
        on(cboincr.change, &sample_dialog::cboincr_change);
        on(cboincr.click, &sample_dialog::cboincr_click);
        on(cboincr.dbl_click, &sample_dialog::cboincr_dbl_click);
        on(lstnames.click, &sample_dialog::lstnames_click);
        on(lstnames.dbl_click, &sample_dialog::lstnames_dbl_click);
        on(chkgear, &check_box::click, &sample_dialog::chkgear_click);
        on(path_plot_buttons, &option_button::click, &sample_dialog::optplot_click);
        on(path_plot_buttons, &option_button::dbl_click, &sample_dialog::optplot_dbl_click);
        on(pctout.mouse_up, &sample_dialog::pctout_mouse_up);
        on(pctout.key_press, &sample_dialog::pctout_key_press);
        on(hscpan.change, &sample_dialog::hscpan_change);
        on(lblname.click, &sample_dialog::lblname_click);
        on(cmdok.click, &sample_dialog::cmdok_click);
        on(cmdcancel.click, &sample_dialog::done_click);
        on(tmrtick.tick, &sample_dialog::tmrtick_tick);
        on(Txtname.got_focus, &sample_dialog::txtname_got_focus);
        on(Txtname.lost_focus, &sample_dialog::txtname_lost_focus);
    }

    // Controls, in the order of the form's table (place: row, column, height, width).
    label lblname{*this, {.name = "lblname", .at = {1, 2, 1, 10}, .caption = "&Name:"}};
    text_box Txtname{*this, {.name = "Txtname", .at = {1, 13, 1, 20}, .tab = 0}};
    control_array<text_box> Text1{*this,
                                  "Text1",
                                  {{.at = {3, 2, 1, 10}, .tab = 1},
                                   {.at = {3, 15, 1, 10}, .tab = 2},
                                   {.at = {3, 28, 1, 10}, .tab = 3}}};
    combo_box cboincr{*this, {.name = "cboincr", .at = {5, 2, 5, 12}, .text = ".0001", .tab = 4}};
    // The names are kept sorted, so positions in the list do not follow the order in which on_load
    // adds them: Base comes first, though Pitch is added first.
    list_box lstnames{*this, {.name = "lstnames", .at = {5, 16, 4, 14}, .tab = 5, .sorted = true}};
    control_array<check_box> chkgear{
        *this,
        "chkgear",
        {{.at = {5, 32, 1, 14}, .caption = "Gear &1", .tab = 6},
         {.at = {6, 32, 1, 14}, .caption = "Gear &2", .tab = 7},
         {.at = {7, 32, 1, 14}, .caption = "Gear &3", .tab = 8, .enabled = false}}};
    frame path_plot_frame{*this, {.name = "Frmplot", .at = {10, 2, 5, 24}, .caption = "Plot type"}};
    // The parent is the frame, so the rows 0 to 2 count from within it and not from the top of the
    // form. The frame must be declared before this array, which takes it in its constructor. The
    // first button starts out chosen.
    control_array<option_button> path_plot_buttons{
        path_plot_frame,
        "Optplot",
        {{.at = {0, 1, 1, 20}, .caption = "1 &Tooth", .tab = 9, .value = true},
         {.at = {1, 1, 1, 20}, .caption = "1 &Space", .tab = 10},
         {.at = {2, 1, 1, 20}, .caption = "&Whole gear", .tab = 11}}};
    // Without a tab stop, this box and the scroll bar below are left out of the Tab order, which
    // runs from 0 for Txtname to 13 for cmdcancel.
    picture_box pctout{*this, {.name = "pctout", .at = {10, 30, 3, 20}, .tab_stop = false}};
    // The range is 1 to 10 with a large change of 5, so one large step from the start gives 6 and
    // a second would pass the end of the range.
    scroll_bar hscpan{*this,
                      {.name = "hscpan",
                       .at = {14, 30, 1, 20},
                       .direction = orientation::horizontal,
                       .min = 1,
                       .max = 10,
                       .value = 1,
                       .large_change = 5,
                       .tab_stop = false}};
    // As the default button it is clicked by Enter while another control, such as a text box, has
    // the focus.
    command_button cmdok{*this,
                         {.name = "cmdok",
                          .at = {16, 10, 1, 12},
                          .caption = "&Ok",
                          .tab = 12,
                          .default_button = true}};
    command_button cmdcancel{*this,
                             {.name = "cmdcancel",
                              .at = {16, 30, 1, 12},
                              .caption = "&Cancel",
                              .tab = 13,
                              .cancel_button = true}};
    timer tmrtick{*this, {.name = "tmrtick", .interval = 100}};

    // A test sets this to true to make on_unload cancel the unloading. The "unload" line is logged
    // either way, so the log alone does not tell whether the form went away.
    bool refuse_unload = false;

private:
    void on_load() override {
        log_.push_back("load");
        for (const char* item : {".0001", ".0003", ".001", ".030"}) cboincr.add_item(item);
        // Six names do not fit into the list's height of four rows, so the last ones are reached
        // only by scrolling.
        for (const char* name : {"Pitch", "Base", "Root", "Outside", "Fillet", "Tip"})
            lstnames.add_item(name);
    }
    void on_unload(bool& cancel) override {
        log_.push_back("unload");
        cancel = refuse_unload;
    }
    void on_resize() override { log_.push_back("resize"); }

    void txtname_change() { log_.push_back("Txtname change " + Txtname.text()); }
    void text1_change(int k) {
        log_.push_back("Text1(" + std::to_string(k) + ") change " + Text1(k).text());
    }
    void cboincr_change() { log_.push_back("cboincr change " + cboincr.text()); }
    void cboincr_click() { log_.push_back("cboincr click " + cboincr.text()); }
    void cboincr_dbl_click() { log_.push_back("cboincr dblclick"); }
    void lstnames_click() { log_.push_back("lstnames click " + lstnames.text()); }
    void lstnames_dbl_click() { log_.push_back("lstnames dblclick " + lstnames.text()); }
    void chkgear_click(int k) {
        log_.push_back("chkgear(" + std::to_string(k) + ") " + std::to_string(chkgear(k).value()));
    }
    void optplot_click(int k) { log_.push_back("Optplot(" + std::to_string(k) + ") click"); }
    void optplot_dbl_click(int k) { log_.push_back("Optplot(" + std::to_string(k) + ") dblclick"); }
    void pctout_mouse_up(const mouse_event& e) {
        log_.push_back("pctout mouseup " + std::to_string(e.row) + "," + std::to_string(e.column));
    }
    // The key comes by reference, so a handler can alter it; this one leaves it as it is. The cast
    // to char makes the log show the character itself.
    void pctout_key_press(std::uint8_t& c) { log_.push_back(std::string("pctout key ") + char(c)); }
    void hscpan_change() { log_.push_back("hscpan " + std::to_string(hscpan.value())); }
    // Writes no line of its own; when the focus moves to Txtname, the log shows it through that
    // box's got_focus handler.
    void lblname_click() { Txtname.set_focus(); }
    // The line is logged before hide, so code that runs after a modal show returns already finds
    // it in the log.
    void cmdok_click() {
        log_.push_back("cmdok click");
        hide();
    }
    void done_click() {
        log_.push_back("cmdcancel click");
        hide();
    }
    // The timer switches itself off at its first tick, so the log gets one "tick" however long the
    // loop runs, until a test enables the timer again.
    void tmrtick_tick() {
        log_.push_back("tick");
        tmrtick.set_enabled(false);
    }
    void txtname_got_focus() { log_.push_back("Txtname gotfocus"); }
    void txtname_lost_focus() { log_.push_back("Txtname lostfocus"); }

    // Bound after all the controls, as members are initialised in the order they are declared. The
    // handlers that use it are attached later still, in the constructor body. The log belongs to
    // the test and must outlive the form.
    event_log& log_;
};

// The menu tree follows from the first constructor argument of each item: menu for a title on the
// bar, another item for an entry below it. A parent must therefore be declared before its
// children, and siblings appear in the order of their declarations.
class sample_main : public main_window {
public:
    sample_main(application& app, event_log& log)
        : main_window(app, {.name = "Sample main", .caption = " "}), log_(log) {
        on(mnuopen.click, &sample_main::mnuopen_click);
        on(mnuexit.click, &sample_main::mnuexit_click);
        on(generate_items, &menu_item::click, &sample_main::mnugen_click);
        on(wire_list_items.click, &sample_main::mnuwire_click);
        on(mnuprompt.click, &sample_main::mnuprompt_click);
        on(vga_item.click, &sample_main::mnuvga_click);
        on(ega_item.click, &sample_main::mnuega_click);
        on(about_item.click, &sample_main::mnuabout_click);
    }

    menu_item file_menu{menu, {.name = "mnufile", .caption = "&File"}};
    menu_item mnuopen{file_menu, {.name = "mnuopen", .caption = "&Open..."}};
    menu_item mnusave{file_menu, {.name = "mnusave", .caption = "&Save", .enabled = false}};
    menu_item mnuexit{file_menu, {.name = "mnuexit", .caption = "E&xit"}};
    menu_item run_menu{menu, {.name = "mnurun", .caption = "&Run"}};
    menu_item generate_menu{run_menu, {.name = "mnugener", .caption = "&Generate Gear..."}};
    // The handler gets the index, which counts from 0, not the number in the caption: Gear 3 logs
    // "gen 2". Gear 2 starts out disabled.
    control_array<menu_item> generate_items{
        generate_menu,
        "mnugen",
        {{.caption = "Gear 1"}, {.caption = "Gear 2", .enabled = false}, {.caption = "Gear 3"}}};
    menu_item wire_list_items{run_menu, {.name = "mnuwire", .caption = "&Wire List"}};
    menu_item options_menu{menu, {.name = "mnuoptions", .caption = "&Options"}};
    menu_item mnuprompt{options_menu,
                        {.name = "mnuprompt", .caption = "&Plot prompt", .checked = true}};
    menu_item video_menu{options_menu, {.name = "mnuvid", .caption = "&Video"}};
    menu_item vga_item{video_menu, {.name = "mnuvga", .caption = "&VGA", .checked = true}};
    menu_item ega_item{video_menu, {.name = "mnuega", .caption = "&EGA"}};
    // This title has no items below it, so choosing it raises its own click instead of opening a
    // box.
    menu_item about_item{menu, {.name = "mnuabout", .caption = "          &About"}};

private:
    void mnuopen_click() { log_.push_back("open"); }
    // The line is logged before quit asks the event loop to end.
    void mnuexit_click() {
        log_.push_back("exit");
        app().quit();
    }
    void mnugen_click(int k) { log_.push_back("gen " + std::to_string(k)); }
    void mnuwire_click() { log_.push_back("wire"); }
    void mnuprompt_click() { mnuprompt.set_checked(!mnuprompt.checked()); }
    void mnuvga_click() { setvideo(vga_item); }
    void mnuega_click() { setvideo(ega_item); }
    // Both marks are cleared before the chosen one is set, so exactly one is left whichever was
    // checked before, also when the same item is chosen again. A further video item would have to
    // be cleared here too.
    void setvideo(menu_item& item) {
        vga_item.set_checked(false);
        ega_item.set_checked(false);
        item.set_checked(true);
    }
    void mnuabout_click() { log_.push_back("about"); }

    event_log& log_;
};

}  // namespace pinaxel::toolkit::testing

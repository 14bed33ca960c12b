/*
 * Turns button clicks, keys, mouse clicks and scroll bar changes into calls on the help engine,
 * which draws pages and shows topics. The topic's lines, the selected link, the scroll position
 * and the history live in the engine's state, which the handlers share. Letter keys run the same
 * click handler as the buttons. Tab stores a link in that state and Enter follows it later, while
 * a mouse click follows its link at once.
 */
#include "help/help_window.h"

#include <algorithm>

#include "help/help_lists_form.h"
#include "help/help_engine.h"
#include "help/link_selection.h"

namespace pinaxel::help {

help_window::help_window(toolkit::application& app, help_engine& engine)
    : form(app, {.name = "frmHelpMain",
                 .caption = "Help",
                 .at = {0, 0, 25, 80},
                 .foreground = 7,
                 .background = 1}),
      engine_(engine) {
    on(cmdButtonBar, &button::click, &help_window::cmdButtonBar_click);
    on(pctBackground.key_press, &help_window::pctBackground_key_press);
    on(pctBackground.key_up, &help_window::pctBackground_key_up);
    on(pctBackground.mouse_up, &help_window::pctBackground_mouse_up);
    on(hscHelp.change, &help_window::hscHelp_change);
    on(vscHelp.change, &help_window::vscHelp_change);
}

void help_window::on_load() {
    help_state& s = engine_.state();
    // Cleared at each load, so that a later unload hides the window unless the engine sets the
    // flag again.
    s.close_for_good = false;
    s.top_line = 1;
    s.left_column = 1;
    hscHelp.set_value(1);
    vscHelp.set_value(1);
    move_to({.row = (toolkit::screen_rows - height()) / 2,
             .column = (toolkit::screen_columns - width()) / 2});
}

void help_window::on_resize() {
    const help_state& s = engine_.state();
    // The pane gets the client height less 2, so this keeps it at two rows or more; a smaller
    // window leaves the pane and the bars as they were.
    if (client_height() > 3) {
        pctBackground.move({2, 0, client_height() - 2, client_width()});
        vscHelp.set_large_change(client_height() - 2);
        set_scroll_limits();
    }
    engine_.draw_page(s.top_line, s.left_column);
    pctBackground.set_focus();
}

void help_window::set_scroll_limits() {
    const help_state& s = engine_.state();
    // The largest value is the first column of the last full view: with a longest line of 100 and
    // a pane of 78 it is 23, showing columns 23 to 100. Content that fits gives 1, the bar's
    // minimum.
    hscHelp.set_max(std::max(s.longest_line - pane_width() + 1, 1));
    vscHelp.set_max(std::max(int(s.topic_lines.size()) - pane_height() + 1, 1));
}

// Closing only hides the window, unless the engine gave it up (then the file is closed).
void help_window::on_unload(bool& cancel) {
    if (engine_.state().close_for_good) {
        engine_.close_file();
        return;
    }
    cancel = true;
    hide();
}

void help_window::cmdButtonBar_click(int index) {
    help_state& s = engine_.state();
    switch (index) {
    case 0:
        pctBackground.set_focus();
        engine_.show_topic("Contents");
        break;
    case 1: engine_.search_topics(); break;
    case 2:
        // Showing the previous entry adds it again: the current one drops off the end.
        if (s.history_count < 2) return;
        // With A, B, C in the history the count drops from 3 to 1, and index 1 is B.
        s.history_count -= 2;
        pctBackground.set_focus();
        engine_.show_topic(s.help_history[std::size_t(s.history_count)]);
        break;
    case 3: show_history(); break;
    case 4:
        unload();
        hide();
        app().set_button_caption_colour(0);
        break;
    default: break;
    }
}

void help_window::show_history() {
    const help_state& s = engine_.state();
    std::string chosen;
    {
        // The inner block destroys the dialog before the topic is shown; only the chosen name
        // outlives it.
        help_lists_form dialog{app()};
        dialog.load();
        for (int k = s.history_count; k >= 1; --k)
            dialog.history_list.add_item(s.help_history[std::size_t(k - 1)]);
        dialog.show_history();
        dialog.history_list.set_list_index(1);  // the topic shown before this one
        chosen = dialog.choose();
    }
    pctBackground.set_focus();
    if (!chosen.empty()) engine_.show_topic(chosen);
}

void help_window::pctBackground_key_press(std::uint8_t& key) {
    const help_state& s = engine_.state();
    if (key == 13) {
        if (!s.link_text.empty()) engine_.show_topic(s.link_text);
        return;
    }
    // A letter's place is its button's index, so the order must follow cmdButtonBar: T is History
    // (3), P is the cancel button (4).
    static constexpr std::uint8_t letters[] = {'C', 'S', 'B', 'T', 'P'};
    const std::uint8_t letter = toolkit::upper(key);
    for (int k = 0; k < 5; ++k)
        if (letter == letters[k]) {
            if (cmdButtonBar(k).visible() && cmdButtonBar(k).enabled()) cmdButtonBar_click(k);
            return;
        }
}

void help_window::pctBackground_key_up(const toolkit::key_event& e) {
    using toolkit::key;
    // A step past either end is dropped. The keys only set a bar's value; the drawing is left to
    // the change handlers.
    const auto step = [](toolkit::scroll_bar& bar, int by) {
        const int to = bar.value() + by;
        if (to >= 1 && to <= bar.max()) bar.set_value(to);
    };
    switch (e.code) {
    case key::tab: select_link(e.shift); break;
    case key::back_tab: select_link(true); break;
    case key::right: step(hscHelp, 1); break;
    case key::left: step(hscHelp, -1); break;
    case key::down: step(vscHelp, 1); break;
    case key::up: step(vscHelp, -1); break;
    case key::home: (e.ctrl ? vscHelp : hscHelp).set_value(1); break;
    case key::end: {
        toolkit::scroll_bar& bar = e.ctrl ? vscHelp : hscHelp;
        bar.set_value(bar.max());
        break;
    }
    case key::page_up:
        vscHelp.set_value(std::max(vscHelp.value() - vscHelp.large_change(), 1));
        break;
    case key::page_down:
        vscHelp.set_value(std::min(vscHelp.value() + vscHelp.large_change(), vscHelp.max()));
        break;
    default: break;
    }
}

void help_window::select_link(bool backward) {
    help_state& s = engine_.state();
    const auto start = backward ? previous_link_start(s.topic_lines, s.link_line, s.link_column)
                                : next_link_start(s.topic_lines, s.link_line, s.link_column);
    if (!start) return;
    const auto text = link_text_at(s.topic_lines, *start);
    // Nothing has been stored yet, so the earlier selection stays as it was.
    if (!text) {
        engine_.message("No topic end marker found.");
        return;
    }
    s.link_text = *text;
    // The search returns the marker's own column, but the state holds that of the text after it,
    // which the next search expects: marker at 5, link at 6.
    s.link_column = start->column + 1;
    s.link_line = start->line;

    // Into view: the link's line on the page, and its text within the pane's width.
    const int height = pane_height();
    const int width = pane_width();
    if (s.link_line < s.top_line) s.top_line = s.link_line;
    if (s.link_line > s.top_line + height - 1) s.top_line = s.link_line - height + 1;
    const int length = int(s.link_text.size());
    // Column 1 is preferred if the link fits from there. Otherwise its end marker lands on the
    // right edge: 5 characters at column 90 in a width of 78 give 18, showing columns 18 to 95.
    if (s.link_column < s.left_column || s.link_column >= s.left_column + client_width())
        s.left_column = width > length + s.link_column + 1 ? 1 : length + s.link_column - width + 1;
    engine_.draw_page(s.top_line, s.left_column);
}

void help_window::pctBackground_mouse_up(const toolkit::mouse_event& e) {
    help_state& s = engine_.state();
    const int line = s.top_line + e.row;
    if (line > int(s.topic_lines.size())) return;
    // A click beside a link on a topic line empties the text, so Enter then does nothing; Tab
    // still goes on from the old link position.
    s.link_text = link_under(s.topic_lines, line, s.left_column + e.column);
    if (!s.link_text.empty()) engine_.show_topic(s.link_text);
}

void help_window::hscHelp_change() {
    engine_.draw_page(engine_.state().top_line, hscHelp.value());
    pctBackground.set_focus();
}

void help_window::vscHelp_change() {
    engine_.draw_page(vscHelp.value(), engine_.state().left_column);
    pctBackground.set_focus();
}

}  // namespace pinaxel::help

/*
 * Runs a modal pick list whose answer travels in the form's tag: the button handlers set the tag
 * and hide the form, which lets choose continue, read the tag and unload. The caption decides
 * which of the two overlapping lists supplies the answer, so show_history must change it along
 * with the visibility.
 */
#include "help/help_lists_form.h"

namespace pinaxel::help {

help_lists_form::help_lists_form(toolkit::application& app)
    : form(app, {.name = "frmHelpUtils",
                 .caption = "Search",
                 .at = {0, 0, 18, 55},
                 .foreground = 7,
                 .background = 1}) {
    on(ok_button.click, &help_lists_form::ok_click);
    on(cancel_button.click, &help_lists_form::cancel_click);
    // A double click on a name chooses it, like OK.
    on(topic_list.dbl_click, &help_lists_form::ok_click);
    on(history_list.dbl_click, &help_lists_form::ok_click);
    on(txtWord.change, &help_lists_form::txtWord_change);
}

void help_lists_form::show_history() {
    set_caption("History");
    history_list.set_visible(true);
    topic_list.set_visible(false);
    lblWord.set_visible(false);
    txtWord.set_visible(false);
}

// Without a callback the list stays as filled. Otherwise it is rebuilt on each change, and the
// first row is selected only if something matched.
void help_lists_form::txtWord_change() {
    if (!topics_with) return;
    topic_list.clear();
    for (std::string& name : topics_with(txtWord.text())) topic_list.add_item(std::move(name));
    if (topic_list.list_count() > 0) topic_list.set_list_index(0);
}

// Centred on the screen, halves rounded down.
void help_lists_form::on_load() {
    move_to({.row = (toolkit::screen_rows - height()) / 2,
             .column = (toolkit::screen_columns - width()) / 2});
}

std::string help_lists_form::choose() {
    show(toolkit::show_mode::modal);
    // Copied out before unload, while the form is merely hidden.
    std::string chosen = tag();
    unload();
    return chosen;
}

void help_lists_form::ok_click() {
    if (caption() == "Search") set_tag(topic_list.text());
    else if (caption() == "History") set_tag(history_list.text());
    hide();
}

void help_lists_form::cancel_click() {
    set_tag("");
    hide();
}

}  // namespace pinaxel::help

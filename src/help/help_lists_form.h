#pragma once
// The dialog of the help window's Search... and History... buttons: a list of topic names
// to pick one from. Search shows every topic name sorted, History the topics shown so far,
// newest first. The dialog is made for each use and hands back its answer in its tag: the
// chosen name, or "" when cancelled. In Search a word typed into the Word box keeps only
// the topics whose name or text holds it (`topics_with` gives them).
//
//   help_lists_form dialog{app};
//   dialog.load();
//   for (...) dialog.topic_list.add_item(name);
//   dialog.topic_list.set_list_index(0);
//   std::string chosen = dialog.choose();

#include <functional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace pinaxel::help {

class help_lists_form : public toolkit::form {
public:
    explicit help_lists_form(toolkit::application& app);
    // Runs the dialog modally until OK or Cancel, then unloads it; its answer, the tag.
    std::string choose();

    toolkit::label select_topic_label{
        *this,
        {.name = "lblSelectTopic", .at = {1, 1, 1, 26}, .caption = "Select topic to display:"}};
    toolkit::list_box topic_list{
        *this, {.name = "lstSearch", .at = {2, 1, 14, 37}, .tab = 0, .sorted = true}};
    toolkit::list_box history_list{
        *this, {.name = "lstHistory", .at = {2, 1, 14, 37}, .tab = 1, .visible = false}};
    toolkit::command_button ok_button{
        *this,
        {.name = "cmdOK", .at = {2, 40, 3, 12}, .caption = "OK", .tab = 2, .default_button = true}};
    toolkit::command_button cancel_button{*this,
                                          {.name = "cmdCancel",
                                           .at = {5, 40, 3, 12},
                                           .caption = "Cancel",
                                           .tab = 3,
                                           .cancel_button = true}};
    toolkit::label lblWord{*this, {.name = "lblWord", .at = {9, 40, 1, 12}, .caption = "&Word:"}};
    toolkit::text_box txtWord{*this, {.name = "txtWord", .at = {10, 40, 1, 12}, .tab = 4}};

    // Search: the topic names that hold every word of a text, sorted; unset, the word box
    // changes nothing.
    std::function<std::vector<std::string>(const std::string& words)> topics_with;
    // History: the list of the topics shown, without the word box.
    void show_history();

protected:
    void on_load() override;

private:
    void ok_click();
    void cancel_click();
    void txtWord_change();
};

}  // namespace pinaxel::help

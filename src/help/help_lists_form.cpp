#include "help/help_lists_form.h"

namespace pinaxel::help {

frmHelpUtils::frmHelpUtils(toolkit::application& app)
    : form(app, {.name = "frmHelpUtils", .caption = "Search", .at = {0, 0, 18, 55},
                 .foreground = 7, .background = 1}) {
    on(cmdOK.click, &frmHelpUtils::cmdOK_click);
    on(cmdCancel.click, &frmHelpUtils::cmdCancel_click);
    // A double click on a name chooses it, like OK.
    on(lstSearch.dbl_click, &frmHelpUtils::cmdOK_click);
    on(lstHistory.dbl_click, &frmHelpUtils::cmdOK_click);
}

// Centred on the screen, halves rounded down.
void frmHelpUtils::on_load() {
    move_to({.row = (toolkit::screen_rows - height()) / 2,
             .column = (toolkit::screen_columns - width()) / 2});
}

std::string frmHelpUtils::choose() {
    show(toolkit::show_mode::modal);
    std::string chosen = tag();
    unload();
    return chosen;
}

void frmHelpUtils::cmdOK_click() {
    if (caption() == "Search") set_tag(lstSearch.text());
    else if (caption() == "History") set_tag(lstHistory.text());
    hide();
}

void frmHelpUtils::cmdCancel_click() {
    set_tag("");
    hide();
}

}  // namespace pinaxel::help

#pragma once
// The meter: a small form in the middle of the screen that shows what a long command is
// doing (its caption line) and how far it got (a bar of exactly 30 cells). It is hidden
// except while a command runs, and it never takes the keys from the form that had them.
//
//   Meter.set_caption("        Loading Wire List 1");
//   Meter.clear_bar();
//   Meter.show_now();   ...   Meter.hide_now();

#include <string>
#include <string_view>

#include "generation/progress_bar.h"
#include "toolkit/toolkit.h"

namespace pinaxel::forms {

class meter_form : public toolkit::form {
public:
    explicit meter_form(toolkit::application& app);

    toolkit::label caption_label{
        *this, {.name = "Label1", .at = {0, 0, 1, 34}, .caption = "       Generating Gear Form"}};
    // The bar: 30 cells of the full block (done) and the light shade (to do).
    toolkit::label meter_bar{*this, {.name = "lbltest", .at = {1, 2, 1, bar_cells}}};

    void set_caption(std::string caption) { caption_label.set_caption(std::move(caption)); }
    // 30 cells of byte 0, which show as blanks.
    void clear_bar();
    // Puts a bar text into the 30 cells and shows it at once when the meter is on screen.
    void show_bar(std::string_view bar);
    // Shows the meter and puts it on the screen before the command goes on computing; the
    // form that had the keys keeps them.
    void show_now();
    void hide_now();

private:
    toolkit::form* keys_before_ = nullptr;
};

// The meter's caption of a command for gear k: the text and the gear number k + 1 as bare
// digits. meter_caption("        Loading Wire List ", 0) == "        Loading Wire List 1".
std::string meter_caption(std::string_view text, int k);

}  // namespace pinaxel::forms

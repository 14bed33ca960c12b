/*
 * Shows a text in a modal box and returns the answer of the button that ended it. The text is
 * first cut into lines, and the size and centred place of the box follow from them; the form then
 * uses that layout to place its text and buttons. It creates all three buttons each time and makes
 * visible only those the kind of box needs. A click stores the answer and hides the form, and the
 * stored answer is then read.
 */
#include "toolkit/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"

namespace pinaxel::toolkit {

namespace {

constexpr int widest_line = 70;  // text cells; the box with its margins fits 80 columns
constexpr int button_width = 10;

// The text's lines: CR LF, CR or LF break a line, and a line wider than the box breaks at
// its last blank (or hard, when it has none).
std::vector<std::string> lines_of(std::string_view text) {
    // Starting with one empty line keeps lines.back() valid from the first character, and an empty
    // text still gives one line.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
            continue;
        }
        lines.back() += c;
        if (int(lines.back().size()) > widest_line) {
            std::string& full = lines.back();
            std::size_t cut = full.rfind(' ');
            std::string rest;
            // A blank at position 0 counts as none, since cutting there would leave an empty line.
            // With 71 characters and the last blank at 65, the line keeps 65 and the 5 after the
            // blank move down; without a blank it keeps 70 and 1 moves down.
            if (cut == std::string::npos || cut == 0) {
                rest = full.substr(widest_line);
                full.resize(widest_line);
            } else {
                rest = full.substr(cut + 1);
                full.resize(cut);
            }
            // `rest` is a separate copy, as push_back may move the strings and leave `full`
            // dangling.
            lines.push_back(rest);
        }
    }
    return lines;
}

struct layout {
    std::vector<std::string> lines;
    place at;
};

layout layout_of(std::string_view text, message_buttons buttons, std::string_view title) {
    layout l{lines_of(text), {}};
    int widest = int(title.size()) + 2;
    for (const std::string& line : l.lines) widest = std::max(widest, int(line.size()));
    const int buttons_width = buttons == message_buttons::ok ? button_width : 2 * button_width + 3;
    // The 4 extra columns are two borders and a one-cell margin on each side. Yes and No need 23 +
    // 4 = 27 columns; a short OK box gets the minimum of 24.
    const int width = std::min(std::max({widest + 4, buttons_width + 4, 24}), screen_columns);
    // The 5 extra rows are two borders, two blank rows and the button row.
    const int height = std::min(int(l.lines.size()) + 5, screen_rows);
    l.at = {(screen_rows - height) / 2, (screen_columns - width) / 2, height, width};
    return l;
}

// Blank row, the text, blank row, the buttons, all inside a single-line border.
class message_form : public form {
public:
    message_form(application& app, const layout& l, message_buttons buttons, std::string_view title)
        : form(app, {.name = "message", .caption = std::string(title), .at = l.at}),
          text_(*this, {.name = "text",
                        .at = {1, 1, int(l.lines.size()), l.at.width - 4},
                        .tab_stop = false}),
          ok_(*this, {.name = "ok",
                      .at = {button_row(l), centre(l, button_width), 1, button_width},
                      .caption = "OK",
                      .tab = 0,
                      .default_button = true,
                      .cancel_button = true,
                      .visible = buttons == message_buttons::ok}),
          yes_(*this, {.name = "yes",
                       .at = {button_row(l), centre(l, 2 * button_width + 3), 1, button_width},
                       .caption = "&Yes",
                       .tab = 1,
                       .visible = buttons == message_buttons::yes_no}),
          no_(*this, {.name = "no",
                      .at = {button_row(l), centre(l, 2 * button_width + 3) + button_width + 3, 1,
                             button_width},
                      .caption = "&No",
                      .tab = 2,
                      .default_button = true,
                      .cancel_button = true,
                      .visible = buttons == message_buttons::yes_no}),
          answer_(buttons == message_buttons::ok ? answer::ok : answer::no) {
        for (const std::string& line : l.lines) text_.print(line);
        on(ok_.click, &message_form::ok_click);
        on(yes_.click, &message_form::yes_click);
        on(no_.click, &message_form::no_click);
        if (buttons == message_buttons::yes_no) no_.set_focus();  // No is the default answer
    }

    answer result() const { return answer_; }

    // Left and Right move between Yes and No, as the buttons stand side by side.
    bool handle_key(const key_event& e) override {
        const bool sideways = e.code == key::left || e.code == key::right;
        // Yes is visible only in a yes/no box, so an OK box leaves the arrows to the form.
        if (!sideways || e.alt || e.ctrl || !yes_.visible()) return form::handle_key(e);
        (e.code == key::left ? yes_ : no_).set_focus();
        return true;
    }

private:
    // Rows count from inside the border: with 2 lines of text, row 0 is blank, rows 1 and 2 hold
    // the text, row 3 is blank and the buttons stand on row 4.
    static int button_row(const layout& l) { return int(l.lines.size()) + 2; }
    // In a 27-column box the pair of buttons starts at (27 - 2 - 23) / 2 = 1, which puts No at 1 +
    // 10 + 3 = 14.
    static int centre(const layout& l, int width) { return (l.at.width - 2 - width) / 2; }
    void ok_click() { finish(answer::ok); }
    void yes_click() { finish(answer::yes); }
    void no_click() { finish(answer::no); }
    void finish(answer a) {
        // The answer is set before hiding, so that result() has it once the modal show returns.
        answer_ = a;
        hide();
    }

    picture_box text_;
    command_button ok_;
    command_button yes_;
    command_button no_;
    answer answer_;
};

}  // namespace

answer message_box(application& app, std::string_view text, message_buttons buttons,
                   std::string_view title) {
    const std::string shown_title(title.empty() ? std::string_view(app.default_title()) : title);
    const layout l = layout_of(text, buttons, shown_title);
    message_form box(app, l, buttons, shown_title);
    box.show(show_mode::modal);
    return box.result();
}

}  // namespace pinaxel::toolkit

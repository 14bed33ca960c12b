/*
 * Holds a one-row message that queues its own clearing with the application each time it is shown.
 */
#include "toolkit/status_line.h"

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/painter.h"

namespace pinaxel::toolkit {

status_line::status_line(container& parent, status_line_declaration declared)
    : control(parent, design_of(declared)) {}

void status_line::show(std::string text) {
    set_text(std::move(text));
    const int shown = ++shown_;
    owner().app().at_next_input([this, shown] {
        // After two shows before any input, the first callback holds 1 against 2 and does nothing.
        if (shown == shown_) set_text({});
    });
}

void status_line::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void status_line::draw(painter& p) const {
    p.fill(0, 0, height(), width(), ' ', foreground(), background());
    // A negative width cast unclamped would become a huge count.
    p.text(0, 0, text_.substr(0, std::size_t(width() > 0 ? width() : 0)), foreground(),
           background());
}

void status_line::reset() {
    control::reset();
    text_.clear();
}

}  // namespace pinaxel::toolkit

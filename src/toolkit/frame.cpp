/*
 * Paints a captioned box and places the controls inside it, acting as a control towards its parent
 * and as a container towards its children. The outermost cell on each side belongs to the box, and
 * both the drawing and the client geometry depend on that.
 */
#include "toolkit/frame.h"

namespace pinaxel::toolkit {

frame::frame(container& parent, frame_declaration declared)
    : control(parent, design_of(declared)), caption_(declared.caption) {}

void frame::set_caption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed();
}

void frame::draw(painter& p) const {
    const int fg = enabled() ? foreground() : 8;
    p.fill(0, 0, height(), width(), ' ', fg, background());
    p.box(0, 0, height(), width(), fg, background());
    if (!caption_.empty()) {
        // The caption interrupts the top line, one blank on each side.
        const int written = p.inside(0, 1, 1, width() - 2)
                                .caption(0, 1, caption_, fg, background(), fg == 15 ? 14 : 15);
        // The view begins at frame column 1, so with written at 5 the blanks fall on frame columns
        // 1 and 7.
        p.inside(0, 1, 1, width() - 2).put(0, 0, ' ', fg, background());
        p.inside(0, 1, 1, width() - 2).put(0, written + 1, ' ', fg, background());
    }
}

bool frame::handle_mouse(const mouse_event& e) {
    if (e.action == mouse_action::release) click.fire();
    return true;
}

void frame::reset() {
    control::reset();
    caption_ = design().caption;
}

cell_position frame::client_origin() const {
    const cell_position outer = control::parent().client_origin();
    // A parent client at (5, 10) and a frame at (2, 3) give (8, 14).
    return {outer.row + row() + 1, outer.column + column() + 1};
}

int frame::client_height() const { return height() > 2 ? height() - 2 : 0; }
int frame::client_width() const { return width() > 2 ? width() - 2 : 0; }

}  // namespace pinaxel::toolkit

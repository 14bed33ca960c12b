#pragma once
// Horizontal and vertical scroll bars: Value between Min and Max; the arrow cells move
// it by SmallChange, a click on the track by LargeChange, arrow and page keys likewise
// while it has the focus; dragging the thumb moves Value with it, and the mouse wheel
// moves it by SmallChange a row. Every change of Value, by the user or by code, fires Change.
// A bar of a form (not of a frame) may lie on the form's border instead of its client area.

#include "toolkit/control.h"

namespace pinaxel::toolkit {

enum class orientation { horizontal, vertical };

struct scroll_bar_declaration {
    std::string_view name = {};
    place at = {};
    int tab = no_tab;
    orientation direction = orientation::vertical;
    int min = 0;
    int max = 32767;
    int value = 0;
    int small_change = 1;
    int large_change = 1;
    // On the form's border: `at` counts from the form's outer top left corner, so a bar
    // can run along the bottom row or the right column of a bordered window.
    bool on_frame = false;
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    int foreground = inherit_colour;
    int background = inherit_colour;
    std::string tag = {};
};

class scroll_bar : public control {
public:
    using declaration = scroll_bar_declaration;
    scroll_bar(container& parent, scroll_bar_declaration declared);

    int value() const { return value_; }
    void set_value(int value);  // clamped to Min..Max; fires Change when it moves
    int min() const { return min_; }
    int max() const { return max_; }
    void set_min(int min);
    void set_max(int max);
    bool vertical() const { return direction_ == orientation::vertical; }
    int small_change() const { return small_change_; }
    int large_change() const { return large_change_; }
    void set_small_change(int step) { small_change_ = step; }
    void set_large_change(int step) { large_change_ = step; }

    event<> change;

    void draw(painter& p) const override;
    bool handle_key(const key_event& e) override;
    bool handle_mouse(const mouse_event& e) override;
    bool wheel(int rows) override;
    bool focusable() const override { return true; }
    bool on_frame() const override { return design_.on_frame; }
    void reset() override;

private:
    int length() const;
    int thumb() const;  // cell of the thumb along the track
    orientation direction_;
    scroll_bar_declaration design_;
    int min_ = 0, max_ = 0, value_ = 0, small_change_ = 1, large_change_ = 1;
    bool dragging_ = false;  // the thumb follows the pointer until the button is released
};

}  // namespace pinaxel::toolkit

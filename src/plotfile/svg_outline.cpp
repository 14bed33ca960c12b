#include "plotfile/svg_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/number_text.h"
#include "plotfile/gear_outline.h"
#include "plotfile/plot_text.h"

namespace pinaxel {

namespace {

constexpr double hairline = 0.001;  // inch

// An SVG number: the DXF pattern without its trailing point, which CSS lengths and the
// viewBox do not allow ("2." -> "2", "0." -> "0", "-0.5" stays). Written at `at` like
// write_dxf, so the path data of every vertex goes straight into the file's buffer.
char* write_svg(char* at, double v) {
    char* end = write_dxf(at, v);
    return end[-1] == '.' ? end - 1 : end;
}

std::string svg_number(double v) {
    char text[number_text_capacity];
    return std::string(text, write_svg(text, v));
}

void put_svg_number(plot_text& text, double v) {
    text.put_written(number_text_capacity, [v](char* at) { return write_svg(at, v); });
}

struct point {
    double x, y;
};

point polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

double radians(double degrees) { return degrees / 180 * pi; }

// The box around every entity: polyline vertices, arc ends, and the points where an arc
// crosses an axis direction (its extremes).
class bounds final : public outline_sink {
public:
    void arc(double radius, double start, double end) override {
        add(polar(radius, radians(start)));
        add(polar(radius, radians(end)));
        // An arc meets at most the four axis directions; counting them, not stepping a
        // double, ends the loop even where adding 90 no longer changes a huge angle.
        const double first = std::ceil(start / 90) * 90;
        for (int k = 0; k < 4 && first + 90 * k < end; ++k) add(polar(radius, radians(first + 90 * k)));
    }
    void polyline_head() override {}
    void vertex(double ptradius, double ptangle) override { add(polar(ptradius, ptangle)); }
    void seqend() override {}

    bool empty() const { return min_x > max_x; }
    double min_x = std::numeric_limits<double>::infinity(), min_y = min_x;
    double max_x = -min_x, max_y = -min_x;

private:
    void add(point p) {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
};

// One <path> per arc and per polyline, in drawing coordinates (the group flips y).
class svg_writer final : public outline_sink {
public:
    explicit svg_writer(plot_text& text) : text_(text) {}

    void arc(double radius, double start, double end) override {
        const point a = polar(radius, radians(start));
        const point b = polar(radius, radians(end));
        const std::string r = svg_number(radius);
        // Counter-clockwise is the positive sweep once y points up.
        text_.put("<path d=\"M" + svg_number(a.x) + " " + svg_number(a.y) + " A" + r + " " + r +
                  " 0 " + (end - start > 180 ? "1" : "0") + " 1 " + svg_number(b.x) + " " +
                  svg_number(b.y) + "\"/>");
        text_.end_line();
    }
    void polyline_head() override {
        text_.put("<path d=\"");
        first_ = true;
    }
    void vertex(double ptradius, double ptangle) override {
        const point p = polar(ptradius, ptangle);
        text_.put(first_ ? "M" : " L");
        put_svg_number(text_, p.x);
        text_.put(" ");
        put_svg_number(text_, p.y);
        first_ = false;
    }
    void seqend() override {
        text_.put("\"/>");
        text_.end_line();
    }

private:
    plot_text& text_;
    bool first_ = true;
};

}  // namespace

void svgplot(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
             const text_piece_writer& out) {
    bounds box;
    draw_outline(choices, gear, form, box);
    if (box.empty()) box.min_x = box.max_x = box.min_y = box.max_y = 0;
    // A margin of a few hairlines, so the stroke along the edge is not cut off.
    const double margin = 4 * hairline;
    const double left = box.min_x - margin;
    const double top = -(box.max_y + margin);  // y flipped
    const std::string width = svg_number(box.max_x - box.min_x + 2 * margin);
    const std::string height = svg_number(box.max_y - box.min_y + 2 * margin);

    plot_text text(out);
    text.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    text.line("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
              "in\" height=\"" + height + "in\" viewBox=\"" + svg_number(left) + " " +
              svg_number(top) + " " + width + " " + height + "\">");
    text.line("<g transform=\"scale(1 -1)\" fill=\"none\" stroke=\"#000000\" stroke-width=\"" +
              svg_number(hairline) + "\" stroke-linejoin=\"round\">");
    svg_writer writer(text);
    draw_outline(choices, gear, form, writer);
    text.line("</g>");
    text.line("</svg>");
    text.finish();
}

}  // namespace pinaxel

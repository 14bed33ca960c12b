#include "plotfile/svg_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/number_text.h"
#include "plotfile/cam_outline.h"
#include "plotfile/gear_outline.h"
#include "plotfile/plot_text.h"

namespace pinaxel {

namespace {

constexpr double hairline = 0.001;  // inch, drawn as .0254 mm in millimetres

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

point polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

double radians(double degrees) { return degrees / 180 * pi; }

// The smallest and largest x and y of the points added; of none, an empty box.
struct extent {
    double min_x = std::numeric_limits<double>::infinity(), min_y = min_x;
    double max_x = -min_x, max_y = -min_x;

    bool empty() const { return min_x > max_x; }
    void add(point p) {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
    // The box of the points of both, of which this one's were added first: each value is
    // the one adding them all in turn would have kept (of 0 and -0, the first).
    void join(const extent& later) {
        min_x = std::min(min_x, later.min_x);
        max_x = std::max(max_x, later.max_x);
        min_y = std::min(min_y, later.min_y);
        max_y = std::max(max_y, later.max_y);
    }
    // The distance from the centre to the nearest side; -infinity for an empty box.
    double inside() const { return std::min({max_x, max_y, -min_x, -min_y}); }
};

// The box around every entity: polyline vertices, arc ends, and the points where an arc
// crosses an axis direction (its extremes).
class bounds final : public outline_sink {
public:
    bounds() = default;
    explicit bounds(const extent& so_far) : box_(so_far) {}

    void arc(double radius, double start, double end) override {
        add(polar(radius, radians(start)));
        add(polar(radius, radians(end)));
        // An arc meets at most the four axis directions; counting them, not stepping a
        // double, ends the loop even where adding 90 no longer changes a huge angle.
        const double first = std::ceil(start / 90) * 90;
        for (int k = 0; k < 4 && first + 90 * k < end; ++k)
            add(polar(radius, radians(first + 90 * k)));
    }
    void polyline_head() override {}
    // A vertex nearer the centre than every side of the box lies inside it (|x| and |y| are
    // at most the radius, as the cosine and sine are at most 1), so it leaves the box as
    // it is and its cosine and sine are not needed: most flank points of a whole gear,
    // whose lands' arcs reach out to the tip.
    void vertex(double ptradius, double ptangle) override {
        if (std::abs(ptradius) < inside_) return;
        add(polar(ptradius, ptangle));
    }
    void seqend() override {}
    // The runs of teeth of a whole gear in boxes of their own, each starting as this box
    // (the arcs'), which holds still while they are drawn; joined in the order of the
    // teeth.
    std::unique_ptr<outline_sink> teeth_sink(std::int64_t, std::string&) override {
        return std::make_unique<bounds>(box_);
    }
    void take_teeth(outline_sink& teeth) override {
        taken_.join(static_cast<const bounds&>(teeth).box_);
    }

    // A contour's vertices and, for each arc piece, the points where it crosses an axis
    // direction.
    void contour(const pinaxel::contour& c) {
        const std::size_t n = c.vertices.size();
        for (std::size_t k = 0; k < n; ++k) {
            const contour_vertex& v = c.vertices[k];
            const point a = polar(v.radius, v.angle);
            add(a);
            if (v.bulge == 0 || (k + 1 == n && !c.closed)) continue;
            const contour_vertex& w = c.vertices[(k + 1) % n];
            const point b = polar(w.radius, w.angle);
            // The centre lies off the chord's middle, to its left for a positive bulge.
            const double f = (1 - v.bulge * v.bulge) / (4 * v.bulge);
            const point centre{(a.x + b.x) / 2 - f * (b.y - a.y),
                               (a.y + b.y) / 2 + f * (b.x - a.x)};
            const double r = std::hypot(a.x - centre.x, a.y - centre.y);
            const double from = std::atan2(a.y - centre.y, a.x - centre.x) / pi * 180;
            const double sweep = 4 * std::atan(v.bulge) / pi * 180;
            const double lo = sweep > 0 ? from : from + sweep;
            for (double quarter = std::ceil(lo / 90) * 90; quarter < lo + std::abs(sweep);
                 quarter += 90)
                add({centre.x + r * std::cos(radians(quarter)),
                     centre.y + r * std::sin(radians(quarter))});
        }
    }

    // The box of everything drawn.
    extent box() const {
        extent all = box_;
        all.join(taken_);
        return all;
    }

private:
    void add(point p) {
        box_.add(p);
        inside_ = box_.inside();
    }

    extent box_;
    double inside_ = box_.inside();
    extent taken_;  // the runs of teeth taken back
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
    std::unique_ptr<outline_sink> teeth_sink(std::int64_t, std::string& text) override {
        return std::make_unique<teeth_text<svg_writer>>(text);
    }
    void take_teeth(outline_sink& teeth) override {
        text_.put(static_cast<teeth_text<svg_writer>&>(teeth).text());
    }

    // One path through the contour's vertices: "L" for a straight piece, "A" for an arc.
    void contour(const pinaxel::contour& c) {
        text_.put("<path d=\"");
        const std::size_t n = c.vertices.size();
        for (std::size_t k = 0; k < n; ++k) {
            const contour_vertex& v = c.vertices[k];
            if (k == 0) {
                put_point("M", v);
            } else {
                piece_to(c.vertices[k - 1], v);
            }
        }
        if (c.closed && n > 1) {
            // Z draws the straight way back; an arc back to the start is written out.
            if (c.vertices.back().bulge != 0) piece_to(c.vertices.back(), c.vertices.front());
            text_.put(" Z");
        }
        text_.put("\"/>");
        text_.end_line();
    }

private:
    void put_point(std::string_view command, const contour_vertex& v) {
        const point p = polar(v.radius, v.angle);
        text_.put(command);
        put_svg_number(text_, p.x);
        text_.put(" ");
        put_svg_number(text_, p.y);
    }
    // From `from` to `to` by the piece that leaves `from`.
    void piece_to(const contour_vertex& from, const contour_vertex& to) {
        if (from.bulge == 0) {
            put_point(" L", to);
            return;
        }
        const point a = polar(from.radius, from.angle);
        const point b = polar(to.radius, to.angle);
        const double b2 = from.bulge * from.bulge;
        const double r = std::hypot(b.x - a.x, b.y - a.y) * (1 + b2) / (4 * std::abs(from.bulge));
        const std::string rt = svg_number(r);
        // Counter-clockwise (a positive bulge) is the positive sweep once y points up.
        text_.put(" A" + rt + " " + rt + " 0 " + (b2 > 1 ? "1" : "0") +
                  (from.bulge > 0 ? " 1" : " 0"));
        put_point(" ", to);
    }

    plot_text& text_;
    bool first_ = true;
};

}  // namespace

namespace {

// The file round what `draw` draws into a bounds box and then into the writer; one user
// unit is one of `unit`.
template <class Draw>
void svg_file(const text_piece_writer& out, length_unit unit, Draw draw) {
    bounds drawn;
    draw(drawn);
    extent box = drawn.box();
    if (box.empty()) box.min_x = box.max_x = box.min_y = box.max_y = 0;
    const double stroke = hairline * units_per_inch(unit);
    const std::string size_unit(unit_word(unit));
    // A margin of a few hairlines, so the stroke along the edge is not cut off.
    const double margin = 4 * stroke;
    const double left = box.min_x - margin;
    const double top = -(box.max_y + margin);  // y flipped
    const std::string width = svg_number(box.max_x - box.min_x + 2 * margin);
    const std::string height = svg_number(box.max_y - box.min_y + 2 * margin);

    plot_text text(out);
    text.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    text.line("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
              size_unit + "\" height=\"" + height + size_unit + "\" viewBox=\"" + svg_number(left) +
              " " + svg_number(top) + " " + width + " " + height + "\">");
    text.line("<g transform=\"scale(1 -1)\" fill=\"none\" stroke=\"#000000\" stroke-width=\"" +
              svg_number(stroke) + "\" stroke-linejoin=\"round\">");
    svg_writer writer(text);
    draw(writer);
    text.line("</g>");
    text.line("</svg>");
    text.finish();
}

}  // namespace

void svgplot(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
             const text_piece_writer& out, length_unit unit) {
    svg_file(out, unit, [&](auto& sink) { draw_outline(choices, gear, form, sink); });
}

outline_report svgplot_cam(const dxf_choices& choices, const cam_outline_request& cam,
                           const gear_record& gear, const tooth_form& form,
                           const text_piece_writer& out) {
    if (!cam.fit && !cam.closed) {
        svgplot(choices, gear, form, out, cam.units);
        return {};
    }
    const cam_outline outline = make_cam_outline(choices, cam.fit, cam.closed, gear, form);
    svg_file(out, cam.units, [&](auto& sink) {
        if (!cam.closed) outline_arcs(choices, gear, sink);
        for (const contour& c : outline.contours) sink.contour(c);
    });
    return outline.report;
}

}  // namespace pinaxel

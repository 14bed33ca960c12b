/*
 * Holds a screen as palette indices plus a page of characters, and draws points, lines, arcs and
 * text into it. set_mode sizes and resets this state, so a viewport, window or palette has to be
 * set after it. World coordinates pass through the scale and offset that update_transform derives
 * from viewport and window; arcs are split into chords, chords go through the clipping of
 * pixel_line, and plot_pixel makes the last range check before store, which makes none. Text
 * bypasses that path and relies on the cursor limits instead. Colours become RGB only when rgb
 * looks them up, so a palette change also recolours what is already drawn.
 */
#include "graphics/framebuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/console_font.h"
#include "platform/run_time_error.h"

namespace pinaxel::graphics {

namespace {

constexpr int default_text_colour = 7;

// A 6-bit VGA DAC level as an 8-bit one: 42 -> 0xAA, 63 -> 0xFF.
std::uint32_t dac_to_8bit(std::uint32_t level) { return ((level & 63) * 255 + 31) / 63; }

// Circles are drawn as chords about two pixels long, never more than this many, so a
// circle far larger than the screen still costs a bounded amount of work.
constexpr double chord_pixels = 2.0;
constexpr int max_chords = 1 << 16;

}  // namespace

// Bits 2, 1 and 0 of the colour switch on red, green and blue, and bit 3 lifts all three. Colour
// 12 (8 + 4) gives red 21 + 42 = 63 and green and blue 21, which eight_bit_rgb turns into
// 0xFF5555.
vga_colour default_vga_value(std::uint8_t colour) {
    colour &= 15;
    const int low = (colour & 8) ? 21 : 0;  // bright colours add a third of full scale
    const int red = low + ((colour & 4) ? 42 : 0);
    int green = low + ((colour & 2) ? 42 : 0);
    const int blue = low + ((colour & 1) ? 42 : 0);
    if (colour == 6) green = 21;  // brown, not dark yellow
    return vga_value(red, green, blue);
}

// The byte order flips here: a VGA value has red in its lowest byte, the result has it in the
// highest. The shifted values need no mask because dac_to_8bit keeps only six bits.
std::uint32_t eight_bit_rgb(vga_colour value) {
    return dac_to_8bit(value) << 16 | dac_to_8bit(value >> 8) << 8 | dac_to_8bit(value >> 16);
}

mode_geometry geometry_of(screen_mode mode) {
    switch (mode) {
    case screen_mode::vga: return {640, 480, 16, 16, 30, 80};
    case screen_mode::vga_bw: return {640, 480, 2, 16, 30, 80};
    case screen_mode::ega: return {640, 350, 16, 14, 25, 80};
    case screen_mode::cga: return {640, 200, 2, 8, 25, 80};
    case screen_mode::text: return {0, 0, 16, 0, 25, 80};
    }
    throw run_time_error(error::illegal_function_call);  // a value cast from no mode
}

framebuffer::framebuffer() { set_mode(screen_mode::text); }

void framebuffer::keep_picture() {
    // Dropped before the copy is made, so the kept screen holds no earlier one and its own
    // picture() is itself.
    kept_.reset();
    kept_ = std::make_shared<const framebuffer>(*this);
}

void framebuffer::set_mode(screen_mode mode) {
    kept_.reset();
    // Looked up before the mode's own fields change, so a value that is no mode throws with the
    // old mode, pixels and text still in place.
    const mode_geometry g = geometry_of(mode);
    mode_ = mode;
    geometry_ = g;
    pixels_.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), 0);
    text_.assign(static_cast<std::size_t>(g.text_rows * g.text_columns), ' ');
    text_colours_.assign(text_.size(), default_text_colour);
    reset_palette();
    // Text mode has width and height 0; the max keeps the corners at 0 rather than -1. That
    // viewport still names a pixel that does not exist, which is why drawing calls
    // require_graphics first.
    viewport_ = {0, 0, std::max(g.width - 1, 0), std::max(g.height - 1, 0)};
    window_set_ = false;
    update_transform();
    cursor_row_ = 1;
    cursor_column_ = 1;
}

std::uint8_t framebuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= geometry_.width || y >= geometry_.height)
        throw run_time_error(error::illegal_function_call);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(geometry_.width) +
                   static_cast<std::size_t>(x)];
}

std::uint32_t framebuffer::rgb(int index) const {
    // A 2-colour mode reads only entries 0 and 15, so setting entries 1 to 14 changes nothing on
    // screen there.
    if (geometry_.colours == 2) return palette_[index == 0 ? 0 : 15];
    return palette_[index & 15];
}

void framebuffer::set_palette(int index, vga_colour value) {
    // Blue is left unmasked so that stray bits above its byte make it exceed 63 and the value is
    // rejected.
    const std::uint32_t red = value & 0xFF, green = (value >> 8) & 0xFF, blue = value >> 16;
    if (index < 0 || index > 15 || red > 63 || green > 63 || blue > 63)
        throw run_time_error(error::illegal_function_call);
    palette_[index] = eight_bit_rgb(value);
}

void framebuffer::reset_palette() {
    for (int c = 0; c < 16; ++c) palette_[c] = eight_bit_rgb(default_vga_value(std::uint8_t(c)));
}

int framebuffer::foreground() const { return geometry_.colours == 2 ? 1 : 15; }

std::uint8_t framebuffer::stored_colour(int colour) const {
    if (colour < 0 || colour > 15) throw run_time_error(error::illegal_function_call);
    if (geometry_.colours == 2) return colour == 0 ? 0 : 1;
    return static_cast<std::uint8_t>(colour);
}

void framebuffer::require_graphics() const {
    if (!graphics()) throw run_time_error(error::illegal_function_call);
}

void framebuffer::set_viewport(pixel_rect r) {
    require_graphics();
    if (r.x1 < 0 || r.y1 < 0 || r.x1 > r.x2 || r.y1 > r.y2 || r.x2 >= geometry_.width ||
        r.y2 >= geometry_.height)
        throw run_time_error(error::illegal_function_call);
    // A world window set earlier stays in force and is stretched over the new rectangle, so
    // viewport and window can be set in either order.
    viewport_ = r;
    update_transform();
}

void framebuffer::set_window(float x1, float y1, float x2, float y2) {
    // NaN passes the inequality tests and is caught by isfinite. Reversed corners are accepted and
    // mirror the picture, since the scale then changes sign.
    if (!(x1 != x2) || !(y1 != y2) || !std::isfinite(x1) || !std::isfinite(y1) ||
        !std::isfinite(x2) || !std::isfinite(y2))
        throw run_time_error(error::illegal_function_call);
    wx1_ = x1;
    wy1_ = y1;
    wx2_ = x2;
    wy2_ = y2;
    window_set_ = true;
    update_transform();
}

void framebuffer::update_transform() {
    // Without a window the coordinates count from the screen's corner, not the viewport's; the
    // viewport only clips.
    if (!window_set_) {  // the pixel grid itself
        sx_ = 1;
        sy_ = 1;
        ox_ = 0;
        oy_ = 0;
        return;
    }
    // With viewport {32, 24, 608, 456} and window (-2.8, -2.1) to (2.8, 2.1), sx_ is 576 / 5.6,
    // about 102.86, and sy_ is its negative; ox_ comes to about 320 and oy_ to 240, so world (0,
    // 0) lands mid-screen.
    sx_ = double(viewport_.x2 - viewport_.x1) / (double(wx2_) - double(wx1_));
    sy_ = -double(viewport_.y2 - viewport_.y1) / (double(wy2_) - double(wy1_));
    ox_ = viewport_.x1 - double(wx1_) * sx_;
    oy_ = viewport_.y2 - double(wy1_) * sy_;
}

void framebuffer::clear_viewport(int colour) {
    require_graphics();
    const std::uint8_t c = stored_colour(colour);
    for (int y = viewport_.y1; y <= viewport_.y2; ++y)
        for (int x = viewport_.x1; x <= viewport_.x2; ++x) store(x, y, c);
}

// The pixel nearest to (px, py) when it lies in the viewport: floor(p + 0.5). The
// viewport starts at 0 or right of it, so inside it the integer cast of p + 0.5 is that
// floor; the comparisons also reject NaN, so no value that cannot be converted reaches
// the cast.
void framebuffer::plot_pixel(double px, double py, std::uint8_t c) {
    const double x = px + 0.5, y = py + 0.5;
    if (x >= viewport_.x1 && x < viewport_.x2 + 1 && y >= viewport_.y1 && y < viewport_.y2 + 1)
        store(static_cast<int>(x), static_cast<int>(y), c);
}

void framebuffer::pset(float x, float y, int colour) {
    require_graphics();
    plot_pixel(ox_ + x * sx_, oy_ + y * sy_, stored_colour(colour));
}

// Clips the segment to the viewport (widened by half a pixel, the reach of rounding) by
// Liang-Barsky, then steps along its longer axis one pixel at a time.
void framebuffer::pixel_line(double ax, double ay, double bx, double by, std::uint8_t c) {
    const double lo_x = viewport_.x1 - 0.5, hi_x = viewport_.x2 + 0.5;
    const double lo_y = viewport_.y1 - 0.5, hi_y = viewport_.y2 + 0.5;
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    // Each pair p, q stands for one edge, in the order left, right, top, bottom: the point at
    // parameter t is inside when t * p <= q. For a line from x = -10 to 10 and a left edge at
    // -0.5, p = -20 and q = -9.5 give t = 0.475, which is x = -0.5.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - lo_x, hi_x - ax, ay - lo_y, hi_y - ay};
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(p[i]) || !std::isfinite(q[i])) return;
        // The segment runs parallel to this edge: it is either wholly outside or not limited by
        // it, and dividing by p must be avoided.
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the line enters across this edge, a positive one that it leaves; once
        // entry comes after exit, nothing is visible.
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    const double sx = ax + t0 * dx, sy = ay + t0 * dy;
    const double ex = ax + t1 * dx, ey = ay + t1 * dy;
    // Rounding up keeps each step at one pixel or less on both axes, so the line has no gaps.
    const double steps = std::ceil(std::max(std::abs(ex - sx), std::abs(ey - sy)));
    const int n = static_cast<int>(steps);  // at most the viewport's larger side
    // Both ends coincide, so the division by n below is not possible; the single point is still
    // drawn.
    if (n == 0) {
        plot_pixel(sx, sy, c);
        return;
    }
    const double ix = (ex - sx) / n, iy = (ey - sy) / n;
    for (int i = 0; i <= n; ++i) plot_pixel(sx + i * ix, sy + i * iy, c);
}

void framebuffer::line(float x1, float y1, float x2, float y2, int colour) {
    require_graphics();
    pixel_line(ox_ + x1 * sx_, oy_ + y1 * sy_, ox_ + x2 * sx_, oy_ + y2 * sy_,
               stored_colour(colour));
}

// Expects radii that are not negative. Sine is subtracted because pixel y grows downward, which
// makes growing angles run counter-clockwise on the screen.
void framebuffer::pixel_arc(double cx, double cy, double rx, double ry, double start, double end,
                            std::uint8_t c) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry) ||
        !std::isfinite(start) || !std::isfinite(end))
        return;
    // Nothing to draw when the circle's box misses the viewport.
    if (cx + rx < viewport_.x1 - 0.5 || cx - rx > viewport_.x2 + 0.5 ||
        cy + ry < viewport_.y1 - 0.5 || cy - ry > viewport_.y2 + 0.5)
        return;
    const double sweep = end - start;
    const double longest = std::max(rx, ry) * sweep;
    // A full circle of radius 100 pixels has length 628.3 and gets 315 chords. Clamping happens
    // before the cast, so a huge length cannot overflow the int, and a zero length still gives one
    // chord.
    const int chords =
        static_cast<int>(std::clamp(std::ceil(longest / chord_pixels), 1.0, double(max_chords)));
    double px = cx + rx * std::cos(start), py = cy - ry * std::sin(start);
    plot_pixel(px, py, c);
    for (int i = 1; i <= chords; ++i) {
        // Computed from i rather than added up, so rounding errors do not build up and the last
        // chord ends at the end angle.
        const double a = start + sweep * i / chords;
        const double nx = cx + rx * std::cos(a), ny = cy - ry * std::sin(a);
        pixel_line(px, py, nx, ny, c);
        px = nx;
        py = ny;
    }
}

void framebuffer::circle(float cx, float cy, float radius, int colour) {
    require_graphics();
    const std::uint8_t c = stored_colour(colour);
    // sy_ is negative under an upright window, hence the absolute values; a negative radius draws
    // the same circle as a positive one.
    pixel_arc(ox_ + cx * sx_, oy_ + cy * sy_, std::abs(radius * sx_), std::abs(radius * sy_), 0,
              2 * std::numbers::pi, c);
}

void framebuffer::arc(float cx, float cy, float radius, float start, float end, int colour) {
    require_graphics();
    const std::uint8_t c = stored_colour(colour);
    double from = start, to = end;
    // From 4.71 to 1.57 the end becomes 7.85, a half turn through 0. Equal angles are left alone
    // and draw a single point, not a full circle.
    if (to < from) to += 2 * std::numbers::pi;
    pixel_arc(ox_ + cx * sx_, oy_ + cy * sy_, std::abs(radius * sx_), std::abs(radius * sy_), from,
              to, c);
}

void framebuffer::locate(int row, int column) {
    if (row < 1 || row > geometry_.text_rows || column < 1 || column > geometry_.text_columns)
        throw run_time_error(error::illegal_function_call);
    cursor_row_ = row;
    cursor_column_ = column;
}

void framebuffer::print(std::string_view cp437, int colour) {
    const std::uint8_t c = stored_colour(colour);
    for (const char ch : cp437) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            ++cursor_row_;
            cursor_column_ = 1;
            continue;
        }
        // The wrap waits for the next character, so a row of exactly 80 characters followed by
        // '\n' moves down one row, not two.
        if (cursor_column_ > geometry_.text_columns) {
            ++cursor_row_;
            cursor_column_ = 1;
        }
        if (cursor_row_ > geometry_.text_rows) continue;
        const std::size_t cell =
            static_cast<std::size_t>((cursor_row_ - 1) * geometry_.text_columns + cursor_column_ -
                                     1);
        text_[cell] = ch;
        // Keeps the colour as passed, not the stored index: in a 2-colour mode text printed in 12
        // has pixels of 1, yet text_colour returns 12.
        text_colours_[cell] = static_cast<std::uint8_t>(colour);
        if (graphics()) {
            const auto rows = glyph(geometry_.cell_height, static_cast<std::uint8_t>(ch));
            // No clipping is needed: 80 columns of 8 pixels make the 640-pixel width, and text
            // rows times cell height equals the height in each graphics mode. A change to
            // geometry_of must keep this true.
            const int left = (cursor_column_ - 1) * 8;
            const int top = (cursor_row_ - 1) * geometry_.cell_height;
            for (int r = 0; r < geometry_.cell_height; ++r)
                for (int b = 0; b < 8; ++b)
                    store(left + b, top + r, (rows[r] & (0x80 >> b)) ? c : 0);
        }
        ++cursor_column_;
    }
}

std::string_view framebuffer::text_row(int row) const {
    if (row < 1 || row > geometry_.text_rows) throw run_time_error(error::illegal_function_call);
    // The view points into the page itself, so later printing shows through it, and it should not
    // be held across set_mode, which refills the page.
    return {text_.data() + static_cast<std::size_t>((row - 1) * geometry_.text_columns),
            static_cast<std::size_t>(geometry_.text_columns)};
}

int framebuffer::text_colour(int row, int column) const {
    if (row < 1 || row > geometry_.text_rows || column < 1 || column > geometry_.text_columns)
        throw run_time_error(error::illegal_function_call);
    return text_colours_[static_cast<std::size_t>((row - 1) * geometry_.text_columns + column - 1)];
}

}  // namespace pinaxel::graphics

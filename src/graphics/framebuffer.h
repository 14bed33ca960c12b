#pragma once
// The graphics screen the plots draw on: a framebuffer of palette indices in one of the
// screen modes of the old PC displays, with a pixel viewport that clips, a world window
// with y upward mapped onto it, and the few drawing operations the plots use. Nothing here
// touches a terminal: presenters show the pixels, a PNG writer saves them.
//
//   framebuffer fb;
//   fb.set_mode(screen_mode::vga);                          // 640 x 480, 16 colours, cleared
//   fb.set_viewport({32, 24, 608, 456});       // inclusive pixel corners
//   fb.set_window(-2.8f, -2.1f, 2.8f, 2.1f);   // x1, y1 (bottom), x2, y2 (top)
//   fb.pset(0.f, 1.f, 12);                     // a point at world (0, 1) in colour 12
//
// Modes: 12 (640x480, 16 colours, 8x16 text cells, 30 text rows), 11 (640x480, 2 colours,
// 8x16, 30 rows), 9 (640x350, 16 colours, 8x14, 25 rows), 2 (640x200, 2 colours, 8x8, 25
// rows), 0 (text only: an 80 x 25 character page, no pixels). Coordinates handed in are
// single precision, as the plots compute them.
//
// A world point lands on the pixel nearest to it: px = x1 + (x - wx1) * sx rounded, with
// sx = (x2 - x1) / (wx2 - wx1) for the viewport's inclusive corners, so a window 2 W wide
// on the 576-pixel-wide plot viewports makes one pixel W / 288 wide. Points, lines and
// circles are clipped to the viewport pixel by pixel; text is not (it belongs to the
// whole screen, as the prompt line above a plot does).
//
// Colours: in the 16-colour modes a colour is 0..15; in the 2-colour modes 11 and 2 every
// colour but 0 draws in the foreground 1, so a plot's gear colours show as white on black
// there. Any other colour, and drawing in text mode, is run_time_error 5.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "graphics/screen_mode.h"

namespace pinaxel::graphics {

struct mode_geometry {
    int width = 0;  // pixels; 0 in text mode
    int height = 0;
    int colours = 0;      // 16 or 2; 16 in text mode (the text colours)
    int cell_height = 0;  // pixel rows of a text cell (8, 14 or 16); 0 in text mode
    int text_rows = 25;   // rows of text the screen holds (30 in the 480-line modes)
    int text_columns = 80;
};

// The geometry of a mode; throws run_time_error 5 (Illegal function call) for a value
// that is none of the modes.
mode_geometry geometry_of(screen_mode mode);

struct pixel_rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive corners, x1 <= x2, y1 <= y2
};

// A palette entry in the 18-bit VGA form: red + 256 * green + 65536 * blue, each a DAC
// level 0..63. 42 is a dark red (red 42 of 63).
using vga_colour = std::uint32_t;

// vga_value(42, 0, 0) is the dark red the intro gives its background.
constexpr vga_colour vga_value(int red, int green, int blue) {
    return vga_colour(red) + 256u * vga_colour(green) + 65536u * vga_colour(blue);
}

// The VGA's power-on value of palette colour 0..15: the levels 0, 21, 42 and 63 (0, 85, 170
// and 255 in eight bits); brown (6) has green 21 rather than 42.
vga_colour default_vga_value(std::uint8_t colour);

// A VGA value in eight-bit RGB (0xRRGGBB): level v shows as round(v * 255 / 63), and each
// level keeps its low six bits, as the DAC does. eight_bit_rgb(vga_value(42, 0, 0)) == 0xAA0000.
std::uint32_t eight_bit_rgb(vga_colour value);

class framebuffer {
public:
    // Starts in text mode 0.
    framebuffer();

    // Switches mode: every pixel and character cleared to colour 0, the default palette,
    // the viewport the whole screen, no world window (world units are screen pixels, y
    // down, until set_window), the text cursor at the top left. Throws run_time_error 5 for a mode that does not exist.
    void set_mode(screen_mode mode);
    screen_mode mode() const { return mode_; }
    const mode_geometry& geometry() const { return geometry_; }
    bool graphics() const { return geometry_.width > 0; }

    // Pixels, row-major from the top left, one palette index each (width * height).
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    std::uint8_t pixel(int x, int y) const;

    // The colour a pixel index shows in, 24-bit RGB (0xRRGGBB), with the palette in force.
    // The default palette holds the standard VGA colours (7 is 0xAAAAAA, 8 is 0x555555,
    // 12 is 0xFF5555, 15 is 0xFFFFFF); the 2-colour modes show index 1 in entry 15's white.
    std::uint32_t rgb(int index) const;
    // Sets entry 0..15 (set_palette(0, 42): a dark red background); a value with a part
    // above 63 or another index is run_time_error 5.
    void set_palette(int index, vga_colour value);
    void reset_palette();

    // The default drawing colour of the mode: 15 in 16-colour modes, 1 in 2-colour modes.
    int foreground() const;

    // Drawing is clipped to the viewport; the world window maps onto it. A rectangle that
    // is not on the screen (or in text mode) is run_time_error 5.
    void set_viewport(pixel_rect r);
    pixel_rect viewport() const { return viewport_; }
    // World window (x1, y1) - (x2, y2) with y growing upward: (x1, y1) is the bottom left
    // corner of the viewport, (x2, y2) the top right. An empty window (x1 = x2 or y1 = y2)
    // is run_time_error 5.
    void set_window(float x1, float y1, float x2, float y2);

    // Fills the viewport with a colour.
    void clear_viewport(int colour);

    // World-coordinate drawing, clipped to the viewport.
    void pset(float x, float y, int colour);
    void line(float x1, float y1, float x2, float y2, int colour);
    void circle(float cx, float cy, float radius, int colour);
    // A circle of `radius` world units across (an ellipse in pixels where the mode's
    // pixels are not square), drawn as a closed outline.
    // An arc counter-clockwise from `start` to `end` (radians from +x); an end below the
    // start goes on through 0.
    void arc(float cx, float cy, float radius, float start, float end, int colour);

    // Text at a 1-based text row and column in the mode's font (code page 437 bytes),
    // drawn over the pixels in graphics modes (each cell painted whole: the glyph in the
    // colour on colour 0) and into the character page in every mode. Printing continues
    // at the next column and wraps after column 80; '\n' goes to column 1 of the next
    // row and '\r' is ignored, so CR LF line breaks work. Text below the last row is
    // dropped. locate throws run_time_error 5 for a place off the screen.
    //   fb.locate(1, 1); fb.print("press any key to continue", 15);
    void locate(int row, int column);
    void print(std::string_view cp437, int colour);
    // The character page (kept in graphics modes too): text_rows rows of 80 bytes, blanks
    // where nothing was printed; row 1 is the top. The colour of each printed character
    // goes with it (7 where nothing was printed).
    std::string_view text_row(int row) const;
    int text_colour(int row, int column) const;

    // A prompt printed over a finished plot is no part of the picture a person saves:
    // keep_picture() keeps the screen as it is now, and picture() is that screen until the
    // next set_mode (without one kept, the screen itself).
    void keep_picture();
    const framebuffer& picture() const { return kept_ ? *kept_ : *this; }

private:
    // The colour index stored for a drawing colour; throws run_time_error 5 when invalid.
    std::uint8_t stored_colour(int colour) const;
    void require_graphics() const;
    void update_transform();
    std::shared_ptr<const framebuffer> kept_;  // shared by copies: a kept picture never changes
    void store(int x, int y, std::uint8_t c) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(geometry_.width) +
                static_cast<std::size_t>(x)] = c;
    }
    // Pixel-space drawing (doubles, before rounding), clipped to the viewport.
    void plot_pixel(double px, double py, std::uint8_t c);
    void pixel_line(double ax, double ay, double bx, double by, std::uint8_t c);
    void pixel_arc(double cx, double cy, double rx, double ry, double start, double end,
                   std::uint8_t c);

    screen_mode mode_ = screen_mode::text;
    mode_geometry geometry_;
    std::vector<std::uint8_t> pixels_;
    std::vector<char> text_;
    std::uint32_t palette_[16] = {};
    pixel_rect viewport_;
    bool window_set_ = false;
    float wx1_ = 0, wy1_ = 0, wx2_ = 1, wy2_ = 1;
    // World to pixel: px = ox_ + x * sx_, py = oy_ + y * sy_ (sy_ < 0 for y upward).
    double sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0;
    std::vector<std::uint8_t> text_colours_;
    int cursor_row_ = 1, cursor_column_ = 1;
};

}  // namespace pinaxel::graphics

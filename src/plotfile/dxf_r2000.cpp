/*
 * Writes a complete AutoCAD 2000 DXF file round a gear outline, in a single forward pass over the
 * output. Since the header must state a handle above every entity's, dxfplot_r2000 first runs the
 * outline through entity_count, or builds the CAM contours and counts them, and only then writes
 * the sections. The groups class formats single group lines; header, tables, blocks and objects
 * use it for the fixed framework, and entity_writer for the arcs and polylines. The sections refer
 * to one another by the numbers in the handle namespace, so a changed handle has to agree wherever
 * it is named.
 */
#include "plotfile/dxf_r2000.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/number_text.h"
#include "plotfile/cam_outline.h"
#include "plotfile/gear_outline.h"
#include "plotfile/plot_text.h"

namespace pinaxel {

namespace {

// The handles of the fixed objects. Entities are numbered from first_entity on; the
// handle seed is the first number after the last of them.
namespace handle {
constexpr std::uint64_t block_records = 0x1;
constexpr std::uint64_t layers = 0x2;
constexpr std::uint64_t styles = 0x3;
constexpr std::uint64_t line_types = 0x5;
constexpr std::uint64_t views = 0x6;
constexpr std::uint64_t ucs = 0x7;
constexpr std::uint64_t viewports = 0x8;
constexpr std::uint64_t applications = 0x9;
constexpr std::uint64_t dimension_styles = 0xA;
constexpr std::uint64_t root_dictionary = 0xC;
constexpr std::uint64_t groups = 0xD;
constexpr std::uint64_t layer_zero = 0x10;
constexpr std::uint64_t gear_layer = 0x11;
constexpr std::uint64_t standard_style = 0x12;
constexpr std::uint64_t acad = 0x13;
constexpr std::uint64_t by_block = 0x14;
constexpr std::uint64_t by_layer = 0x15;
constexpr std::uint64_t continuous = 0x16;
constexpr std::uint64_t standard_dimension_style = 0x17;
constexpr std::uint64_t layouts = 0x1A;
// Paper space and model space each have four handles: the block record, the start and end of its
// block, and its layout. The record names the layout in group 340 and the layout names the record
// in group 330, so both directions must match.
constexpr std::uint64_t paper_space_record = 0x1B;
constexpr std::uint64_t paper_space_block = 0x1C;
constexpr std::uint64_t paper_space_end = 0x1D;
constexpr std::uint64_t paper_space_layout = 0x1E;
constexpr std::uint64_t model_space_record = 0x1F;
constexpr std::uint64_t model_space_block = 0x20;
constexpr std::uint64_t model_space_end = 0x21;
constexpr std::uint64_t model_space_layout = 0x22;
constexpr std::uint64_t active_viewport = 0x29;
// Leaves a gap above the highest fixed handle, 0x29, so no entity can share a number with a fixed
// object.
constexpr std::uint64_t first_entity = 0x100;
}  // namespace handle

// `v` right-aligned in `width` columns at `at` (wider numbers as they are); the end.
template <class Integer>
char* write_aligned(char* at, Integer v, int base, std::size_t width) {
    // A 64-bit value takes at most 20 characters in decimal, sign included, and 16 in hexadecimal,
    // so 24 suffice here and for the callers, which ask for 24 as well.
    char digits[24];
    const std::size_t n =
        static_cast<std::size_t>(std::to_chars(digits, std::end(digits), v, base).ptr - digits);
    // The test also keeps width - n, which is unsigned, from wrapping round: code 5 in width 3
    // gets two spaces, while 1005 goes out with none.
    if (n < width) at = std::fill_n(at, width - n, ' ');
    return std::copy_n(digits, n, at);
}

// Group lines: the code right-aligned in three columns, then the value, each line ended
// by CR LF; numbers in the pattern "0.###############" of the R12 drawing.
class groups {
public:
    explicit groups(plot_text& text) : text_(text) {}

    void put(int code, std::string_view value) {
        code_line(code);
        text_.line(value);
    }
    void number(int code, double v) {
        code_line(code);
        text_.put_written(number_text_capacity, [v](char* at) { return write_dxf(at, v); });
        text_.end_line();
    }
    // An integer right-aligned in six columns, as R12 writes them: "     1".
    void integer(int code, long long v) {
        code_line(code);
        text_.put_written(24, [v](char* at) { return write_aligned(at, v, 10, 6); });
        text_.end_line();
    }
    // A handle in upper-case hexadecimal: "1F".
    void handle(int code, std::uint64_t h) {
        code_line(code);
        text_.put_written(24, [h](char* at) {
            char* end = write_aligned(at, h, 16, 0);
            // std::to_chars gives hexadecimal letters in lower case, so 0x1F arrives as "1f" and
            // is raised in place; digits pass unchanged.
            std::transform(at, end, at, [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
            return end;
        });
        text_.end_line();
    }

    // The opening of a table record: its type, handle, owner (the table) and the two
    // subclass markers.
    void record(std::string_view type, std::uint64_t h, std::uint64_t table,
                std::string_view subclass, int handle_code = 5) {
        put(0, type);
        this->handle(handle_code, h);
        this->handle(330, table);
        put(100, "AcDbSymbolTableRecord");
        put(100, subclass);
    }
    // `entries` goes out ahead of the records, so the caller has to pass the number it will write
    // before end_table, as 2 for the two layers. The owner is 0 because a table belongs to no
    // other object.
    void table(std::string_view name, std::uint64_t h, int entries) {
        put(0, "TABLE");
        put(2, name);
        this->handle(5, h);
        this->handle(330, 0);
        put(100, "AcDbSymbolTable");
        integer(70, entries);
    }
    void end_table() { put(0, "ENDTAB"); }
    // Lines written elsewhere, in their place.
    void text(std::string_view lines) { text_.put(lines); }
    void section(std::string_view name) {
        put(0, "SECTION");
        put(2, name);
    }
    void end_section() { put(0, "ENDSEC"); }

private:
    void code_line(int code) {
        text_.put_written(24, [code](char* at) { return write_aligned(at, code, 10, 3); });
        text_.end_line();
    }

    plot_text& text_;
};

// `seed` has to lie above every handle in the file, as a program that edits the drawing numbers
// new objects from it. The unit is stated for inches too, unlike in the R12 drawing, where it
// depends on the choices.
void header(groups& g, const cam_outline_request& cam, std::uint64_t seed) {
    const bool mm = cam.units == length_unit::millimetre;
    g.section("HEADER");
    g.put(9, "$ACADVER");
    g.put(1, "AC1015");
    g.put(9, "$DWGCODEPAGE");
    g.put(3, "ANSI_1252");
    g.put(9, "$INSBASE");
    g.number(10, 0);
    g.number(20, 0);
    g.number(30, 0);
    g.put(9, "$INSUNITS");
    g.integer(70, mm ? 4 : 1);
    g.put(9, "$MEASUREMENT");
    g.integer(70, mm ? 1 : 0);
    g.put(9, "$HANDSEED");
    g.handle(5, seed);
    g.end_section();
    g.section("CLASSES");
    g.end_section();
}

// Zero elements (73) and a zero pattern length (40) describe an unbroken line, so no dash lengths
// follow.
void line_type(groups& g, std::uint64_t h, std::string_view name, std::string_view text) {
    g.record("LTYPE", h, handle::line_types, "AcDbLinetypeTableRecord");
    g.put(2, name);
    g.integer(70, 0);
    g.put(3, text);
    g.integer(72, 65);
    g.integer(73, 0);
    g.number(40, 0);
}

// Group 6 refers to the line type by name, not by handle, so the text must match the Continuous
// record that tables writes before the layers.
void layer(groups& g, std::uint64_t h, std::string_view name) {
    g.record("LAYER", h, handle::layers, "AcDbLayerTableRecord");
    g.put(2, name);
    g.integer(70, 0);
    g.integer(62, 7);
    g.put(6, "Continuous");
}

// `view_height`: the height of the drawing the viewport shows, round the gear centre.
void tables(groups& g, const cam_outline_request& cam, double view_height) {
    g.section("TABLES");

    g.table("VPORT", handle::viewports, 1);
    g.record("VPORT", handle::active_viewport, handle::viewports, "AcDbViewportTableRecord");
    g.put(2, "*Active");
    g.integer(70, 0);
    // The pairs are written in the order given, each X code followed by its Y. The view centre
    // (12, 22) is 0,0, the gear centre, and the view direction (16, 26, 36) is 0,0,1, looking
    // straight down on the plane of the outline.
    const std::pair<int, double> viewport[] = {
        {10, 0},           {20, 0}, {11, 1},  {21, 1}, {12, 0}, {22, 0}, {13, 0}, {23, 0}, {14, 1},
        {24, 1},           {15, 0}, {25, 0},  {16, 0}, {26, 0}, {36, 1}, {17, 0}, {27, 0}, {37, 0},
        {40, view_height}, {41, 1}, {42, 50}, {43, 0}, {44, 0}, {50, 0}, {51, 0}};
    for (const auto& [code, value] : viewport) g.number(code, value);
    g.end_table();

    g.table("LTYPE", handle::line_types, 3);
    line_type(g, handle::by_block, "ByBlock", "");
    line_type(g, handle::by_layer, "ByLayer", "");
    line_type(g, handle::continuous, "Continuous", "Solid line");
    g.end_table();

    g.table("LAYER", handle::layers, 2);
    layer(g, handle::layer_zero, "0");
    layer(g, handle::gear_layer, cam.layer);
    g.end_table();

    g.table("STYLE", handle::styles, 1);
    g.record("STYLE", handle::standard_style, handle::styles, "AcDbTextStyleTableRecord");
    g.put(2, "Standard");
    g.integer(70, 0);
    g.number(40, 0);
    g.number(41, 1);
    g.number(50, 0);
    g.integer(71, 0);
    g.number(42, 0.2);
    g.put(3, "txt");
    g.put(4, "");
    g.end_table();

    g.table("VIEW", handle::views, 0);
    g.end_table();
    g.table("UCS", handle::ucs, 0);
    g.end_table();

    g.table("APPID", handle::applications, 1);
    g.record("APPID", handle::acad, handle::applications, "AcDbRegAppTableRecord");
    g.put(2, "ACAD");
    g.integer(70, 0);
    g.end_table();

    // The dimension style table has a subclass of its own; its records take their handle
    // in group 105.
    g.put(0, "TABLE");
    g.put(2, "DIMSTYLE");
    g.handle(5, handle::dimension_styles);
    g.handle(330, 0);
    g.put(100, "AcDbSymbolTable");
    g.integer(70, 1);
    g.put(100, "AcDbDimStyleTable");
    g.integer(71, 0);
    g.record("DIMSTYLE", handle::standard_dimension_style, handle::dimension_styles,
             "AcDbDimStyleTableRecord", 105);
    g.put(2, "Standard");
    g.integer(70, 0);
    g.end_table();

    g.table("BLOCK_RECORD", handle::block_records, 2);
    g.record("BLOCK_RECORD", handle::model_space_record, handle::block_records,
             "AcDbBlockTableRecord");
    g.put(2, "*Model_Space");
    g.handle(340, handle::model_space_layout);
    g.record("BLOCK_RECORD", handle::paper_space_record, handle::block_records,
             "AcDbBlockTableRecord");
    g.put(2, "*Paper_Space");
    g.handle(340, handle::paper_space_layout);
    g.end_table();

    g.end_section();
}

// Writes a block with no contents: the gear's entities go to the ENTITIES section and name the
// model space record as their owner instead. `begin` and `end` are separate handles because BLOCK
// and ENDBLK are objects in their own right, both owned by `record`.
void block(groups& g, std::string_view name, std::uint64_t record, std::uint64_t begin,
           std::uint64_t end, bool paper) {
    g.put(0, "BLOCK");
    g.handle(5, begin);
    g.handle(330, record);
    g.put(100, "AcDbEntity");
    if (paper) g.integer(67, 1);
    g.put(8, "0");
    g.put(100, "AcDbBlockBegin");
    g.put(2, name);
    g.integer(70, 0);
    g.number(10, 0);
    g.number(20, 0);
    g.number(30, 0);
    g.put(3, name);
    g.put(1, "");
    g.put(0, "ENDBLK");
    g.handle(5, end);
    g.handle(330, record);
    g.put(100, "AcDbEntity");
    if (paper) g.integer(67, 1);
    g.put(8, "0");
    g.put(100, "AcDbBlockEnd");
}

void blocks(groups& g) {
    g.section("BLOCKS");
    block(g, "*Model_Space", handle::model_space_record, handle::model_space_block,
          handle::model_space_end, false);
    block(g, "*Paper_Space", handle::paper_space_record, handle::paper_space_block,
          handle::paper_space_end, true);
    g.end_section();
}

// Group codes such as 70 occur twice with different meanings, once under AcDbPlotSettings and once
// under AcDbLayout, so each group has to stay below its own subclass marker. `order` is the place
// of the tab: Model 0, Layout1 1.
void layout(groups& g, std::uint64_t h, std::string_view name, int order, std::uint64_t record) {
    g.put(0, "LAYOUT");
    g.handle(5, h);
    g.handle(330, handle::layouts);
    g.put(100, "AcDbPlotSettings");
    g.put(1, "");
    g.put(2, "");
    g.put(4, "");
    g.put(6, "");
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) g.number(code, 0);
    g.number(142, 1);
    g.number(143, 1);
    g.integer(70, 688);
    g.integer(72, 0);
    g.integer(73, 0);
    g.integer(74, 5);
    g.put(7, "");
    g.integer(75, 16);
    g.number(147, 1);
    g.number(148, 0);
    g.number(149, 0);
    g.put(100, "AcDbLayout");
    g.put(1, name);
    g.integer(70, 1);
    g.integer(71, order);
    const std::pair<int, double> limits[] = {{10, 0}, {20, 0},  {11, 12}, {21, 9}, {12, 0}, {22, 0},
                                             {32, 0}, {14, 0},  {24, 0},  {34, 0}, {15, 0}, {25, 0},
                                             {35, 0}, {146, 0}, {13, 0},  {23, 0}, {33, 0}, {16, 1},
                                             {26, 0}, {36, 0},  {17, 0},  {27, 1}, {37, 0}};
    for (const auto& [code, value] : limits) g.number(code, value);
    g.integer(76, 0);
    g.handle(330, record);
}

// Each entry is a name in group 3 followed at once by its handle in group 350. An empty list, as
// for the groups, gives a dictionary with no entries, which still has to exist because the root
// dictionary refers to it.
void dictionary(groups& g, std::uint64_t h, std::uint64_t owner,
                std::initializer_list<std::pair<std::string_view, std::uint64_t>> entries) {
    g.put(0, "DICTIONARY");
    g.handle(5, h);
    g.handle(330, owner);
    g.put(100, "AcDbDictionary");
    g.integer(281, 1);
    for (const auto& [name, entry] : entries) {
        g.put(3, name);
        g.handle(350, entry);
    }
}

void objects(groups& g) {
    g.section("OBJECTS");
    dictionary(g, handle::root_dictionary, 0,
               {{"ACAD_GROUP", handle::groups}, {"ACAD_LAYOUT", handle::layouts}});
    dictionary(g, handle::groups, handle::root_dictionary, {});
    dictionary(g, handle::layouts, handle::root_dictionary,
               {{"Layout1", handle::paper_space_layout}, {"Model", handle::model_space_layout}});
    layout(g, handle::paper_space_layout, "Layout1", 1, handle::paper_space_record);
    layout(g, handle::model_space_layout, "Model", 0, handle::model_space_record);
    g.end_section();
}

// Counts the entities an outline will be written as, so that the header can name the
// handle seed before they follow.
class entity_count final : public outline_sink {
public:
    // Counts just the calls for which entity_writer uses up a handle: an arc is one entity, and a
    // polyline is one however many vertices it has, counted at its head. A flank of 50 vertices
    // adds 1. The two classes must change together.
    void arc(double, double, double) override { ++count; }
    void polyline_head() override { ++count; }
    void vertex(double, double) override {}
    void seqend() override {}
    std::uint64_t count = 0;
};

// The entities, each with the next handle, owned by the model space. The teeth of a whole
// gear are written side by side, the polylines of each run of teeth numbered on from the
// arcs and the polylines before it, so the handles run on as with one writer.
class entity_writer final : public outline_sink {
public:
    entity_writer(plot_text& text, std::string_view layer,
                  std::uint64_t first_handle = handle::first_entity)
        : g_(text), layer_(layer), next_(first_handle) {}

    void arc(double radius, double start, double end) override {
        head("ARC");
        g_.put(100, "AcDbCircle");
        g_.put(10, "0.0");
        g_.put(20, "0.0");
        g_.put(30, "0.0");
        g_.number(40, radius);
        g_.put(100, "AcDbArc");
        g_.number(50, start);
        g_.number(51, end);
    }
    // An LWPOLYLINE states its vertex count before the vertices, so a flank is gathered here and
    // in vertex(), then written whole by seqend(). clear() keeps the vector's memory for the next
    // flank.
    void polyline_head() override { flank_.vertices.clear(); }
    void vertex(double ptradius, double ptangle) override {
        flank_.vertices.push_back({ptradius, ptangle, 0});
    }
    void seqend() override { contour(flank_); }
    std::unique_ptr<outline_sink> teeth_sink(std::int64_t polylines_before,
                                             std::string& text) override {
        // Each run writes to its own text with handles fixed in advance: with next_ at 0x101 after
        // one arc, and 10 polylines before the run, it starts at 0x10B.
        return std::make_unique<teeth_text<entity_writer>>(
            text, layer_, next_ + static_cast<std::uint64_t>(polylines_before));
    }
    void take_teeth(outline_sink& sink) override {
        auto& teeth = static_cast<teeth_text<entity_writer>&>(sink);
        g_.text(teeth.text());
        // Assigned, not added: the sink's next_ already includes the polylines before its run, so
        // the runs have to be taken back in order, the last one leaving the total. With next_ at
        // 0x101 and two runs of 10, taken_ is 10 and then 0x115 - 0x101 = 20.
        taken_ = teeth.writer().next_ - next_;
    }

    void contour(const pinaxel::contour& c) {
        head("LWPOLYLINE");
        g_.put(100, "AcDbPolyline");
        g_.integer(90, static_cast<long long>(c.vertices.size()));
        g_.integer(70, c.closed ? 1 : 0);
        for (const contour_vertex& v : c.vertices) {
            // Both worked out before either is written, so that they are one sincos.
            const double x = v.radius * std::cos(v.angle);
            const double y = v.radius * std::sin(v.angle);
            g_.number(10, x);
            g_.number(20, y);
            if (v.bulge != 0) g_.number(42, v.bulge);
        }
    }

private:
    void head(std::string_view type) {
        g_.put(0, type);
        g_.handle(5, next_ + taken_);
        ++next_;
        g_.handle(330, handle::model_space_record);
        g_.put(100, "AcDbEntity");
        g_.put(8, layer_);
    }

    groups g_;
    std::string_view layer_;
    // The next handle is next_ + taken_, taken_ counting the entities of the teeth taken
    // back: apart, so that next_, which the teeth sinks number on from, holds still while
    // they are drawn.
    std::uint64_t next_;
    std::uint64_t taken_ = 0;
    pinaxel::contour flank_;
};

}  // namespace

// `unit` selects the suffix only; the pitch is read per inch in both cases, so the gear must be
// the unscaled one. Pitch 10 gives "-P10", or 25.4 / 10 as "-M2.54". The index counts from 0 and
// the name from 1.
std::string gear_layer_name(const gear_record& gear, int gear_index, length_unit unit) {
    std::string name =
        "GEAR" + std::to_string(gear_index + 1) + "-" + format_general(gear.tooth_count) + "T";
    // A design loaded with its diameters alone may hold no pitch.
    if (!(gear.diametral_pitch > 0)) return name;
    return name + (unit == length_unit::millimetre
                       ? "-M" + format_general(millimetres_per_inch / gear.diametral_pitch)
                       : "-P" + format_general(gear.diametral_pitch));
}

outline_report dxfplot_r2000(const dxf_choices& choices, const cam_outline_request& cam,
                             const gear_record& gear, const tooth_form& form,
                             const text_piece_writer& out) {
    const bool every_row = !cam.fit && !cam.closed;
    cam_outline outline;
    entity_count count;
    if (every_row) {
        draw_outline(choices, gear, form, count);
    } else {
        outline = make_cam_outline(choices, cam.fit, cam.closed, gear, form);
        if (!cam.closed) outline_arcs(choices, gear, count);
        count.count += outline.contours.size();
    }

    plot_text text(out);
    groups g(text);
    // With 3 entities the handles are 0x100 to 0x102 and the seed is 0x103.
    header(g, cam, handle::first_entity + count.count);
    // A tenth more than the outside diameter: a gear of diameter 2 gets a view 2.2 high, leaving
    // 0.1 above and below.
    tables(g, cam, 1.1 * gear.outside_diameter);
    blocks(g);
    g.section("ENTITIES");
    entity_writer entities(text, cam.layer);
    // The same calls under the same conditions as in the count above; an entity drawn here but not
    // counted would push the handles up to the seed or past it.
    if (every_row) {
        draw_outline(choices, gear, form, entities);
    } else {
        if (!cam.closed) outline_arcs(choices, gear, entities);
        for (const contour& c : outline.contours) entities.contour(c);
    }
    g.end_section();
    objects(g);
    g.put(0, "EOF");
    text.finish();
    return outline.report;
}

}  // namespace pinaxel

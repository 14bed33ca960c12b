#pragma once
// The outline of a generated gear as the DXF drawing holds it: tip lands (on the outside
// diameter) and root lands (on the root diameter) as arcs about the gear centre, each land
// as two half-arcs, then one open polyline per flank through the points of the tooth form.
// One tooth, one space, or every tooth of the gear, centred on a chosen axis.
//
// Terms: the tooth form holds one flank of a tooth centred on +y (x = distance from the
// tooth centre line, y = distance from the gear centre along it); points with x <= 0 are
// rows no step reached and are skipped. alpha_t = tip_half_angle (half the top land), alpha_r
// = start_roll_angle (half the root land); either is 0 when there is no such land.
//
// The entities go to an outline_sink in file order: every arc of every repeat, then the
// polylines. The DXF writer and the SVG outline are both sinks, so they draw the same thing.
// A sink can have the flanks of a whole gear drawn side by side (tooth_batches.h), runs of
// teeth each into a sink of its own that it takes back in the order of the teeth: a
// writer's teeth sink writes their text, which the writer puts in its place.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/gear_record.h"
#include "plotfile/file_plot_choices.h"
#include "plotfile/plot_text.h"

namespace pinaxel {

class outline_sink {
public:
    virtual ~outline_sink() = default;
    // An arc about the gear centre, counter-clockwise from `start` to `end` (degrees).
    virtual void arc(double radius, double start, double end) = 0;
    virtual void polyline_head() = 0;
    // A point of the current polyline at polar (ptradius, ptangle radians).
    virtual void vertex(double ptradius, double ptangle) = 0;
    virtual void seqend() = 0;

    // A sink for the flank polylines of a run of teeth of a whole gear, drawn on another
    // thread, that follow `polylines_before` flank polylines (the arcs all come first); a
    // writer's sink appends their text to `text`, which the caller keeps until take_teeth.
    // Or none, and every flank is drawn here in turn.
    virtual std::unique_ptr<outline_sink> teeth_sink(std::int64_t /*polylines_before*/,
                                                     std::string& /*text*/) {
        return nullptr;
    }
    // A teeth sink this one made, once its teeth are drawn; the runs in order.
    virtual void take_teeth(outline_sink&) {}
};

// The teeth sink of a writer of text: a `Writer` of its own, made on the text of the teeth
// from the arguments given.
//
//   return std::make_unique<teeth_text<svg_writer>>(text);   // in svg_writer::teeth_sink
//   text_.put(static_cast<teeth_text<svg_writer>&>(teeth).text());   // in take_teeth
template <class Writer>
class teeth_text final : public outline_sink {
public:
    template <class... Args>
    explicit teeth_text(std::string& drawn, const Args&... args)
        : drawn_(drawn),
          text_([this](std::string_view piece) { drawn_.append(piece); }),
          writer_(text_, args...) {}
    teeth_text(const teeth_text&) = delete;
    teeth_text& operator=(const teeth_text&) = delete;

    void arc(double radius, double start, double end) override { writer_.arc(radius, start, end); }
    void polyline_head() override { writer_.polyline_head(); }
    void vertex(double ptradius, double ptangle) override { writer_.vertex(ptradius, ptangle); }
    void seqend() override { writer_.seqend(); }

    Writer& writer() { return writer_; }
    // All the text of the teeth, once they are drawn.
    std::string_view text() {
        text_.finish();
        return drawn_;
    }

private:
    std::string& drawn_;
    plot_text text_;
    Writer writer_;
};

// How many teeth (or spaces) the outline repeats: the whole number not above N (0 below
// 1) for the whole-gear types, else 1. Raises 6 for an N beyond 32 bits, or when so many
// repeats of `points` entities pass the whole-gear limit (geometry/whole_gear.h).
std::int32_t outline_repeats(const gear_record& gear, dxf_plot plottype, std::int64_t points);

// The land arcs, in degrees, not brought into 0..360. For a 20-tooth gear, "1 Tooth" on
// Y+: root half-arcs 81 .. 81 + alpha_r and 99 - alpha_r .. 99, then the tip half-arcs
// 90 - alpha_t .. 90 and 90 .. 90 + alpha_t.
void outline_arcs(const dxf_choices& choices, const gear_record& gear, outline_sink& out);

// Two polylines per repeat: the counter-clockwise flank of the tooth centred at a (from the
// root-land end to the tip corner), then the clockwise flank of the tooth centred at b.
void outline_flanks(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
                    outline_sink& out);

// The whole outline: outline_arcs, then outline_flanks.
void draw_outline(const dxf_choices& choices, const gear_record& gear, const tooth_form& form,
                  outline_sink& out);

}  // namespace pinaxel

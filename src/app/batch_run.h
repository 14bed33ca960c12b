#pragma once
// One run of the headless batch tool: a gear typed as texts, optionally completed by
// Calculate values and Max. Fillet, generated, listed over wires, and reported as a JSON
// document. Everything goes through the same computations as the gear form, so a stored
// value is always the number read back from the text the form would show.

#include <iosfwd>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/batch_measured_tooth.h"
#include "app/batch_plot_files.h"
#include "geometry/gear_record.h"
#include "app/batch_png.h"

namespace pinaxel {

struct batch_request {
    // Field texts as they would be typed into the gear form.
    std::string pressure_angle = "20";  // the combo text: "14.5", "20", "25", "20 Stub" or a number
    std::string diametral_pitch;
    std::string tooth_count;
    std::optional<std::string> pitch_diameter;
    std::optional<std::string> outside_diameter;
    std::optional<std::string> root_diameter;
    std::optional<std::string> fillet_radius;
    std::optional<std::string> nctt;
    std::string increment = ".0001";  // the generation increment setting

    bool calculate_values = false;      // run Calculate values before the explicit diameters apply
    bool max_fillet = false;            // replace the fillet radius by the largest the rack carries
    bool truncate_sharp_tooth = false;  // the answer to "Tooth form is sharp..." (default No)
    bool wire_list = false;

    // The gear of the set, 1..3, that the typed values describe, that is generated and that
    // the document reports. With `mold`, the typed values describe Gear 1 and Mold derives
    // Gears 2 and 3 from it with the two allowance texts, as the gear form does.
    int gear = 1;
    bool mold = false;
    std::string cavity_expansion = "1";
    std::string electrode_overburn = "0";
    // The index (0..2) of the gear the typed values go to: Gear 1's under Mold.
    int typed_gear() const { return mold ? 0 : gear - 1; }

    std::optional<std::string> save_file;  // write the design here after the run
    std::optional<std::string> load_file;  // start from this saved design instead
    plot_file_request plot_files;          // written when the gear was generated
    batch_png_request png;                 // the screen plot as a PNG file, when a file is named
    batch_inspection_request inspection;   // a measured size of the gear, answered
};

struct batch_outcome {
    nlohmann::ordered_json document;
    bool completed = false;  // false: a computation stopped (its message went to `messages`)
};

// The name and version of the document's layout, its first member: a change of the
// document that a reader of the old one would misread raises the number.
inline constexpr const char* batch_document_format = "pinaxel-batch/1";

// A document that names its format and holds nothing else yet:
// {"format": "pinaxel-batch/1"}.
nlohmann::ordered_json batch_document();

// The gear record and the tooth-form rows as the document shows them.
nlohmann::ordered_json record_json(const gear_record& r);
nlohmann::ordered_json form_json(const tooth_form& form);
// "outline": {"dxf": {"pieces": n, "max_deviation": d}, "svg": ..., "tool_path": ...}, one
// member for each file written with --tolerance; nothing without one. A tool path at an
// offset adds "passes": [{"offset", "pieces", "length", "max_deviation", "left": [{"angle"
// (degrees about the gear centre), "radius", "curvature_radius", "material", "corner"}]}]
// and "largest_clear_offset".
void add_outline_json(nlohmann::ordered_json& document, const plot_file_reports& reports);

// Runs the request; messages, and the sharp-tooth question with its scripted answer, are
// written to `messages` as the program would show them.
batch_outcome run_batch(const batch_request& request, std::ostream& messages);

// The tool's one command: the loaded design when a file is named, else the typed gear.
// Whatever escapes either (memory refused for a table, say) is written to `messages` as
// its run-time error (" 7 Out of memory") and gives an incomplete outcome without a
// document; no exception leaves it.
batch_outcome run_batch_command(const batch_request& request, std::ostream& messages);

}  // namespace pinaxel

#pragma once
// Designs on disk for the batch tool: --save FILE writes the gear set a run leaves behind
// as the data file File, Save Data writes (without asking before replacing a file), and
// --load FILE starts from a saved design instead of typed values, reporting a gear with
// its stored record, tooth form and wire lines, generated or not as it was saved; with
// --wire-list the wire list of the loaded gear is made anew from its stored record.
//
//   pinaxel-batch --teeth 20 --diametral-pitch 10 --calculate-values --wire-list
//                 --save gear.dat
//   pinaxel-batch --load gear.dat            # the same document, from the file

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "geometry/gear_record.h"
#include "persistence/data_file.h"

namespace CLI {
class App;
}

namespace pinaxel {

// Adds --save and --load, stored in the request. With --load the typed values are
// refused (all but --wire-list), so the number of teeth is no longer required.
void add_design_file_options(CLI::App& app, batch_request& request);

// Writes `design` to the file; false after the message went to `messages`.
bool save_batch_design(const std::string& name, const data_file& design, std::ostream& messages);

// The document of the request's gear of a saved design (a failed load: its message, and
// an empty document). With --save the design read is written again, byte for byte the same
// (with the new wire list after --wire-list).
batch_outcome run_loaded_design(const batch_request& request, std::ostream& messages);

}  // namespace pinaxel

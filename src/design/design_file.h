#pragma once
// The design and the data file, both ways, for the program's Save Data and Load Data and
// for the batch tool's --save and --load. The settings of the configuration block belong
// to the program, not to the design: the caller gives them for a file and applies those
// read itself.
//
//   write_data_file(files, name, design_data_file(design, settings));
//   load_design(design, *loaded);   // one step of the history; then design.mark_saved()

#include "design/design_model.h"
#include "persistence/configuration.h"
#include "persistence/data_file.h"

namespace pinaxel::design {

// The file of the design as it stands: the field texts, the records with their
// increments, the tooth forms of the generated gears, the wire lists with their selected
// lines, and `settings` with the design's mould allowances.
data_file design_data_file(const design_model& d, const configuration& settings);

// Replaces the design by one read whole from a file: every list and generated state of
// the old design goes, the texts and records come as read (each gear's increment exponent
// from its stored increment, its plot colour from the file's settings), the allowances
// keep the values read and their boxes show them, the generated gears have their tooth forms back and
// the listed gears their lines and selected line. No mark of older values is kept.
void load_design(design_model& d, const data_file& file);

}  // namespace pinaxel::design

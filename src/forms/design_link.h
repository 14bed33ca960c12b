#pragma once
// The program's forms and its files: the configuration block and the whole design as the
// forms hold them, and the way a configuration or a design read from a file goes back
// into them. The files themselves are written and read in src/persistence/; here are only
// the forms' sides.
//
//   bind_design_files(pinaxel, local_files());   // Save Data, Load Data, Save Configuration
//
// A design is put back the way the data file's load steps go, on a design that was read
// and checked whole, so a short or damaged file never reaches the forms:
//   1. every wire list emptied and every gear voided;
//   2. the settings: check marks, plot colours, the option dialogs; the video mode read
//      is taken only when the display has it (not above the best mode);
//   3. the allowance boxes get the display texts of the allowances read;
//   4. the 24 field texts typed into their boxes, each voiding its gear as an edit does;
//   5. the records as read (they replace what the texts gave), with each gear's
//      increment exponent from its stored increment;
//   6. the generated gears get their tooth forms and their generated state back, with
//      every mirror told; the listed gears their lines and selected line, shown.

#include "persistence/configuration.h"
#include "persistence/data_file.h"
#include "platform/text_file.h"

namespace pinaxel::forms {

class program;

// The 28 settings as the program holds them now.
configuration current_configuration(const program& p);
// Puts the settings into the main window, the gears and the option dialogs; the video
// mode is left to the caller.
void apply_configuration(program& p, const configuration& settings);

// The design as the forms show it: the field texts, the records, the generated gears'
// tooth forms, the shown wire lists with their selections, and the settings.
data_file capture_design(const program& p);
// Puts a design read whole into the forms (the steps above).
void apply_design(program& p, const data_file& design);

// The Save and Load buttons of the file name form and File, Save Configuration, on the
// files of `files`; File, Exit and Load Data ask before a changed design is lost
// (design_changes.h).
void bind_design_files(program& p, file_system& files);

}  // namespace pinaxel::forms

#pragma once
// The program's forms and its files: the configuration block and the whole design as the
// forms hold them, and the way a configuration or a design read from a file goes back
// into them. The files themselves are written and read in src/persistence/; here are only
// the forms' sides.
//
//   bind_design_files(pinaxel, local_files());   // Save Data, Load Data, Save Configuration
//
// The design itself goes to and comes from the data file in design/design_file.h; here
// the settings of the forms join it.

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

// The data file Save Data writes: the design with the program's settings.
data_file saved_design(const program& p);
// Load Data of a design read whole: the settings into the forms (the video mode read is
// taken only when the display has it, not above the best mode), then the design, which
// the forms show as it comes.
void load_saved_design(program& p, const data_file& design);

// The Save and Load buttons of the file name form and File, Save Configuration, on the
// files of `files`; File, Exit and Load Data ask before a changed design is lost
// (design_changes.h); a save or a load makes the design the unchanged one.
void bind_design_files(program& p, file_system& files);

}  // namespace pinaxel::forms

#pragma once
// Save Data and Load Data of the file name form, without the form: the questions and
// messages go through the interaction, the files through the file system seam.
//
// Saving asks "File already exists. Overwrite?" (No is the default answer) before it
// replaces a file, and writes by way of a temporary file, so a failed save leaves the old
// copy whole. Loading reads and checks the whole file before anything is handed back: a
// short, damaged or unreadable file changes nothing.
//
//   if (savedata(local_files(), name, capture(), io)) files_form.hide();
//   if (auto design = loaddata(local_files(), name, io)) apply(*design);

#include <optional>
#include <string_view>

#include "persistence/data_file.h"
#include "platform/interaction.h"
#include "platform/text_file.h"

namespace pinaxel {

inline constexpr const char* overwrite_question = "File already exists. Overwrite?";
inline constexpr const char* wrong_tag_message = "not a Pinaxel version 1.12 data file";

// Writes the design to the file called `name`, used as typed. False when the user kept
// an existing file or the write failed (its error shown, e.g. " 64 Bad file name").
bool savedata(file_system& files, std::string_view name, const data_file& design, interaction& io);

// Writes without asking (the batch tool); a failure is a run_time_error.
void write_data_file(file_system& files, std::string_view name, const data_file& design);

// Reads the whole file called `name`. Empty after a message: name + " not found", the
// wrong-tag message, the error of a short, damaged or misaligned file (" 62 Input past end
// of file"), or the value a generated gear cannot have ("gear.dat line 63: Gear 1 tooth
// count .5 is out of range for a generated gear"). Settings replaced because they were
// out of range are only noted in the design, for the message after it is applied.
std::optional<data_file> loaddata(file_system& files, std::string_view name, interaction& io);

// The same reading, for the batch tool: the message of a failure is returned instead of
// shown. Exactly one of the two is set.
struct load_outcome {
    std::optional<data_file> design;
    std::string message;
};
load_outcome load_data_file(file_system& files, std::string_view name);

}  // namespace pinaxel

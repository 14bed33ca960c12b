#pragma once
// Where the program's help file is: "help.pxh" in the current directory when it is there,
// else the copy beside the executable (where the build puts it), else the installed one in
// the data directory of the installation prefix, else the one in share/pinaxel beside the
// executable's bin directory (a package installed under another prefix). When none exists
// the plain name is given, so that the message about the missing file names the current
// directory.
//
//   help_file_name()   // "help.pxh", "/opt/pinaxel/bin/help.pxh", "/usr/share/pinaxel/help.pxh"

#include <string>

namespace pinaxel::help {

inline constexpr const char* help_file_leaf = "help.pxh";

std::string help_file_name();

// The name with the current directory in front unless it holds a "/" already; the plain
// name when the current directory cannot be told.
std::string full_help_path(const std::string& name);

}  // namespace pinaxel::help

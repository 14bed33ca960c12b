#pragma once
// The options of the batch tool that would do nothing on their own, refused on the command
// line with a message naming what they need (exit code above 100, as CLI11 refuses an
// option without the one it requires): a choice for a file given without that file, and
// one file name given to two writers, which would keep only the last file written.
//
//   pinaxel-batch -n 20 -p 10 -c --closed --tool-path a.nc
//   // "--closed requires --dxf or --svg", exit 107
//
// A new option that shapes a file joins the table in batch_option_rules.cpp.

namespace CLI {
class App;
}

namespace pinaxel {

// Checks the rules once the command line is parsed (the app's final callback).
void refuse_idle_options(CLI::App& app);

}  // namespace pinaxel

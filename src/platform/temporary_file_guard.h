#pragma once
// Keeps a temporary file from outliving the program. While a guard is alive, SIGTERM,
// SIGINT and SIGHUP first remove the temporary file and then take the action they had
// before (the default one ends the program; the interactive program's own handler puts
// the terminal back first). A file-size limit (SIGXFSZ) does not end the program: the
// write that crosses it fails with EFBIG, which the writer reports as 61 (Disk full) and
// cleans up like any other failure.
//
//   temporary_file_guard guard(".px3f2a9c01.tmp");   // right after creating it
//   ... write, rename into place ...                  // the guard's end restores the signals
//
// One guard at a time: the file layer writes one file at a time, and a second guard while
// one is alive guards nothing.

#include <string>

namespace pinaxel {

class temporary_file_guard {
public:
    explicit temporary_file_guard(const std::string& temporary);
    ~temporary_file_guard();
    temporary_file_guard(const temporary_file_guard&) = delete;
    temporary_file_guard& operator=(const temporary_file_guard&) = delete;

private:
    bool active_ = false;
};

}  // namespace pinaxel

#pragma once
// Operating-system failures of file access as the program reports them: errno becomes the
// run-time error number a person sees (a missing file 53, a missing directory 76, a denied
// access 70, a full disk 61, a directory where a file is expected or a loop of symbolic
// links 75, too many open files 67, anything else 57). Shared by every file reader and
// writer of the platform.
//
//   if (fd < 0) os_failure::fail_open(path, errno);   // throws run_time_error 53 or 76...

#include <string>

namespace pinaxel::os_failure {

// The error number for an errno value.
int error_for(int os_error);

// Throws the run_time_error of an errno value.
[[noreturn]] void fail(int os_error);

// Throws the error of a failed open: a missing file is 53 only when its directory exists,
// otherwise the path is wrong (76).
[[noreturn]] void fail_open(const std::string& path, int os_error);

}  // namespace pinaxel::os_failure

#pragma once
// Opening a file to read it, refusing everything that only looks like a file by its name.
// A FIFO would block open() until some writer came, /dev/zero or a terminal would be read
// for ever, a directory has no bytes: the file is opened without blocking and kept only
// when it is a regular file (also at the end of symbolic links). Everything else, and a
// loop of links, is 75 (Path/File access error).
//
//   const regular_file f = open_regular_file("design.dat");   // or throws run_time_error
//   ... ::read(f.fd, ...) ... ::close(f.fd);

#include <cstdint>
#include <string>

namespace pinaxel {

struct regular_file {
    int fd = -1;             // open for reading, blocking; the caller closes it
    std::uint64_t size = 0;  // bytes when it was opened
};

// Opens `path` for reading; throws run_time_error 53, 76, 70, 75... (os_error.h).
regular_file open_regular_file(const std::string& path);

}  // namespace pinaxel

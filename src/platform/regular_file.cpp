#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os_error.h"
#include "platform/run_time_error.h"

namespace pinaxel {

regular_file open_regular_file(const std::string& path) {
    // Non-blocking, so that a FIFO without a writer cannot stop the open; it is refused next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) os_failure::fail_open(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw run_time_error(error::path_file_access_error);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, static_cast<std::uint64_t>(st.st_size)};
}

}  // namespace pinaxel

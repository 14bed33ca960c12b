/*
 * Turns errno values into run-time error numbers and throws them. Both throwing functions end in
 * the same table, but a failed open first checks whether the directory is there.
 */
#include "platform/os_error.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/run_time_error.h"

namespace pinaxel::os_failure {

int error_for(int os_error) {
    switch (os_error) {
    case ENOENT: return error::file_not_found;
    case ENOTDIR: return error::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS: return error::permission_denied;
    case ENOSPC:
    case EDQUOT:
    // With SIGXFSZ ignored by temporary_file_guard, a write crossing the file-size limit arrives
    // here as EFBIG.
    case EFBIG: return error::disk_full;
    case EISDIR:
    case ELOOP:
    case ENXIO: return error::path_file_access_error;
    case EMFILE:
    case ENFILE: return error::too_many_files;
    case ENAMETOOLONG: return error::bad_file_name;
    default: return error::device_io_error;
    }
}

void fail(int os_error) { throw run_time_error(error_for(os_error)); }

void fail_open(const std::string& path, int os_error) {
    if (os_error == ENOENT) {
        const auto slash = path.rfind('/');
        // A bare name or one directly under "/" has no directory to check; for "jobs/a.dat" a
        // missing "jobs" gives 76 instead of 53.
        if (slash != std::string::npos && slash > 0) {
            struct stat st {};
            if (::stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                throw run_time_error(error::path_not_found);
        }
    }
    fail(os_error);
}

}  // namespace pinaxel::os_failure

#include "platform/text_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os_error.h"
#include "platform/regular_file.h"
#include "platform/run_time_error.h"
#include "platform/temporary_file_guard.h"

namespace pinaxel {

namespace {

using os_failure::fail;
using os_failure::fail_open;

class posix_output_file final : public output_file {
public:
    explicit posix_output_file(int fd) : fd_(fd) {}
    int descriptor() const { return fd_; }
    ~posix_output_file() override {
        if (fd_ >= 0) ::close(fd_);
    }
    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                fail(errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    void commit() override {
        if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(errno);
    }

private:
    int fd_;
};

class posix_files final : public file_system {
public:
    std::string read(const std::string& path) override {
        const regular_file file = open_regular_file(path);
        const int fd = file.fd;
        // Refused before a byte is read; the bound of the loop below holds it to the cap
        // also when the file grows while it is read.
        if (file.size > largest_readable_file) {
            ::close(fd);
            throw run_time_error(error::out_of_memory);
        }
        std::string content;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                const int e = errno;
                ::close(fd);
                fail(e);
            }
            if (n == 0) break;
            if (content.size() + std::size_t(n) > largest_readable_file) {
                ::close(fd);
                throw run_time_error(error::out_of_memory);
            }
            content.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return content;
    }
    bool exists(const std::string& path) override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }
    std::unique_ptr<output_file> create_new(const std::string& path) override {
        return open_new(path, 0666);
    }
    std::unique_ptr<output_file> create_replacement(const std::string& path,
                                                    const std::string& target) override {
        struct stat old {};
        if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return open_new(path, 0666);
        // The permission bits from the very first moment: a private file's new contents
        // are never readable by others, not even while they are written.
        const mode_t mode = old.st_mode & 0777;
        auto file = open_new(path, mode);
        const int fd = file->descriptor();
        // Owner and group first (a change of owner clears set-id bits), then the bits
        // exactly, whatever the umask took away. Root replacing another user's file keeps
        // its owner; anyone else keeps what the system lets them (the file becomes theirs,
        // as any new copy would).
        const auto give_up = [&] {
            const int e = errno;
            file.reset();
            remove(path);
            fail(e);
        };
        struct stat now {};
        if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
            ::fchown(fd, old.st_uid, old.st_gid) != 0 && ::geteuid() == 0)
            give_up();
        if (::fchmod(fd, mode) != 0) give_up();
        return file;
    }
    void rename(const std::string& from, const std::string& to) override {
        // Renaming needs only the directory's permission; a file the user may not write
        // is refused as opening it for output would be.
        struct stat old {};
        if (::stat(to.c_str(), &old) == 0) {
            if (::access(to.c_str(), W_OK) != 0) fail(errno);
        }
        if (::rename(from.c_str(), to.c_str()) != 0) fail(errno);
    }
    std::string link_target(const std::string& path) override {
        std::string target = path;
        // As many links as the system itself follows before it gives up (ELOOP).
        for (int links = 0; links < 40; ++links) {
            struct stat st {};
            if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
            std::string next(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
            const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
            if (n <= 0) break;
            next.resize(static_cast<std::size_t>(n));
            const auto slash = target.rfind('/');
            if (next.front() != '/' && slash != std::string::npos)
                next = target.substr(0, slash + 1) + next;
            target = next;
        }
        refuse_unreplaceable(target);
        return target;
    }
    void remove(const std::string& path) noexcept override { ::unlink(path.c_str()); }

private:
    static std::unique_ptr<posix_output_file> open_new(const std::string& path, mode_t mode) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) fail_open(path, errno);
        return std::make_unique<posix_output_file>(fd);
    }

    // What a write must leave as it is, refused with 75: a link still unresolved (a loop,
    // or a chain longer than the system follows), anything but a regular file (a FIFO, a
    // device node, a socket, a directory), and a file with more than one hard link, which
    // renaming a new copy over one name would silently split from the others.
    static void refuse_unreplaceable(const std::string& target) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) return;  // a new file
        if (!S_ISREG(st.st_mode) || st.st_nlink > 1)
            throw run_time_error(error::path_file_access_error);
    }
};

// A temporary name beside the target: same directory, hidden, unique per process and try,
// and short and of fixed length, so that any name the target may have still leaves room
// for it (".px" and eight hex digits: 15 bytes with ".tmp").
std::string temporary_name(const std::string& target, int attempt) {
    const auto slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    // Knuth's multiplicative hash spreads the process ids; each try adds one.
    const std::uint32_t tag = std::uint32_t(::getpid()) * 2654435761u + std::uint32_t(attempt);
    char name[16];
    std::snprintf(name, sizeof name, ".px%08x.tmp", unsigned(tag));
    return directory + name;
}
}  // namespace

file_system& local_files() {
    static posix_files files;
    return files;
}

void check_file_name(std::string_view name) {
    if (name.empty() || name.find_first_of("*?") != std::string_view::npos)
        throw run_time_error(error::bad_file_name);
}

std::string read_text_file(file_system& files, std::string_view name) {
    check_file_name(name);
    return files.read(std::string(name));
}

void write_text_file(file_system& files, std::string_view name, std::string_view content) {
    write_text_file(files, name, [content](const text_piece_writer& put) { put(content); });
}

void write_text_file(file_system& files, std::string_view name,
                     const std::function<void(const text_piece_writer&)>& produce) {
    check_file_name(name);
    const std::string target = files.link_target(std::string(name));
    std::string temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = temporary_name(target, attempt);
        if (!files.exists(temporary) || attempt >= 100) break;
    }
    // Guarded before it exists: an ending signal while it is created and given the
    // target's owner and mode removes it too.
    const temporary_file_guard guard(temporary);
    std::unique_ptr<output_file> out = files.create_replacement(temporary, target);
    try {
        produce([&out](std::string_view piece) { out->write(piece); });
        out->commit();
        out.reset();
        files.rename(temporary, target);  // a directory there fails: 75
    } catch (...) {
        out.reset();
        files.remove(temporary);
        throw;
    }
}

}  // namespace pinaxel

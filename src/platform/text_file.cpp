#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os_error.h"
#include "platform/run_time_error.h"

namespace pinaxel {

namespace {

using os_failure::fail;
using os_failure::fail_open;

class posix_output_file final : public output_file {
public:
    explicit posix_output_file(int fd) : fd_(fd) {}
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
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) fail_open(path, errno);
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
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) fail_open(path, errno);
        return std::make_unique<posix_output_file>(fd);
    }
    void rename(const std::string& from, const std::string& to) override {
        // Renaming needs only the directory's permission; a file the user may not write
        // is refused as opening it for output would be.
        struct stat old {};
        if (::stat(to.c_str(), &old) == 0) {
            if (::access(to.c_str(), W_OK) != 0) fail(errno);
            if (S_ISREG(old.st_mode) && ::chmod(from.c_str(), old.st_mode & 0777) != 0) fail(errno);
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
        return target;
    }
    void remove(const std::string& path) noexcept override { ::unlink(path.c_str()); }
};

// A temporary name beside the target: same directory, hidden, unique per try.
std::string temporary_name(const std::string& target, int attempt) {
    const auto slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    return directory + "." + base + ".tmp" + std::to_string(::getpid()) + "-" +
           std::to_string(attempt);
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
    std::unique_ptr<output_file> out;
    std::string temporary;
    for (int attempt = 0; !out; ++attempt) {
        temporary = temporary_name(target, attempt);
        if (files.exists(temporary) && attempt < 100) continue;
        out = files.create_new(temporary);
    }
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

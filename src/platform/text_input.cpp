/*
 * Splits a file into lines through a 64 KiB buffer: read_line takes bytes with next and peek, and
 * these call fill once the buffer is used up. The offset of the next unread byte is buffer_start_
 * plus used_, so fill and seek must keep both in step with the descriptor. The object owns the
 * descriptor and closes it when destroyed.
 */
#include "platform/text_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <unistd.h>
#include <vector>

#include "platform/os_error.h"
#include "platform/regular_file.h"
#include "platform/text_file.h"

namespace pinaxel {

namespace {

class posix_text_input final : public text_input {
public:
    explicit posix_text_input(int fd) : fd_(fd), buffer_(65536) {}
    ~posix_text_input() override { ::close(fd_); }

    bool read_line(std::string& line, std::size_t longest) override {
        line.clear();
        int c = next();
        // Only an end before the first byte gives false: an empty line, or a last line without an
        // ending, still counts.
        if (c < 0) return false;
        while (c >= 0 && c != '\n' && c != '\r') {
            if (line.size() < longest) line += char(c);
            c = next();
        }
        // peek refills the buffer if needed, so a CR LF split between two reads still ends one
        // line.
        if (c == '\r' && peek() == '\n') next();
        return true;
    }

    std::uint64_t position() const override { return buffer_start_ + used_; }

    void set_limit(std::uint64_t end) override { limit_ = end; }

    void seek(std::uint64_t position) override {
        if (::lseek(fd_, off_t(position), SEEK_SET) < 0) os_failure::fail(errno);
        buffer_start_ = position;
        used_ = filled_ = 0;
    }

private:
    // The next byte, -1 at the end of the file.
    int next() {
        if (used_ == filled_ && !fill()) return -1;
        return static_cast<unsigned char>(buffer_[used_++]);
    }
    int peek() {
        if (used_ == filled_ && !fill()) return -1;
        return static_cast<unsigned char>(buffer_[used_]);
    }
    bool fill() {
        // Must come before filled_ is cleared: after a full first buffer the start moves from 0 to
        // 65536 and position() stays the same.
        buffer_start_ += filled_;
        used_ = filled_ = 0;
        if (buffer_start_ >= limit_) return false;
        // The check above keeps this subtraction from wrapping; from offset 0 with a limit of 100,
        // 100 bytes are asked for.
        const std::size_t wanted =
            std::size_t(std::min<std::uint64_t>(buffer_.size(), limit_ - buffer_start_));
        for (;;) {
            const ssize_t n = ::read(fd_, buffer_.data(), wanted);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) os_failure::fail(errno);
            filled_ = std::size_t(n);
            return n > 0;
        }
    }

    int fd_;
    std::vector<char> buffer_;
    std::uint64_t buffer_start_ = 0;  // file position of buffer_[0]
    std::size_t used_ = 0;
    std::size_t filled_ = 0;
    std::uint64_t limit_ = UINT64_MAX;
};

}  // namespace

std::unique_ptr<text_input> open_text_input(std::string_view name) {
    check_file_name(name);
    return std::make_unique<posix_text_input>(open_regular_file(std::string(name)).fd);
}

}  // namespace pinaxel

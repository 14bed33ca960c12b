#pragma once
// Sequential text files as the program uses them: a whole file read at once, and a whole
// file written so that a failure never destroys the previous copy. The bytes go to a
// temporary file beside the target, which is flushed to the disk and renamed over the
// target only when everything was written; on any failure the temporary file is removed
// and the target is untouched.
//
// Every failure is a run_time_error with the number the program reports for it: a name
// that is empty or holds a wildcard ("*.*", "*.txt") is 64 (Bad file name), a missing
// file 53, a missing directory 76, a denied access 70, a full disk 61, a directory where
// a file is expected 75, anything else 57 (Device I/O error). A file the user may not
// write is not replaced: 70, as opening it for output would fail.
//
//   write_text_file(local_files(), "gear.dxf", text);   // replaces gear.dxf, or throws
//   std::string text = read_text_file(local_files(), "design.dat");
//
// All file access goes through file_system, so a test can make any step fail.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pinaxel {

// The largest file a reader takes in: 1 GiB. A design at the finest increment of the list
// is a few megabytes, and even a tooth form of the largest table the generation makes
// (2^24 rows) fits; anything bigger is not a design, and holding it would only exhaust
// the memory.
inline constexpr std::uint64_t largest_readable_file = std::uint64_t{1} << 30;

// An open output file of the file system.
class output_file {
public:
    virtual ~output_file() = default;
    virtual void write(std::string_view bytes) = 0;
    // Flushes to the disk and closes; a failure here means the data may not be there.
    virtual void commit() = 0;
};

// The operating system's files (the seam tests replace). Each call throws run_time_error.
class file_system {
public:
    virtual ~file_system() = default;
    // The whole content of an existing regular file of at most largest_readable_file bytes.
    virtual std::string read(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Creates a new file that did not exist (never replaces one).
    virtual std::unique_ptr<output_file> create_new(const std::string& path) = 0;
    // Creates the new file `path` that is to replace `target` (which may not exist yet),
    // from the start with the permission bits, and where the system allows the owner and
    // group, of `target`, so its contents are never more exposed than the old ones were.
    virtual std::unique_ptr<output_file> create_replacement(const std::string& path,
                                                            const std::string& target) {
        (void)target;
        return create_new(path);
    }
    // Replaces `to` by `from` in one step; a `to` the user may not write is refused (70).
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // The file a write to `path` goes to: the end of its chain of symbolic links, so that
    // replacing it keeps the links. Throws 75 when that is something a write must leave
    // as it is (see above).
    virtual std::string link_target(const std::string& path) { return path; }
    // Removes a file; a failure is ignored (it is only used to clean up).
    virtual void remove(const std::string& path) noexcept = 0;
};

// The real file system, relative to the current directory.
file_system& local_files();

// Throws run_time_error 64 for a name that is empty or contains '*' or '?'.
void check_file_name(std::string_view name);

// Reads the file called `name` (checked first).
std::string read_text_file(file_system& files, std::string_view name);

// Writes `content` as the whole new content of the file called `name` (checked first),
// by way of a temporary file in the same directory.
void write_text_file(file_system& files, std::string_view name, std::string_view content);

// The same for a text too large to hold at once (a whole-gear plot file of millions of
// lines): `produce` is called once and hands the text on in pieces, in order, through the
// function it is given. A failure inside `produce` also leaves the target untouched.
//   write_text_file(files, "gear.nc", [&](const text_piece_writer& put) { put("G01X2Y0\r\n"); });
using text_piece_writer = std::function<void(std::string_view)>;
void write_text_file(file_system& files, std::string_view name,
                     const std::function<void(const text_piece_writer&)>& produce);

}  // namespace pinaxel

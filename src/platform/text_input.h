#pragma once
// An input file read line by line, that can go back to any byte position it reported: the
// help viewer indexes its file once and later reads one topic from where the topic starts.
// Only regular files open (open_regular_file), so nothing can block or read for ever.
//
//   auto in = open_text_input("help.pxh");        // throws run_time_error 53, 76, 70, 75...
//   std::string line;
//   while (in->read_line(line, 32767)) { ... in->position() ... }
//   in->seek(start);                              // and read that topic's lines again
//
// A line ends at CR LF, at LF or at a lone CR; the end is not part of the line.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pinaxel {

class text_input {
public:
    virtual ~text_input() = default;
    // The next line into `line`; false at the end of the file, when nothing was left. A
    // line longer than `longest` bytes keeps its first `longest`; the rest of it is read
    // past and dropped. Throws run_time_error when the file cannot be read.
    virtual bool read_line(std::string& line, std::size_t longest) = 0;
    // Byte position of the first byte not yet read.
    virtual std::uint64_t position() const = 0;
    // Goes to a byte position (one that position() gave).
    virtual void seek(std::uint64_t position) = 0;
    // Reads no byte at or after `end`, as if the file ended there, so that even a file
    // of one endless line is read only so far.
    virtual void set_limit(std::uint64_t end) = 0;
};

// Opens a file of the real file system for reading, checked like read_text_file.
std::unique_ptr<text_input> open_text_input(std::string_view name);

}  // namespace pinaxel

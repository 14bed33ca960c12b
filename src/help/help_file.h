#pragma once
// The help file: a plain text file of CR LF lines holding named topics, read and never
// written by the program.
//
//   .TOPIC:                    a topic marker line (trailing blanks allowed, upper case,
//   Contents                   no leading blank); the next line is the topic's name,
//   The gear data form is ...  and every line up to the next marker is its text.
//
// Lines before the first marker belong to no topic. In the text a link is the link start
// marker (byte 17), the name of the topic it leads to and the link end marker (byte 16);
// the markers stay in the text and show on the screen. Names need not be unique: a lookup
// takes the first topic that matches. A marker that is the file's last line names nothing
// and is ignored; a topic may have no lines at all.
//
// Topics are found by byte position: the index keeps, for each topic, where the line after
// its name starts and how many lines follow, so a topic is read back on its own.
//
//   auto in = open_text_input("help.pxh");
//   std::vector<topic_entry> topics = index_help_file(*in);
//   std::vector<std::string> lines = read_topic(*in, topics[0]);

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_input.h"

namespace pinaxel::help {

inline constexpr char link_start = 17;
inline constexpr char link_end = 16;

// Bounds that keep a malformed file from exhausting the program: counts are 16-bit and
// byte positions 32-bit, so a longer line is cut, a topic keeps its first 32767 lines,
// indexing stops at the 32767th topic and at the first 2 GiB of the file.
inline constexpr std::size_t longest_help_line = 32767;
inline constexpr int most_topic_lines = 32767;
inline constexpr int most_topics = 32767;
inline constexpr std::uint64_t largest_help_file = 2147483647;

struct topic_entry {
    std::string name;        // as written in the file, blanks included
    std::int32_t start = 0;  // byte position of the line after the name line
    std::int16_t line_count = 0;
};

// ".TOPIC:" with any trailing blanks: "TOPIC:  " yes; " .TOPIC:" and ".topic:" no.
bool is_topic_marker(std::string_view line);

// The form in which topic names are compared: ASCII letters in upper case, so a lookup
// of "pitch" finds the topic "Pitch".
std::string topic_key(std::string_view name);

// Each tab at 1-based position p of the line being built becomes 4 - (p mod 4) blanks, so
// the next character lands on a multiple of 4: "a\tb" -> "a  b", "\tx" -> "   x",
// "abc\tx" -> "abc    x". The result is cut to longest_help_line.
std::string expand_tabs(std::string_view line);

// Reads the file from its first byte and lists its topics in file order. Throws
// run_time_error when the file cannot be read.
std::vector<topic_entry> index_help_file(text_input& in);

// The topic's lines with tabs expanded. Throws run_time_error 62 (Input past end of file)
// when the file no longer holds them.
std::vector<std::string> read_topic(text_input& in, const topic_entry& topic);

}  // namespace pinaxel::help

/*
 * Builds an index of topics in one pass over the help file, then reads one topic back by seeking
 * to its stored start. Both passes cut lines at the same length, so the line count taken while
 * indexing fits the lines that read_topic fetches later. Tabs are expanded only on that second
 * read.
 */
#include "help/help_file.h"

#include "platform/letter_case.h"
#include "platform/run_time_error.h"

namespace pinaxel::help {

bool is_topic_marker(std::string_view line) {
    const auto end = line.find_last_not_of(' ');
    return end != std::string_view::npos && line.substr(0, end + 1) == ".TOPIC:";
}

std::string topic_key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = char(upper(std::uint8_t(c)));
    return key;
}

std::string expand_tabs(std::string_view line) {
    std::string expanded;
    expanded.reserve(line.size());
    for (char c : line) {
        if (c == '\t') {
            const std::size_t p = expanded.size() + 1;
            expanded.append(4 - p % 4, ' ');
        } else {
            expanded += c;
        }
        // A tab can overshoot the limit by up to three characters, hence the trim after the loop.
        if (expanded.size() >= longest_help_line) break;
    }
    if (expanded.size() > longest_help_line) expanded.resize(longest_help_line);
    return expanded;
}

std::vector<topic_entry> index_help_file(text_input& in) {
    std::vector<topic_entry> topics;
    in.seek(0);
    in.set_limit(largest_help_file + 1);
    int pending = 0;  // text lines of the topic being read
    const auto close_topic = [&] {
        // The cap on pending keeps this cast in range. Lines before the first marker are counted
        // too, but dropped here because no topic exists yet.
        if (!topics.empty()) topics.back().line_count = std::int16_t(pending);
        pending = 0;
    };
    std::string line;
    while (in.read_line(line, longest_help_line)) {
        if (!is_topic_marker(line)) {
            if (pending < most_topic_lines) ++pending;
            continue;
        }
        close_topic();
        // The topic before a marker that ends the index keeps the lines it counted.
        if (int(topics.size()) == most_topics) return topics;
        // The name line is taken unchecked, so even ".TOPIC:" right after a marker is a name.
        std::string name;
        if (!in.read_line(name, longest_help_line)) return topics;  // a marker without a name
        if (in.position() > largest_help_file) return topics;       // a start past 32 bits
        topics.push_back({std::move(name), std::int32_t(in.position()), 0});
    }
    // No marker follows the last topic, so without this call its count would stay 0.
    close_topic();
    return topics;
}

std::vector<std::string> read_topic(text_input& in, const topic_entry& topic) {
    std::vector<std::string> lines;
    // A negative count would turn into a huge size in the cast.
    lines.reserve(std::size_t(std::max<int>(topic.line_count, 0)));
    in.seek(std::uint64_t(std::max<std::int32_t>(topic.start, 0)));
    std::string line;
    for (int k = 0; k < topic.line_count; ++k) {
        if (!in.read_line(line, longest_help_line))
            throw run_time_error(error::input_past_end_of_file);
        lines.push_back(expand_tabs(line));
    }
    return lines;
}

}  // namespace pinaxel::help

/*
 * Keeps one folded string per topic, its name and lines together, and answers a query by looking
 * for each typed word in it. Both sides pass through topic_key, which must stay so for them to
 * match.
 */
#include "help/topic_search.h"

#include <algorithm>

#include "help/help_file.h"

namespace pinaxel::help {

void topic_search::add(std::string name, const std::vector<std::string>& lines) {
    // A copy, since the name itself is moved into the entry below.
    std::string text = name;
    for (const std::string& line : lines) text += "\n" + line;
    // A link's markers must not join the word before or after it to the link.
    std::replace(text.begin(), text.end(), link_start, ' ');
    std::replace(text.begin(), text.end(), link_end, ' ');
    topics_.push_back({std::move(name), topic_key(text)});
}

std::vector<std::string> topic_search::with(std::string_view words) const {
    std::vector<std::string> wanted;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t start = words.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it; npos is cut to the length.
        const std::size_t end = std::min(words.find(' ', start), words.size());
        wanted.push_back(topic_key(words.substr(start, end - start)));
        at = end;
    }
    std::vector<std::string> found;
    for (const topic& t : topics_) {
        // Without words all_of is true, so a blank query lists every topic.
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
            // Parts of words match too: "rad" finds Radius.
            return t.text.find(w) != std::string::npos;
        });
        if (all) found.push_back(t.name);
    }
    return found;
}

}  // namespace pinaxel::help

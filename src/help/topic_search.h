#pragma once
// The Search dialog's word box: the topics whose name or text holds every word typed,
// regardless of case ("fillet" finds Fillet Radius, Max. Fillet, Undercut, ...).
//
//   topic_search search;
//   search.add("Pitch", {"Diametral pitch: teeth per inch."});
//   search.with("teeth inch");   // {"Pitch"}
//   search.with("");             // every topic

#include <string>
#include <string_view>
#include <vector>

namespace pinaxel::help {

class topic_search {
public:
    void add(std::string name, const std::vector<std::string>& lines);
    // The names, in the order added, of the topics holding every blank-separated word.
    std::vector<std::string> with(std::string_view words) const;

private:
    struct topic {
        std::string name;
        std::string text;  // name and lines in upper case, link markers as blanks
    };
    std::vector<topic> topics_;
};

}  // namespace pinaxel::help

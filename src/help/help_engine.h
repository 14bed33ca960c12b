#pragma once
// The help viewer's engine: it indexes a help file once (help_file.h), keeps the file open,
// loads one topic at a time into the help window's text pane, highlights the selected
// link and remembers the last 20 topics shown.
//
// Glossary: the *pane* is the window's text area (21 rows of 78 cells); `top_line` and
// `left_column` are the topic line and the text column in its top left cell; the
// *selected link* is the one Tab moved to, drawn in yellow; the *history* lists the names
// of the topics shown, oldest first, as the file spells them.
//
//   help_engine help{app};
//   help.show_contents();          // the Help menu: "Contents" in the help window
//   if (help.register_file("gears.pxh")) help.show_topic("undercut");
//
// Every message is a message box with an OK button and the title "Help". A registration
// lasts while the window is only hidden; unloading the window for good (close_window, after a
// failure) closes the file, and the next show_topic or search_topics registers the same
// file again by itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "help/help_window.h"
#include "help/help_file.h"
#include "platform/text_input.h"
#include "toolkit/application.h"

namespace pinaxel::help {

struct help_state {
    std::string help_file_path;            // of the registered file; empty until a registration
    std::vector<topic_entry> topic_index;  // names, start positions and line counts
    std::vector<std::string> topic_lines;  // the topic on display, tabs expanded
    int longest_line = 0;
    int top_line = 1;
    int left_column = 1;
    int link_line = 0;  // 0: no link selected
    int link_column = 0;
    std::string link_text;
    // help_history[k - 1] is entry k; a registration makes history_capacity entries.
    std::vector<std::string> help_history;
    int history_count = 0;
    int highlight_colour = 14;  // yellow
    int pane_top = 2;           // client row of the pane, below the button bar
    bool close_for_good = false;
};

inline constexpr int history_capacity = 20;

class help_engine {
public:
    // How the engine opens a help file; tests give one whose reads fail.
    using opener = std::function<std::unique_ptr<text_input>(const std::string& name)>;

    explicit help_engine(toolkit::application& app, opener open = open_text_input);
    help_engine(const help_engine&) = delete;
    help_engine& operator=(const help_engine&) = delete;

    // The Help menu command: registers the program's help file (help_location.h), shows
    // "Contents" and runs the help window modally until it is closed.
    void show_contents();
    // The same with a help file of the caller's.
    void show_contents(const std::string& file);
    // F1: the same on the topic of that name ("Diametral Pitch"); a file without that topic
    // shows Contents. Nothing while the help window is already open.
    void ShowHelpTopic(const std::string& topic);
    // The same with a help file of the caller's.
    void ShowHelpTopic(const std::string& file, const std::string& topic);

    // Indexes the file and keeps it open; false (after a message) when it cannot be opened,
    // holds no topic or does not fit in memory.
    bool register_file(const std::string& name);
    // Loads and shows the first topic whose name matches regardless of case, and records it
    // in the history; a name no topic has is reported and changes nothing.
    void show_topic(const std::string& name);
    // Draws the pane from topic line `top` and text column `left` (both 1-based), with the
    // selected link highlighted.
    void draw_page(int top, int left);
    // Unloads the help window for good, which closes the help file.
    void close_window();
    // The Search dialog: all topic names sorted; shows the one chosen.
    void search_topics();

    help_state& state() { return state_; }
    const help_state& state() const { return state_; }
    bool registered() const { return bool(help_channel_); }
    help_window& window() { return window_; }
    toolkit::application& app() const { return *app_; }

    // ---- what the window calls ----
    // Closes the help file (the window is being unloaded for good).
    void close_file() { help_channel_.reset(); }
    void message(const std::string& text) const;

private:
    // Re-registers a file whose registration ended; false after showing `failure`.
    bool registration_check(const std::string& failure);
    // Registers the file, shows the topic (Contents when the file has none of that name)
    // and runs the window modally.
    void show_window(const std::string& file, const std::string& topic);
    void out_of_memory();
    void show_loaded_topic(const std::string& requested, const topic_entry& topic,
                           std::vector<std::string> lines);

    toolkit::application* app_;
    opener open_;
    std::unique_ptr<text_input> help_channel_;  // the open help file; empty when none
    help_state state_;
    help_window window_;
};

}  // namespace pinaxel::help

/*
 * Opens and indexes a help file, reads a single topic from it on request and draws that topic in
 * the help window. A command from outside passes through show_window, which registers the file,
 * picks the topic and then blocks in the modal window; show_topic and search_topics can also be
 * called on their own and re-register a file whose channel was closed. An open help_channel_ is
 * what counts as registered, while state_ carries the index, lines, history and link selection
 * between calls. Failures end in a message box rather than an exception for the caller when they
 * are run_time_error or bad_alloc from opening or reading.
 */
#include "help/help_engine.h"

#include <algorithm>
#include <new>

#include "help/help_lists_form.h"
#include "help/help_location.h"
#include "help/topic_search.h"
#include "platform/run_time_error.h"
#include "toolkit/message_box.h"

namespace pinaxel::help {

namespace {

constexpr const char* not_registered_for_topics =
    "You must call the HelpRegister procedure before calling HelpShowTopic.";
constexpr const char* not_registered_for_search =
    "Help Search can only be used after registering a valid Help file.";
constexpr const char* insufficient_memory = "Insufficient memory to display Help.";

// Runs a read of the help file; false when it failed or ran out of memory, which the
// window reports alike, as too little memory.
bool read_whole(const std::function<void()>& read) {
    // Both handlers are empty on purpose: control falls through to the false below. Exceptions of
    // other types still reach the caller.
    try {
        read();
        return true;
    } catch (const run_time_error&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

}  // namespace

// window_ is handed a reference to this engine while the engine is still being built; it is the
// last member declared, so the state, the opener and the channel already exist by then.
help_engine::help_engine(toolkit::application& app, opener open)
    : app_(&app), open_(std::move(open)), window_(app, *this) {}

void help_engine::message(const std::string& text) const {
    toolkit::message_box(*app_, text, toolkit::message_buttons::ok, "Help");
}

void help_engine::out_of_memory() {
    message(insufficient_memory);
    close_window();
}

void help_engine::show_contents() { show_contents(help_file_name()); }

void help_engine::ShowHelpTopic(const std::string& topic) {
    ShowHelpTopic(help_file_name(), topic);
}

// The check comes before registration because registering would replace the index and empty the
// history under the open window.
void help_engine::ShowHelpTopic(const std::string& file, const std::string& topic) {
    if (window_.visible()) return;
    show_window(file, topic);
}

void help_engine::show_contents(const std::string& file) { show_window(file, "Contents"); }

void help_engine::show_window(const std::string& file, const std::string& topic) {
    if (!register_file(file)) return;
    app_->set_button_caption_colour(7);  // white captions on the blue button bar
    // An unknown name is swapped for Contents here, since show_topic would only report it and
    // leave the window without a newly loaded topic.
    const bool known =
        std::any_of(state_.topic_index.begin(), state_.topic_index.end(),
                    [&](const topic_entry& t) { return topic_key(t.name) == topic_key(topic); });
    show_topic(known ? topic : "Contents");
    window_.move_to({.row = 0, .column = 0});
    window_.show(toolkit::show_mode::modal);
    // Closed by a failure rather than by esc=cancel, the window left the white captions.
    app_->set_button_caption_colour(0);
}

// The old channel is dropped before the new file is opened, so after a failure nothing is
// registered. The new index is built in a local and moved into state_ only once it proves
// non-empty; later code may therefore rely on at least one topic while a file is registered.
bool help_engine::register_file(const std::string& name) {
    state_.pane_top = 2;
    state_.highlight_colour = 14;
    help_channel_.reset();
    try {
        help_channel_ = open_(name);
    } catch (const run_time_error&) {
        message("Help file " + full_help_path(name) + " not found.");
        close_window();
        return false;
    }
    std::vector<topic_entry> topics;
    if (!read_whole([&] { topics = index_help_file(*help_channel_); })) {
        out_of_memory();
        return false;
    }
    if (topics.empty()) {
        message(name + " is not a valid Help file.");
        help_channel_.reset();
        return false;
    }
    state_.topic_index = std::move(topics);
    state_.history_count = 0;
    state_.help_history.assign(history_capacity, std::string());
    window_.load();
    window_.cmdButtonBar(0).set_enabled(true);
    window_.cmdButtonBar(1).set_enabled(true);
    // Stored only on success: after a failed attempt the path still names the last good file, and
    // registration_check goes back to that one.
    state_.help_file_path = full_help_path(name);
    return true;
}

// An open channel is enough. Otherwise the remembered path is registered again, which also
// rebuilds the index and clears the history; with no path yet, the attempt is skipped and only the
// failure text is shown.
bool help_engine::registration_check(const std::string& failure) {
    if (help_channel_) return true;
    if (state_.help_file_path.empty() || !register_file(state_.help_file_path)) {
        message(failure);
        return false;
    }
    return true;
}

// The registration check has to come first, because it may replace topic_index and so invalidate
// iterators into it. The lines are read into a local, so a failed read leaves the displayed
// topic's lines and the history as they were.
void help_engine::show_topic(const std::string& name) {
    if (!registration_check(not_registered_for_topics)) return;
    const std::string wanted = topic_key(name);
    const auto& topics = state_.topic_index;
    const auto found = std::find_if(topics.begin(), topics.end(), [&](const topic_entry& t) {
        return topic_key(t.name) == wanted;
    });
    if (found == topics.end()) {
        message("Help topic '" + name + "' not found.");
        return;
    }
    std::vector<std::string> lines;
    if (!read_whole([&] { lines = read_topic(*help_channel_, *found); })) {
        out_of_memory();
        return;
    }
    show_loaded_topic(name, *found, std::move(lines));
}

void help_engine::show_loaded_topic(const std::string& requested, const topic_entry& topic,
                                    std::vector<std::string> lines) {
    state_.topic_lines = std::move(lines);
    state_.longest_line = 0;
    for (const std::string& line : state_.topic_lines)
        state_.longest_line = std::max(state_.longest_line, int(line.size()));

    window_.hscHelp.set_value(1);
    window_.hscHelp.set_min(1);
    window_.set_scroll_limits();
    window_.vscHelp.set_value(1);
    window_.vscHelp.set_min(1);
    window_.set_caption("Help: " + requested);
    if (window_.client_height() > 3) window_.vscHelp.set_large_change(window_.pane_height());

    // The history keeps the newest 20: the 21st topic pushes the oldest out.
    auto& history = state_.help_history;
    // With 20 entries the count becomes 21, the rotation moves the oldest name to the last slot,
    // the count returns to 20 and slot 19 is overwritten with the new name.
    if (++state_.history_count > history_capacity) {
        std::rotate(history.begin(), history.begin() + 1, history.end());
        state_.history_count = history_capacity;
    }
    history[std::size_t(state_.history_count - 1)] = topic.name;
    window_.cmdButtonBar(2).set_enabled(state_.history_count >= 2);
    window_.cmdButtonBar(3).set_enabled(state_.history_count > 2);

    // A selection belongs to the previous topic's lines, so it is cleared before drawing;
    // otherwise draw_page would highlight the old link text over the new topic.
    state_.link_line = 0;
    state_.link_column = 0;
    draw_page(1, 1);
}

void help_engine::draw_page(int top, int left) {
    auto& pane = window_.pctBackground;
    const int height = window_.pane_height();
    const int width = window_.pane_width();
    const auto& lines = state_.topic_lines;
    const int count = int(lines.size());
    // A topic without lines is drawn as an empty page.
    if (top < 1 || left < 1 || std::max(count, 1) < top) return;
    // Capping at count keeps lines[k - 1] in range. For 5 lines from top 1 in a pane of 21 rows,
    // last is 5 and extra is 19, an upper bound only: the filling loop also stops once the current
    // row reaches the pane height.
    const int last = std::min(top + height, count);
    const int extra = height + top + state_.pane_top - last;

    // Each row is the line's text from column `left`, blank beyond the line's end.
    const std::string blank(std::size_t(std::max(width, 0)), ' ');
    pane.set_current({.row = 0, .column = 0});
    for (int k = top; k <= last; ++k) {
        const std::string& line = lines[std::size_t(k - 1)];
        // A line shorter than the left column gives an empty row, as substr would throw for a
        // start beyond the end; padding to full width then wipes what the row showed before.
        std::string row = std::size_t(left - 1) < line.size()
                              ? line.substr(std::size_t(left - 1), blank.size())
                              : std::string();
        row.resize(blank.size(), ' ');
        pane.print(row);
    }
    for (int k = 0; k < extra && pane.current_row() < height; ++k) pane.print(blank);

    state_.top_line = top;
    state_.left_column = left;

    const int link_line = state_.link_line;
    const int link_column = state_.link_column;
    const std::string& link = state_.link_text;
    if (link_line != 0 && top <= link_line && link_line <= last) {
        pane.set_print_colours(state_.highlight_colour, toolkit::inherit_colour);
        const int row = link_line - top;
        if (left <= link_column && link_column <= left + width) {
            pane.set_current({.row = row, .column = link_column - left});
            pane.print(link, true);
        } else if (link_column + int(link.size()) >= left && link_column <= left + width) {
            // The link begins left of the pane, so only its remainder is drawn, from column 0.
            // With left 5, link column 3 and a link of 6 characters, the first 2 are skipped and 4
            // are shown.
            pane.set_current({.row = row, .column = 0});
            pane.print(std::string_view(link).substr(std::size_t(left - link_column)), true);
        }
        pane.set_print_colours(toolkit::inherit_colour, toolkit::inherit_colour);
    }

    window_.vscHelp.set_value(top);
    window_.hscHelp.set_value(left);
}

// The flag is set before the unload so that it is already in place while the window is unloading.
void help_engine::close_window() {
    state_.close_for_good = true;
    // The window's Unload closes the file; a window never loaded has no Unload to run.
    if (!window_.loaded() || !window_.unload()) close_file();
}

void help_engine::search_topics() {
    if (!registration_check(not_registered_for_search)) return;
    std::vector<const topic_entry*> topics;
    topics.reserve(state_.topic_index.size());
    // Pointers into topic_index spare copying the entries; they hold as long as no registration
    // happens, and show_topic, which may cause one, runs only after their last use.
    for (const topic_entry& t : state_.topic_index) topics.push_back(&t);
    // Added in order, so the sorted list never has to insert in the middle.
    std::sort(topics.begin(), topics.end(),
              [](const topic_entry* a, const topic_entry* b) { return a->name < b->name; });
    // The words of every topic, for the Word box; a file that cannot be read again leaves
    // the search to the names.
    topic_search search;
    for (const topic_entry* t : topics) {
        std::vector<std::string> lines;
        if (!read_whole([&] { lines = read_topic(*help_channel_, *t); })) lines.clear();
        search.add(t->name, lines);
    }
    std::string chosen;
    {
        help_lists_form dialog{*app_};
        dialog.load();
        for (const topic_entry* t : topics) dialog.topic_list.add_item(t->name);
        // Row 0 exists because a registration with no topics is refused.
        dialog.topic_list.set_list_index(0);
        // The callback refers to the local search, which outlives the dialog because the dialog
        // ends with the inner block.
        dialog.topics_with = [&search](const std::string& words) { return search.with(words); };
        chosen = dialog.choose();
    }
    if (window_.visible()) window_.pctBackground.set_focus();
    // An empty answer means the dialog was cancelled, and the current topic stays.
    if (!chosen.empty()) show_topic(chosen);
}

}  // namespace pinaxel::help

// Any bytes as a help file: indexed, every topic read back, and a session in the help
// window on the in-memory screen (topics shown, links selected with Tab and Shift+Tab,
// clicks, scrolling to the ends). Nothing may crash, hang or break the reader's bounds.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fuzz_check.h"
#include "help/help_engine.h"
#include "help/help_file.h"
#include "platform/run_time_error.h"
#include "toolkit/memory_back_end.h"

using namespace pinaxel;
using fuzzing::check;

namespace {

// The input goes through the real file reader, by way of one scratch file per process.
struct scratch_file {
    std::string path = "/tmp/pinaxel-help-fuzz-" + std::to_string(::getpid()) + ".pxh";
    ~scratch_file() { ::unlink(path.c_str()); }
};

void read_every_topic(const std::string& path) {
    auto in = open_text_input(path);
    const auto topics = help::index_help_file(*in);
    check(topics.size() <= std::size_t(help::most_topics));
    for (const auto& t : topics) {
        check(t.line_count >= 0 && t.start >= 0);
        check(t.name.size() <= help::longest_help_line);
        for (const std::string& line : help::read_topic(*in, t)) {
            check(line.size() <= help::longest_help_line);
            check(line.find('\t') == std::string::npos);
        }
    }
}

void window_session(const std::string& path) {
    using toolkit::key;
    toolkit::memory_back_end screen;
    toolkit::application app{screen};
    help::help_engine help{app};
    // Every message box is answered by Enter; a box that takes a key meant for the pane
    // only shifts the script, and a script that runs out ends the session.
    for (int k = 0; k < 8; ++k) screen.key(key::enter);
    if (!help.register_file(path)) return;
    help.window().show();
    const auto topics = help.state().topic_index;
    for (std::size_t t = 0; t < topics.size() && t < 4; ++t) {
        help.show_topic(topics[t].name);
        screen.key(key::tab).key(key::enter).key(key::enter).key(key::back_tab).key(key::enter);
        screen.key(key::tab).key(key::tab);
        screen.input(toolkit::key_event{key::end, 0, false, true, false});
        screen.key(key::end).key(key::page_up).key(key::left);
        screen.click(3, 5).key(key::enter).click(5, 40).key(key::enter).type("b").key(key::enter);
        app.run_until_idle();
        if (!help.window().loaded()) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const scratch_file scratch;
    const std::string& path = scratch.path;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    try {
        read_every_topic(path);
        window_session(path);
    } catch (const toolkit::script_exhausted&) {
        // a message box still waiting when the scripted keys ran out
    }
    return 0;
}

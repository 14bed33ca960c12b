#include "platform/terminal/device_attributes.h"

#include <string>

namespace pinaxel::terminal {

bool reply_lists_sixel(std::string_view attributes) {
    while (!attributes.empty()) {
        const auto end = attributes.find(';');
        if (attributes.substr(0, end) == "4") return true;
        if (end == std::string_view::npos) break;
        attributes.remove_prefix(end + 1);
    }
    return false;
}

bool query_sixel_support(terminal_port& port, std::chrono::milliseconds limit) {
    // The longest answer worth reading; anything longer is not a device attributes reply.
    constexpr std::size_t longest_reply = 128;
    // Typed keys before the answer are dropped, but no more than this many bytes.
    constexpr int most_bytes_read = 4096;
    port.write("\x1b[c");
    const auto deadline = port.now() + limit;
    // How much of "ESC [ ?" has been matched; then the attributes up to the final c.
    std::size_t matched = 0;
    std::string attributes;
    for (int read = 0; read < most_bytes_read; ++read) {
        const auto remaining = deadline - port.now();
        if (remaining.count() <= 0) return false;
        const port_input in = port.read(remaining);
        if (in.what != port_input::kind::byte) return false;
        const char c = char(in.byte);
        if (matched < 3) {
            static constexpr std::string_view introducer = "\x1b[?";
            if (c == introducer[matched]) ++matched;
            else matched = c == '\x1b' ? 1 : 0;
            continue;
        }
        if (c == 'c') return reply_lists_sixel(attributes);
        if ((c < '0' || c > '9') && c != ';') return false;
        attributes += c;
        if (attributes.size() > longest_reply) return false;
    }
    return false;
}

}  // namespace pinaxel::terminal

#include "app/batch_help_format.h"

namespace pinaxel {

std::string flowed(std::string_view text, std::size_t width) {
    std::string out;
    std::size_t line = 0;  // characters on the current line
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \n", at);
        if (at == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (line > 0 && line + 1 + word.size() > width) {
            out += '\n';
            line = 0;
        } else if (line > 0) {
            out += ' ';
            ++line;
        }
        out += word;
        line += word.size();
        at = end;
    }
    return out;
}

std::string terminal_width_formatter::make_option_desc(const CLI::Option* option) const {
    // The names take the first get_column_width() columns; one more is kept free so that
    // no line ends in the last column, where a terminal may wrap it.
    return flowed(option->get_description(), help_width - get_column_width() - 1);
}

}  // namespace pinaxel

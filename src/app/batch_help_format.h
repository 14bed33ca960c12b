#pragma once
// The batch tool's --help in the 80 columns of a terminal (and of the manual page made
// from it): every option description flowed into the columns beside the option names.
//
//   app.formatter(std::make_shared<pinaxel::terminal_width_formatter>());

#include <cstddef>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace pinaxel {

inline constexpr std::size_t help_width = 80;

// The words of `text` (blanks and line ends both part them) in lines of at most `width`
// characters, parted by line ends; a word longer than the width has a line of its own.
std::string flowed(std::string_view text, std::size_t width);

class terminal_width_formatter final : public CLI::Formatter {
public:
    std::string make_option_desc(const CLI::Option* option) const override;
};

}  // namespace pinaxel

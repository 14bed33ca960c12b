#include "app/batch_option_rules.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

namespace pinaxel {

namespace {

// An option and the options of which at least one must be given with it.
struct needs_one_of {
    const char* option;
    std::vector<const char*> needed;
};

const needs_one_of idle_rules[] = {
    {"--program", {"--tool-path"}},
    {"--tolerance", {"--dxf", "--svg", "--tool-path"}},
    {"--closed", {"--dxf", "--svg"}},
    {"--dxf-units", {"--dxf"}},
    {"--reference-lines", {"--png"}},
    {"--native-pixels", {"--png"}},
    {"--units", {"--dxf", "--svg", "--tool-path"}},
    // The choices of an offset program.
    {"--keep", {"--offset", "--passes"}},
    {"--lead-in", {"--offset", "--passes"}},
    {"--start", {"--offset", "--passes"}},
    {"--overlap", {"--offset", "--passes"}},
    {"--tab", {"--offset", "--passes"}},
    {"--compensation", {"--offset", "--passes"}},
    {"--feed", {"--program", "--offset", "--passes"}},
};

// An option that does nothing beside any of some others, and why.
struct idle_beside {
    const char* option;
    std::vector<const char*> beside;
    const char* why;
};

const idle_beside beside_rules[] = {
    {"--path-plot",
     {"--offset", "--passes"},
     "an offset program cuts the whole gear, from beside the land --start names"},
    {"--arcs", {"--offset", "--passes"}, "an offset program writes its arcs as G02/G03 moves"},
    {"--program", {"--offset", "--passes"}, "an offset program is always a complete program"},
};

// The options that name a file to write.
const char* const written_files[] = {"--dxf", "--svg", "--tool-path", "--png", "--save"};

bool given(const CLI::App& app, const char* name) {
    const CLI::Option* option = app.get_option_no_throw(name);
    return option && option->count() > 0;
}

// "--dxf", "--dxf or --svg", "--dxf, --svg or --tool-path".
std::string listed(const std::vector<const char*>& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
        text += names[k];
    }
    return text;
}

// The file a name leads to, as far as the system can tell before it exists.
std::string file_of(const std::string& name) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(name, failed);
    if (failed) return name;
    const std::filesystem::path path = std::filesystem::weakly_canonical(absolute, failed);
    return failed ? name : path.string();
}

void check(const CLI::App& app) {
    for (const needs_one_of& rule : idle_rules) {
        if (!given(app, rule.option)) continue;
        bool met = false;
        for (const char* needed : rule.needed) met = met || given(app, needed);
        if (!met) throw CLI::RequiresError(rule.option, listed(rule.needed));
    }
    for (const idle_beside& rule : beside_rules) {
        if (!given(app, rule.option)) continue;
        for (const char* other : rule.beside)
            if (given(app, other))
                throw CLI::RequiresError(std::string(rule.option) + " does nothing with " + other +
                                             ": " + rule.why,
                                         CLI::ExitCodes::RequiresError);
    }
    std::vector<std::pair<const char*, std::string>> files;
    for (const char* option : written_files) {
        if (!given(app, option)) continue;
        const std::string name = app.get_option(option)->as<std::string>();
        if (name.empty()) continue;  // no file: the writer says so
        const std::string file = file_of(name);
        for (const auto& [other, other_file] : files)
            if (other_file == file)
                throw CLI::ValidationError(option, std::string("names the file of ") + other +
                                                       "; each file needs a name of its own");
        files.emplace_back(option, file);
    }
}

}  // namespace

void refuse_idle_options(CLI::App& app) {
    app.callback([&app] { check(app); });
}

}  // namespace pinaxel

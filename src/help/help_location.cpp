/*
 * Looks for the help file in a fixed order of places and returns the first that is a regular file.
 * A separate helper turns a bare name into a full path. File system errors count as "not found"
 * and do not throw.
 */
#include "help/help_location.h"

#include <filesystem>
#include <system_error>

namespace pinaxel::help {

namespace fs = std::filesystem;

namespace {

bool is_file(const fs::path& p) {
    std::error_code failed;
    return fs::is_regular_file(p, failed);
}

// The current directory with a "/" at its end ("" when it cannot be told).
std::string current_directory_prefix() {
    std::error_code failed;
    // On failure this overload returns an empty path and sets the code, which is checked before
    // the slash is added.
    std::string directory = fs::current_path(failed).string();
    if (failed) return {};
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory;
}

}  // namespace

std::string help_file_name() {
    if (is_file(help_file_leaf)) return help_file_leaf;
    std::error_code failed;
    const fs::path executable = fs::read_symlink("/proc/self/exe", failed);
    // An unreadable link leaves this empty, which skips both places that are relative to the
    // executable.
    const fs::path binaries = failed ? fs::path() : executable.parent_path();
    if (!binaries.empty()) {
        const fs::path beside = binaries / help_file_leaf;
        if (is_file(beside)) return beside.string();
    }
    const fs::path installed = fs::path(PINAXEL_DATA_DIR) / help_file_leaf;
    if (is_file(installed)) return installed.string();
    if (!binaries.empty()) {
        // Normalising folds ".." by text alone: "/opt/bin/../share/pinaxel/help.pxh" becomes
        // "/opt/share/pinaxel/help.pxh".
        const fs::path packaged =
            (binaries / PINAXEL_DATA_FROM_BINARIES / help_file_leaf).lexically_normal();
        if (is_file(packaged)) return packaged.string();
    }
    return help_file_leaf;
}

std::string full_help_path(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return current_directory_prefix() + name;
}

}  // namespace pinaxel::help

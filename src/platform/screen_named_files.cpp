/*
 * Wraps another file system and converts each name from code page 437 to UTF-8 before forwarding
 * the call. Only link_target also converts a result back, so that its answer can be passed to the
 * other calls here. The wrapped file system is held by reference and must outlive this object.
 */
#include "platform/screen_named_files.h"

#include "platform/cp437.h"
#include "platform/run_time_error.h"

namespace pinaxel {

std::string screen_named_files::read(const std::string& path) {
    return files_.read(cp437_text_to_utf8(path));
}

bool screen_named_files::exists(const std::string& path) {
    return files_.exists(cp437_text_to_utf8(path));
}

std::unique_ptr<output_file> screen_named_files::create_new(const std::string& path) {
    return files_.create_new(cp437_text_to_utf8(path));
}

std::unique_ptr<output_file> screen_named_files::create_replacement(const std::string& path,
                                                                    const std::string& target) {
    return files_.create_replacement(cp437_text_to_utf8(path), cp437_text_to_utf8(target));
}

void screen_named_files::rename(const std::string& from, const std::string& to) {
    files_.rename(cp437_text_to_utf8(from), cp437_text_to_utf8(to));
}

std::string screen_named_files::link_target(const std::string& path) {
    const std::string name = cp437_text_to_utf8(path);
    const std::string target = files_.link_target(name);
    // An unchanged name returns the caller's own bytes, with no conversion back that could fail or
    // alter them.
    if (target == name) return path;
    std::optional<std::string> shown = utf8_to_cp437(target);
    if (!shown) throw run_time_error(error::bad_file_name);
    return std::move(*shown);
}

void screen_named_files::remove(const std::string& path) noexcept {
    // Converting allocates; a name that cannot be converted leaves the file (it is only
    // ever a temporary file being cleaned up).
    try {
        // The function is noexcept, so an exception leaving the conversion would end the program.
        files_.remove(cp437_text_to_utf8(path));
    } catch (...) {
    }
}

}  // namespace pinaxel

/*
 * Moves a whole design between memory and a named file and turns failures into message text.
 * Saving builds the complete text before the file is written, and loading parses everything before
 * a design is handed out. The interactive calls wrap the plain ones, adding the overwrite question
 * and the message box.
 */
#include "persistence/data_file_commands.h"

#include <new>

#include "platform/run_time_error.h"

namespace pinaxel {

void write_data_file(file_system& files, std::string_view name, const data_file& design) {
    check_file_name(name);
    std::string text;
    try {
        text = data_file_text(design);
    } catch (const std::bad_alloc&) {
        // savedata catches only run_time_error, so a failed allocation must be converted to reach
        // the user as a message.
        throw run_time_error(error::out_of_memory);
    }
    write_text_file(files, name, text);
}

bool savedata(file_system& files, std::string_view name, const data_file& design, interaction& io) {
    try {
        // Checked ahead of the question, so a bad name is reported without asking about
        // overwriting.
        check_file_name(name);
        if (files.exists(std::string(name)) && !io.ask_yes_no(overwrite_question)) return false;
        write_data_file(files, name, design);
        return true;
    } catch (const run_time_error& e) {
        io.message(error_message(e.number()));
        return false;
    }
}

load_outcome load_data_file(file_system& files, std::string_view name) {
    load_outcome out;
    try {
        const std::string text = read_text_file(files, name);
        if (!has_data_file_tag(text)) {
            out.message = wrong_tag_message;
            return out;
        }
        // Assigned only once the read has returned, so a throw leaves design empty.
        out.design = read_data_file(text);
    } catch (const refused_value& e) {
        out.message = std::string(name) + " line " + std::to_string(e.line()) + ": " + e.what();
    } catch (const run_time_error& e) {
        out.message = e.number() == error::file_not_found ? std::string(name) + " not found"
                                                          : error_message(e.number());
    } catch (const std::bad_alloc&) {
        out.message = error_message(error::out_of_memory);
    }
    return out;
}

std::optional<data_file> loaddata(file_system& files, std::string_view name, interaction& io) {
    load_outcome out = load_data_file(files, name);
    if (!out.design) io.message(out.message);
    return std::move(out.design);
}

}  // namespace pinaxel

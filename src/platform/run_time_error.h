#pragma once
// Run-time errors as the program reports them: a number with a fixed description.
// Every command traps its own errors and shows error_message(); two user-defined
// numbers carry conditions of the tooth-form engine to its handlers.

#include <stdexcept>
#include <string>
#include <string_view>

namespace pinaxel {

namespace error {
inline constexpr int illegal_function_call = 5;
inline constexpr int overflow = 6;
inline constexpr int out_of_memory = 7;
inline constexpr int subscript_out_of_range = 9;
inline constexpr int division_by_zero = 11;
inline constexpr int type_mismatch = 13;
inline constexpr int out_of_string_space = 14;
inline constexpr int bad_file_name_or_number = 52;
inline constexpr int file_not_found = 53;
inline constexpr int bad_file_mode = 54;
inline constexpr int file_already_open = 55;
inline constexpr int device_io_error = 57;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end_of_file = 62;
inline constexpr int bad_file_name = 64;
inline constexpr int too_many_files = 67;
inline constexpr int permission_denied = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int disk_media_error = 72;
inline constexpr int path_file_access_error = 75;
inline constexpr int path_not_found = 76;
inline constexpr int no_active_control = 430;
// User-defined: the rack edge radius does not fit (flank) and a pointed tooth (ucut).
inline constexpr int fillet_too_large = 32767;
inline constexpr int sharp_tooth = 32766;
}  // namespace error

class run_time_error : public std::runtime_error {
public:
    explicit run_time_error(int number);
    int number() const noexcept { return number_; }

private:
    int number_;
};

// The fixed description of an error number; "Unprintable error" for any number not listed.
std::string_view error_description(int number);

// The message box text of an error: the number with a leading blank when positive, a blank,
// the description and, when a procedure is named, " in " and its name.
// Example: error_message(11, "flank") == " 11 Division by zero in flank".
std::string error_message(int number, std::string_view procedure = {});

}  // namespace pinaxel

/*
 * Builds the text of run-time errors from one table of numbers and descriptions. The exception
 * stores its number and passes the finished message to std::runtime_error, so what() never names a
 * procedure; a handler that wants one calls error_message again with number().
 */
#include "platform/run_time_error.h"

#include <array>
#include <utility>

namespace pinaxel {

namespace {
// The size must match the rows: a spare element would be {0, ""} and give error 0 an empty
// description.
constexpr std::array<std::pair<int, std::string_view>, 22> descriptions{{
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {72, "Disk-media error"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {430, "No currently active control"},
}};
}  // namespace

run_time_error::run_time_error(int number)
    : std::runtime_error(error_message(number)), number_(number) {}

std::string_view error_description(int number) {
    for (const auto& [n, text] : descriptions) {
        if (n == number) return text;
    }
    // The user-defined 32766 and 32767 end here too.
    return "Unprintable error";
}

std::string error_message(int number, std::string_view procedure) {
    std::string text = number >= 0 ? " " : "";
    text += std::to_string(number);
    text += ' ';
    text += error_description(number);
    if (!procedure.empty()) {
        text += " in ";
        text += procedure;
    }
    return text;
}

}  // namespace pinaxel

#pragma once
// The run-time error an exception stands for when it escapes a command: the place that
// runs commands (the event loop, the batch tool) catches whatever a command let through
// and reports it as the program reports its own errors, so that no exception ends the
// program.
//
//   try { command(); } catch (...) { io.message(error_message(escaped_error_number())); }

#include <exception>

namespace pinaxel {

// Call only inside a catch block: the number of the exception being handled. A
// run_time_error keeps its number; memory that could not be had (bad_alloc, or a
// length_error from a container asked for more than it can hold) is 7 (Out of memory);
// an arithmetic overflow, range or underflow error is 6 (Overflow); an index out of
// range is 9 (Subscript out of range); anything else is 5 (Illegal function call).
int escaped_error_number() noexcept;
// The same for an exception caught elsewhere (the event loop hands it over).
int escaped_error_number(std::exception_ptr escaped) noexcept;

}  // namespace pinaxel

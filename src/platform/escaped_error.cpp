/*
 * Maps an exception to an error number by rethrowing it and letting the first matching handler
 * choose.
 */
#include "platform/escaped_error.h"

#include <new>
#include <stdexcept>

#include "platform/run_time_error.h"

namespace pinaxel {

int escaped_error_number() noexcept { return escaped_error_number(std::current_exception()); }

int escaped_error_number(std::exception_ptr escaped) noexcept {
    // std::current_exception gives null when nothing is being handled, and std::rethrow_exception
    // must not be given null.
    if (!escaped) return error::illegal_function_call;
    try {
        std::rethrow_exception(escaped);
    } catch (const run_time_error& e) {
        return e.number();
    } catch (const std::bad_alloc&) {
        return error::out_of_memory;
    } catch (const std::length_error&) {
        return error::out_of_memory;
    } catch (const std::out_of_range&) {
        return error::subscript_out_of_range;
    } catch (const std::overflow_error&) {
        return error::overflow;
    } catch (const std::range_error&) {
        return error::overflow;
    } catch (const std::underflow_error&) {
        return error::overflow;
    } catch (...) {
        // Also takes thrown values outside std::exception; one leaving this noexcept function
        // would call std::terminate.
        return error::illegal_function_call;
    }
}

}  // namespace pinaxel

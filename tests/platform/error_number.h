#pragma once
// The number of the run-time error an action raises, for tables of failing cases.

#include "platform/run_time_error.h"

namespace pinaxel::testing {

// error_number_of([] { checked::div(1, 0); }) == 11; 0 when the action raises nothing.
int error_number_of(auto&& action) {
    try {
        action();
    } catch (const run_time_error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace pinaxel::testing

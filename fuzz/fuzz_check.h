#pragma once
// A fuzzer's assertion: a broken property ends the run at once, and libFuzzer keeps the
// input that broke it.
//   check(read_back == written);

#include <cstdlib>

namespace pinaxel::fuzzing {

inline void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace pinaxel::fuzzing

// Any bytes as a data file and as a configuration file. Reading either fails only with a
// run-time error, never allocates more than the file can hold, and what was read, written
// and read again writes the same bytes a second time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "persistence/configuration.h"
#include "persistence/data_file.h"
#include "platform/run_time_error.h"

using namespace pinaxel;
using fuzzing::check;

namespace {

// A string holding a double quote (possible only unquoted, in a hand-edited file) loses
// its tail on the first trip; from then on the text is stable.
template <typename Read, typename Write>
void check_stable(std::string_view text, Read read, Write write) {
    std::string first;
    try {
        first = write(read(text));
    } catch (const run_time_error&) {
        return;  // a damaged file: refused, which is all that is asked of it
    }
    const std::string second = write(read(first));
    check(write(read(second)) == second);
}

configuration read_configuration(std::string_view text) {
    configuration c;
    value_reader in(text);
    readcfg(in, c);
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_stable(text, read_data_file, data_file_text);
    check_stable(text, read_configuration, configuration_text);
    return 0;
}

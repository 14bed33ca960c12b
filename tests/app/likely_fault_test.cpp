#include "app/likely_fault.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/batch_run.h"

namespace pinaxel {
namespace {

// A typed gear of 20 teeth at P 10, Calculate values on, with one option typed as on the
// command line; the run's last message line after the generation stopped.
std::string last_line_of_run(const std::string& option, const std::string& text) {
    batch_request q;
    q.tooth_count = "20";
    q.diametral_pitch = "10";
    q.calculate_values = true;
    // An option missing from this list leaves the standard gear as it is; that gear generates, so
    // the check on completed below fails.
    if (option == "--teeth") q.tooth_count = text;
    if (option == "--diametral-pitch") q.diametral_pitch = text;
    if (option == "--increment") q.increment = text;
    if (option == "--pitch-diameter") q.pitch_diameter = text;
    if (option == "--outside-diameter") q.outside_diameter = text;
    if (option == "--root-diameter") q.root_diameter = text;
    if (option == "--fillet-radius") q.fillet_radius = text;
    if (option == "--nctt") q.nctt = text;
    std::ostringstream messages;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_FALSE(run_batch(q, messages).completed) << option << ' ' << text;
    std::istringstream lines(messages.str());
    std::string line;
    // The newline that ends the messages starts no further line, so the last text is kept; with no
    // messages the result is empty.
    for (std::string next; std::getline(lines, next);) line = next;
    return line;
}

TEST(LikelyFault, NamesTheTypedValueBehindTheProgramsMessage) {
    struct fault {
        const char* option;
        const char* text;
        const char* line;
    };
    const fault cases[] = {
        {"--teeth", "3", "tooth count 3 is below what the rack can generate"},
        {"--increment", "1e-9", "increment 1e-9 needs more rows than the limit"},
        {"--increment", ".3", "increment .3 is coarser than the whole depth .225 of the tooth"},
        {"--diametral-pitch", "1e-9", "diametral pitch 1e-9 needs more rows than the limit"},
        // --module M is typed as the pitch text "m M".
        {"--diametral-pitch", "m 2.54e10", "module 2.54e10 needs more rows than the limit"},
        {"--outside-diameter", "1e300", "outside diameter 1D+300 needs more rows than the limit"},
        {"--root-diameter", "3", "root diameter 3 is not below the outside diameter 2.2"},
        {"--outside-diameter", "1.8", "outside diameter 1.8 is not above the pitch diameter 2"},
        {"--pitch-diameter", "3",
         "pitch diameter 3 is not between the root diameter 1.75 and the outside diameter 2.2"},
        {"--nctt", "1",
         "NCTT 1 leaves no space between the teeth (the circular pitch is .314159265358979)"},
        // The message already names the value: nothing is added.
        {"--fillet-radius", "1", "  pressure angle and N.C.T.T. specified"},
        {"--teeth", "2", "Must generate at least 3 teeth"},
    };
    for (const fault& c : cases) EXPECT_EQ(last_line_of_run(c.option, c.text), c.line);
}

// The standard gear of the cases above, which generates: no value is blamed.
TEST(LikelyFault, AGearThatGeneratesHasNoFault) {
    batch_request q;
    q.calculate_values = true;
    gear_record r;
    // Filled by hand, as no run does it here. The values keep the order the faults test: root 1.75
    // below pitch 2 below outside 2.2, and NCTT .157 below the circular pitch of about .314.
    r.tooth_count = 20;
    r.pressure_angle = 20;
    r.pitch_diameter = 2;
    r.outside_diameter = 2.2;
    r.root_diameter = 1.75;
    r.nctt = .157;
    EXPECT_EQ(likely_fault(q, r), std::nullopt);
}

}  // namespace
}  // namespace pinaxel

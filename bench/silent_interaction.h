#pragma once
// The person at the screen, for benchmarks: every message unread, every question Yes.

#include <string_view>

#include "platform/interaction.h"

namespace pinaxel::bench {

class silent_interaction : public interaction {
public:
    void message(std::string_view) override {}
    bool ask_yes_no(std::string_view) override { return true; }
    void progress(std::string_view) override {}
};

}  // namespace pinaxel::bench

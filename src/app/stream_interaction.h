#pragma once
// The person at the screen, for the batch tool: every message and question goes to a
// stream as a line, and the sharp-tooth question is answered as the request says.

#include <ostream>
#include <string_view>

#include "platform/interaction.h"

namespace pinaxel {

class stream_interaction final : public interaction {
public:
    stream_interaction(std::ostream& out, bool answer) : out_(out), answer_(answer) {}
    void message(std::string_view text) override {
        out_ << text << '\n';
        ++said_;
    }
    bool ask_yes_no(std::string_view text) override {
        out_ << text << (answer_ ? " Yes" : " No") << '\n';
        ++said_;
        return answer_;
    }
    void progress(std::string_view) override {}
    int said() const { return said_; }  // messages and questions so far

private:
    std::ostream& out_;
    bool answer_;
    int said_ = 0;
};

}  // namespace pinaxel

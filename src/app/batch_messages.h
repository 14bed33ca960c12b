#pragma once
// The batch tool's side of what a computation says: every message and question goes to a
// stream (standard error), one line each, and a question gets the answer the command line
// gave, written after it.
//
//   batch_messages io(std::cerr, false);
//   io.ask_yes_no("Tooth form is sharp...");   // prints "Tooth form is sharp... No"

#include <ostream>
#include <string_view>

#include "platform/interaction.h"

namespace pinaxel {

class batch_messages : public interaction {
public:
    batch_messages(std::ostream& out, bool answer) : out_(out), answer_(answer) {}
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

#pragma once
// What a computation may say to the person at the screen while it runs: a message box
// with an OK button, a Yes/No question (No is the default answer), and the 30-cell bar of
// the progress meter. The forms implement it with real dialogs; tests and the batch tool
// with scripted answers. Texts are code-page-437 bytes; a line break is CR LF.

#include <string_view>

namespace pinaxel {

class interaction {
public:
    virtual ~interaction() = default;
    virtual void message(std::string_view text) = 0;
    virtual bool ask_yes_no(std::string_view text) = 0;
    virtual void progress(std::string_view bar) = 0;
};

// Speaks to nobody, for computations that need no one at the screen (the intro's tooth,
// benchmarks): messages and bars go nowhere, every question gets `answer`.
class silent_interaction final : public interaction {
public:
    explicit silent_interaction(bool answer = false) : answer_(answer) {}
    void message(std::string_view) override {}
    bool ask_yes_no(std::string_view) override { return answer_; }
    void progress(std::string_view) override {}

private:
    bool answer_;
};

}  // namespace pinaxel

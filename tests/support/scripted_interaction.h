#pragma once
// A scripted stand-in for the person at the screen: records every message, question and
// progress bar, and answers Yes/No questions from a queue (No when the queue is empty,
// the default button of the real dialog).

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interaction.h"

namespace pinaxel::testing {

class scripted_interaction : public interaction {
public:
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> bars;
    std::deque<bool> answers;

    void message(std::string_view text) override { messages.emplace_back(text); }
    bool ask_yes_no(std::string_view text) override {
        questions.emplace_back(text);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void progress(std::string_view bar) override { bars.emplace_back(bar); }
};

}  // namespace pinaxel::testing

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

}  // namespace pinaxel

#pragma once
// The sample dialog shown on a bare screen, with the screen cells of its controls.

#include <functional>

#include "toolkit/memory_back_end.h"
#include "sample_forms.h"
#include "screen_text.h"

namespace pinaxel::toolkit::testing {

struct dialog_fixture {
    memory_back_end screen;
    application app{screen};
    event_log log;
    sample_dialog dialog{app, log};

    // The dialog is at row 2, column 5 with a border, so its client area starts at 3, 6.
    static constexpr int client_row = 3, client_column = 6;

    dialog_fixture() {
        dialog.show();
        app.run_until_idle();
        log.clear();
    }
    void run(const std::function<void(memory_back_end&)>& script) {
        script(screen);
        app.run_until_idle();
    }
    // A click on a cell of the client area.
    void click(int row, int column) {
        screen.click(client_row + row, client_column + column);
        app.run_until_idle();
    }
    std::string focused() const {
        const control* c = dialog.active_control();
        if (!c) return "none";
        return c->index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->index()) + ")";
    }
};

}  // namespace pinaxel::toolkit::testing

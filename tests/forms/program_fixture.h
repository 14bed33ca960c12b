#pragma once
// The whole program on the in-memory screen, started up as main() starts it, with its
// messages and questions going to a scripted interaction, the meter's caption line
// recorded at every present, and a mirror that counts what the wire list store tells the
// plot dialogs.

#include <array>
#include <string>
#include <vector>

#include "forms/design_link.h"
#include "forms/program.h"
#include "support/every_mode_available.h"
#include "support/scripted_interaction.h"
#include "platform/memory_files.h"
#include "toolkit/memory_back_end.h"
#include "design/design_events.h"
#include "design/wire_line.h"

namespace pinaxel::forms::testing {

// Every caption line the meter showed on the screen, in order, and the last bar it showed
// (the 30 cells of its second row).
class meter_recording_screen : public toolkit::memory_back_end {
public:
    std::vector<std::string> meter_lines;
    std::string last_bar;
    const program* shown = nullptr;

    void present(const toolkit::cell_grid& grid, const toolkit::caret& c) override {
        memory_back_end::present(grid, c);
        if (shown && shown->meter.visible()) {
            std::string line = row(12).substr(23, 34);  // meter at row 11, column 22, bordered
            line.erase(line.find_last_not_of(' ') + 1);
            if (meter_lines.empty() || meter_lines.back() != line) meter_lines.push_back(line);
            last_bar = row(13).substr(25, 30);
        }
    }
};

struct counting_mirror : design::design_observer {
    std::array<int, gear_count> generated{};
    std::array<int, gear_count> voided{};
    void gear_generated(int k) override { ++generated.at(std::size_t(k)); }
    void gear_voided(int k) override { ++voided.at(std::size_t(k)); }
};

// Generation rows .001 apart: coarse, so that a generation in a test takes milliseconds.
inline void coarse_increment(program& p) {
    p.increment_options.load();
    p.increment_options.increment_box.set_text(".001");
}

struct program_fixture {
    meter_recording_screen screen;
    toolkit::application app{screen};
    every_mode_available video;
    pinaxel::testing::scripted_interaction io;
    pinaxel::testing::memory_files files;  // the data files and px112.cfg of the program
    program p{app, video, io};
    gear_data_form& g = p.gear_data;
    counting_mirror mirror;

    program_fixture() {
        screen.shown = &p;
        p.state.design.add_observer(mirror);
        bind_design_files(p, files);
        p.start_up();
        app.run_until_idle();
    }

    // A gear typed as a user types it: pressure-angle text, diametral pitch, teeth, and
    // Calc. Values for it.
    void calculated_gear(int k, const std::string& preset, const std::string& pitch,
                         const std::string& teeth) {
        g.pressure_angle_boxes(k).set_text(preset);
        g.pitch_text(k).set_text(pitch);
        g.teeth_text(k).set_text(teeth);
        g.calculate_buttons(k).press();
    }
    // Ends the covering of the form after a command, as its timer does 100 ms later.
    void let_timers_run() {
        screen.advance(std::chrono::milliseconds(150));
        app.run_until_idle();
    }
    const gear_record& record(int k) const {
        return p.state.design.gears().records.at(std::size_t(k));
    }
};

}  // namespace pinaxel::forms::testing

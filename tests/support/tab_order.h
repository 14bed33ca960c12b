#pragma once
// The keyboard order of a form as its table declares it: every control with a tab index,
// its frames' contents included, by name ("Option1(2)" for element 2 of an array).
//
//   EXPECT_EQ(tab_order(dialog), (std::map<int, std::string>{{0, "Text1"}, {1, "Cmdok"}}));

#include <map>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/frame.h"

namespace pinaxel::testing {

// Every control of a container with its frames' contents.
inline void collect(const toolkit::container& c, std::vector<const toolkit::control*>& out) {
    for (const toolkit::control* child : c.children()) {
        out.push_back(child);
        if (auto* inner = dynamic_cast<const toolkit::frame*>(child)) collect(*inner, out);
    }
}

inline std::string element_name(const toolkit::control& c) {
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

inline std::map<int, std::string> tab_order(const toolkit::container& form) {
    std::vector<const toolkit::control*> controls;
    collect(form, controls);
    std::map<int, std::string> order;
    for (const toolkit::control* c : controls)
        if (c->tab_index() != toolkit::no_tab) order[c->tab_index()] = element_name(*c);
    return order;
}

}  // namespace pinaxel::testing

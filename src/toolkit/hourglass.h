#pragma once
// The hourglass pointer for as long as a long command runs, and the default pointer again
// when it ends, also when it ends in an error.
//
//   {
//       const hourglass busy(app);   // app.pointer() == mouse_pointer::hourglass
//       write_the_file();
//   }                                // app.pointer() == mouse_pointer::default_pointer

#include "toolkit/application.h"

namespace pinaxel::toolkit {

class hourglass {
public:
    explicit hourglass(application& app) : app_(app) {
        app_.set_mouse_pointer(mouse_pointer::hourglass);
    }
    ~hourglass() { app_.set_mouse_pointer(mouse_pointer::default_pointer); }
    hourglass(const hourglass&) = delete;
    hourglass& operator=(const hourglass&) = delete;

private:
    application& app_;
};

}  // namespace pinaxel::toolkit

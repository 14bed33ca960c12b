#pragma once
// The moves of a G-code program read back from its text as a controller reads them: the
// modal motion word (G00, G01, G02, G03), X and Y the end, I and J the centre from the
// start. Comments and every other word are passed over. The wire program measures what it
// wrote with it, from the very digits in the file.
//
//   program_moves reader([&](const read_move& m) { ... });
//   reader.feed("G01X1Y0\r\nG03X0Y1I-1J0\r\n");   // two moves, the second an arc

#include <functional>
#include <string>
#include <string_view>

#include "contour/bulge_polyline.h"

namespace pinaxel {

struct read_move {
    int motion = 1;  // 0 rapid, 1 straight, 2 clockwise, 3 counter-clockwise
    point start;
    point end;
    point centre;  // arcs
};

class program_moves {
public:
    explicit program_moves(std::function<void(const read_move&)> each) : each_(std::move(each)) {}
    // Text in any pieces; a line is read when its end arrives.
    void feed(std::string_view text);

private:
    void line(std::string_view text);
    std::function<void(const read_move&)> each_;
    std::string partial_;
    int motion_ = 0;
    point at_;
};

}  // namespace pinaxel

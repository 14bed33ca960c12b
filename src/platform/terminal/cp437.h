#pragma once
// The terminal's side of code page 437: the character of each screen byte and the byte of
// each typed character (platform/code_page_437.h, which the forms use for file names too).

#include "platform/code_page_437.h"

namespace pinaxel::terminal {

using pinaxel::cp437_to_unicode;
using pinaxel::unicode_to_cp437;
using pinaxel::utf8;

}  // namespace pinaxel::terminal

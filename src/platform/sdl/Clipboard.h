#pragma once
#include <string>

namespace stylora::sdl {

// Puts text on the desktop's clipboard; false (with SDL's reason logged) when
// there is no window system to hold it.
bool CopyToClipboard(const std::string& text);

}  // namespace stylora::sdl

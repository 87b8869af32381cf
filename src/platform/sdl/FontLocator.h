#pragma once
#include <string>

namespace stylora::sdl {

// The files of the system font ("DejaVu Sans"), regular and bold: where
// Debian's package puts them, else through fontconfig (started once for
// both); empty when no font is found at all.
struct FontFiles {
    std::string regular, bold;
};
FontFiles LocateFonts();

}  // namespace stylora::sdl

#pragma once
#include <string>

namespace stylora::sdl {

// The file of a system font through fontconfig ("DejaVu Sans", bold or not);
// empty when fontconfig finds no font at all.
std::string LocateFont(bool bold);

}  // namespace stylora::sdl

#pragma once
#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

struct SDL_Surface;

namespace stylora::sdl {

// A filled rectangle on an ARGB8888 surface, a rectangle in floating pixels
// as SDL's software renderer takes one: the same pixels covered and the same
// blend (colour times alpha over what is left of the pixel), a row at a time
// instead of SDL's pixel-by-pixel path. Only `clip` (when given) is painted.
void FillBlend(SDL_Surface* target, const SDL_FRect& rect, SDL_Color color, const SDL_Rect* clip);

}  // namespace stylora::sdl

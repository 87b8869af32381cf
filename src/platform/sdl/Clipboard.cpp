/*
 * Hands text to SDL's clipboard and turns its status code into a bool.
 */
#include "platform/sdl/Clipboard.h"

#include <SDL2/SDL.h>

#include "platform/Log.h"

namespace stylora::sdl {

bool CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warn("clipboard: {}", SDL_GetError());
    return false;
}

}  // namespace stylora::sdl

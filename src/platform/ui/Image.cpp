/*
 * Copies the sprite's width and height into sizeDelta; without a sprite the size stays.
 */
#include "platform/ui/Image.h"

namespace stylora {

void Image::SetNativeSize() {
    if (!sprite) return;
    object()->sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

}  // namespace stylora

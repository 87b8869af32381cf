#include "platform/Sprite.h"

#include "platform/Errors.h"

namespace stylora {

const Sprite* SpriteLibrary::Add(Sprite sprite) {
    auto& slot = sprites_[sprite.name];
    if (slot) *slot = std::move(sprite);  // redrawn: keep the address others hold
    else slot = std::make_unique<Sprite>(std::move(sprite));
    return slot.get();
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& SpriteLibrary::Get(std::string_view name) const {
    if (auto* s = Find(name)) return *s;
    throw LookupError("no sprite named \"" + std::string(name) + "\"");
}

}  // namespace stylora

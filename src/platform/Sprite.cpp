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
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
    if (!generator_ || unknown_.count(name)) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    if (!generator_(name, *sprite)) {
        unknown_.emplace(name);
        return nullptr;
    }
    sprite->name = std::string(name);
    return sprites_.emplace(sprite->name, std::move(sprite)).first->second.get();
}

const Sprite& SpriteLibrary::Get(std::string_view name) const {
    if (auto* s = Find(name)) return *s;
    throw LookupError("no sprite named \"" + std::string(name) + "\"");
}

}  // namespace stylora

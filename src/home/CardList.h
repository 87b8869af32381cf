#pragma once
#include <string_view>

#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Resources.h"

namespace stylora::cards {

// Removes the cards of a list. They are hidden at once (destroying waits for
// the frame's end), so a layout made right after sees only the new ones.
void Clear(Engine& engine, SceneObject& parent);

// A card from its template under parent, at scale 1 and position 0; throws
// LookupError when the template's root lacks the card's component.
template <typename Card>
Card& Make(Engine& engine, std::string_view path, SceneObject& parent) {
    SceneObject* object = engine.resources().Instantiate(path, &parent);
    object->localScale = {1, 1};
    object->SetAnchoredPosition({0, 0});
    auto* card = object->GetComponent<Card>();
    if (!card) throw LookupError("template \"" + std::string(path) + "\" has no " + std::string(Card::kTypeName));
    return *card;
}

}  // namespace stylora::cards

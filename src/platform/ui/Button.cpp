#include "platform/ui/Button.h"

#include "platform/Engine.h"

namespace stylora {

int Button::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    ++clicks_;
    // A listener may change the list (or hide this button): call a snapshot.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot) Engine::GuardFast(name(), listener);
}

}  // namespace stylora

/*
 * Empties a list while walking its live children, which relies on Destroy removing nothing before
 * the frame's end.
 */
#include "home/CardList.h"

namespace stylora::cards {

void Clear(Engine& engine, SceneObject& parent) {
    for (auto& child : parent.children()) {
        child->SetActive(false);
        engine.Destroy(child.get());
    }
}

}  // namespace stylora::cards

/*
 * Hands out scene objects by template name, reusing despawned ones before making new ones. Each
 * pool keeps handles to the objects it made in one list and to the waiting ones in another.
 * Despawn searches the first list to find the pool an object goes back to.
 */
#include "platform/ObjectPools.h"

#include <algorithm>

#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"

namespace stylora {

SceneObject* ObjectPools::Spawn(std::string_view name, SceneObject* parent, Vec2 localPosition) {
    auto it = pools_.find(name);
    if (it == pools_.end()) it = pools_.emplace(std::string(name), Pool{}).first;
    Pool& pool = it->second;
    SceneObject* object = nullptr;
    while (!pool.idle.empty() && !object) {
        // Dead handles are popped as well, so the loop ends with a live object or an empty idle
        // list.
        object = pool.idle.back().Get();  // null when its scene went away
        pool.idle.pop_back();
    }
    if (object) {
        object->SetParent(parent);
    } else {
        object = resources_.Instantiate(name, parent);
        // Handles of destroyed objects are dropped whenever a new one is made, which keeps the
        // list from growing as scenes come and go.
        std::erase_if(pool.all, [](const Handle<SceneObject>& h) { return !h; });
        pool.all.push_back(object);
    }
    // Set before activation, so anything that activation triggers already sees the new position.
    object->localPosition = localPosition;
    object->SetActive(true);
    return object;
}

void ObjectPools::Despawn(SceneObject* object) {
    if (!object) return;
    for (auto& [name, pool] : pools_) {
        if (std::find(pool.all.begin(), pool.all.end(), Handle<SceneObject>(object)) == pool.all.end()) continue;
        object->SetActive(false);
        // A second Despawn must not add the object again, or two later Spawns would return the
        // same one.
        if (std::find(pool.idle.begin(), pool.idle.end(), Handle<SceneObject>(object)) == pool.idle.end())
            pool.idle.push_back(object);
        return;
    }
    Log::Error("cannot despawn \"{}\": it belongs to no pool", object->name());
}

int ObjectPools::idleCount(std::string_view name) const {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                                          [](const Handle<SceneObject>& h) { return static_cast<bool>(h); }));
}

}  // namespace stylora

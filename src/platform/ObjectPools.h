#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace stylora {

class Resources;
class SceneObject;

// Reusable objects by pool name ("FXTouch"); each pool makes its objects
// from the template of the same path. Despawned objects wait inactive.
class ObjectPools {
public:
    explicit ObjectPools(Resources& resources) : resources_(resources) {}
    // Throws LookupError when no template has the pool's name.
    SceneObject* Spawn(std::string_view pool, SceneObject* parent, Vec2 localPosition);
    // Deactivates and keeps the object for its pool; an object of no pool is refused (logged).
    void Despawn(SceneObject* object);
    int idleCount(std::string_view pool) const;

private:
    struct Pool {
        std::vector<Handle<SceneObject>> idle;
        std::vector<Handle<SceneObject>> all;
    };
    Resources& resources_;
    std::map<std::string, Pool, std::less<>> pools_;
};

}  // namespace stylora

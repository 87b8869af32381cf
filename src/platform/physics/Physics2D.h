#pragma once
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

class b2Body;
class b2Fixture;
class b2World;

namespace stylora {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// The 2D physics of the running game (Box2D), in world units with y up.
// Every object with an enabled rigid body or collider has one body here: a
// dynamic body when it has a Rigidbody2D, a static one otherwise. Transforms
// that game code changes (a tween, a jump home) move the body; after each
// step the bodies move their objects. Colliders follow their object's scale.
class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);
    // Advances game time in fixed steps of kStep.
    void Advance(float dt);
    static constexpr float kStep = 1.f / 60.f;
    // Colliders keep at least this radius when their object is scaled to 0,
    // so a shrunk body still rests on the floor instead of falling through.
    static constexpr float kMinRadius = 0.02f;

    // Called by the components as they are enabled and disabled.
    void Attach(Rigidbody2D* body);
    void Detach(Rigidbody2D* body);
    void Attach(Collider2D* collider);
    void Detach(Collider2D* collider);

    // The body of an object; null when it has none. For tests and the components.
    b2Body* BodyOf(const SceneObject* object) const;
    int bodyCount() const { return static_cast<int>(entries_.size()); }

private:
    struct ColliderSlot {
        Collider2D* collider = nullptr;
        b2Fixture* fixture = nullptr;
        Vec2 builtSize{};  // the shape's size in world units when it was made
    };
    struct Entry {
        Handle<SceneObject> object;
        SceneObject* raw = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<ColliderSlot> colliders;
        b2Body* body = nullptr;
        Vec2 placedAt{};  // the pose the last sync gave the object
        float placedAngle = 0;
        bool dirty = true;  // body type or colliders changed: rebuild
    };
    Entry* Find(const SceneObject* object);
    Entry& Get(SceneObject* object);
    void DropIfEmpty(SceneObject* object);
    void Rebuild(Entry& e);
    void BuildFixture(Entry& e, ColliderSlot& slot);
    // Circle radius (x) or box half size in world units, as the physics builds them.
    static Vec2 ShapeSize(const Collider2D& collider, Vec2 scale);
    void PullTransforms();
    void PushTransforms();

    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    float accumulator_ = 0;
};

}  // namespace stylora

/*
 * Joins scene objects to a Box2D world through one Entry per object, which its Rigidbody2D and
 * colliders share. Attaching a component finds or makes the entry and rebuilds the body; detaching
 * the last one destroys both. Advance runs fixed steps: in each, PullTransforms copies changed
 * object poses to the bodies, Box2D steps, and PushTransforms writes the results back. The pose
 * kept in the entry after a copy is what tells a move made by game code from one the physics made.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace stylora {
namespace {

constexpr float kDegrees = 57.29578f;
constexpr int kMaxStepsPerFrame = 8;  // a long frame does not stall the game

float WorldAngle(const SceneObject& o) {
    const Affine2 m = o.WorldMatrix();
    return std::atan2(m.b, m.a) * kDegrees;
}

float ParentAngle(const SceneObject& o) { return o.parent() ? WorldAngle(*o.parent()) : 0.f; }

// Wide enough to absorb the float rounding of a pose that went through matrices and back.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// A dynamic body without shapes keeps a mass of 1, so it still falls.
void KeepMass(b2Body* body) {
    // Mass comes from the fixtures' densities, so a rebuild calls this only after its fixtures are
    // in place; a body that already has mass is left as it is.
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
    b2MassData mass;
    mass.mass = 1;
    mass.center.SetZero();
    mass.I = 0.1f;
    body->SetMassData(&mass);
}

}  // namespace

Physics2D::Physics2D() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}

Physics2D::~Physics2D() = default;

Vec2 Physics2D::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 g) { world_->SetGravity({g.x, g.y}); }

Physics2D::Entry* Physics2D::Find(const SceneObject* object) {
    for (auto& e : entries_)
        if (e->raw == object) return e.get();
    return nullptr;
}

b2Body* Physics2D::BodyOf(const SceneObject* object) const {
    for (auto& e : entries_)
        if (e->raw == object) return e->body;
    return nullptr;
}

Physics2D::Entry& Physics2D::Get(SceneObject* object) {
    if (Entry* e = Find(object)) return *e;
    auto e = std::make_unique<Entry>();
    e->object = object;
    e->raw = object;
    entries_.push_back(std::move(e));
    return *entries_.back();
}

void Physics2D::DropIfEmpty(SceneObject* object) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [object](auto& e) { return e->raw == object; });
    if (it == entries_.end()) return;
    Entry& e = **it;
    if (e.rigidbody || !e.colliders.empty()) return;
    if (e.body) world_->DestroyBody(e.body);
    entries_.erase(it);
}

void Physics2D::Attach(Rigidbody2D* body) {
    Entry& e = Get(body->object());
    e.rigidbody = body;
    e.dirty = true;
    Rebuild(e);
}

void Physics2D::Detach(Rigidbody2D* body) {
    Entry* e = Find(body->object());
    if (!e || e->rigidbody != body) return;
    e->rigidbody = nullptr;
    e->dirty = true;
    // DropIfEmpty may free the entry, so the object is copied first and the entry looked up again.
    // If colliders remain, the rebuild turns their body static.
    SceneObject* o = e->raw;
    DropIfEmpty(o);
    if (Entry* left = Find(o)) Rebuild(*left);
}

void Physics2D::Attach(Collider2D* collider) {
    Entry& e = Get(collider->object());
    e.colliders.push_back({collider, nullptr, {}});
    e.dirty = true;
    Rebuild(e);
}

void Physics2D::Detach(Collider2D* collider) {
    Entry* e = Find(collider->object());
    if (!e) return;
    auto it = std::find_if(e->colliders.begin(), e->colliders.end(), [collider](auto& s) { return s.collider == collider; });
    if (it == e->colliders.end()) return;
    if (it->fixture && e->body) {
        e->body->DestroyFixture(it->fixture);
        KeepMass(e->body);
        e->body->SetAwake(true);
    }
    e->colliders.erase(it);
    SceneObject* o = e->raw;
    DropIfEmpty(o);
}

void Physics2D::Rebuild(Entry& e) {
    if (!e.dirty) return;
    e.dirty = false;
    b2Vec2 velocity(0, 0);
    float spin = 0;
    const bool dynamic = e.rigidbody != nullptr;
    // A rebuild in mid-fall must not stop the object, so dynamic motion is carried over; a body
    // that was static starts at rest.
    if (e.body) {
        if (dynamic && e.body->GetType() == b2_dynamicBody) {
            velocity = e.body->GetLinearVelocity();
            spin = e.body->GetAngularVelocity();
        }
        world_->DestroyBody(e.body);
    }
    const Vec2 at = e.raw->WorldPosition();
    const float angle = WorldAngle(*e.raw);
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    def.position.Set(at.x, at.y);
    def.angle = angle / kDegrees;
    def.linearVelocity = velocity;
    def.angularVelocity = spin;
    def.gravityScale = dynamic ? e.rigidbody->gravityScale : 0;
    e.body = world_->CreateBody(&def);
    e.placedAt = at;
    e.placedAngle = angle;
    for (ColliderSlot& slot : e.colliders) {
        // DestroyBody freed the old fixtures along with the body, so the stale pointer is cleared;
        // BuildFixture would otherwise destroy it a second time.
        slot.fixture = nullptr;
        BuildFixture(e, slot);
    }
    KeepMass(e.body);
}

Vec2 Physics2D::ShapeSize(const Collider2D& c, Vec2 scale) {
    if (auto* round = dynamic_cast<const CircleCollider2D*>(&c)) {
        // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
        // gives 1.5. Mirrored scales count by their absolute value.
        const float r = std::max(round->radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), kMinRadius);
        return {r, r};
    }
    if (auto* square = dynamic_cast<const BoxCollider2D*>(&c))
        return {std::max(square->size.x * std::fabs(scale.x) / 2, kMinRadius),
                std::max(square->size.y * std::fabs(scale.y) / 2, kMinRadius)};
    return {};
}

void Physics2D::BuildFixture(Entry& e, ColliderSlot& slot) {
    if (slot.fixture) e.body->DestroyFixture(slot.fixture);
    slot.fixture = nullptr;
    const Collider2D& c = *slot.collider;
    slot.builtSize = ShapeSize(c, e.raw->WorldScale());
    b2FixtureDef def;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.density = c.density;
    b2CircleShape circle;
    b2PolygonShape box;
    if (dynamic_cast<const CircleCollider2D*>(&c)) {
        circle.m_radius = slot.builtSize.x;
        def.shape = &circle;
    } else if (dynamic_cast<const BoxCollider2D*>(&c)) {
        box.SetAsBox(slot.builtSize.x, slot.builtSize.y);
        def.shape = &box;
    } else {
        return;
    }
    // CreateFixture clones the shape, so the local circle and box may go out of scope afterwards.
    slot.fixture = e.body->CreateFixture(&def);
    e.body->SetAwake(true);
}

// Game code moved, turned or scaled an object since the last step: the body follows.
void Physics2D::PullTransforms() {
    for (auto& holder : entries_) {
        Entry& e = *holder;
        if (!e.object.Get()) continue;  // its components detach it before it is freed
        Rebuild(e);
        if (e.rigidbody && e.body->GetGravityScale() != e.rigidbody->gravityScale) {
            e.body->SetGravityScale(e.rigidbody->gravityScale);
            e.body->SetAwake(true);
        }
        const Vec2 at = e.raw->WorldPosition();
        const float angle = WorldAngle(*e.raw);
        if (!Near(at.x, e.placedAt.x) || !Near(at.y, e.placedAt.y) || !Near(angle, e.placedAngle)) {
            e.body->SetTransform({at.x, at.y}, angle / kDegrees);
            e.body->SetAwake(true);
            e.placedAt = at;
            e.placedAngle = angle;
        }
        // A collider whose object grew or shrank, or whose size was set, is made anew.
        const Vec2 scale = e.raw->WorldScale();
        for (ColliderSlot& slot : e.colliders) {
            const Vec2 size = ShapeSize(*slot.collider, scale);
            if (!Near(size.x, slot.builtSize.x) || !Near(size.y, slot.builtSize.y)) BuildFixture(e, slot);
        }
    }
}

void Physics2D::PushTransforms() {
    for (auto& holder : entries_) {
        Entry& e = *holder;
        if (!e.rigidbody || !e.body->IsAwake()) continue;
        const b2Vec2 p = e.body->GetPosition();
        const float angle = e.body->GetAngle() * kDegrees;
        e.raw->SetWorldPosition({p.x, p.y});
        // The body's angle is a world angle, so the parent's is taken off: 90 degrees under a
        // parent at 30 leaves 60.
        e.raw->localRotation = angle - ParentAngle(*e.raw);
        // Read back from the object rather than the body, so that rounding on the way through the
        // parent does not look like a move by game code to the next PullTransforms.
        e.placedAt = e.raw->WorldPosition();
        e.placedAngle = WorldAngle(*e.raw);
    }
}

void Physics2D::Advance(float dt) {
    // Without entries no time is saved up, so the first body to appear does not get a burst of
    // steps.
    if (entries_.empty()) {
        accumulator_ = 0;
        return;
    }
    accumulator_ += dt;
    int steps = 0;
    // The small tolerance lets a frame of 1/60 s take its step despite rounding. Starting from
    // zero, a dt of 0.04 takes two steps and carries about 0.0067 over.
    while (accumulator_ >= kStep - 1e-6f && steps < kMaxStepsPerFrame) {
        PullTransforms();
        world_->Step(kStep, 8, 3);
        PushTransforms();
        accumulator_ -= kStep;
        ++steps;
    }
    // At the limit the rest is dropped: a dt of 0.5 gets 8 steps, about 0.13 s, and the game slows
    // down instead of catching up.
    if (steps == kMaxStepsPerFrame) accumulator_ = 0;
}

}  // namespace stylora

/*
 * Turns the names used by scripts and tests into live objects, and taps them through the engine's
 * input. Failures come back as text rather than exceptions, and that text is written only on
 * failure.
 */
#include "platform/FieldTargets.h"

#include "platform/Engine.h"
#include "platform/FieldList.h"
#include "platform/TextEscape.h"

namespace stylora {

SceneObject* ResolveField(const Engine& engine, std::string_view classDotField, std::string& error) {
    auto dot = classDotField.find('.');
    // Rejects "Hud." and ".play". The first dot splits, so "A.b.c" looks for a field "b.c" in A.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == classDotField.size()) {
        error = "expected Class.field, got " + QuotedInput(classDotField);
        return nullptr;
    }
    std::string_view cls = classDotField.substr(0, dot);
    std::string_view fieldName = classDotField.substr(dot + 1);
    Component* owner = nullptr;
    engine.ForEachObject([&](SceneObject& o) {
        // The walk cannot be stopped early, so once an owner is found the remaining visits return
        // at once and the first match stands.
        if (owner || !o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (c->TypeName() == cls && c->isActiveAndEnabled()) {
                owner = c.get();
                return;
            }
    });
    if (!owner) {
        error = "no active " + QuotedInput(cls) + " component";
        return nullptr;
    }
    const FieldInfo* field = FieldList::Find(*owner, fieldName);
    if (!field) {
        error = std::string(cls) + " has no field " + QuotedInput(fieldName);
        return nullptr;
    }
    // Index 0 is used, so a list gives its first entry; a plain value has no entries and ends up
    // as "not set".
    SceneObject* object = FieldList::ObjectOf(*owner, *field);
    if (!object) error = std::string(classDotField) + " is not set (on " + owner->object()->Path() + ")";
    return object;
}

SceneObject* ResolvePath(const Engine& engine, std::string_view path, std::string& error) {
    SceneObject* object = engine.FindPath(path);
    if (!object) error = "no object at " + QuotedInput(path);
    return object;
}

TargetTap TapObject(Engine& engine, SceneObject* object, std::string_view label) {
    TargetTap tap;
    Vec2 centre;
    if (!engine.input().CanvasCentre(object, centre)) {
        tap.error = std::string(label) + " is not shown (inactive or scaled to 0)";
        return tap;
    }
    tap.result = engine.input().Tap(centre);
    // A Blocked outcome still counts as ok, so a caller that needs the object itself to react must
    // look at the result's outcome and hit.
    if (tap.result.outcome == Input::Outcome::Nothing) {
        tap.error = std::string(label) + ": the tap at (" + std::to_string(static_cast<int>(centre.x)) + ", " +
                    std::to_string(static_cast<int>(centre.y)) + ") hit nothing";
        return tap;
    }
    tap.ok = true;
    return tap;
}

}  // namespace stylora

#pragma once
#include <string>
#include <string_view>

#include "platform/Input.h"

namespace stylora {

class Engine;
class SceneObject;

// Finds what scripts and tests name: "Class.field" is the object held in that
// field by the first active component of that class in hierarchy order;
// "A/B/C" is a path from a root. Null with the reason in `error`.
SceneObject* ResolveField(const Engine& engine, std::string_view classDotField, std::string& error);
SceneObject* ResolvePath(const Engine& engine, std::string_view path, std::string& error);

// Taps the centre of an object's on-screen rectangle the way a finger would.
// Fails (with the reason) when the object is not shown or the tap hit nothing.
struct TargetTap {
    bool ok = false;
    Input::TapResult result;
    std::string error;
};
TargetTap TapObject(Engine& engine, SceneObject* object, std::string_view label);

}  // namespace stylora

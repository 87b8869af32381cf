#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldTable.h"
#include "platform/SceneObject.h"

namespace stylora {

// Reading a component's fields through its type's table: scene checks,
// scripted taps and the inspector.
struct FieldList {
    using Kind = FieldKind;

    // The field of that name; null when the type has none.
    static const FieldInfo* Find(const Component& component, std::string_view name);
    // The object a reference field holds (entry index of a list); null when unset.
    static SceneObject* ObjectOf(Component& component, const FieldInfo& field, std::size_t index = 0);
    // Entries of a reference field: 0 or 1, or the length of a list.
    static std::size_t Count(Component& component, const FieldInfo& field);
    // The value of a field as text, for the inspector.
    static std::string ValueText(Component& component, const FieldInfo& field);

    // Names of required reference fields left unset (or with unset list entries).
    static std::vector<std::string> Missing(Component& component);
    // The same, each as a sentence for the log: "UIWinReward.btnClaim (a ButtonClick) is not set".
    // A field typed as a component is unset when the wired object did not carry it.
    static std::vector<std::string> Unwired(Component& component);
    // Those of every component at or below root, each led by its object's path.
    static std::vector<std::string> UnwiredIn(const SceneObject& root);
};

}  // namespace stylora

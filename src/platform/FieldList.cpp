/*
 * Reads component fields by way of the table their type supplies: an entry's ref yields the
 * member's address, and its kind and function pointers say how to interpret what is there.
 * ObjectOf relies on Count for its bounds, and the text form and the search for gaps use them
 * both. Missing and Unwired share one walk over the table and differ only in how they word a gap,
 * while UnwiredIn repeats Unwired down an object tree.
 */
#include "platform/FieldList.h"

#include <spdlog/fmt/fmt.h>

namespace stylora {

SceneObject* fields::ObjectOfComponent(const Component* component) { return component ? component->object() : nullptr; }

const FieldInfo* FieldList::Find(const Component& component, std::string_view name) {
    for (const FieldInfo& f : component.fieldTable())
        if (f.name == name) return &f;
    return nullptr;
}

std::size_t FieldList::Count(Component& component, const FieldInfo& field) {
    // Plain values have no count function, so they report 0 entries.
    return field.count ? field.count(field.ref(component)) : 0;
}

SceneObject* FieldList::ObjectOf(Component& component, const FieldInfo& field, std::size_t index) {
    // Also keeps plain values from the call below: their count is 0, so even index 0 returns here
    // before the null objectAt is reached.
    if (index >= Count(component, field)) return nullptr;
    return field.objectAt(field.ref(component), index);
}

std::string FieldList::ValueText(Component& component, const FieldInfo& field) {
    void* ref = field.ref(component);
    // The casts rely on kind having been derived from the member's own type by KindOf.
    switch (field.kind) {
        case Kind::Int: return std::to_string(*static_cast<int*>(ref));
        case Kind::Float: return fmt::format("{:.3f}", *static_cast<float*>(ref));
        case Kind::Bool: return *static_cast<bool*>(ref) ? "true" : "false";
        case Kind::String: return "\"" + *static_cast<std::string*>(ref) + "\"";
        case Kind::ObjectList:
        case Kind::ComponentList: return fmt::format("[{} entries]", Count(component, field));
        case Kind::Object:
        case Kind::Component: {
            SceneObject* o = ObjectOf(component, field);
            return o ? o->Path() : "(none)";
        }
    }
    return {};
}

namespace {

// Calls report(field, entry label) for each required reference left unset.
template <typename Report>
void ForEachUnset(Component& component, Report&& report) {
    for (const FieldInfo& f : component.fieldTable()) {
        // A null optional means required; a predicate may excuse the field depending on the
        // component's present state.
        if (!f.objectAt || (f.optional && f.optional(component))) continue;
        const bool isList = f.kind == FieldKind::ObjectList || f.kind == FieldKind::ComponentList;
        const std::size_t n = FieldList::Count(component, f);
        // An empty list is no gap, and a list of three whose second entry is null reports only
        // name[1].
        if (!isList && n == 0) report(f, std::string(f.name));
        for (std::size_t i = 0; isList && i < n; ++i)
            if (!FieldList::ObjectOf(component, f, i)) report(f, fmt::format("{}[{}]", f.name, i));
    }
}

}  // namespace

std::vector<std::string> FieldList::Missing(Component& component) {
    std::vector<std::string> missing;
    ForEachUnset(component, [&](const FieldInfo&, std::string label) { missing.push_back(std::move(label)); });
    return missing;
}

std::vector<std::string> FieldList::Unwired(Component& component) {
    std::vector<std::string> unwired;
    ForEachUnset(component, [&](const FieldInfo& f, const std::string& label) {
        const std::string wanted = f.component.empty() ? "" : fmt::format(" (a {})", f.component);
        unwired.push_back(fmt::format("{}.{}{} is not set", component.TypeName(), label, wanted));
    });
    return unwired;
}

std::vector<std::string> FieldList::UnwiredIn(const SceneObject& root) {
    std::vector<std::string> unwired;
    for (auto& c : root.components())
        for (std::string& gap : Unwired(*c)) unwired.push_back(root.Path() + ": " + std::move(gap));
    // Gaps from below already carry their own object's path, so they move up unchanged.
    for (auto& child : root.children())
        for (std::string& gap : UnwiredIn(*child)) unwired.push_back(std::move(gap));
    return unwired;
}

}  // namespace stylora

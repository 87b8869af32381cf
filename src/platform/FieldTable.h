#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Described.h"

namespace stylora {

class Component;
class SceneObject;

enum class FieldKind { Object, Component, ObjectList, ComponentList, Int, Float, Bool, String };

// One field of a component type, as its per-type table holds it.
struct FieldInfo {
    std::string_view name;
    FieldKind kind = FieldKind::Int;
    void* (*ref)(Component&) = nullptr;  // the member in a component of the type
    // Objects named by a reference field (one, or each entry of a list); null for plain values.
    SceneObject* (*objectAt)(const void* ref, std::size_t i) = nullptr;
    std::size_t (*count)(const void* ref) = nullptr;
    // Whether an unset reference is allowed; null: never.
    bool (*optional)(const Component&) = nullptr;
    // The component a reference field must name; empty for an object or a plain value.
    std::string_view component;
};

// The fields of a component type, its described base's first.
using FieldTable = std::span<const FieldInfo>;

namespace fields {

template <typename P>
struct MemberOf;
template <typename C, typename M>
struct MemberOf<M C::*> {
    using Class = C;
    using Type = M;
};

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T*>> : std::true_type {
    using Item = T;
};

// The object a component sits on; null for none.
SceneObject* ObjectOfComponent(const Component* component);

template <typename T>
SceneObject* ObjectOf(T* item) {
    if constexpr (std::is_same_v<T, SceneObject>) return item;
    else return ObjectOfComponent(item);
}

// The type name a component field asks for (empty when the type has none).
template <typename T>
constexpr std::string_view ComponentName() {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return {};
}

template <typename M>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<M, SceneObject*>) return FieldKind::Object;
    else if constexpr (std::is_pointer_v<M>) {
        static_assert(std::is_base_of_v<Component, std::remove_pointer_t<M>>, "a reference field names a component");
        return FieldKind::Component;
    } else if constexpr (IsList<M>::value) {
        return std::is_same_v<typename IsList<M>::Item, SceneObject> ? FieldKind::ObjectList : FieldKind::ComponentList;
    } else if constexpr (std::is_same_v<M, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<M, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
    else {
        static_assert(std::is_same_v<M, std::string>, "a component field is a reference, a list of them, int, float, bool or text");
        return FieldKind::String;
    }
}

template <typename Option>
struct OptionTest {
    static constexpr bool (*value)(const Component&) = nullptr;
};
template <>
struct OptionTest<OptionalField> {
    static constexpr bool (*value)(const Component&) = [](const Component&) { return true; };
};
template <auto Predicate>
struct OptionTest<OptionalFieldWhen<Predicate>> {
    using Owner = typename MemberOf<decltype(Predicate)>::Class;
    static constexpr bool (*value)(const Component&) = [](const Component& c) {
        return (static_cast<const Owner&>(c).*Predicate)();
    };
};

template <auto Pointer, typename Option>
constexpr FieldInfo Describe(Member<Pointer, Option> member) {
    using Owner = typename MemberOf<decltype(Pointer)>::Class;
    using M = typename MemberOf<decltype(Pointer)>::Type;
    FieldInfo info;
    info.name = member.name;
    info.kind = KindOf<M>();
    info.ref = [](Component& c) -> void* { return &(static_cast<Owner&>(c).*Pointer); };
    if constexpr (std::is_pointer_v<M>) {
        info.objectAt = [](const void* r, std::size_t) { return ObjectOf(*static_cast<const M*>(r)); };
        info.count = [](const void* r) -> std::size_t { return *static_cast<const M*>(r) ? 1 : 0; };
        info.optional = OptionTest<Option>::value;
        if constexpr (!std::is_same_v<M, SceneObject*>) info.component = ComponentName<std::remove_pointer_t<M>>();
    } else if constexpr (IsList<M>::value) {
        info.objectAt = [](const void* r, std::size_t i) { return ObjectOf(static_cast<const M*>(r)->at(i)); };
        info.count = [](const void* r) { return static_cast<const M*>(r)->size(); };
        info.optional = OptionTest<Option>::value;
        using Item = typename IsList<M>::Item;
        if constexpr (!std::is_same_v<Item, SceneObject>) info.component = ComponentName<Item>();
    } else {
        static_assert(std::is_same_v<Option, RequiredField>, "plain values are never wired");
    }
    return info;
}

}  // namespace fields

// The table of T: its described parent's fields, then its own in declaration order.
template <typename T>
inline constexpr auto kFieldTable = [] {
    using Parent = typename T::StyloraFieldsParent;
    constexpr auto parent = [] {
        if constexpr (std::is_void_v<Parent>) return std::array<FieldInfo, 0>{};
        else return kFieldTable<Parent>;
    }();
    std::array<FieldInfo, parent.size() + described::kLines<T>.size()> table{};
    std::size_t k = 0;
    for (const FieldInfo& f : parent) table[k++] = f;
    ForEachMember<T>([&](auto member) { table[k++] = fields::Describe(member); });
    return table;
}();

}  // namespace stylora

// In the class of a component with fields, after STYLORA_COMPONENT:
// STYLORA_FIELDS(Name) or STYLORA_FIELDS(Name, DescribedBase). Its .cpp
// then says STYLORA_FIELD_TABLE(Name), where every field's type is complete.
#define STYLORA_FIELDS(...) STYLORA_FIELDS_PICK(__VA_ARGS__, STYLORA_FIELDS_OF, STYLORA_FIELDS_ROOT, )(__VA_ARGS__)
#define STYLORA_FIELDS_PICK(_1, _2, Chosen, ...) Chosen
#define STYLORA_FIELDS_ROOT(Name) STYLORA_FIELDS_OF(Name, void)
#define STYLORA_FIELDS_OF(Name, Parent)                       \
public:                                                       \
    using StyloraFieldsParent = Parent;                       \
    ::stylora::FieldTable fieldTable() const override;        \
    STYLORA_DESCRIBED(Name)

#define STYLORA_FIELD_TABLE(Name) \
    ::stylora::FieldTable Name::fieldTable() const { return ::stylora::kFieldTable<Name>; }

#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace stylora {

// The references and values a component exposes by name, listed once in its
// Fields(). Scene checks, scripted taps and the inspector read them.
class FieldList {
public:
    enum class Kind { Object, Component, ObjectList, ComponentList, Int, Float, Bool, String };
    struct Field {
        std::string_view name;
        Kind kind;
        void* ref;
        bool optional;
        // Objects named by the field (one, or each entry of a list).
        SceneObject* (*objectAt)(void* ref, size_t i);
        size_t (*count)(void* ref);
    };

    void Object(std::string_view name, SceneObject*& ref, bool optional = false) {
        fields_.push_back({name, Kind::Object, &ref, optional,
                           [](void* r, size_t) { return *static_cast<SceneObject**>(r); },
                           [](void* r) -> size_t { return *static_cast<SceneObject**>(r) ? 1 : 0; }});
    }
    template <typename T>
    void Component(std::string_view name, T*& ref, bool optional = false) {
        static_assert(std::is_base_of_v<stylora::Component, T>);
        fields_.push_back({name, Kind::Component, &ref, optional,
                           [](void* r, size_t) -> SceneObject* {
                               T* c = *static_cast<T**>(r);
                               return c ? c->object() : nullptr;
                           },
                           [](void* r) -> size_t { return *static_cast<T**>(r) ? 1 : 0; }});
    }
    void Objects(std::string_view name, std::vector<SceneObject*>& ref, bool optional = false) {
        fields_.push_back({name, Kind::ObjectList, &ref, optional,
                           [](void* r, size_t i) { return static_cast<std::vector<SceneObject*>*>(r)->at(i); },
                           [](void* r) { return static_cast<std::vector<SceneObject*>*>(r)->size(); }});
    }
    template <typename T>
    void Components(std::string_view name, std::vector<T*>& ref, bool optional = false) {
        fields_.push_back({name, Kind::ComponentList, &ref, optional,
                           [](void* r, size_t i) -> SceneObject* {
                               T* c = static_cast<std::vector<T*>*>(r)->at(i);
                               return c ? c->object() : nullptr;
                           },
                           [](void* r) { return static_cast<std::vector<T*>*>(r)->size(); }});
    }
    void Value(std::string_view name, int& ref) { fields_.push_back({name, Kind::Int, &ref, true, nullptr, nullptr}); }
    void Value(std::string_view name, float& ref) { fields_.push_back({name, Kind::Float, &ref, true, nullptr, nullptr}); }
    void Value(std::string_view name, bool& ref) { fields_.push_back({name, Kind::Bool, &ref, true, nullptr, nullptr}); }
    void Value(std::string_view name, std::string& ref) { fields_.push_back({name, Kind::String, &ref, true, nullptr, nullptr}); }

    const std::vector<Field>& fields() const { return fields_; }
    const Field* Find(std::string_view name) const;
    // The object a reference field holds (entry 0 of a list); null when unset.
    static SceneObject* ObjectOf(const Field& field, size_t index = 0);
    // The value of a plain field as text, for the inspector.
    static std::string ValueText(const Field& field);

    // Names of required reference fields left unset (or with unset list entries).
    static std::vector<std::string> Missing(stylora::Component& component);

private:
    std::vector<Field> fields_;
};

}  // namespace stylora

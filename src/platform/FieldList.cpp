#include "platform/FieldList.h"

#include <spdlog/fmt/fmt.h>

namespace stylora {

const FieldList::Field* FieldList::Find(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

SceneObject* FieldList::ObjectOf(const Field& field, size_t index) {
    if (!field.objectAt || index >= field.count(field.ref)) return nullptr;
    return field.objectAt(field.ref, index);
}

std::string FieldList::ValueText(const Field& field) {
    switch (field.kind) {
        case Kind::Int: return std::to_string(*static_cast<int*>(field.ref));
        case Kind::Float: return fmt::format("{:.3f}", *static_cast<float*>(field.ref));
        case Kind::Bool: return *static_cast<bool*>(field.ref) ? "true" : "false";
        case Kind::String: return "\"" + *static_cast<std::string*>(field.ref) + "\"";
        case Kind::ObjectList:
        case Kind::ComponentList: return fmt::format("[{} entries]", field.count(field.ref));
        case Kind::Object:
        case Kind::Component: {
            SceneObject* o = ObjectOf(field);
            return o ? o->Path() : "(none)";
        }
    }
    return {};
}

std::vector<std::string> FieldList::Missing(stylora::Component& component) {
    FieldList list;
    component.Fields(list);
    std::vector<std::string> missing;
    for (auto& f : list.fields()) {
        if (f.optional || !f.objectAt) continue;
        bool isList = f.kind == Kind::ObjectList || f.kind == Kind::ComponentList;
        size_t n = f.count(f.ref);
        if (!isList && n == 0) missing.emplace_back(f.name);
        for (size_t i = 0; isList && i < n; ++i)
            if (!f.objectAt(f.ref, i)) missing.push_back(fmt::format("{}[{}]", f.name, i));
    }
    return missing;
}

}  // namespace stylora

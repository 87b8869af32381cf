/*
 * Builds object trees from factories registered by path, and parses JSON assets found below one
 * folder. Instantiate runs the factory first and then checks the finished tree for unset fields,
 * so a refusal has to take down objects that already exist.
 */
#include "platform/Resources.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "platform/FieldList.h"
#include "platform/SceneObject.h"

namespace stylora {

// Registering a path again replaces its earlier factory.
void Resources::RegisterTemplate(std::string path, Factory factory) { templates_[std::move(path)] = std::move(factory); }

bool Resources::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

SceneObject* Resources::Instantiate(std::string_view path, SceneObject* parent) const {
    auto it = templates_.find(path);
    if (it == templates_.end()) throw LookupError("no template at \"" + std::string(path) + "\"");
    SceneObject* built = it->second(parent);
    // A factory that returns null skips the check, and the caller receives that null.
    const std::vector<std::string> unwired = built ? FieldList::UnwiredIn(*built) : std::vector<std::string>{};
    if (unwired.empty()) return built;
    built->SetActive(false);
    if (discard_) discard_(built);
    std::string gaps;
    // The gaps are strings of their own, so they can still be read after the tree is discarded.
    for (const std::string& gap : unwired) gaps += (gaps.empty() ? "" : "; ") + gap;
    throw LookupError("template \"" + std::string(path) + "\" refused: " + gaps);
}

nlohmann::ordered_json Resources::LoadJson(std::string_view relativePath) const {
    std::filesystem::path rel(relativePath);
    bool escapes = rel.is_absolute() || rel.empty();
    // Any ".." part is refused, even in "a/../b.json", which would end up inside the folder.
    for (auto& part : rel)
        if (part == "..") escapes = true;
    if (escapes) throw LookupError("asset path \"" + std::string(relativePath) + "\" must stay inside the assets folder");
    auto full = assetsDir_ / rel;
    std::ifstream in(full);
    if (!in) throw LookupError("no asset file " + full.string());
    return nlohmann::ordered_json::parse(in);
}

}  // namespace stylora

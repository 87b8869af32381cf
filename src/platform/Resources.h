#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace stylora {

class SceneObject;

// Templates ("Popups/PopupSetting") registered by the scene builders as
// factories, and data assets read from the assets folder by path.
class Resources {
public:
    using Factory = std::function<SceneObject*(SceneObject* parent)>;
    // discard takes down what a refused template built (the engine destroys it).
    explicit Resources(std::filesystem::path assetsDir, std::function<void(SceneObject*)> discard = {})
        : assetsDir_(std::move(assetsDir)), discard_(std::move(discard)) {}

    void RegisterTemplate(std::string path, Factory factory);
    bool HasTemplate(std::string_view path) const;
    // Throws LookupError for an unknown path, and for a template that left a
    // required field unset: what it built is hidden and discarded first.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent) const;

    // "catalogue/skins.json" below the assets folder. Throws LookupError when
    // the file is missing or the path leaves the folder, and a parse error for bad JSON.
    nlohmann::ordered_json LoadJson(std::string_view relativePath) const;
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

private:
    std::filesystem::path assetsDir_;
    std::function<void(SceneObject*)> discard_;
    std::map<std::string, Factory, std::less<>> templates_;
};

}  // namespace stylora

/*
 * Keeps the game's skeletons on one scene object that outlives scene changes. Get finds that
 * object by name, or creates and loads it on first use. Load reads the kGirl, kCat and kCurtain
 * files, and Find returns a skeleton by name or throws. The girl's file also holds a template,
 * lookSetSkins, which ReadGirl applies to each catalogue look set and to kPlainLook. Find's
 * references point into skeletons_, so another Load would leave them dangling.
 */
#include "content/SkeletonLibrary.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "content/SkeletonJson.h"
#include "content/SkinAsset.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Resources.h"

namespace stylora {
namespace {

constexpr std::string_view kObjectName = "SkeletonLibrary";

std::string FileOf(std::string_view name) { return "skeletons/" + std::string(name) + ".json"; }

// The template's sprite names with "{lookSet}" replaced.
void FillLookSet(nlohmann::ordered_json& node, const std::string& lookSet) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (key == "sprite" && value.is_string()) {
                std::string sprite = value.get<std::string>();
                constexpr std::string_view kMark = "{lookSet}";
                // The search resumes after the inserted text, so a look set name that itself
                // contained the mark could not loop forever.
                for (size_t at = sprite.find(kMark); at != std::string::npos; at = sprite.find(kMark, at + lookSet.size()))
                    sprite.replace(at, kMark.size(), lookSet);
                value = sprite;
            } else {
                FillLookSet(value, lookSet);
            }
        }
    }
}

}  // namespace

SkeletonLibrary& SkeletonLibrary::Get(Engine& engine) {
    if (SceneObject* found = engine.FindPath(kObjectName))
        if (auto* library = found->GetComponent<SkeletonLibrary>()) return *library;
    SceneObject* holder = engine.CreateObject(std::string(kObjectName));
    engine.DontDestroyOnLoad(holder);
    auto* library = holder->AddComponent<SkeletonLibrary>();
    library->Load(engine.resources(), SkinAsset::Load(engine.resources()));
    return *library;
}

SkeletonData& SkeletonLibrary::Find(std::string_view name) const {
    for (const auto& s : skeletons_)
        if (s->name() == name) return *s;
    throw LookupError("no skeleton " + std::string(name));
}

std::unique_ptr<SkeletonData> SkeletonLibrary::ReadGirl(const Resources& resources, const SkinAsset& catalogue) {
    nlohmann::ordered_json doc = resources.LoadJson(FileOf(kGirl));
    auto girl = SkeletonJson::Read(std::string(kGirl), doc);
    const auto& slots = doc.at("lookSetSkins");
    auto addLookSet = [&](const std::string& lookSet) {
        for (const auto& [slot, attachments] : slots.items()) {
            // A fresh copy for each look set, since FillLookSet overwrites the marks that the next
            // one needs.
            nlohmann::ordered_json filled = attachments;
            FillLookSet(filled, lookSet);
            // The look set, slash, slot form matches the names PlayerB::SetClothes raises, so both
            // must change together.
            SkeletonJson::ReadSkin(*girl, lookSet + "/" + slot, filled);
        }
    };
    for (const auto& topic : catalogue.topics)
        for (const auto& lookSet : topic.Skins) addLookSet(lookSet.nameTopic);
    addLookSet(std::string(kPlainLook));
    return girl;
}

void SkeletonLibrary::Load(const Resources& resources, const SkinAsset& catalogue) {
    skeletons_.clear();
    try {
        skeletons_.push_back(ReadGirl(resources, catalogue));
    } catch (const std::invalid_argument& e) {
        // Puts the file path in front of the message. The JSON library's own exceptions do not
        // derive from std::invalid_argument, so they pass through without it.
        throw std::invalid_argument(FileOf(kGirl) + ": " + e.what());
    }
    for (std::string_view name : {kCat, kCurtain}) {
        try {
            skeletons_.push_back(SkeletonJson::Read(std::string(name), resources.LoadJson(FileOf(name))));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(FileOf(name) + ": " + e.what());
        }
    }
}

}  // namespace stylora

#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/skeleton/SkeletonData.h"

namespace stylora {

// Reads the game's skeleton format (documented in docs/skeletons.md):
//
//   {"bones": [{"name": "hip", "parent": "root", "x": 0, "y": 4.6, "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "shirt", "bone": "torso", "attachment": "shirt", "color": "ffffffff"}],
//    "skins": {"body": {"<slot>": {"<attachment>": {"sprite": "att/body/torso", "x": 0, "y": 0,
//              "rotation": 0, "width": 2, "height": 3, "flipX": false, "color": "ffffffff",
//              "region": [0, 0, 0.5, 1]}}}},
//    "animations": {"Idle": {"duration": 2, "curve": "smooth",
//        "bones": {"torso": {"rotate": [[0, 0], [1, 4]], "translate": [[t, x, y]], "scale": [[t, x, y]]}},
//        "slots": {"face": {"attachment": [[0, "face"], [1, null]], "color": [[0, "ffffffff"]]}}}}}
//
// Key curves are "linear", "stepped" or "smooth", per animation or as a key's last item.
// A malformed document throws std::invalid_argument (or a json error) naming what is wrong.
class SkeletonJson {
public:
    static std::unique_ptr<SkeletonData> Read(std::string name, const nlohmann::ordered_json& document);
    // Adds the skins of a "skins" object to existing data (the content loader's generated skins).
    static void ReadSkins(SkeletonData& data, const nlohmann::ordered_json& skins);
    static void ReadSkin(SkeletonData& data, const std::string& skinName, const nlohmann::ordered_json& slots);
    static Color ParseColor(const std::string& rgba);
};

}  // namespace stylora

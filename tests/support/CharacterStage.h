#pragma once
#include <string>
#include <vector>

#include "characters/CombinedSkinCustom.h"
#include "characters/DressUpStage.h"
#include "characters/Pet.h"
#include "content/SkinAsset.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "support/Harness.h"

namespace stylora::test {

// A harness with the player's data and the catalogue, for tests of the
// dressed characters.
class CharacterStage {
public:
    CharacterStage() {
        SceneObject* o = h.engine().CreateObject("DataManager", nullptr, false);
        data = o->AddComponent<DataManager>();
        data->skinAssets = SkinAsset::Load(h.engine().resources());
        data->playerData.skins.assign(6, "");
        o->SetActive(true);
        h.Frames(1);
    }

    // The slot skin name the attachment of a slot of the girl comes from ("Party6/Hair"),
    // read back from the sprite it draws; "" when the slot shows nothing.
    static std::string Worn(SkeletonRenderer& girl, const char* slot) {
        const Skeleton* s = girl.skeleton();
        const Attachment* a = s->slots().at(static_cast<size_t>(s->data().FindSlot(slot))).attachment;
        if (!a) return "";
        const std::string& sprite = a->spriteName;  // "att/<look set>/<Slot>"
        return sprite.substr(4);
    }

    Harness h;
    DataManager* data = nullptr;
};

// A dress-up stage stand-in that deals losing topics in a fixed order.
class ScriptedStage : public DressUpStage {
public:
    std::vector<int> topics;
    size_t next = 0;
    int symbolCalls = 0;
    int RandomTopicFail() override { return topics.at(next++ % topics.size()); }
    void SetSkinSymbol() override { ++symbolCalls; }
};

}  // namespace stylora::test

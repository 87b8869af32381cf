/*
 * Dresses the rival by drawing a losing topic for each of six slots, then a look set within it,
 * and raising dlgSkinB with the resulting name. Topics come from the current stage, or from a
 * fallback list when there is none. SetClothesRandom reads ranTopicFail, so that must be set
 * first. SetSkinPlayerB works the other way and copies names out of the combiner.
 */
#include "characters/PlayerB.h"

#include <stdexcept>

#include "characters/CombinedSkinCustom.h"
#include "characters/DressUpStage.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/Managers.h"
#include "platform/Engine.h"
#include "platform/Errors.h"

namespace stylora {

STYLORA_FIELD_TABLE(PlayerB)

void PlayerB::SetSkinFail() {
    DressUpStage* stage = DressUpStage::Current();
    if (!stage) throw LookupError("no dress-up stage to draw the rival's losing topics from");
    for (int count = 1; count <= 6; ++count) {
        // Drawn anew for each slot, so the six pieces can come from different topics.
        ranTopicFail = stage->RandomTopicFail();
        SetClothesRandom(count);
    }
}

void PlayerB::SetSkinFailOr(const std::vector<int>& fallback) {
    if (DressUpStage::Current()) {
        SetSkinFail();
        return;
    }
    if (fallback.empty()) throw std::out_of_range("no losing topics to dress the rival from");
    for (int count = 1; count <= 6; ++count) {
        ranTopicFail = fallback.at(static_cast<size_t>(engine().random().Index(static_cast<int>(fallback.size()))));
        SetClothesRandom(count);
    }
}

void PlayerB::SetClothesRandom(int count) {
    const auto& lookSets = RequireData().skinAssets.topics.at(static_cast<size_t>(ranTopicFail)).Skins;
    if (lookSets.empty()) throw std::out_of_range("topic " + std::to_string(ranTopicFail) + " has no look sets");
    ran = engine().random().Int(0, static_cast<int>(lookSets.size()) - 1);
    SetClothes(lookSets.at(static_cast<size_t>(ran)).nameTopic, count);
}

void PlayerB::SetClothes(const std::string& _topic, int count) {
    if (count < 1 || count > 6) return;
    // The slot value doubles as the Skin enumerator, so count picks both the slot to fill and the
    // name's suffix.
    DelegateManager::DlgSkinB(count, SlotSkinName(_topic, static_cast<Skin>(count)));
}

void PlayerB::SetSkinPlayerB() {
    auto* combiner = object()->GetChild(0)->GetComponent<CombinedSkinCustom>();
    if (!combiner) throw LookupError(object()->Path() + "'s child 0 has no CombinedSkinCustom");
    // Starts past the base skins and appends in slot order to whatever the list already holds.
    for (int entry = CombinedSkinCustom::kFirstSlotEntry; entry < CombinedSkinCustom::kEntries; ++entry)
        DataManager::skinsPlayerB->push_back(combiner->skinsToCombine.at(static_cast<size_t>(entry)));
}

}  // namespace stylora

/*
 * Keeps a look as a list of skin names and merges them into one skin for the renderer. The setters
 * change only slot entries, leaving the two shared ones as they are. SetSkinShop and SetSkinHome
 * need a MixSkin call afterwards to become visible, while SetSkinAlbum makes that call itself.
 */
#include "characters/CombinedSkinCustom.h"

#include <stdexcept>

#include "core/DataManager.h"
#include "core/Managers.h"
#include "platform/Errors.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

STYLORA_FIELD_TABLE(CombinedSkinCustom)
namespace {

PlayerData& Player() { return RequireData().playerData; }

}  // namespace

void CombinedSkinCustom::OnStart() {
    if (isPlayerHome) {
        int album = Player().idCharBg;
        // A negative idCharBg selects the current look; 0 and up is an index into the album.
        if (album < 0) SetSkinHome();
        else SetSkinAlbum(album, false);
    }
    MixSkin();
}

void CombinedSkinCustom::SetSkinShop(const std::string& strName, int id) {
    // Slot 0 writes entry 2 and slot 5 entry 7; slot 6 makes at() throw.
    skinsToCombine.at(static_cast<size_t>(id) + kFirstSlotEntry) = strName;
}

void CombinedSkinCustom::SetSkinHome() {
    const auto& skins = Player().skins;
    if (skins.empty()) throw std::out_of_range("PlayerData.skins is empty: it always holds six names");
    if (skins.front().empty()) return;  // no look chosen yet: keep the editor look
    for (size_t k = 0; k < kEntries - kFirstSlotEntry; ++k) skinsToCombine.at(k + kFirstSlotEntry) = skins.at(k);
}

void CombinedSkinCustom::SetSkinAlbum(int id, bool /*isSave*/) {
    const PlayerSkins& entry = Player().ListPlayerSkins.at(static_cast<size_t>(id));
    for (size_t k = 0; k < kEntries - kFirstSlotEntry; ++k) skinsToCombine.at(k + kFirstSlotEntry) = entry.skins.at(k);
    MixSkin();
}

void CombinedSkinCustom::MixSkin() {
    auto* renderer = object()->GetComponent<SkeletonRenderer>();
    // The names stay in skinsToCombine, so a later call can still apply them.
    if (!renderer || !renderer->skeleton()) return;
    const SkeletonData& data = renderer->skeleton()->data();
    // The reserved room fits one skeleton's data, so different data needs a new skin.
    if (!combinedSkin_ || builtFor_ != &data) {
        combinedSkin_ = std::make_unique<SkeletonSkin>("combined");
        // Room for every (slot, attachment) key of the skeleton: refills never grow it.
        combinedSkin_->Reserve(data.distinctAttachmentKeys());
        builtFor_ = &data;
    }
    // Without this, attachments of the previous look would remain wherever the new one has none.
    combinedSkin_->Clear();
    for (const auto& name : skinsToCombine)
        if (const SkeletonSkin* skin = data.FindSkin(name)) combinedSkin_->AddSkin(*skin);
    // The renderer gets a plain pointer; this component keeps ownership of the skin.
    renderer->SetSkin(combinedSkin_.get());
    ++rebuilds_;
}

}  // namespace stylora

/*
 * Fills an album card from a saved look and plays its dance. SetData keeps the entry's position
 * and dance, then dresses the character before starting the dance on the same object's skeleton.
 * OnClick passes the kept values to the detail popup, so SetData has to come first.
 */
#include "home/AlbumItem.h"

#include <utility>

#include "characters/CharacterAnims.h"
#include "characters/CombinedSkinCustom.h"
#include "core/DataManager.h"
#include "core/Managers.h"
#include "core/PopupManager.h"
#include "home/PopupSetCharBG.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(AlbumItem)

void PlayAlbumDance(CombinedSkinCustom& look, int dance) {
    auto* skeleton = look.object()->GetComponent<SkeletonRenderer>();
    if (!skeleton || !skeleton->skeleton()) throw LookupError("an album look has no skeleton");
    std::string name = CharacterAnims::Numbered("Dance_", dance);
    if (!skeleton->skeleton()->data().FindAnimation(name)) {
        Log::Warn("album: no \"{}\" to dance; \"Dance_1\" instead", name);
        name = "Dance_1";
    }
    skeleton->state().SetAnimation(0, name, true);
}

std::string AlbumScoreText(int score) {
    if (score < 0) return {};
    return std::to_string(score) + "/6";
}

void AlbumItem::SetData(int id, int look, int dance) {
    Id = id;
    // at() throws for a look outside the saved list, before the character is changed.
    txtScore->text = AlbumScoreText(RequireData().playerData.ListPlayerSkins.at(static_cast<size_t>(look)).score);
    idDance = dance;
    charSkins->SetSkinAlbum(look, false);
    PlayAlbumDance(*charSkins, dance);
}

std::pair<int, int> AlbumItem::LikeRange(int level) {
    // Limits are inclusive and tested in rising order: level 10 fails the first test and gets 5000
    // to 10000, while level 21 falls through to the last range.
    if (level <= 5) return {3000, 5000};
    if (level <= 10) return {5000, 10000};
    if (level <= 20) return {20000, 50000};
    return {50000, 100000};
}

void AlbumItem::RandomLike() {
    const auto [lo, hi] = LikeRange(RequireData().playerData.level);
    ranLike = engine().random().Int(lo, hi);
    txtLike->text = std::to_string(ranLike);
}

void AlbumItem::OnClick() {
    RequirePopups().SpawnPopup(PopupType::PopupSetCharBG);
    PopupSetCharBG* detail = PopupSetCharBG::Instance();
    if (!detail) throw LookupError("the PopupSetCharBG template has no PopupSetCharBG");
    detail->SetSkins(Id, idDance);
}

}  // namespace stylora

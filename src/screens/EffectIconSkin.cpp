/*
 * Drives one slot symbol of a look. On the reward row OnCreate fills the icon from the current
 * unlock reward and dims it until collected. When a piece lands, Effect starts the sparkle and
 * bounce, sets the finished state for its kind of row and schedules OffPar, which hands over to
 * the dress-up stage.
 */
#include "screens/EffectIconSkin.h"

#include "characters/DressUpStage.h"
#include "content/SkinAsset.h"
#include "core/DataManager.h"
#include "core/Managers.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"

namespace stylora {

STYLORA_FIELD_TABLE(EffectIconSkin)

void EffectIconSkin::OnCreate() {
    // Effect schedules OffPar by this name, so both kinds of symbol register it before the early
    // return.
    RegisterMethod("OffPar", [this] { OffPar(); });
    if (!isReward) return;
    DataManager& data = RequireData();
    const PlayerData& player = data.playerData;
    const TopicUnlock& reward = player.unlockRewards.at(static_cast<size_t>(player.idRewardCur));
    const SkinAsset::Skin& lookSet = data.skinAssets.At(reward.idTopic, reward.idChar);
    // Slot ids start at 1 and the list at 0; an id outside the list throws.
    const SkinPicture& piece = lookSet.sprSkins.at(static_cast<size_t>(id - 1));
    icon->sprite = piece.sprite ? piece.sprite
                                : engine().sprites().Find(PieceSpriteName(lookSet.nameTopic, piece.name));
    icon->color.a = kNotCollectedAlpha;  // faint until collected
    icon->SetNativeSize();
    // Slots count as collected in id order: with countSkinReward 3, ids 1 to 3 light up and 4 to 6
    // stay faint.
    if (player.countSkinReward >= id) SetStatePassReward();
}

void EffectIconSkin::SetStateCur() {
    imgBg->sprite = sprCur;
    pointer->SetActive(true);
}

void EffectIconSkin::SetStatePass() {
    imgBg->sprite = sprPassed;
    pointer->SetActive(false);
    shadown->SetActive(true);
    check->SetActive(true);
}

void EffectIconSkin::SetStatePassReward() {
    icon->object()->localScale = {1, 1};
    icon->color.a = 1;
    check->SetActive(false);
}

void EffectIconSkin::Effect() {
    effect->SetActive(true);
    Handle<SceneObject> self(object());
    engine().tweens().Scale(object(), 1.1f, kBounceSeconds).SetEase(Ease::OutBounce).OnComplete([self] {
        if (SceneObject* o = self.Get()) Engine::Get().tweens().Scale(o, 1, kBounceSeconds);
    });
    if (isReward) SetStatePassReward();
    else SetStatePass();
    Invoke("OffPar", kSparkleSeconds);
}

void EffectIconSkin::OffPar() {
    effect->SetActive(false);
    DressUpStage* stage = DressUpStage::Current();
    if (!stage) throw LookupError("no dress-up stage to mark the next slot symbol");
    stage->SetSkinSymbol();
}

}  // namespace stylora

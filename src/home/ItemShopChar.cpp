/*
 * Fills one shop card and handles its video button. SetData and SetIcon receive the card's topic,
 * look set and pieces; the ids kept by SetData are what a later press uses. UnlockVideo waits for
 * the button's press, then goes to Grant directly in test mode or through a rewarded video
 * otherwise. Grant swaps the button for the chosen mark and hands the topic to GameManager.
 */
#include "home/ItemShopChar.h"

#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "home/RewardedOffer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(ItemShopChar)

void ItemShopChar::SetData(int topic, int skin, const std::string& name, const std::string& displayName) {
    idTopic = topic;
    idChar = skin;
    nameTopic = name;
    nameTopic1 = name;
    txtUnlock->text = displayName;
}

void ItemShopChar::SetIcon(const Sprite* picture, const std::string& skinName, int slot) {
    // at() throws for a slot without an icon, before the preview is touched.
    Image* icon = iconChar.at(static_cast<size_t>(slot));
    icon->sprite = picture;
    if (picture) icon->SetNativeSize();
    playerSkins->SetSkinShop(skinName, slot);
}

void ItemShopChar::UnlockVideo() {
    // The card is held by handle through both the press and the video, so a card destroyed
    // meanwhile is skipped instead of used.
    btnBuy->OnClick([self = Handle<ItemShopChar>(this)] {
        ItemShopChar* card = self.Get();
        if (!card) return;
        if (RequireGame().testMode) {
            card->Grant(false);
            return;
        }
        const std::string event = "ads_reward_topic_" + std::to_string(card->idTopic) + "char_" + std::to_string(card->idChar);
        if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->LogEvent(event + "_click");
        OfferRewardedVideo(*card, kPlacement, [self] {
            if (ItemShopChar* c = self.Get()) c->Grant(true);
        });
    });
}

void ItemShopChar::Grant(bool logged) {
    RequireData().SavePlayerData();
    btnBuy->object()->SetActive(false);
    if (txtChosen) txtChosen->SetActive(true);
    GameManager& game = RequireGame();
    game.session.idTopic = idTopic;
    game.idTopicChosen = idTopic;
    // Test mode passes false, so only grants from a watched video are logged.
    if (logged)
        if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
            remote->LogEvent("ads_reward_topic_" + std::to_string(idTopic) + "char_" + std::to_string(idChar) + "show");
}

}  // namespace stylora

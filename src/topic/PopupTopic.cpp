/*
 * Offers one locked topic. SetBgTopic fills the popup and must run before the unlock, since id
 * picks the topic and ends the event names. UnlockTopic grants after a rewarded video, or at once
 * in test mode; Grant passes the choice to TopicManager, which closes the popup through a
 * callback. ExitDialog closes it without a choice and draws the bubbles anew.
 */
#include "topic/PopupTopic.h"

#include <string>

#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "core/PopupInit.h"
#include "platform/FieldList.h"
#include "platform/Require.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "topic/TopicManager.h"

namespace stylora {
namespace {

const ModeRules& Rules() { return RulesOf(RequireGame().session.modeCur); }

std::string Placement() { return std::string(Rules().unlockTopicPlacement); }

void LogEvent(std::string_view name, int id) {
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent(std::string(name) + std::to_string(id));
}

constexpr int kShowcaseLookSet = 3;

}  // namespace

STYLORA_FIELD_TABLE(PopupTopic)

void PopupTopic::SetBgTopic(int topic, const std::string& name) {
    // Set first, because SetSkins reads id to find the look set.
    id = topic;
    imgBgTopic->sprite = RequireData().skinAssets.topics.at(static_cast<size_t>(topic)).imgTopic.sprite;
    txtTopic->text = name;
    for (int slot = 0; slot < 6; ++slot) SetSkins(slot);
    playerSkins->MixSkin();
}

void PopupTopic::SetSkins(int slot) {
    const std::string& lookSet = RequireData().skinAssets.At(id, kShowcaseLookSet).nameTopic;
    // Slots run from 0 to 5 here and the Skin values from 1, so slot 0 asks for Skin 1.
    playerSkins->SetSkinShop(SlotSkinName(lookSet, static_cast<Skin>(slot + 1)), slot);
}

void PopupTopic::UnlockTopic() {
    LogEvent(Rules().unlockTopicClickEvent, id);
    if (RequireGame().testMode) {
        RequireData().SavePlayerData();
        // False leaves out the video reward event, as no video was watched.
        Grant(false);
        return;
    }
    ads::OfferVideo({.placement = Placement(),
                     .owner = this,
                     .onGranted =
                         [self = Handle<PopupTopic>(this)] {
                             RequireData().SavePlayerData();
                             self->Grant(true);
                         },
                     .onUnavailable = ads::ShowToast});
}

void PopupTopic::Grant(bool byVideo) {
    const std::string placement = Placement();
    // ChooseBubble calls this about 0.3 s after it starts, as the bubble sets off for its spot;
    // until then the popup stays open.
    auto close = [self = Handle<PopupTopic>(this)] {
        if (PopupTopic* p = self.Get()) p->Close();
    };
    if (Rules().topicChoice == TopicChoice::PlayerPicks) RequireTopics().UnlockTopicLive(id, close);
    else RequireTopics().UnlockTopicPK(close);
    LogEvent(Rules().unlockTopicShowEvent, id);
    if (byVideo)
        if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEventVideoPara("video_reward", 3, placement);
}

void PopupTopic::Close() { Require<PopupInit>(object()).ExitDialog(); }

void PopupTopic::ExitDialog() {
    btnX->OnClick([self = Handle<PopupTopic>(this)] {
        PopupTopic* p = self.Get();
        if (!p) return;
        LogEvent(Rules().unlockTopicExitEvent, p->id);
        p->Close();
        // Without a grant the topic stays locked, so a new draw follows; a grant uses Close alone
        // and keeps the choice.
        RequireTopics().Reload();
    });
}

}  // namespace stylora

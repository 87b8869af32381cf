/*
 * Runs one topic bubble from its first frame to its choice. A tap goes through OnTapped, the tap
 * animation, ClickTopic and Pick, which either opens the offer for a locked topic or hands the
 * bubble to TopicManager::ChooseBubble. The choice comes back through dlgChooseTopic, so the
 * bubbles not chosen shrink away, and a restart sends them home. Timed steps are routines, and
 * their callers go on without waiting.
 */
#include "topic/BubbleTopic.h"

#include <string>

#include "ads/RemoteConfigManager.h"
#include "audio/VibrationManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupManager.h"
#include "platform/Engine.h"
#include "platform/FieldList.h"
#include "platform/Tweens.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "topic/PopupTopic.h"
#include "topic/TopicManager.h"
#include "topic/UIPK.h"

namespace stylora {
namespace {

// Only where the player picks the topic do bubbles answer taps.
bool PlayerPicks() { return RulesOf(RequireGame().session.modeCur).topicChoice == TopicChoice::PlayerPicks; }

}  // namespace


STYLORA_FIELD_TABLE(BubbleTopic)

void BubbleTopic::OnEnable() { chosen_ = TopicManager::dlgChooseTopic.Add(this, &BubbleTopic::ChooseTopicDone); }

// A disabled bubble no longer hears choices or restarts; OnEnable subscribes it again.
void BubbleTopic::OnDisable() { chosen_.Reset(); }

void BubbleTopic::OnStart() {
    posSave = object()->localPosition;
    OnOffCollider(2.5f);
}

void BubbleTopic::UnlockTopic() {
    imbgIcon->color = Color::White();
    if (imbgIcon->object()->childCount() > 0) imbgIcon->object()->GetChild(0)->SetActive(false);
    txtNumber->object()->SetActive(false);
}

void BubbleTopic::SetData(int _id) {
    id = _id;
    // Ids start at 0 but the labels at 1: id 3 reads 4.
    txtNumber->text = std::to_string(id + 1);
}

void BubbleTopic::OnOffHighLight(bool state) { StartRoutine(HighLightAfter(state)); }

Routine BubbleTopic::HighLightAfter(bool state) {
    co_await Wait(0.2f);
    highLight->SetActive(state);
}

void BubbleTopic::OnOffCollider(float time) { StartRoutine(ColliderOff(time)); }

Routine BubbleTopic::ColliderOff(float time) {
    TopicManager& topics = RequireTopics();
    topics.noClick->SetActive(true);
    co_await Wait(time);
    topics.noClick->SetActive(false);
    // The tutorial hint waits until the blocker is gone, and comes back after each blocked spell
    // until a live pick stores TutBubble as 1.
    if (PlayerPicks() && engine().prefs().GetInt(PlayerPrefManager::TutBubble) == 0)
        if (UIPK* screen = UIPK::Instance()) screen->tut->SetActive(true);
}

void BubbleTopic::OnTapped() {
    if (!PlayerPicks()) return;
    OnClick([self = Handle<BubbleTopic>(this)] {
        if (BubbleTopic* b = self.Get()) b->ClickTopic();
    });
}

void BubbleTopic::OnClick(std::function<void()> callback) { StartRoutine(TapAnimation(std::move(callback))); }

Routine BubbleTopic::TapAnimation(std::function<void()> callback) {
    VibrationManager::VibrateIfOn(70);
    Animator* animator = object()->GetComponent<Animator>();
    if (animator) animator->SetEnabled(true);
    co_await Wait(timeDelay);
    // The animator runs only for the length of a tap; a bubble without one still waits timeDelay
    // before the callback.
    if (animator) animator->SetEnabled(false);
    if (callback) callback();
}

void BubbleTopic::ClickTopic() { StartRoutine(Pick()); }

Routine BubbleTopic::Pick() {
    Prefs& prefs = engine().prefs();
    // Until the bubble tutorial is done only the School bubble answers.
    if (prefs.GetInt(PlayerPrefManager::TutBubble) == 0 && id != 3) co_return;
    OnOffCollider(0.5f);
    TopicManager& topics = RequireTopics();
    RemoteConfigManager* analytics = RemoteConfigManager::Instance();
    // A locked topic ends the pick here; the popup goes on from it, through
    // TopicManager::UnlockTopicLive once granted.
    if (!topics.IsOpen(id)) {
        RequirePopups().SpawnPopup(PopupType::PopupTopic);
        if (PopupTopic* popup = PopupTopic::Instance()) popup->SetBgTopic(id, nameTopic);
        if (analytics) analytics->LogEvent("mode_live_topic_reward_" + std::to_string(id));
        co_return;
    }
    // Runs as the last step of ChooseBubble: if the bubble goes away during the waits there, the
    // tutorial stays undone.
    auto pickedLive = [this, analytics, &prefs] {
        if (analytics) analytics->LogEvent("mode_live_topic_" + std::to_string(id));
        if (UIPK* screen = UIPK::Instance()) screen->tut->SetActive(false);
        prefs.SetInt(PlayerPrefManager::TutBubble, 1);
    };
    // Named, not a temporary: the compiler mishandles temporaries held across a co_await.
    Routine choose = topics.ChooseBubble(
        this, {.opensLock = true, .stopsTaps = true, .storesTopic = false, .remembersClick = true, .then = pickedLive});
    co_await choose;
}

void BubbleTopic::ChooseTopicDone(int _id) {
    if (_id == TopicManager::kRestart) {
        object()->localPosition = posSave;
        object()->localScale = {kHomeScale, kHomeScale};
    }
    // There is no else: on a restart a bubble whose id differs from kRestart goes home and then
    // shrinks from 0.45 to 0, ready to grow in the next draw. When topic 3 is chosen, bubble 3 is
    // left alone and the rest shrink.
    if (_id != id) engine().tweens().Scale(object(), 0, 0.2f);
}

}  // namespace stylora

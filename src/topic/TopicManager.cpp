/*
 * Runs the topic choice from the draw to the chosen bubble. RandomBubbles merges and shows the
 * bubbles; in roulette mode RandomTopic then walks the highlight over them twice and lands on the
 * last of listBubbleMerge, while in the live mode a tap picks. Both ways meet in ChooseBubble,
 * directly for an open topic and through the popup's unlock for a locked one. ReSelect and Reload
 * undo a choice and draw again. The order of listBubbleMerge is the roulette's result, so
 * UnlockTopicPK and Reload also take its last element as the landing.
 */
#include "topic/TopicManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "core/PopupManager.h"
#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/Errors.h"
#include "platform/FieldList.h"
#include "platform/Log.h"
#include "platform/Tweens.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "topic/BubbleTopic.h"
#include "topic/PopupTopic.h"
#include "topic/UIPK.h"

namespace stylora {

constinit HubEvent<TopicManager::DlgChooseTopicDone, TopicManager> TopicManager::dlgChooseTopic{"dlgChooseTopic"};

TopicManager& RequireTopics() {
    if (TopicManager* topics = TopicManager::Instance()) return *topics;
    throw LookupError("no TopicManager: the step needs the topic choice screen");
}

STYLORA_FIELD_TABLE(TopicManager)

bool TopicManager::IsOpen(int id) const {
    // Open means listed in listBubbles. MergeList adds the player's unlocked topics there; an
    // unlock through the popup does not.
    return std::any_of(listBubbles.begin(), listBubbles.end(), [id](const BubbleTopic* b) { return b->id == id; });
}

void TopicManager::Shuffle(std::vector<BubbleTopic*>& list) {
    Random& random = engine().random();
    std::vector<std::pair<float, BubbleTopic*>> keyed;
    keyed.reserve(list.size());
    // Each bubble gets a random key and the pairs are sorted by it: keys 0.7, 0.2, 0.5 for A, B, C
    // give B, C, A.
    for (BubbleTopic* b : list) keyed.emplace_back(random.Value(), b);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

void TopicManager::MergeList(bool isLockAfter) {
    GameManager& gm = RequireGame();
    if (listBubbleMerge.empty()) {
        // Topics unlocked by earlier versions of the game count as open.
        const auto& unlocked = RequireData().playerData.unlockTopics;
        for (BubbleTopic* b : listBubbleLock) {
            if (std::none_of(unlocked.begin(), unlocked.end(), [b](const TopicUnlock& u) { return u.idTopic == b->id; }))
                continue;
            b->UnlockTopic();
            listBubbles.push_back(b);
        }
    }
    // Topic 0 in the session counts as none preset, so the open bubbles are mixed too. Any other
    // topic is moved to the end below.
    if (gm.session.idTopic == 0) Shuffle(listBubbles);
    Shuffle(listBubbleLock);
    // The group put second supplies the landing. With open 0, 1 and locked 2, 3, false gives an
    // order such as 3, 2, 1, 0 and lands on an open topic, while true lands on a locked one. If
    // the second group is empty, the landing comes from the first.
    const auto& first = isLockAfter ? listBubbles : listBubbleLock;
    const auto& second = isLockAfter ? listBubbleLock : listBubbles;
    listBubbleMerge.assign(first.begin(), first.end());
    listBubbleMerge.insert(listBubbleMerge.end(), second.begin(), second.end());
    if (gm.session.idTopic == 0) return;
    if (listBubbleMerge.empty()) {
        Log::Warn("TopicManager: no bubbles to put topic {} last", gm.session.idTopic);
        return;
    }
    if (listBubbleMerge.back()->id == gm.session.idTopic) return;
    // Higher topics are pulled down to 6; if the list has no bubble with that id, the search below
    // throws.
    gm.session.idTopic = std::min(gm.session.idTopic, 6);
    auto it = std::find_if(listBubbleMerge.begin(), listBubbleMerge.end(),
                           [&gm](const BubbleTopic* b) { return b->id == gm.session.idTopic; });
    if (it == listBubbleMerge.end()) throw LookupError("no bubble for topic " + std::to_string(gm.session.idTopic));
    // Only two bubbles change places: for topic 5 the order 2, 5, 1, 4 becomes 2, 4, 1, 5.
    std::iter_swap(it, listBubbleMerge.end() - 1);
}

void TopicManager::RandomBubbles(float time, bool state) { StartRoutine(RandomBubblesRoutine(time, state)); }

Routine TopicManager::RandomBubblesRoutine(float time, bool state) {
    MergeList(state);
    if (const ComfortOptions* comfort = comfortOptions.find(); comfort && comfort->reducedMotion) {
        // With reduced motion the bubbles land unseen and fade in where they come to rest; the
        // roulette starts when it would have.
        for (BubbleTopic* b : listBubbleMerge) {
            engine().tweens().Kill(b->object());  // a shrink of the draw before, as the grow below would override
            b->object()->localScale = {1, 1};
            if (auto* body = b->object()->GetComponent<Rigidbody2D>()) body->gravityScale = 1;
            engine().tweens().FadeIn(b->object(), kCalmArrivalSeconds);
        }
        // Runs the whole fall within this frame, in fixed steps until kSettleSeconds of simulated
        // time have passed, so the bubbles fade in where they ended up.
        for (int step = 0; step * Physics2D::kStep < kSettleSeconds; ++step) engine().physics().Advance(Physics2D::kStep);
        co_await Wait(1 + time);
        if (RulesOf(RequireGame().session.modeCur).topicChoice == TopicChoice::Roulette) RandomTopic(state);
        co_return;
    }
    for (BubbleTopic* b : listBubbleMerge) engine().tweens().Scale(b->object(), 1, 0.3f).SetEase(Ease::OutBack);
    // The 0.3 s pop-in ends within this wait, before gravity is switched on.
    co_await Wait(1);
    for (BubbleTopic* b : listBubbleMerge)
        if (auto* body = b->object()->GetComponent<Rigidbody2D>()) body->gravityScale = 1;
    co_await Wait(time);
    if (RulesOf(RequireGame().session.modeCur).topicChoice == TopicChoice::Roulette) RandomTopic(state);
}

void TopicManager::RandomTopic(bool state) { StartRoutine(RandomTopicRoutine(state)); }

Routine TopicManager::RandomTopicRoutine(bool state) {
    // count outlives the routine and Reload sets it back to 0; otherwise a later roulette would
    // skip both passes and land at once.
    while (count < 2) {
        // Each pass merges anew, so the order can change between passes; the second one decides
        // the landing.
        MergeList(state);
        for (size_t i = 0; i < listBubbleMerge.size(); ++i) {
            BubbleTopic* b = listBubbleMerge[i];
            b->highLight->SetActive(true);
            b->OnOffHighLight(false);
            // The last bubble of the second pass gets an on request after its off request, both
            // with a 0.2 s wait, so that its highlight ends up lit.
            if (i + 1 == listBubbleMerge.size() && count >= 1) b->OnOffHighLight(true);
            co_await Wait(kHighlightStep);
        }
        ++count;
    }
    if (listBubbleMerge.empty()) {
        Log::Warn("TopicManager: the roulette has no bubble to land on");
        co_return;
    }
    BubbleTopic* landing = listBubbleMerge.back();
    Handle<BubbleTopic> bubble = landing;
    // A landing outside listBubbles is locked: after 0.5 s the offer opens, and the topic is
    // chosen only if that is granted.
    if (std::find(listBubbles.begin(), listBubbles.end(), landing) == listBubbles.end()) {
        co_await Wait(0.5f);
        RequirePopups().SpawnPopup(PopupType::PopupTopic);
        if (PopupTopic* popup = PopupTopic::Instance(); popup && bubble.Get())
            popup->SetBgTopic(bubble->id, bubble->nameTopic);
        co_return;
    }
    // Named, not a temporary: the compiler mishandles temporaries held across a co_await.
    Routine choose = ChooseBubble(bubble, {.dropsHighlight = true});
    co_await choose;
}

Routine TopicManager::ChooseBubble(Handle<BubbleTopic> bubble, BubbleChoice choice) {
    Handle<TopicManager> self(this);
    BubbleTopic* b = bubble.Get();
    if (!b) co_return;
    // Raised before the first wait, so the other bubbles shrink while this one gets ready.
    RaiseChooseTopic(b->id);
    if (choice.opensLock) b->UnlockTopic();
    co_await Wait(0.2f);
    // Screen and bubble can go away during a wait, so both are checked again after each one;
    // leaving here also skips choice.then.
    if (!(b = bubble.Get()) || !self) co_return;
    if (choice.stopsTaps)
        if (auto* circle = b->object()->GetComponent<CircleCollider2D>()) circle->SetEnabled(false);
    // Without its body the bubble no longer falls or gets pushed while the tweens move it; Reload
    // gives it a new one.
    if (auto* body = b->object()->GetComponent<Rigidbody2D>()) engine().Destroy(body);
    RequireUIPK().SetTopic(b->id, b->nameTopic, choice.storesTopic);
    co_await Wait(0.1f);
    if (!(b = bubble.Get()) || !self) co_return;
    if (choice.dropsHighlight) b->highLight->SetActive(false);
    // Counted from the call, the move starts at about 0.3 s and arrives at 0.6 s. ScaleBtn then
    // waits 0.7 s, so the start button is full size at about 1.5 s and the reselect button at 1.7
    // s.
    MoveToTopicSpot(b, [self, bubble, remembers = choice.remembersClick] {
        TopicManager* t = self.Get();
        if (!t) return;
        t->ScaleBtn();
        if (BubbleTopic* chosen = bubble.Get(); chosen && remembers) t->idClick = chosen->id;
    });
    // Called as the move starts, not on arrival.
    if (choice.then) choice.then();
}

void TopicManager::MoveToTopicSpot(BubbleTopic* bubble, std::function<void()> arrived) {
    SceneObject* o = bubble->object();
    engine().tweens().Scale(o, kChosenScale, 0.3f);
    engine().tweens().MoveLocal(o, kTopicSpot, 0.3f).OnComplete(std::move(arrived));
    // It stands upright at once; with reduced motion it turns with the move, so the fade hides it.
    if (const ComfortOptions* comfort = comfortOptions.find(); comfort && comfort->reducedMotion)
        engine().tweens().Rotate(o, 0, 0.3f);
    else
        o->localRotation = 0;
}

void TopicManager::ScaleBtn() {
    engine().tweens().Scale(btnStart, 1, 0.2f).SetEase(Ease::InOutBack).Delay(0.7f).OnComplete(
        [self = Handle<TopicManager>(this)] {
            if (TopicManager* t = self.Get())
                t->engine().tweens().Scale(t->btnReselect->object(), 1, 0.2f).SetEase(Ease::InOutBack);
        });
}

void TopicManager::UnlockTopicPK(std::function<void()> callback) {
    if (listBubbleMerge.empty()) {
        Log::Warn("TopicManager: no roulette bubble to unlock");
        // The callback still runs, so the popup closes even with nothing to choose.
        if (callback) callback();
        return;
    }
    StartRoutine(ChooseBubble(listBubbleMerge.back(), {.opensLock = true, .then = std::move(callback)}));
}

void TopicManager::UnlockTopicLive(int id, std::function<void()> callback) {
    // A tap can pick a bubble from anywhere in the list, so it is found by id and not taken from
    // the end.
    auto it = std::find_if(listBubbleMerge.begin(), listBubbleMerge.end(), [id](const BubbleTopic* b) { return b->id == id; });
    if (it == listBubbleMerge.end()) {
        Log::Warn("TopicManager: no bubble {} to unlock", id);
        if (callback) callback();
        return;
    }
    StartRoutine(ChooseBubble(*it, {.opensLock = true, .then = std::move(callback)}));
}


void TopicManager::ReSelect() {
    GameManager& gm = RequireGame();
    // Held from the press, so the event and the reset follow the mode the player asked in, even if
    // the session changes during the video.
    const ModePlay mode = gm.session.modeCur;
    // What a granted re-draw does: the event of the mode, then the bubbles restart.
    auto redraw = [self = Handle<TopicManager>(this), mode] {
        TopicManager* t = self.Get();
        GameManager* game = GameManager::Instance();
        if (!t || !game) return;
        RemoteConfigManager* analytics = RemoteConfigManager::Instance();
        std::string name = UIPK::LowerName(game->session.nameTopic);
        const ModeRules& rules = RulesOf(mode);
        if (rules.topicChoice == TopicChoice::Roulette) {
            DataManager::isCharUnlock = false;
            game->session.idTopic = 0;
        }
        if (!rules.reselectEvent.empty() && analytics) analytics->LogEvent(std::string(rules.reselectEvent) + name);
    };
    if (gm.testMode) {
        redraw();
        Reload();
        return;
    }
    Handle<TopicManager> self = this;
    auto done = [self, redraw] {
        TopicManager* t = self.Get();
        if (!t) return;
        auto after = [self, redraw] {
            TopicManager* topics = self.Get();
            if (!topics) return;
            redraw();
            if (auto* analytics = RemoteConfigManager::Instance())
                analytics->LogEventVideoPara("video_reward", 3, "video_reselect");
            topics->Reload();
        };
        t->btnReselect->OnClick(after);
    };
    ads::OfferVideo({.placement = "video_reselect", .owner = this, .onGranted = done, .onUnavailable = ads::ShowToast});
}

void TopicManager::Reload() {
    count = 0;
    GameManager& gm = RequireGame();
    auto release = [](BubbleTopic* b) {
        b->highLight->SetActive(false);
        // A bubble keeps one body: only a chosen one lost it.
        if (!b->object()->GetComponent<Rigidbody2D>()) b->object()->AddComponent<Rigidbody2D>();
    };
    const TopicChoice choice = RulesOf(gm.session.modeCur).topicChoice;
    if (choice == TopicChoice::PlayerPicks) {
        // idClick tells which bubble the tap chose; its collider was switched off by stopsTaps and
        // is switched on again here.
        auto it = std::find_if(listBubbleMerge.begin(), listBubbleMerge.end(),
                               [this](const BubbleTopic* b) { return b->id == idClick; });
        if (it != listBubbleMerge.end()) {
            release(*it);
            if (auto* circle = (*it)->object()->GetComponent<CircleCollider2D>()) circle->SetEnabled(true);
        }
    } else if (choice == TopicChoice::Roulette) {
        if (listBubbleMerge.empty()) Log::Warn("TopicManager: restart before any roulette: no bubble to release");
        else release(listBubbleMerge.back());
        RequireUIPK().SetIdTopicDefault();
    }
    // Sent before the new draw: its shrink would otherwise hit bubbles that have just begun to
    // grow.
    RaiseChooseTopic(kRestart);
    // Cleared only after the release above has used it. An empty list also makes MergeList read
    // the player's unlocked topics again.
    listBubbleMerge.clear();
    // False puts the open bubbles last, so with no preset topic the new draw lands on an open one
    // if there is any.
    RandomBubbles(0, false);
    ShrinkButtons();
}

void TopicManager::ShrinkButtons() {
    engine().tweens().Scale(btnStart, 0, 0.2f).SetEase(Ease::InOutBack);
    engine().tweens().Scale(btnReselect->object(), 0, 0.2f).SetEase(Ease::InOutBack);
}

}  // namespace stylora

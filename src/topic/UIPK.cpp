// The topic choice's arrival, rival search, topic draw and leaving. The
// carousel of topic cards is in UIPKCarousel.cpp.
#include "topic/UIPK.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/FieldList.h"
#include "platform/Sprite.h"
#include "platform/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "topic/ItemTopic.h"
#include "topic/TopicManager.h"

namespace stylora {

// Runs the topic choice from its first frame until the player leaves. OnStart starts
// LoadIconEffect, which flips the rival's icons and picks her name, then hands over to
// LoadTopicAuto, which draws the topic and pops the start button. The results sit in the game
// session, where SetEvent and Load read the topic name and mode back. LoadScene goes through the
// ad helper first, and its callback runs Load, which opens the next screen and hides this one.
UIPK& RequireUIPK() {
    if (UIPK* screen = UIPK::Instance()) return *screen;
    throw LookupError("no UIPK: the step needs the topic choice screen");
}

STYLORA_FIELD_TABLE(UIPK)

std::vector<int>& UIPK::listIdTopic() const { return RequireGame().session.carouselIds; }

std::string UIPK::LowerName(const std::string& name) {
    std::string out = name;
    // The characters pass as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold. "Fairy Tale" becomes "fairy tale".
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void UIPK::OnCreate() {
    UIScreenBase::OnCreate();
    instance_ = this;
    if (GameManager* game = GameManager::Instance()) game->NoClick->SetActive(false);
    // CardSpinStep calls SaveTopicRandom through Invoke by this string, so the two spellings must
    // stay the same.
    RegisterMethod("SaveTopicRandom", [this] { SaveTopicRandom(); });
}

void UIPK::OnEnable() {
    // The subscription lasts from here to the reset in OnDisable, so choices raised while the
    // screen is disabled do not reach it.
    chosen_ = TopicManager::dlgChooseTopic.Add(this, &UIPK::ChooseTopicDone);
    // The actors wait off stage until the screen is left.
    playerA->SetActive(false);
    playerB->SetActive(false);
    if (topicWorld) topicWorld->SetActive(true);
}

void UIPK::OnDisable() {
    chosen_.Reset();
    if (topicWorld) topicWorld->SetActive(false);
}

// The screen's own first frame: no per-topic background here.
void UIPK::OnStart() {
    GameManager& gm = RequireGame();
    StartRoutine(LoadIconEffect());
    if (RulesOf(gm.session.modeCur).topicChoice == TopicChoice::PlayerPicks) {
        for (Button* arrow : {arrowLeft, arrowRight}) {
            arrow->SetEnabled(true);
            arrow->object()->SetActive(true);
        }
        bgL->SetActive(false);
        bgR->SetActive(false);
    }
    // Test mode touches no banner at all. Either ad manager may be absent, so each is checked
    // before use.
    if (!gm.testMode) {
        if (engine().prefs().GetInt(PlayerPrefManager::TypeBanner) != 0) {
            if (auto* max = AdsManagerMax::Instance()) max->InitBanner();
            if (auto* admob = AdsManagerAdmob::Instance()) admob->ShowBanner();
        } else {
            if (auto* admob = AdsManagerAdmob::Instance()) admob->InitBanner();
            if (auto* max = AdsManagerMax::Instance()) max->HideBanner();
        }
    }
    SetIdTopicDefault();
}

void UIPK::SetIdTopicDefault() {
    if (!DataManager::isCharUnlock) return;
    GameManager& gm = RequireGame();
    // Topic 4 is the lowest result: a reward id of 2 gives max(3, 4) = 4, while 5 gives 6. Without
    // an open character offer the session's topic stays as it was.
    gm.session.idTopic = std::max(RequireData().playerData.idCharReward + 1, 4);
}

Routine UIPK::LoadIconEffect() {
    co_await Wait(0.7f);
    GameManager& gm = RequireGame();
    if (RulesOf(gm.session.modeCur).topicChoice == TopicChoice::PlayerPicks) {
        txtLiveIntro->SetActive(true);
        iconBar->SetActive(false);
        // The second argument is true on every third level: 0, 3, 6 and so on.
        topManager->RandomBubbles(1.5f, RequireData().playerData.level % 3 == 0);
    }
    Random& random = engine().random();
    // Shuffles by sorting on random keys. Each icon draws its key once, before the sort, because a
    // comparator that drew new numbers on each call would break the ordering std::stable_sort
    // relies on.
    std::vector<std::pair<float, const Sprite*>> keyed;
    for (const Sprite* icon : listIcons) keyed.emplace_back(random.Value(), icon);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) listIcons[i] = keyed[i].second;
    // The search slows down after eleven icons.
    for (size_t i = 0; i < listIcons.size(); ++i) {
        imgIcon->sprite = listIcons[i];
        imgIcon->SetNativeSize();
        // Indexes 0 to 10 take 0.1 s each, so 14 icons last about 1.1 + 0.6 = 1.7 seconds.
        co_await Wait(i <= 10 ? 0.1f : 0.2f);
    }
    const std::string& name = namePlayer.at(static_cast<size_t>(random.Int(0, 8)));
    txtNamePlayerB->text = name;
    txtNameOnPlayerB->text = name;
    RequireGame().session.namePlayer = name;
    StartRoutine(LoadTopicAuto());
}

Routine UIPK::LoadTopicAuto() {
    co_await Wait(0.5f);
    int id = engine().random().Int(0, 6);
    GameManager& gm = RequireGame();
    // A topic chosen beforehand replaces the random one in the main mode and is used up by the
    // exchange: 3 gives id 3 and leaves 0, so the next draw is random again. Since 0 means no
    // choice, topic 0 cannot be requested this way.
    if (gm.session.modeCur == ModePlay::MainMode && gm.idTopicChosen != 0) id = std::exchange(gm.idTopicChosen, 0);
    SetTopic(id, DataManager::GetNameTopic(id), true);
    engine().tweens().Scale(btnStart->object(), 1, 0.2f).SetEase(Ease::InOutBack);
}

// With state false the session and label stay untouched and only the player data is saved. With
// true the label is read back from the session, so it shows the forced topic when that replaces
// the passed one.
void UIPK::SetTopic(int idTopic, const std::string& nameTopic, bool state) {
    if (state) {
        GameManager& gm = RequireGame();
        // Right after the special mode is passed the duel is always a fairy tale.
        if (engine().prefs().GetInt(PlayerPrefManager::UnlockSkin) == 1) {
            gm.session.idTopic = 4;
            gm.session.nameTopic = "Fairy Tale";
        } else {
            gm.session.idTopic = idTopic;
            gm.session.nameTopic = nameTopic;
        }
        txtTopic->text = gm.session.nameTopic;
    }
    RequireData().SavePlayerData();
}

void UIPK::SetEvent() {
    if (auto* analytics = RemoteConfigManager::Instance())
        analytics->LogEvent("reselect_" + LowerName(RequireGame().session.nameTopic));
}

void UIPK::ChooseTopicDone(int id) {
    // Only the restart signal matters here; ordinary topic ids pass without effect.
    if (id == TopicManager::kRestart) engine().tweens().Scale(iconTopic, 0, 0.2f).SetEase(Ease::InOutBack);
}

void UIPK::LoadScene() {
    // One press leaves once: a second one while the ad is prepared does nothing.
    if (leaving_) return;
    leaving_ = true;
    // The callback may run after the screen is gone, so it holds a handle and skips Load in that
    // case.
    ads::LeaveThrough(*this, std::string(RulesOf(RequireGame().session.modeCur).startTopicPlacement), [self = Handle<UIPK>(this)] {
        if (UIPK* s = self.Get()) s->Load();
    });
}

void UIPK::Load() {
    GameManager& gm = RequireGame();
    RemoteConfigManager* analytics = RemoteConfigManager::Instance();
    const std::string name = LowerName(gm.session.nameTopic);
    const ModeRules& rules = RulesOf(gm.session.modeCur);
    // A mode whose next screen is None opens nothing and logs no start event, but the steps below
    // still run.
    if (rules.topicChoiceNext != UIScreen::None) {
        gm.Show(rules.topicChoiceNext);
        if (analytics) analytics->LogEvent(std::string(rules.startTopicEvent) + name);
    }
    // A roulette's duel ends the shop's "unlock the character first" offer.
    if (rules.topicChoice == TopicChoice::Roulette) DataManager::isCharUnlock = false;
    // Brings back the actors that OnEnable hid.
    playerA->SetActive(true);
    playerB->SetActive(true);
    object()->SetActive(false);
}

}  // namespace stylora

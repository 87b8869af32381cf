#include "app/Autoplay.h"

#include <array>

#include "app/Taps.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ModeRules.h"
#include "duel/UIPKCloseStage.h"
#include "home/UIHome.h"
#include "platform/Engine.h"
#include "platform/FieldTargets.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

namespace stylora::app {
namespace {

// A player's pace: a look at the screen every quarter second, and a moment
// of thought after each tap.
constexpr double kLookEvery = 0.25;
constexpr float kThinkMin = 0.4f, kThinkMax = 1.4f;
constexpr double kHomeSettles = 1.0;  // home must hold this long before a game counts as over
constexpr float kFullSize = 0.9f;     // a button still growing in is not tapped yet
// How this player plays.
constexpr float kPicksRight = 0.6f;       // knows the topic's piece most of the time
constexpr float kWatchesVideos = 0.5f;    // takes half of the rewarded offers
constexpr float kVisitsBetweenGames = 0.6f;
constexpr float kPlaysLive = 0.4f;        // from level 4, the live mode instead of a duel
constexpr float kRedraws = 0.15f;
constexpr float kLooksAtBundle = 0.2f;

bool FullScreenAd(const Trace::Record& r) {
    if (r.value("kind", "") != "ad" || r.value("op", "") != "show") return false;
    const std::string format = r.value("format", "");
    return format == "interstitial" || format == "rewarded" || format == "admob-interstitial" || format == "app-open";
}

DataManager* Data() { return DataManager::Instance(); }

}  // namespace

Autoplay::Autoplay(Engine& engine, int games, uint32_t seed)
    : engine_(engine), games_(games), rng_(seed ^ 0x5eedb07u) {
    traceSink_ = engine_.trace().AddSink([this](const Trace::Record& r) { OnRecord(r); });
}

Autoplay::~Autoplay() { engine_.trace().RemoveSink(traceSink_); }

void Autoplay::OnRecord(const Trace::Record& r) {
    const std::string kind = r.value("kind", "");
    if (FullScreenAd(r)) ++adsBetweenGames_;
    // Errors between games (start-up, home) count towards the next game.
    if (kind == "log" && r.value("level", "") == "error") errorsBetweenGames_.push_back(r.value("text", ""));
    if (!current_) return;
    if (kind == "live" && r.value("op", "") == "verdict") {
        GameManager* game = GameManager::Instance();
        const ModePlay mode = game ? game->session.modeCur : ModePlay::MainMode;
        if (mode == ModePlay::MainMode) ++current_->mainShows;
        if (mode == ModePlay::LiveMode) ++current_->liveShows;
        if (!DataManager::isClaimSkin && !DataManager::isUnlockCharFirst) ++current_->albumShows;
        const int winlose = r.value("winlose", 0);
        current_->result = winlose == 1 ? "win" : winlose == 2 ? "lose" : "none";
    }
    if (kind == "event") {
        const std::string name = r.value("name", "");
        if (name.rfind("ui_reward_claim_", 0) == 0) ++current_->claims;
    }
}

bool Autoplay::AtHome() const {
    GameManager* game = GameManager::Instance();
    if (!game || !game->UIHome || !game->UIHome->activeInHierarchy()) return false;
    for (UIScreen s : {UIScreen::UIPK, UIScreen::UIWearClothes, UIScreen::UIWearClothesMain, UIScreen::UIPKLive,
                       UIScreen::UIPKLiveMain, UIScreen::UIWinReward})
        if (SceneObject* root = game->ScreenRoot(s); root && root->activeInHierarchy()) return false;
    return true;
}

void Autoplay::StartGame() {
    GameReport g;
    g.number = static_cast<int>(reports_.size()) + 1;
    g.result = "none";
    if (DataManager* data = Data()) {
        g.levelBefore = data->playerData.level;
        g.levelLiveBefore = data->playerData.level_live;
        g.albumBefore = static_cast<int>(data->playerData.ListPlayerSkins.size());
    }
    g.startedAt = engine_.time().time;
    current_ = g;
    redrawsLeft_ = rng_.Chance(kRedraws) ? 1 : 0;
    bundleLooksLeft_ = rng_.Chance(kLooksAtBundle) ? 4 : 0;
}

void Autoplay::EndGame() {
    GameReport g = *current_;
    current_.reset();
    visitsPlanned_ = false;
    if (DataManager* data = Data()) {
        g.level = data->playerData.level;
        g.levelLive = data->playerData.level_live;
        g.album = static_cast<int>(data->playerData.ListPlayerSkins.size());
    }
    g.adsSeen = adsBetweenGames_;
    adsBetweenGames_ = 0;
    g.errors = std::move(errorsBetweenGames_);
    errorsBetweenGames_.clear();
    g.endedAt = engine_.time().time;
    if (g.mode.empty()) g.mode = "none";
    reports_.push_back(g);
    std::string why;
    if (afterGame && !afterGame(reports_.back(), why)) failure_ = why;
}

bool Autoplay::Tick() {
    if (!failure_.empty()) return false;
    const double now = engine_.time().time;
    if (current_ && now - current_->startedAt > kGameBound) {
        failure_ = "game " + std::to_string(current_->number) + " stuck: not back home after " +
                   std::to_string(static_cast<int>(kGameBound)) + " s of game time";
        return false;
    }
    // A bundle look taken is stored in the album on its own, like a claim.
    const bool unlockFirst = DataManager::isUnlockCharFirst.find() && *DataManager::isUnlockCharFirst.find();
    if (unlockFirst && !unlockFirstSeen_ && current_) ++current_->claims;
    unlockFirstSeen_ = unlockFirst;
    // A player looks and thinks in real time: the consent dialog of a window
    // stops game time until it is answered.
    const double real = engine_.time().realtime;
    if (real + 1e-9 < nextThinkAt_) return true;
    nextThinkAt_ = real + kLookEvery;
    const bool home = AtHome();
    if (home) {
        if (homeSince_ < 0) homeSince_ = now;
    } else {
        homeSince_ = -1;
    }
    if (!current_ && !finished() && homeSince_ >= 0 && now - homeSince_ > kHomeBound) {
        failure_ = "stuck at home: no game could start for " + std::to_string(static_cast<int>(kHomeBound)) +
                   " s of game time after game " + std::to_string(reports_.size());
        return false;
    }
    const bool settled = home && now - homeSince_ >= kHomeSettles;
    if (current_ && settled) EndGame();
    if (!failure_.empty()) return false;
    if (finished()) return true;
    if (!current_ && GameManager::Instance() && !home) StartGame();
    if (Decide()) nextThinkAt_ = real + rng_.Float(kThinkMin, kThinkMax);
    return true;
}

bool Autoplay::Decide() {
    if (HandleOverlays() || HandlePopups()) return true;
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    auto shown = [game](UIScreen s) {
        SceneObject* root = game->ScreenRoot(s);
        return root && root->activeInHierarchy();
    };
    if (shown(UIScreen::UIWinReward)) return HandleReward();
    if (shown(UIScreen::UIPKLiveMain) || shown(UIScreen::UIPKLive)) return HandleShow();
    if (shown(UIScreen::UIWearClothesMain) || shown(UIScreen::UIWearClothes)) {
        if (current_ && current_->mode.empty())
            current_->mode = RulesOf(game->session.modeCur).botName;
        return HandleStage();
    }
    if (shown(UIScreen::UIPK)) return HandleTopicChoice();
    if (AtHome() && homeSince_ >= 0 && engine_.time().time - homeSince_ >= kHomeSettles) return HandleHome();
    return false;
}

// Full-screen ads and the consent dialog wait for a player only in a window.
bool Autoplay::HandleOverlays() {
    if (SceneObject* close = Ready("SimAdPanel.closeButton")) return Tap(close, "SimAdPanel.closeButton");
    if (Ready("SimConsentDialog.btnAgree"))
        return TapField(rng_.Chance(0.8f) ? "SimConsentDialog.btnAgree" : "SimConsentDialog.btnDisagree");
    return false;
}

bool Autoplay::HandlePopups() {
    if (SceneObject* x = Ready("PopupTopic.btnX")) {
        // A locked topic on offer: its video, or no thanks.
        SceneObject* unlock = x->parent() ? x->parent()->Find("BtnUnlock") : nullptr;
        if (unlock && rng_.Chance(kWatchesVideos) && Tap(unlock, "PopupTopic/BtnUnlock")) return true;
        return Tap(x, "PopupTopic.btnX");
    }
    if (Ready("PopupSkinSuggest.btnPlay")) return TapField("PopupSkinSuggest.btnPlay");
    if (Ready("PopupCharReward.btnClose")) {
        // The bundle: its look for a video (then a won show in it), or no thanks.
        if (rng_.Chance(kWatchesVideos) && TapField("PopupCharReward.btnBuy")) return true;
        return TapField("PopupCharReward.btnClose");
    }
    if (Ready("PopupNewMode.btnX") || Ready("PopupNewMode.btnPlay")) {
        if (rng_.Chance(0.8f) && TapField("PopupNewMode.btnPlay")) return true;
        return TapField("PopupNewMode.btnX");
    }
    if (Ready("PopupSetCharBG.btnX"))
        return TapField(rng_.Chance(0.5f) ? "PopupSetCharBG.btnSetBg" : "PopupSetCharBG.btnX");
    if (Ready("PopupAlbum.btnX")) {
        if (rng_.Chance(0.4f) && TapPath("PopupCanvas/PopupManager/PopupAlbum/Root/Scroll/Content/Item")) return true;
        return TapField("PopupAlbum.btnX");
    }
    if (Ready("PopupShopChar.btnX")) {
        if (Ready("ItemShopChar.btnBuy") && rng_.Chance(0.3f)) return TapField("ItemShopChar.btnBuy");
        return TapField("PopupShopChar.btnX");
    }
    if (Ready("PopupSetting.btnX")) {
        if (rng_.Chance(0.3f)) {
            if (Ready("PopupSetting.On")) return TapField("PopupSetting.On");
            if (Ready("PopupSetting.Off")) return TapField("PopupSetting.Off");
        }
        return TapField("PopupSetting.btnX");
    }
    return false;
}

bool Autoplay::HandleHome() {
    DataManager* data = Data();
    if (!data) return false;
    // The dance picker covers the mode buttons while it is open: a dance, then close it.
    constexpr const char* kDanceToggle = "Canvas/UIHome/DancePanel/BtnDance";
    if (SceneObject* bg = ReadyPath("Canvas/UIHome/DancePanel/Bg"); bg && bg->localScale.y >= kFullSize) {
        if (!dancePicked_) {
            dancePicked_ = true;
            static constexpr std::array<int, 5> kDances{2, 5, 6, 7, 8};
            // The free dance ends the dance tutorial; a player in it mostly takes that one.
            const bool free = danceTutorial_ && rng_.Chance(0.7f);
            const int id = free ? kDances[0] : kDances.at(static_cast<size_t>(rng_.Index(static_cast<int>(kDances.size()))));
            if (TapPath("Canvas/UIHome/DancePanel/Bg/Dance" + std::to_string(id))) return true;
        }
        return TapPath(kDanceToggle);
    }
    // A tutorial shades the screen and a hand points at the one button that answers.
    auto tutorial = [this](const char* hand) {
        std::string error;
        SceneObject* shade = ResolveField(engine_, "UIHome.tutPk", error);
        SceneObject* pointer = ResolveField(engine_, hand, error);
        return shade && shade->activeInHierarchy() && pointer && pointer->activeInHierarchy();
    };
    danceTutorial_ = tutorial("UIHome.handDance");
    if (danceTutorial_) {
        dancePicked_ = false;
        return TapPath(kDanceToggle);
    }
    // Each mode button may be showing as its native-ad version instead.
    auto tapLive = [this] { return TapField("UIHome.btnLive") || TapField("UIHome.btnNativeLive"); };
    if (tutorial("UIHome.handLive") && tapLive()) return true;
    if (!visitsPlanned_) {
        visitsPlanned_ = true;
        visitsLeft_ = rng_.Chance(kVisitsBetweenGames) ? rng_.Int(1, 2) : 0;
    }
    if (visitsLeft_ > 0) {
        --visitsLeft_;
        static constexpr std::array<const char*, 4> kVisits{"Canvas/UIHome/BtnAlbum", "Canvas/UIHome/BtnShop",
                                                           "Canvas/UIHome/BtnSetting", kDanceToggle};
        const char* path = kVisits.at(static_cast<size_t>(rng_.Index(static_cast<int>(kVisits.size()))));
        dancePicked_ = false;
        if (TapPath(path)) return true;
    }
    if (finished()) return false;
    // The game starts when a screen other than home shows. The special mode
    // when it is offered, the live mode now and then once it is open, else a duel.
    GameManager* game = GameManager::Instance();
    if (game && game->unlockNewMode && rng_.Chance(0.7f) && TapField("UIHome.newMode")) return true;
    if (data->playerData.level >= UIHome::kLiveLevel && rng_.Chance(kPlaysLive) && tapLive()) return true;
    return TapField("UIHome.btnStarts") || TapField("UIHome.btnNativePk");
}

bool Autoplay::HandleTopicChoice() {
    if (redrawsLeft_ > 0 && Ready("UIPK.btnReselect") && Ready("UIPK.btnStart")) {
        --redrawsLeft_;
        return TapField("UIPK.btnReselect");
    }
    return TapField("UIPK.btnStart");
}

bool Autoplay::HandleStage() {
    if (TapField("UIPKCloseStage.btnStart")) return true;  // the Finish button
    if (bundleLooksLeft_ > 0) {
        --bundleLooksLeft_;
        if (TapField("UIPKCloseStage.viewBundle")) return true;
    }
    UIPKCloseStage* stage = UIPKCloseStage::Instance();
    if (!stage || stage->isChoose || !Ready("UIPKCloseStage.btnLeft") || !Ready("UIPKCloseStage.btnRight")) return false;
    const bool lockedTurn = stage->hasVideo && stage->count == stage->ranVideo;
    bool right = rng_.Chance(kPicksRight);
    if (lockedTurn) right = rng_.Chance(kWatchesVideos);  // the right piece waits behind a video
    const bool left = (stage->ran == 0) == right;
    return TapField(left ? "UIPKCloseStage.btnLeft" : "UIPKCloseStage.btnRight");
}

bool Autoplay::HandleShow() {
    if (TapField("ScreenTextureCapturer.btnTake")) return true;  // the live mode's photo
    if (Ready("UIPKLive.btnPassed") && rng_.Chance(0.3f) && TapField("UIPKLive.btnPassed")) return true;
    if (TapField("UIPKLive.btnHome")) return true;
    if (danceTapsLeft_ > 0 && Ready("UIPKLive.btnTap")) {
        --danceTapsLeft_;
        return TapField("UIPKLive.btnTap");
    }
    if (danceTapsLeft_ == 0 && rng_.Chance(0.05f)) danceTapsLeft_ = rng_.Int(1, 3);
    return false;
}

bool Autoplay::HandleReward() {
    if (TapField("UIWinReward.btnClaim")) return true;
    if (Ready("UIWinReward.btnUnlock") && Ready("UIWinReward.txtNoThanks"))
        return TapField(rng_.Chance(kWatchesVideos) ? "UIWinReward.btnUnlock" : "UIWinReward.txtNoThanks");
    return TapField("UIWinReward.btnNext");
}

SceneObject* Autoplay::Ready(const std::string& classDotField) const {
    std::string error;
    return ReadyObject(ResolveField(engine_, classDotField, error));
}

SceneObject* Autoplay::ReadyPath(const std::string& path) const {
    std::string error;
    return ReadyObject(ResolvePath(engine_, path, error));
}

// Shown as the script's `until active` means it (a player does not tap what
// an ad, a cover or a popup hides), grown in, and taking taps.
SceneObject* Autoplay::ReadyObject(SceneObject* o) const {
    if (!o || o->localScale.x < kFullSize) return nullptr;
    if (auto* button = o->GetComponent<Button>(); button && !button->interactable) return nullptr;
    return engine_.input().Shown(o) ? o : nullptr;
}

bool Autoplay::Tap(SceneObject* target, const std::string& label) {
    std::string error;
    return TapTraced(engine_, target, label, error);
}

bool Autoplay::TapField(const std::string& classDotField) {
    SceneObject* o = Ready(classDotField);
    return o && Tap(o, classDotField);
}

bool Autoplay::TapPath(const std::string& path) {
    SceneObject* o = ReadyPath(path);
    return o && Tap(o, path);
}

}  // namespace stylora::app

#pragma once
#include "core/RemoteRanges.h"
#include "platform/PrefKey.h"

namespace stylora {

// Every settings-store key the game uses, described once with its type (and,
// for a key remote configuration sets, the range it accepts); each key's text
// equals its name. Ints read 0 and strings "" when absent. The switch keys "Sound",
// "Music" and "VibrationSave" store 1 for off.
struct PlayerPrefManager {
    PlayerPrefManager() = delete;

    static constexpr IntKey Sound{"Sound"};                  // 1 = effects off
    static constexpr IntKey Music{"Music"};                  // 1 = music muted
    static constexpr IntKey VibrationSave{"VibrationSave"};  // 1 = vibration off
    static constexpr TextKey PlayerData{"PlayerData"};        // the saved record
    static constexpr IntKey TimeInterval{"TimeInterval", remote_range::kTimeInterval};    // seconds between interstitials, 0 = 30
    static constexpr IntKey First_Open{"First_Open"};        // 1 once the first show ended
    static constexpr IntKey TimeFill{"TimeFill", remote_range::kTimeFill};            // loading bar seconds, 0 = 3
    static constexpr TextKey BannerCollapsId{"BannerCollapsId"};  // unit id override
    static constexpr TextKey InterOpenAdsId{"InterOpenAdsId"};    // unit id override
    static constexpr IntKey CMPConsent{"CMPConsent"};        // 0 unsettled, 1 ads may start, 2 refused
    static constexpr IntKey ShowInterOpen{"ShowInterOpen", remote_range::kShowInterOpen};  // level from which the start ad shows
    static constexpr IntKey ShowInter{"ShowInter", remote_range::kStoredOnly};          // stored only
    static constexpr IntKey ShowBanner{"ShowBanner", remote_range::kStoredOnly};        // stored only
    static constexpr IntKey TypeBanner{"TypeBanner", remote_range::kSwitch};        // non-zero favours the mediation banner
    static constexpr IntKey UnlockSkin{"UnlockSkin"};        // special-mode progress 0, 1, 2
    static constexpr IntKey TutPK{"TutPK"};                  // 1 = duel tutorial done
    static constexpr IntKey TutDance{"TutDance"};            // 1 = dance tutorial done
    static constexpr IntKey TutBubble{"TutBubble"};          // 1 = live tutorial done
    static constexpr TextKey BannerId{"BannerId"};            // unit id overrides ...
    static constexpr TextKey InterId{"InterId"};
    static constexpr TextKey RewardId{"RewardId"};
    static constexpr TextKey OpenAdsIdAdmob{"OpenAdsIdAdmob"};
    static constexpr TextKey NativeIdNormal{"NativeIdNormal"};
    static constexpr TextKey NativeIdBanner{"NativeIdBanner"};
    static constexpr IntKey ABTestTopic{"ABTestTopic"};            // stays 0
    static constexpr IntKey BackupOldVersion{"BackupOldVersion"};  // 1 once migrated
    static constexpr IntKey InterFinishPlace{"InterFinishPlace"};  // stays 0
    static constexpr IntKey NativeOnOff{"NativeOnOff", remote_range::kSwitch};            // 1 = native ads on

    // Declared and kept for compatibility with older saves; nothing reads or writes them.
    static constexpr const char* LevelCurrent = "LevelCurrent";
    static constexpr const char* OpenAds = "OpenAds";
    static constexpr const char* Session_Open = "Session_Open";
    static constexpr const char* Rating_Game = "Rating_Game";
    static constexpr const char* TimeRate = "TimeRate";
    static constexpr const char* InternetOn = "InternetOn";
    static constexpr const char* HapticSaved = "HapticSaved";
    static constexpr const char* EffectSaved = "EffectSaved";
    static constexpr const char* CMPConsentReward = "CMPConsentReward";
    static constexpr const char* CMPPopupCount = "CMPPopupCount";
    static constexpr const char* TutLive = "TutLive";
    static constexpr const char* UnlockCharFirst = "UnlockCharFirst";

    // Where an unreadable "PlayerData" text is kept instead of being lost.
    static constexpr TextKey PlayerDataBackup{"PlayerDataBackup"};
};

}  // namespace stylora

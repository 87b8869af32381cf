#pragma once

namespace stylora {

// Every settings-store key the game uses; each key's text equals its name.
// Ints read 0 and strings "" when absent. The switch keys "Sound", "Music"
// and "VibrationSave" store 1 for off.
struct PlayerPrefManager {
    PlayerPrefManager() = delete;

    static constexpr const char* Sound = "Sound";                  // int: 1 = effects off
    static constexpr const char* Music = "Music";                  // int: 1 = music muted
    static constexpr const char* VibrationSave = "VibrationSave";  // int: 1 = vibration off
    static constexpr const char* PlayerData = "PlayerData";        // string: the saved record, its album apart:
    static constexpr const char* PlayerAlbum = "PlayerAlbum";      // string: the album at the last start (JSON array)
    static constexpr const char* PlayerAlbumLog = "PlayerAlbumLog";  // string: looks added since (JSON array)
    static constexpr const char* TimeInterval = "TimeInterval";    // int: seconds between interstitials, 0 = 30
    static constexpr const char* First_Open = "First_Open";        // int: 1 once the first show ended
    static constexpr const char* TimeFill = "TimeFill";            // int: loading bar seconds, 0 = 3
    static constexpr const char* BannerCollapsId = "BannerCollapsId";  // string: unit id override
    static constexpr const char* InterOpenAdsId = "InterOpenAdsId";    // string: unit id override
    static constexpr const char* CMPConsent = "CMPConsent";        // int: 0 unsettled, 1 ads may start, 2 refused
    static constexpr const char* ShowInterOpen = "ShowInterOpen";  // int: level from which the start ad shows
    static constexpr const char* ShowInter = "ShowInter";          // int: stored only
    static constexpr const char* ShowBanner = "ShowBanner";        // int: stored only
    static constexpr const char* TypeBanner = "TypeBanner";        // int: non-zero favours the mediation banner
    static constexpr const char* UnlockSkin = "UnlockSkin";        // int: special-mode progress 0, 1, 2
    static constexpr const char* TutPK = "TutPK";                  // int: 1 = duel tutorial done
    static constexpr const char* TutDance = "TutDance";            // int: 1 = dance tutorial done
    static constexpr const char* TutBubble = "TutBubble";          // int: 1 = live tutorial done
    static constexpr const char* BannerId = "BannerId";            // string: unit id overrides ...
    static constexpr const char* InterId = "InterId";
    static constexpr const char* RewardId = "RewardId";
    static constexpr const char* OpenAdsIdAdmob = "OpenAdsIdAdmob";
    static constexpr const char* NativeIdNormal = "NativeIdNormal";
    static constexpr const char* NativeIdBanner = "NativeIdBanner";
    static constexpr const char* ABTestTopic = "ABTestTopic";            // int: stays 0
    static constexpr const char* BackupOldVersion = "BackupOldVersion";  // int: 1 once migrated
    static constexpr const char* InterFinishPlace = "InterFinishPlace";  // int: stays 0
    static constexpr const char* NativeOnOff = "NativeOnOff";            // int: 1 = native ads on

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
    static constexpr const char* PlayerDataBackup = "PlayerDataBackup";
};

}  // namespace stylora

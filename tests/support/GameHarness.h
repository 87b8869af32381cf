#pragma once
#include <memory>

#include "audio/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "scenes/Scenes.h"
#include "support/Harness.h"
#include "support/RecordingDevice.h"

namespace stylora::test {

// The real game on a fresh engine (whose statics start clean): scenes
// registered, a recording phone. Start() loads "Loading" as a normal
// start does and steps until "GamePlay" has picked its first screen.
class GameHarness : public Harness {
public:
    explicit GameHarness(std::unique_ptr<PrefsBackend> prefs = nullptr, std::filesystem::path dataDir = {})
        : Harness(1, std::move(prefs), std::move(dataDir)) {
        auto device = std::make_unique<RecordingDevice>();
        phone = device.get();
        engine().SetDevice(std::move(device));
        RegisterScenes(engine());
    }

    void Start() {
        // The start-up ad has flow tests of its own; here the player is below its level.
        if (!engine().prefs().HasKey("ShowInterOpen")) engine().prefs().SetInt("ShowInterOpen", 1000);
        engine().LoadSceneNow(kFirstScene);
        StepUntil([this] { return engine().activeScene() == GameManager::kSceneName; }, 10);
        Frames(3);
    }
    GameManager& game() { return *GameManager::Instance(); }
    PopupManager& popups() { return *PopupManager::Instance(); }

    RecordingDevice* phone = nullptr;
};

}  // namespace stylora::test

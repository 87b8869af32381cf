/*
 * Lists the scenes a run may start in and ties scene and popup names to the functions that build
 * them. The list only describes and is searched by name; RegisterScenes is what makes a name
 * loadable, so a name must be spelled the same in both places.
 */
#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "scenes/CharacterGallery.h"
#include "scenes/CollectionBuilders.h"
#include "scenes/DemoScene.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/GamePlayScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/NativeSampleScene.h"
#include "scenes/StageBuilders.h"

namespace stylora {
namespace {

// The optional third value is throughFirstScene, false where left out. The table is static, so
// spans and pointers into it stay valid for the whole run.
constexpr StartScene kStartScenes[] = {
    {"Loading", "the start-up scene: services, consent, the loading bar (the default)"},
    {"GamePlay", "home and the duel; starts through Loading, which makes its managers", true},
    {"Demo", "a tap counter that shows the engine's widgets"},
    {"Characters", "every skeleton, dancing"},
    {"SampleScene", "the native-ads demonstration: two units and their show and hide buttons"},
};

}  // namespace

std::span<const StartScene> StartScenes() { return kStartScenes; }

// The match is exact and case-sensitive: "GamePlay" is found, "gameplay" gives null.
const StartScene* FindStartScene(std::string_view name) {
    for (const StartScene& scene : kStartScenes)
        if (scene.name == name) return &scene;
    return nullptr;
}

void RegisterScenes(Engine& engine, const SceneOptions& options) {
    engine.RegisterScene("Demo", BuildDemoScene);
    engine.RegisterScene("Loading", BuildLoadingScene);
    // testMode is copied into the lambda because options may be a temporary that is gone by the
    // time the scene loads.
    engine.RegisterScene("GamePlay", [testMode = options.testMode](Engine& e) { BuildGamePlayScene(e, testMode); });
    engine.RegisterScene("Characters", BuildCharacterGallery);
    engine.RegisterScene("SampleScene", BuildNativeSampleScene);
    gameplay::RegisterPopupSetting(engine);
    gameplay::RegisterPopupExit(engine);
    gameplay::RegisterPopupNewMode(engine);
    gameplay::RegisterPopupCharReward(engine);
    gameplay::RegisterTouchFx(engine);
    gameplay::RegisterPopupTopic(engine);
    RegisterStagePopups(engine);
    gameplay::RegisterCollectionTemplates(engine);
}

}  // namespace stylora

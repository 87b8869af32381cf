#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "scenes/CharacterGallery.h"
#include "scenes/DemoScene.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/GamePlayScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/StageBuilders.h"

namespace stylora {

void RegisterScenes(Engine& engine, const SceneOptions& options) {
    engine.RegisterScene("Demo", BuildDemoScene);
    engine.RegisterScene("Loading", BuildLoadingScene);
    engine.RegisterScene("GamePlay", [testMode = options.testMode](Engine& e) { BuildGamePlayScene(e, testMode); });
    engine.RegisterScene("Characters", BuildCharacterGallery);
    gameplay::RegisterPopupSetting(engine);
    gameplay::RegisterPopupExit(engine);
    gameplay::RegisterTouchFx(engine);
    RegisterStagePopups(engine);
}

}  // namespace stylora

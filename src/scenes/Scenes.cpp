#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "scenes/DemoScene.h"

namespace stylora {

void RegisterScenes(Engine& engine) { engine.RegisterScene("Demo", BuildDemoScene); }

}  // namespace stylora

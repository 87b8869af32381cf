#include "audio/DespawnObject.h"
#include "audio/EffectMouse.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {

void RegisterTouchFx(Engine& e) {
    e.resources().RegisterTemplate(EffectMouse::kPool, [&e](SceneObject* parent) {
        Image* fx = widgets::Picture(e, "FxTouch", parent, "fx/touch", Color::Rgba(0xffffffaa), {0, 0}, {120, 120});
        fx->object()->SetActive(false);
        fx->object()->AddComponent<DespawnObject>();
        return fx->object();
    });
}

}  // namespace stylora::gameplay

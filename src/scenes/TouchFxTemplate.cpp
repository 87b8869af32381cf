/*
 * Registers the template behind EffectMouse's pool key: a touch picture that carries a
 * DespawnObject. The picture is created inactive and the template leaves it so, which means that
 * whoever takes one has to activate it before it shows.
 */
#include "audio/DespawnObject.h"
#include "audio/EffectMouse.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

constexpr Vec2 kTouchSize{120, 120};
constexpr Color kTouchFallback = Color::Rgba(0xffffffaa);

}  // namespace

void RegisterTouchFx(Engine& e) {
    e.resources().RegisterTemplate(EffectMouse::kPool, [&e](SceneObject* parent) {
        SceneObject* fx = widgets::Picture(e, {.name = "FxTouch", .parent = parent, .sprite = "fx/touch",
                                               .color = kTouchFallback, .size = kTouchSize, .active = false})
                              ->object();
        fx->AddComponent<DespawnObject>();
        return fx;
    });
}

}  // namespace stylora::gameplay

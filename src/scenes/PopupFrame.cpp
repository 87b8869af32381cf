#include "scenes/PopupFrame.h"

#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {

PopupInit* PopupFrame(Engine& e, SceneObject* parent, const std::string& name, Vec2 panelSize) {
    using namespace widgets;
    SceneObject* popup = Stretched(e, name, parent, false);
    auto* init = popup->AddComponent<PopupInit>();

    init->shadown = Stretched(e, "Shadow", popup);
    init->shadown->AddComponent<AlphaGroup>();
    init->shadown->AddComponent<Image>()->color = kShade;
    init->shadown->AddComponent<InputBlocker>();

    Image* panel = Picture(e, "Root", popup, "ui/panel", kCream, {0, 0}, panelSize);
    init->root = panel->object();
    init->root->AddComponent<AlphaGroup>();
    panel->raycastTarget = true;  // taps on the panel's empty parts stop here
    return init;
}

}  // namespace stylora::gameplay

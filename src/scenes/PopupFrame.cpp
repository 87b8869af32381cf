/*
 * Makes the common base of the popups and records its backdrop and panel in PopupInit, leaving the
 * content to the caller.
 */
#include "scenes/PopupFrame.h"

#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {

PopupInit* PopupFrame(Engine& e, SceneObject* parent, const std::string& name, Vec2 panelSize) {
    using namespace widgets;
    SceneObject* popup = Group(e, {.name = name, .parent = parent, .stretch = true, .active = false});
    auto* init = popup->AddComponent<PopupInit>();

    init->shadown = Panel(e, {.name = "Shadow", .parent = popup, .color = kShade})->object();
    // Backdrop and panel each have their own AlphaGroup, so they can fade independently. The popup
    // stays inactive, which lets callers add components and widgets before it is shown.
    init->shadown->AddComponent<AlphaGroup>();

    // Taps on the panel's empty parts stop here.
    init->root = Picture(e, {.name = "Root", .parent = popup, .sprite = "ui/panel", .color = kCream, .size = panelSize,
                             .raycastTarget = true})
                     ->object();
    init->root->AddComponent<AlphaGroup>();
    return init;
}

}  // namespace stylora::gameplay

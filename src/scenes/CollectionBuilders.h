#pragma once
#include <functional>

#include "platform/Math.h"

namespace stylora {

class DanceVideoUnlock;
class Engine;
class SceneObject;

// The collection views of the home screen and the live mode's photo.
namespace gameplay {

// The dance picker: a round toggle at toggleAt and the panel of five preview
// dancers with their buttons at panelAt (closed at first).
DanceVideoUnlock* BuildDancePanel(Engine& e, SceneObject* parent, Vec2 toggleAt, Vec2 panelAt);

// The live mode's photo step, built inactive over its parent: the shutter, the
// flash, the framed photo with its likes and the share button. The live show
// shows it (UIPKLive.UITakePicture) after the verdict; onPhotoShown runs 1 s
// after the framed photo appears (the show pulses its home button there).
SceneObject* BuildPhotoPanel(Engine& e, SceneObject* parent, std::function<void()> onPhotoShown);

// Templates made on demand: "Popups/PopupShopChar", "Shop/ItemShop",
// "Popups/PopupAlbum", "Album/Item", "Popups/PopupSetCharBG".
void RegisterCollectionTemplates(Engine& e);

}  // namespace gameplay
}  // namespace stylora

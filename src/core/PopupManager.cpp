/*
 * Shows a popup by type: a search of the list by object name finds one made earlier, otherwise the
 * template is instantiated, checked, named, shown and listed for reuse.
 */
#include "core/PopupManager.h"

#include <string>

#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Require.h"
#include "platform/Resources.h"
#include "platform/Trace.h"

namespace stylora {

SceneObject* PopupManager::FindPopup(PopupType type) const {
    const std::string_view name = PopupTypeName(type);
    for (SceneObject* popup : ListPopup)
        if (popup->name() == name) return popup;
    return nullptr;
}

SceneObject* PopupManager::SpawnPopupResult(PopupType type) {
    const std::string name(PopupTypeName(type));
    if (SceneObject* popup = FindPopup(type)) {
        Require<PopupInit>(popup).ShowDialog(this);
        engine().trace().Write("popup", {{"type", name}});
        return popup;
    }
    SceneObject* popup = engine().resources().Instantiate(kFolder + name, object());
    auto* init = popup->GetComponent<PopupInit>();
    if (!init) {
        // The instance is not in ListPopup yet, so a later request could not find it; it is
        // destroyed before the throw.
        engine().Destroy(popup);
        throw LookupError("template \"" + std::string(kFolder) + name + "\" has no PopupInit on its root");
    }
    // FindPopup compares this name with the type's name, so the two must stay equal for the next
    // request to reuse the object.
    popup->SetName(name);
    popup->localScale = {1, 1};
    init->ShowDialog(this);
    popup->StretchToParent();
    popup->localPosition = {0, 0};
    ListPopup.push_back(popup);
    engine().trace().Write("popup", {{"type", name}});
    return popup;
}

}  // namespace stylora

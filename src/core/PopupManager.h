#pragma once
#include <vector>

#include "core/GameTypes.h"
#include "platform/Component.h"
#include "platform/RunState.h"

namespace stylora {

// The popup layer of "GamePlay": makes each popup from its template
// "Popups/<type name>" the first time it is asked for and shows the same
// object again on later requests.
class PopupManager : public Component {
    STYLORA_COMPONENT(PopupManager)
public:
    std::vector<SceneObject*> ListPopup;  // created popups, in creation order
    int statePP = 0;                      // popups currently shown

    static PopupManager* Instance() { return instance_->Get(); }
    static constexpr const char* kFolder = "Popups/";

    void SpawnPopup(PopupType type) { SpawnPopupResult(type); }
    // Throws LookupError when the type has no template.
    SceneObject* SpawnPopupResult(PopupType type);
    // Null when that type was never spawned.
    SceneObject* FindPopup(PopupType type) const;

protected:
    void OnCreate() override { instance_ = this; }

private:
    static inline RunState<Handle<PopupManager>> instance_;
};

}  // namespace stylora

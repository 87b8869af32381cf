#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/AlphaGroup.h"

namespace stylora {

class PopupManager;

// On the root of every popup template: the opening and closing animations
// of its dimming backdrop and its panel.
class PopupInit : public Component {
    STYLORA_COMPONENT(PopupInit)
    STYLORA_FIELDS(PopupInit)
public:
    STYLORA_FIELD(SceneObject*, shadown) = nullptr;  // the backdrop, with an alpha group
    STYLORA_FIELD(SceneObject*, root) = nullptr;     // the panel, with an alpha group
    Vec2 scaleRoot{1, 1};            // the panel's scale when shown
    Handle<PopupManager> ppManager;  // who showed it last

    static constexpr float kClosedScale = 0.7f;

    void ShowDialog(PopupManager* pp);
    // Closes and deactivates the popup.
    void ExitDialog();
    // Closes and shrinks the popup to nothing, leaving it active.
    void ExitDialogScale();

protected:
    void OnCreate() override;

private:
    void Close(bool deactivate);
    AlphaGroup* Group(SceneObject* o) const;
};

}  // namespace stylora

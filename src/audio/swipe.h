#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace stylora {

class Button;
class Slider;

// A horizontal carousel on the content object whose children are its items:
// it snaps to the item nearest the scrollbar's value and highlights it.
// Needs at least two items.
class swipe : public Component {
    STYLORA_COMPONENT(swipe)
    STYLORA_FIELDS(swipe)
public:
    std::array<Color, 2> colors{Color::White(), Color::White()};  // 0 normal, 1 selected
    STYLORA_FIELD(SceneObject*, scrollbar) = nullptr;     // carries the Slider the player drags
    STYLORA_FIELD(SceneObject*, imageContent) = nullptr;  // one image child per item
    float scroll_pos = 0;
    std::vector<float> pos;
    bool runIt = false;
    float time = 0;
    Handle<Button> takeTheBtn;  // the tapped item; it may go before the second is over
    int btnNumber = 0;
    int count = 0;

    // Selects the tapped item; the carousel then glides to it.
    void WhichBtnClicked(Button* btn);
    int selected() const { return selected_; }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void Highlight(int index, bool selected);
    Slider* slider_ = nullptr;
    int selected_ = -1;
};

}  // namespace stylora

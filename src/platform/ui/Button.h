#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace stylora {

// A tappable rectangle. A tap that reaches it calls every listener in order.
class Button : public Component {
    STYLORA_COMPONENT(Button)
public:
    bool interactable = true;
    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    // What a tap does: calls the listeners (each guarded) when interactable.
    void Click();
    int clickCount() const { return clicks_; }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
    int clicks_ = 0;
};

}  // namespace stylora

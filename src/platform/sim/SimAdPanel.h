#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace stylora {

class Text;

// The simulated full-screen ad: an "Ad" panel over everything with a
// countdown. When it runs out the ad has been watched; the player then
// closes it (or, without a player, it closes itself). It lives on its own
// top canvas and survives scene loads, as a real ad covers the whole app.
class SimAdPanel : public Component {
    STYLORA_COMPONENT(SimAdPanel)
    STYLORA_FIELDS(SimAdPanel)
public:
    static constexpr int kSortingOrder = 30000;

    static SimAdPanel* Open(Engine& engine, const std::string& title, float seconds, bool interactive,
                            std::function<void()> onWatched, std::function<void()> onClosed);
    // Closes now (the close button; a skipped ad counts as not watched).
    void Close();

    STYLORA_FIELD(Text*, countdown) = nullptr;
    STYLORA_FIELD(SceneObject*, closeButton) = nullptr;

protected:
    void OnUpdate(float dt) override;

private:
    float remaining_ = 0;
    int shownSeconds_ = -1;
    bool interactive_ = false;
    bool watched_ = false;
    bool closed_ = false;
    std::function<void()> onWatched_, onClosed_;
};

}  // namespace stylora

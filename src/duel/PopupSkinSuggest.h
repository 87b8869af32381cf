#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/RunState.h"

namespace stylora {

class ButtonClick;
class Image;
class Text;

// Suggests a look set of the duel's topic during the dress-up stage. The
// stage spawns it and passes the look set right after (SetData).
class PopupSkinSuggest : public Component {
    STYLORA_COMPONENT(PopupSkinSuggest)
    STYLORA_FIELDS(PopupSkinSuggest)
public:
    STYLORA_FIELD(Image*, imgBgTopic) = nullptr;
    STYLORA_FIELD(Text*, txtTopic) = nullptr;
    STYLORA_FIELD(Text*, txtSuggest) = nullptr;
    STYLORA_FIELD(Image*, iconSkin1) = nullptr;
    STYLORA_FIELD(Image*, iconSkin2) = nullptr;
    STYLORA_FIELD(Image*, iconSkin3) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnPlay) = nullptr;
    std::vector<std::string> contentTopics;  // one suggestion text per topic index

    static PopupSkinSuggest* Instance() { return instance_->Get(); }
    // Shows look set `skin` of the current topic.
    void SetData(int skin);
    // The play button: the press, then the popup closes.
    void ExitDialog();

protected:
    void OnCreate() override { instance_ = this; }

private:
    static inline RunState<Handle<PopupSkinSuggest>> instance_;
};

}  // namespace stylora

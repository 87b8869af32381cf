#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/FieldTable.h"
#include "platform/Handle.h"
#include "platform/RunState.h"

namespace stylora {

class ButtonClick;
class CombinedSkinCustom;
struct FieldList;
class Image;
class Text;

// The offer of a locked topic for this duel, for a rewarded video: the
// roulette's landing or a tapped bubble opens it; closing it draws again.
class PopupTopic : public Component {
    STYLORA_COMPONENT(PopupTopic)
    STYLORA_FIELDS(PopupTopic)
public:
    static PopupTopic* Instance() { return instance_->Get(); }
    STYLORA_FIELD(ButtonClick*, btnX) = nullptr;
    STYLORA_FIELD(int, id) = 0;  // the topic on offer
    STYLORA_FIELD(Image*, imgBgTopic) = nullptr;
    STYLORA_FIELD(Text*, txtTopic) = nullptr;
    STYLORA_FIELD(CombinedSkinCustom*, playerSkins) = nullptr;  // the preview girl in the topic's showcase look

    void SetBgTopic(int topic, const std::string& name);
    void UnlockTopic();
    void ExitDialog();
    void SetSkins(int slot);

protected:
    void OnCreate() override { instance_ = this; }

private:
    void Grant(bool byVideo);
    void Close();
    static inline RunState<Handle<PopupTopic>> instance_;
};

}  // namespace stylora

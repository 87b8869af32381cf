#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/RunState.h"

namespace stylora {

class ButtonClick;
class ScrollView;

// The album: every saved look as a dancing card, rebuilt at every opening
// and after a deletion. An empty album shows its note instead.
class PopupAlbum : public Component {
    STYLORA_COMPONENT(PopupAlbum)
    STYLORA_FIELDS(PopupAlbum)
public:
    static constexpr const char* kCardTemplate = "Album/Item";

    STYLORA_FIELD(SceneObject*, Parent) = nullptr;  // holds the cards
    STYLORA_FIELD(std::vector<SceneObject*>, ListContent, OptionalField);
    STYLORA_FIELD(ScrollView*, scroll) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnX) = nullptr;
    STYLORA_FIELD(SceneObject*, txtNoChar) = nullptr;  // the empty-album note

    static PopupAlbum* Instance() { return instance_->Get(); }

    // (Re)builds the cards, and shows the note exactly when there are none.
    void SpawnChar();
    // The close button: its press, then the popup closes.
    void ExitDialog();

protected:
    void OnCreate() override { instance_ = this; }
    void OnEnable() override { SpawnChar(); }

private:
    static inline RunState<Handle<PopupAlbum>> instance_;
};

}  // namespace stylora

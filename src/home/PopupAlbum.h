#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/RunState.h"

namespace stylora {

class AlbumItem;
class ButtonClick;
class ScrollView;

// The album: every saved look as a dancing card, rebuilt at every opening
// and after a deletion. An empty album shows its note instead. Only the rows
// in view have cards: a few, reused for the entries that scroll into view,
// so a long album opens, scrolls and dances as fast as a short one.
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
    // The cards made: never more than the rows in view hold.
    int cardCount() const { return static_cast<int>(cards_.size()); }
    // The close button: its press, then the popup closes.
    void ExitDialog();

protected:
    void OnCreate() override { instance_ = this; }
    void OnEnable() override { SpawnChar(); }

private:
    // Gives the entries in view their cards (card i % count for entry i) and hides the rest.
    void ShowCardsInView();

    static inline RunState<Handle<PopupAlbum>> instance_;
    std::vector<AlbumItem*> cards_;  // children of Parent
    std::vector<int> shown_;         // the entry each card shows, -1 for none
};

}  // namespace stylora

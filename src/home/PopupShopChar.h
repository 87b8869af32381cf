#pragma once
#include "platform/Component.h"

namespace stylora {

class ButtonClick;
class ScrollView;

// The character shop: a card for each look set from the third on of the last
// three topics (Fairy Tale, Festival, Cosplay), rebuilt at every opening.
class PopupShopChar : public Component {
    STYLORA_COMPONENT(PopupShopChar)
    STYLORA_FIELDS(PopupShopChar)
public:
    static constexpr const char* kCardTemplate = "Shop/ItemShop";
    static constexpr int kFirstTopic = 4, kLastTopic = 6, kFirstSkin = 2;

    STYLORA_FIELD(SceneObject*, Parent) = nullptr;  // holds the cards
    STYLORA_FIELD(ScrollView*, scroll) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnX) = nullptr;
    STYLORA_FIELD(int, count) = 2;                  // raised by one per card made

    // (Re)builds the cards.
    void SpawnLevel();
    // The close button: its press, then the popup closes.
    void ExitDialog();

protected:
    void OnEnable() override;
};

}  // namespace stylora

#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace stylora {

class ButtonClick;
class CombinedSkinCustom;
class Image;
class Text;
struct Sprite;

// One card of the character shop: a look set on a preview girl with its
// pieces; its video button makes the look set's topic the next duel's.
class ItemShopChar : public Component {
    STYLORA_COMPONENT(ItemShopChar)
    STYLORA_FIELDS(ItemShopChar)
public:
    static constexpr const char* kPlacement = "video_shop_char";

    STYLORA_FIELD(CombinedSkinCustom*, playerSkins) = nullptr;  // the preview
    STYLORA_FIELD(std::vector<Image*>, iconChar);               // the pieces, slot order
    STYLORA_FIELD(ButtonClick*, btnBuy) = nullptr;              // the video button
    STYLORA_FIELD(SceneObject*, txtChosen) = nullptr;           // shown in its place once granted
    STYLORA_FIELD(Text*, txtUnlock) = nullptr;                  // the look set's display name
    STYLORA_FIELD(int, idChar) = 0;                             // look set within the topic
    STYLORA_FIELD(int, idTopic) = 0;
    STYLORA_FIELD(std::string, nameTopic);
    std::string nameTopic1;

    void SetData(int topic, int skin, const std::string& name, const std::string& displayName);
    // Piece `slot`: its picture on the card and its skin on the preview.
    void SetIcon(const Sprite* picture, const std::string& skinName, int slot);
    // The video button: after its press, a rewarded video (none in test mode).
    void UnlockVideo();

private:
    void Grant(bool logged);
};

}  // namespace stylora

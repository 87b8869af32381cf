#pragma once
#include "platform/Component.h"
#include "platform/FieldTable.h"

namespace stylora {

struct FieldList;
class Image;
struct Sprite;

// A topic card of the topic choice's carousel: its topic, picture and "new" badge.
class ItemTopic : public Component {
    STYLORA_COMPONENT(ItemTopic)
    STYLORA_FIELDS(ItemTopic)
public:
    STYLORA_FIELD(int, id) = 0;
    STYLORA_FIELD(Image*, imgBg) = nullptr;
    STYLORA_FIELD(SceneObject*, objNew) = nullptr;
    void SetContent(int _id, const Sprite* spr);
};

}  // namespace stylora

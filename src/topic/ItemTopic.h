#pragma once
#include "platform/Component.h"

namespace stylora {

class FieldList;
class Image;
struct Sprite;

// A topic card of the topic choice's carousel: its topic, picture and "new" badge.
class ItemTopic : public Component {
    STYLORA_COMPONENT(ItemTopic)
public:
    int id = 0;
    Image* imgBg = nullptr;
    SceneObject* objNew = nullptr;

    void Fields(FieldList& f) override;
    void SetContent(int _id, const Sprite* spr);
};

}  // namespace stylora

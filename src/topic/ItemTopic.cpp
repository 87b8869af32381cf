#include "topic/ItemTopic.h"

#include "platform/FieldList.h"
#include "platform/ui/Image.h"

namespace stylora {

void ItemTopic::Fields(FieldList& f) {
    f.Value("id", id);
    f.Component("imgBg", imgBg);
    f.Object("objNew", objNew);
}

void ItemTopic::SetContent(int _id, const Sprite* spr) {
    id = _id;
    imgBg->sprite = spr;
}

}  // namespace stylora

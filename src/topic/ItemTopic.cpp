/*
 * Puts a topic's id and picture on its carousel card in one call.
 */
#include "topic/ItemTopic.h"

#include "platform/FieldList.h"
#include "platform/ui/Image.h"

namespace stylora {

STYLORA_FIELD_TABLE(ItemTopic)

void ItemTopic::SetContent(int _id, const Sprite* spr) {
    id = _id;
    imgBg->sprite = spr;
}

}  // namespace stylora

#include "live/CommentLike.h"

#include "live/CommentItem.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Tweens.h"

namespace stylora {

STYLORA_FIELD_TABLE(CommentLike)

Routine CommentLike::LiveComment() {
    if (listItemLikes.empty()) throw LookupError("the comment feed on \"" + object()->Path() + "\" has no texts");
    for (;;) {
        for (size_t i = 0; i < kRows; ++i) {
            // A missing row skips its move; its content step below needs it.
            if (i < listItemComment.size()) {
                SceneObject* row = listItemComment[i];
                engine().tweens().MoveLocal(row, {row->localPosition.x, row->localPosition.y + kRowStep}, kMoveSeconds);
            }
            ranComment = engine().random().Index(static_cast<int>(listItemLikes.size()));
            auto* item = listItemComment.at(i)->GetComponent<CommentItem>();
            if (!item) throw LookupError(listItemComment[i]->Path() + " has no CommentItem");
            item->SetContent(listItemLikes[static_cast<size_t>(ranComment)].txtComment, listIconEmoij, listIconFan);
            co_await Wait(0);
        }
        co_await Wait(kCycleSeconds);
        SceneObject* top = listItemComment.at(0);
        if (ReachedTop(top->localPosition.y)) {
            top->SetAnchoredPosition(kBottom);
            listItemComment.insert(listItemComment.begin() + kRows, top);
            listItemComment.erase(listItemComment.begin());
        }
    }
}

}  // namespace stylora

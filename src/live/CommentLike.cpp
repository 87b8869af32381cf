#include "live/CommentLike.h"

#include <stdexcept>

#include "live/CommentItem.h"
#include "platform/Engine.h"
#include "platform/Tweens.h"

namespace stylora {

STYLORA_FIELD_TABLE(CommentLike)

Routine CommentLike::LiveComment() {
    if (listItemLikes.empty()) throw std::out_of_range("the comment feed on \"" + object()->Path() + "\" has no texts to draw");
    for (;;) {
        for (size_t i = 0; i < kRows; ++i) {
            // A missing row skips its move; its content step below needs it.
            if (i < listItemComment.size()) {
                SceneObject* row = listItemComment[i]->object();
                engine().tweens().MoveLocal(row, {row->localPosition.x, row->localPosition.y + kRowStep}, kMoveSeconds);
            }
            ranComment = engine().random().Index(static_cast<int>(listItemLikes.size()));
            listItemComment.at(i)->SetContent(listItemLikes[static_cast<size_t>(ranComment)].txtComment, listIconEmoij, listIconFan);
            co_await Wait(0);
        }
        co_await Wait(kCycleSeconds);
        CommentItem* top = listItemComment.at(0);
        if (ReachedTop(top->object()->localPosition.y)) {
            top->object()->SetAnchoredPosition(kBottom);
            listItemComment.insert(listItemComment.begin() + kRows, top);
            listItemComment.erase(listItemComment.begin());
        }
    }
}

}  // namespace stylora

/*
 * Runs an endless feed of comment rows and keeps its pictures prepared while enabled. OnEnable
 * takes the sprite hold and OnDisable gives it up, while OnStart launches the one routine that
 * moves and refills the rows, waits, and wraps the top row. The list order mirrors the screen
 * order, so a wrap changes both the row's position and its place in listItemComment.
 */
#include "live/CommentLike.h"

#include <stdexcept>

#include "live/CommentItem.h"
#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Tweens.h"
#include "platform/ui/AlphaGroup.h"

namespace stylora {

STYLORA_FIELD_TABLE(CommentLike)

void CommentLike::OnEnable() {
    std::vector<std::string> names;
    for (const auto* icons : {&listIconFan, &listIconEmoij})
        for (const Sprite* icon : *icons)
            if (icon) names.push_back(icon->name);
    icons_ = engine().sprites().PrepareHeld(names);  // painted on the worker, long before the first comment shows
    if (Renderer* renderer = engine().renderer(); renderer && iconsAhead) renderer->PrepareAhead(*iconsAhead);
}

void CommentLike::OnStart() { StartRoutine(LiveComment()); }

void CommentLike::OnDisable() { icons_ = {}; }

Routine CommentLike::LiveComment() {
    if (listItemLikes.empty()) throw std::out_of_range("the comment feed on \"" + object()->Path() + "\" has no texts to draw");
    for (;;) {
        for (size_t i = 0; i < kRows; ++i) {
            // A missing row skips its move; its content step below needs it.
            if (i < listItemComment.size()) {
                SceneObject* row = listItemComment[i]->object();
                // The target is exact: a row at 85 ends at 170, the value ReachedTop compares for
                // equality.
                engine().tweens().MoveLocal(row, {row->localPosition.x, row->localPosition.y + kRowStep}, kMoveSeconds);
            }
            ranComment = engine().random().Index(static_cast<int>(listItemLikes.size()));
            listItemComment.at(i)->SetContent(listItemLikes[static_cast<size_t>(ranComment)].txtComment, listIconEmoij, listIconFan);
            co_await Wait(0);
        }
        CommentItem* top = listItemComment.at(0);
        auto* group = top->object()->GetComponent<AlphaGroup>();
        const ComfortOptions* comfort = comfortOptions.find();
        if (group && comfort && comfort->reducedMotion) {
            // With reduced motion the top row fades out where it is before it wraps, unseen, to the bottom.
            co_await Wait(kCycleSeconds - kMoveSeconds);
            if (ReachedTop(top->object()->localPosition.y)) engine().tweens().Fade(group, 0, kMoveSeconds);
            co_await Wait(kMoveSeconds);
        } else {
            co_await Wait(kCycleSeconds);
        }
        top = listItemComment.at(0);
        if (ReachedTop(top->object()->localPosition.y)) {
            top->object()->SetAnchoredPosition(kBottom);
            if (auto* shown = top->object()->GetComponent<AlphaGroup>()) shown->alpha = 1;
            // Rows A B C D become A B C D A, then B C D A. The insert position needs four rows,
            // which the at() calls above have already demanded.
            listItemComment.insert(listItemComment.begin() + kRows, top);
            listItemComment.erase(listItemComment.begin());
        }
    }
}

}  // namespace stylora

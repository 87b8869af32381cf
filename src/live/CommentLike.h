#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace stylora {

class CommentItem;

// One comment text of the feed's pool.
struct ItemLike {
    std::string txtComment;
};

// The live show's scrolling comment feed: every 3 s the four rows move up one
// place (85 units) with fresh comments, and the row that reached the top
// wraps to the bottom. Rows are reused for ever.
class CommentLike : public Component {
    STYLORA_COMPONENT(CommentLike)
    STYLORA_FIELDS(CommentLike)
public:
    static constexpr float kRowStep = 85;
    static constexpr float kTop = 170;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kCycleSeconds = 3;
    static constexpr int kRows = 4;
    static constexpr Vec2 kBottom{-12, -170};

    std::vector<ItemLike> listItemLikes;
    STYLORA_FIELD(std::vector<CommentItem*>, listItemComment);  // rows, top first
    std::vector<const Sprite*> listIconFan;
    std::vector<const Sprite*> listIconEmoij;
    STYLORA_FIELD(int, count) = 0;
    STYLORA_FIELD(int, ranComment) = 0;

    // The top row wraps only when it stands exactly at the top.
    static bool ReachedTop(float y) { return y == kTop; }

protected:
    void OnStart() override;

private:
    Routine LiveComment();
    // Keeps the avatars and emoji painted while the show runs: a new comment's
    // picture would otherwise be painted in the frame it first shows.
    Routine KeepIconsPainted();
};

}  // namespace stylora

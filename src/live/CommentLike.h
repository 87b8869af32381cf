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
    // Hidden: every avatar and emoji at the rows' sizes, which the renderer
    // makes ahead and keeps while the feed runs, so a new comment makes nothing.
    SceneObject* iconsAhead = nullptr;
    STYLORA_FIELD(int, count) = 0;
    STYLORA_FIELD(int, ranComment) = 0;

    // The top row wraps only when it stands exactly at the top.
    static bool ReachedTop(float y) { return y == kTop; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine LiveComment();
    // The avatars' and emoji's pixels while the feed runs: a new comment's
    // picture would otherwise be painted in the frame it first shows.
    SpriteHold icons_;
};

}  // namespace stylora

#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

// One row of the live show's comment feed: a fan's avatar, the comment, up
// to three emoji and the likes it got.
class CommentItem : public Component {
    STYLORA_COMPONENT(CommentItem)
    STYLORA_FIELDS(CommentItem)
public:
    STYLORA_FIELD(Image*, imgIcon) = nullptr;
    STYLORA_FIELD(Image*, iconEmoij1) = nullptr;
    STYLORA_FIELD(Image*, iconEmoij2) = nullptr;
    STYLORA_FIELD(Image*, iconEmoij3) = nullptr;
    STYLORA_FIELD(Text*, txtComment) = nullptr;
    STYLORA_FIELD(Text*, txtAmountLike) = nullptr;
    STYLORA_FIELD(SceneObject*, bg) = nullptr;

    // Fills the row: content as the comment, a fresh emoji for one of the three
    // places, a random avatar, and one to three emoji with a like count to match.
    void SetContent(const std::string& content, const std::vector<const Sprite*>& emoijes,
                    const std::vector<const Sprite*>& fanLikes);
};

}  // namespace stylora

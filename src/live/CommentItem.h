#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldList.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {




// One row of the live show's comment feed: a fan's avatar, the comment, up
// to three emoji and the likes it got.
class CommentItem : public Component {
    STYLORA_COMPONENT(CommentItem)
public:
    Image* imgIcon = nullptr;
    Image* iconEmoij1 = nullptr;
    Image* iconEmoij2 = nullptr;
    Image* iconEmoij3 = nullptr;
    Text* txtComment = nullptr;
    Text* txtAmountLike = nullptr;
    SceneObject* bg = nullptr;

    // Fills the row: content as the comment, a fresh emoji for one of the three
    // places, a random avatar, and one to three emoji with a like count to match.
    void SetContent(const std::string& content, const std::vector<const Sprite*>& emoijes,
                    const std::vector<const Sprite*>& fanLikes);

    void Fields(FieldList& f) override {
        f.Component("imgIcon", imgIcon);
        f.Component("iconEmoij1", iconEmoij1);
        f.Component("iconEmoij2", iconEmoij2);
        f.Component("iconEmoij3", iconEmoij3);
        f.Component("txtComment", txtComment);
        f.Component("txtAmountLike", txtAmountLike);
        f.Object("bg", bg);
    }
};

}  // namespace stylora

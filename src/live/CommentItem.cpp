/*
 * Fills one feed row with the given text and random picks; the number of emoji shown decides the
 * range of the like count.
 */
#include "live/CommentItem.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(CommentItem)

void CommentItem::SetContent(const std::string& content, const std::vector<const Sprite*>& emoijes,
                             const std::vector<const Sprite*>& fanLikes) {
    // Checked before anything is written, so a failed call leaves the row as it was.
    if (emoijes.empty() || fanLikes.empty()) throw std::out_of_range("a comment row draws from empty emoji or avatar lists");
    Random& random = engine().random();
    txtComment->text = content;
    Image* places[] = {iconEmoij1, iconEmoij2, iconEmoij3};
    // One place gets a new sprite per call; the other two keep theirs.
    places[random.Index(3)]->sprite = emoijes[static_cast<size_t>(random.Index(static_cast<int>(emoijes.size())))];
    const Sprite* avatar = fanLikes[static_cast<size_t>(random.Index(static_cast<int>(fanLikes.size())))];
    // Rows are reused, so emoji from the last filling are hidden first.
    for (Image* place : places) place->object()->SetActive(false);
    // More emoji, more likes: one 100-149, two 300-699, three 700-999.
    const int shown = random.Int(1, 3);
    const int likes = shown == 1 ? random.Int(100, 149) : shown == 2 ? random.Int(300, 699) : random.Int(700, 999);
    for (int i = 0; i < shown; ++i) places[i]->object()->SetActive(true);
    imgIcon->sprite = avatar;
    txtAmountLike->text = std::to_string(likes);
}

}  // namespace stylora

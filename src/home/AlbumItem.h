#pragma once
#include <string>

#include "platform/Component.h"

namespace stylora {

class CombinedSkinCustom;
class Text;

// One card of the album: a saved look dancing its dance, with a like count.
// A tap opens the entry's detail popup.
class AlbumItem : public Component {
    STYLORA_COMPONENT(AlbumItem)
    STYLORA_FIELDS(AlbumItem)
public:
    STYLORA_FIELD(CombinedSkinCustom*, charSkins) = nullptr;
    STYLORA_FIELD(Text*, txtLike) = nullptr;
    STYLORA_FIELD(Text*, txtScore) = nullptr;  // the look's fitting picks, "4/6"; empty for an unscored look
    STYLORA_FIELD(int, Id) = 0;  // the entry's position in the album
    STYLORA_FIELD(int, idDance) = 0;
    STYLORA_FIELD(int, ranLike) = 0;

    // Entry id, wearing the look of entry `look`, dancing `dance`.
    void SetData(int id, int look, int dance);
    void OnClick();
    // A new like count for the player's level.
    void RandomLike();
    // The like range of a level: up to 5, 6 to 10, 11 to 20, above.
    static std::pair<int, int> LikeRange(int level);

protected:
    void OnStart() override { RandomLike(); }
};

// "4/6" for a look that fitted four of its six picks; empty for a look without a score.
std::string AlbumScoreText(int score);

// Loops "Dance_<dance>" on the skeleton of the combiner's object; a dance the
// skeleton lacks (0 from an old show) falls back to "Dance_1".
void PlayAlbumDance(CombinedSkinCustom& look, int dance);

}  // namespace stylora

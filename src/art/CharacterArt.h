#pragma once

namespace stylora {
class SpriteLibrary;
}

namespace stylora::art {

// The pictures of the characters the wardrobe does not draw: the cat host's
// skeleton parts ("att/cat/head", "ear", "body", "paw", "tail") and the five
// pets ("pet/0" to "pet/4"). Added once; names already present are kept.
void AddCharacterSprites(SpriteLibrary& sprites);

}  // namespace stylora::art

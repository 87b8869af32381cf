#pragma once

namespace stylora {

class Engine;

// "Characters": every skeleton of the game on one screen, for looking at the
// art and the animations (`stylora --scene Characters`): the player and the
// rival in two look sets dancing, the two hosts and a closing curtain.
void BuildCharacterGallery(Engine& e);

}  // namespace stylora

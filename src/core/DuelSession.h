#pragma once
#include <string>
#include <vector>

namespace stylora {

// What one game shares between the screens that play it, held by the game
// manager so the topic choice, the stage, the show and home, which never
// include each other, all reach it. Which mode, topic and rival the game has
// are the game manager's own fields; this is what passes from screen to screen.
struct DuelSession {
    // The topic choice's carousel ids: in the "ABTestTopic" variant 1 the
    // stage draws its wrong topics from them.
    std::vector<int> carouselIds;
    // The slot skins the stage put on, Hair to Face; the show stores them in the album.
    std::vector<std::string> worn = std::vector<std::string>(6);
};

}  // namespace stylora

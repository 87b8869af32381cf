#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Subscription.h"

namespace stylora {

class AudioSource;

// On the background-music source: follows the music switch and changes the
// track when a dance starts.
class Music : public Component {
    STYLORA_COMPONENT(Music)
public:
    std::vector<std::string> ListBgMusic;  // at least four tracks

    // Mutes the music when state is true.
    void HandleMusic(bool state);
    // Dances 2 to 5 pick tracks 0 to 3 and play them from the start.
    void ChangeMusic(int id);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    AudioSource* source_ = nullptr;
    Subscription muted_, track_;
};

}  // namespace stylora

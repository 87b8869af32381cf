/*
 * Hooks a click sound onto whatever takes the taps of its object, chosen once in OnCreate.
 */
#include "audio/ButtonSoundClick.h"

#include "audio/AudioManager.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapCollider.h"

namespace stylora {

void ButtonSoundClick::OnCreate() {
    // A Button comes first: when the object has both, the collider's handler is left alone.
    if (auto* button = object()->GetComponent<Button>()) {
        button->AddListener([this] { PlayClick(); });
    } else if (auto* collider = object()->GetComponent<TapCollider>()) {
        // Keeps whatever the collider already does and sounds after it.
        collider->onTap = [this, before = std::move(collider->onTap)] {
            if (before) before();
            PlayClick();
        };
    } else {
        Log::Warn("ButtonSoundClick on \"{}\" has nothing to be tapped", object()->Path());
    }
}

void ButtonSoundClick::PlayClick() {
    // The clip name is read from the manager at each tap, and without a manager the tap is silent.
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->btn_Click);
}

}  // namespace stylora

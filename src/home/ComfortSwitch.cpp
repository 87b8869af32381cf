/*
 * Toggle stores the flipped option, reads the comfort options afresh from the preferences and
 * redraws from the stored value, where anything but 1 counts as off.
 */
#include "home/ComfortSwitch.h"

#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace stylora {

STYLORA_FIELD_TABLE(ComfortSwitch)

void ComfortSwitch::Show() {
    const bool on = engine().prefs().GetInt(option) == 1;
    On->SetActive(on);
    Off->SetActive(!on);
}

void ComfortSwitch::Toggle() {
    Prefs& prefs = engine().prefs();
    prefs.SetInt(option, prefs.GetInt(option) == 1 ? 0 : 1);
    comfortOptions.get() = ComfortOptions::Read(prefs);
    Show();
}

}  // namespace stylora

/*
 * Reads the three comfort switches from the settings store; a stored 1 means on, every other value
 * off.
 */
#include "platform/Comfort.h"

#include "platform/Prefs.h"

namespace stylora {

ComfortOptions ComfortOptions::Read(const Prefs& prefs) {
    ComfortOptions options;
    options.reducedMotion = prefs.GetInt(kReducedMotion) == 1;
    options.largerText = prefs.GetInt(kLargerText) == 1;
    options.colourSafe = prefs.GetInt(kColourSafe) == 1;
    return options;
}

}  // namespace stylora

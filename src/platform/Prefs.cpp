#include "platform/Prefs.h"

#include "ads/CMPManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace stylora {

void CMPManager::OnStart() { Log::Info("CMP {}", engine().prefs().GetString("IABTCF_AddtlConsent")); }

}  // namespace stylora

/*
 * At start, writes the stored additional-consent text to the log and changes nothing.
 */
#include "ads/CMPManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/ConsentService.h"

namespace stylora {

void CMPManager::OnStart() { Log::Info("CMP {}", engine().prefs().GetString(ConsentService::kAdditionalConsentKey)); }

}  // namespace stylora

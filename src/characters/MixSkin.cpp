/*
 * Keeps SetSkin subscribed to dlgSkin only while the component is enabled.
 */
#include "characters/MixSkin.h"

#include "core/DelegateManager.h"

namespace stylora {

void MixSkin::OnEnable() { skin_ = DelegateManager::dlgSkin.Add(this, &MixSkin::SetSkin); }
void MixSkin::OnDisable() { skin_.Reset(); }

}  // namespace stylora

#include "characters/MixSkin.h"

#include "core/DelegateManager.h"

namespace stylora {

void MixSkin::OnEnable() { DelegateManager::dlgSkin.Add(this, &MixSkin::SetSkin); }
void MixSkin::OnDisable() { DelegateManager::dlgSkin.Remove(this, &MixSkin::SetSkin); }

}  // namespace stylora

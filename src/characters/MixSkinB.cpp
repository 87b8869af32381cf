#include "characters/MixSkinB.h"

#include "core/DelegateManager.h"

namespace stylora {

void MixSkinB::OnEnable() { DelegateManager::dlgSkinB.Add(this, &MixSkinB::SetSkin); }
void MixSkinB::OnDisable() { DelegateManager::dlgSkinB.Remove(this, &MixSkinB::SetSkin); }

}  // namespace stylora

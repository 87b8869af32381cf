/*
 * Listens to dlgSkinB from enable to disable, passing each raised piece to SetSkin.
 */
#include "characters/MixSkinB.h"

#include "core/DelegateManager.h"

namespace stylora {

void MixSkinB::OnEnable() { skin_ = DelegateManager::dlgSkinB.Add(this, &MixSkinB::SetSkin); }
void MixSkinB::OnDisable() { skin_.Reset(); }

}  // namespace stylora

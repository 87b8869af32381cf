/*
 * Switches two ad units' objects on and off; both units must be wired before OnStart runs, since
 * it hides them at once.
 */
#include "nativeads/SampleScene.h"

#include "nativeads/NativeAdsUnitBase.h"

namespace stylora {

STYLORA_FIELD_TABLE(SampleScene)

void SampleScene::OnStart() {
    HideN1();
    HideN2();
}

void SampleScene::ShowN1() { nativeAdsUnitN1->object()->SetActive(true); }
void SampleScene::ShowN2() { nativeAdsUnitN2->object()->SetActive(true); }
void SampleScene::HideN1() { nativeAdsUnitN1->object()->SetActive(false); }
void SampleScene::HideN2() { nativeAdsUnitN2->object()->SetActive(false); }

}  // namespace stylora

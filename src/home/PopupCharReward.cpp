#include "home/PopupCharReward.h"

#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/Managers.h"
#include "core/PopupInit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(PopupCharReward)

void PopupCharReward::OnEnable() {
    // Shown again on every spawn: the queue's front may have moved since.
    const PlayerData& data = RequireData().playerData;
    if (data.skinsViewBundle.empty()) return;
    const SkinOrders& next = data.skinsViewBundle.front();
    const SkinAsset::Skin& skin = RequireData().skinAssets.At(next.idTopic, next.idSkin);
    txtName->text = skin.nameTopicEditor;
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->sprite = skin.sprSkins.at(i).sprite;
        icons[i]->SetNativeSize();
    }
}

void PopupCharReward::ExitDialog() {
    btnClose->OnClick([popup = Handle<PopupCharReward>(this)] {
        if (auto* p = popup.Get()) p->object()->GetComponent<PopupInit>()->ExitDialog();
    });
}

}  // namespace stylora

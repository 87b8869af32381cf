#include "duel/PopupSkinSuggest.h"

#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PopupInit.h"
#include "platform/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

void PopupSkinSuggest::Fields(FieldList& f) {
    f.Component("imgBgTopic", imgBgTopic);
    f.Component("txtTopic", txtTopic);
    f.Component("txtSuggest", txtSuggest);
    f.Component("iconSkin1", iconSkin1);
    f.Component("iconSkin2", iconSkin2);
    f.Component("iconSkin3", iconSkin3);
    f.Component("btnPlay", btnPlay);
}

void PopupSkinSuggest::SetData(int skin) {
    const int t = RequireGame().idTopic;
    const SkinAsset& assets = RequireData().skinAssets;
    const SkinAsset::Skin& s = assets.At(t, skin);
    Image* icons[] = {iconSkin1, iconSkin2, iconSkin3};
    for (size_t i = 0; i < 3; ++i) {
        icons[i]->sprite = s.sprSkins.at(i).sprite;
        icons[i]->SetNativeSize();
    }
    txtSuggest->text = contentTopics.at(static_cast<size_t>(t));
    imgBgTopic->sprite = assets.topics.at(static_cast<size_t>(t)).imgTopic.sprite;
    txtTopic->text = assets.At(t, 0).nameTopicEditor;
}

void PopupSkinSuggest::ExitDialog() {
    btnPlay->OnClick([popup = Handle<PopupSkinSuggest>(this)] {
        if (auto* p = popup.Get()) p->object()->GetComponent<PopupInit>()->ExitDialog();
    });
}

}  // namespace stylora

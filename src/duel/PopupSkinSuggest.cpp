/*
 * Fills the popup with the three piece pictures of one look set, plus the topic's suggestion text,
 * background and title. The topic comes from the running session, so idTopic must be set before
 * SetData; a topic without a text in contentTopics makes at() throw.
 */
#include "duel/PopupSkinSuggest.h"

#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PopupInit.h"
#include "platform/Require.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(PopupSkinSuggest)

void PopupSkinSuggest::SetData(int skin) {
    const int t = RequireGame().session.idTopic;
    const SkinAsset& assets = RequireData().skinAssets;
    const SkinAsset::Skin& s = assets.At(t, skin);
    Image* icons[] = {iconSkin1, iconSkin2, iconSkin3};
    for (size_t i = 0; i < 3; ++i) {
        icons[i]->sprite = s.sprSkins.at(i).sprite;
        icons[i]->SetNativeSize();
    }
    txtSuggest->text = contentTopics.at(static_cast<size_t>(t));
    imgBgTopic->sprite = assets.topics.at(static_cast<size_t>(t)).imgTopic.sprite;
    // The title is read from look set 0, whichever set is suggested.
    txtTopic->text = assets.At(t, 0).nameTopicEditor;
}

void PopupSkinSuggest::ExitDialog() {
    btnPlay->OnClick([popup = Handle<PopupSkinSuggest>(this)] {
        if (auto* p = popup.Get()) Require<PopupInit>(p->object()).ExitDialog();
    });
}

}  // namespace stylora

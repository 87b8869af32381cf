/*
 * Builds the character shop at each opening: the old cards are cleared, then each look set in the
 * shop's range of topics gets a card with its ids, name, pieces and a randomly posed preview. The
 * cards come from the shared catalogue and handle their own video button.
 */
#include "home/PopupShopChar.h"

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PopupInit.h"
#include "home/CardList.h"
#include "home/ItemShopChar.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Require.h"
#include "platform/Resources.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/ScrollView.h"

namespace stylora {

STYLORA_FIELD_TABLE(PopupShopChar)

void PopupShopChar::OnEnable() {
    RequireGame().NoClick->SetActive(false);
    SpawnLevel();
}

void PopupShopChar::SpawnLevel() {
    cards::Clear(engine(), *Parent);
    const SkinAsset& catalogue = RequireData().skinAssets;
    // Both ends are included, and at() throws if the catalogue lacks one of these topics.
    for (int topic = kFirstTopic; topic <= kLastTopic; ++topic) {
        const auto& lookSets = catalogue.topics.at(topic).Skins;
        // Look sets before kFirstSkin get no card; k stays the index within the topic, which the
        // card keeps as idChar.
        for (int k = kFirstSkin; k < static_cast<int>(lookSets.size()); ++k) {
            const SkinAsset::Skin& lookSet = lookSets[k];
            auto& card = cards::Make<ItemShopChar>(engine(), kCardTemplate, *Parent);
            ++count;
            card.SetData(topic, k, lookSet.nameTopic, lookSet.nameTopicEditor);
            const int pose = engine().random().Int(2, 5);
            auto* preview = card.playerSkins->object()->GetComponent<SkeletonRenderer>();
            if (!preview) throw LookupError("ItemShopChar.playerSkins has no skeleton");
            // A drawn 2, 3 or 4 plays Idle2, Idle3 or Idle4, and a 5 plays Win.
            preview->state().SetAnimation(0, pose < 5 ? "Idle" + std::to_string(pose) : std::string("Win"), true);
            // The piece's index is also its slot, so a look set with more pieces than the card has
            // icons makes SetIcon throw.
            for (size_t i = 0; i < lookSet.sprSkins.size(); ++i)
                card.SetIcon(lookSet.sprSkins[i].sprite, lookSet.nameTopic + "/" + lookSet.sprSkins[i].name,
                             static_cast<int>(i));
        }
    }
    // Comes after the loops, so the scroll view is rebuilt once with the full set of cards.
    scroll->Rebuild();
}

void PopupShopChar::ExitDialog() {
    btnX->OnClick([self = Handle<PopupShopChar>(this)] {
        if (PopupShopChar* shop = self.Get()) Require<PopupInit>(shop->object()).ExitDialog();
    });
}

}  // namespace stylora

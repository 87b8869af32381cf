#include "home/PopupAlbum.h"

#include <algorithm>

#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/Managers.h"
#include "core/PopupInit.h"
#include "home/AlbumItem.h"
#include "home/CardList.h"
#include "platform/Require.h"
#include "platform/ui/ScrollView.h"

namespace stylora {

STYLORA_FIELD_TABLE(PopupAlbum)

void PopupAlbum::SpawnChar() {
    const int count = static_cast<int>(RequireData().playerData.ListPlayerSkins.size());
    txtNoChar->SetActive(count == 0);
    cards::Clear(engine(), *Parent);
    cards_.clear();
    const int made = std::min(count, scroll->CellsInViewAtMost());
    for (int i = 0; i < made; ++i) cards_.push_back(&cards::Make<AlbumItem>(engine(), kCardTemplate, *Parent));
    shown_.assign(cards_.size(), -1);
    scroll->scrolled = [self = Handle<PopupAlbum>(this)] {
        if (PopupAlbum* album = self.Get()) album->ShowCardsInView();
    };
    scroll->Reserve(count);
}

void PopupAlbum::ShowCardsInView() {
    if (cards_.empty()) return;
    const auto& album = RequireData().playerData.ListPlayerSkins;
    const int made = static_cast<int>(cards_.size());
    const auto [first, end] = scroll->CellsInView(static_cast<int>(album.size()));
    for (int slot = 0; slot < made; ++slot) {
        // The one entry in view this card can show: slot, slot + made, ...
        const int entry = first + ((slot - first % made) + made) % made;
        AlbumItem& card = *cards_[slot];
        if (entry >= end) {
            card.object()->SetActive(false);
            continue;
        }
        card.object()->SetActive(true);
        if (shown_[slot] == entry) continue;
        const bool reused = shown_[slot] >= 0;
        shown_[slot] = entry;
        card.SetData(entry, entry, album.at(entry).idDance);
        card.object()->SetAnchoredPosition(scroll->CellPosition(entry));
        if (reused) card.RandomLike();  // a new card to the player; a new one draws its count as it starts
    }
}

void PopupAlbum::ExitDialog() {
    btnX->OnClick([self = Handle<PopupAlbum>(this)] {
        if (PopupAlbum* album = self.Get()) Require<PopupInit>(album->object()).ExitDialog();
    });
}

}  // namespace stylora

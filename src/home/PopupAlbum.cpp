/*
 * Fills the album popup from the saved looks, one card for each, and closes it through PopupInit.
 * SpawnChar discards the old cards first, so it can be called again whenever the list changes.
 */
#include "home/PopupAlbum.h"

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
    const auto& album = RequireData().playerData.ListPlayerSkins;
    txtNoChar->SetActive(album.empty());
    cards::Clear(engine(), *Parent);
    for (size_t i = 0; i < album.size(); ++i) {
        // The id is the look's position in the list, so deleting one look makes the ids of later
        // cards stale until the next SpawnChar.
        const int id = static_cast<int>(i);
        cards::Make<AlbumItem>(engine(), kCardTemplate, *Parent).SetData(id, id, album[i].idDance);
    }
    scroll->Rebuild();
}

void PopupAlbum::ExitDialog() {
    btnX->OnClick([self = Handle<PopupAlbum>(this)] {
        if (PopupAlbum* album = self.Get()) Require<PopupInit>(album->object()).ExitDialog();
    });
}

}  // namespace stylora

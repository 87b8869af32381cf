/*
 * Shows one album entry and lets the player delete it or put it on the home screen's girl.
 * SetSkins stores the entry's position in Id, which both button handlers use after the press.
 * Positions shift when an entry is removed, so a deletion must also correct idCharBg and rebuild
 * the album's cards.
 */
#include "home/PopupSetCharBG.h"

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "characters/PlayerHome.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PopupInit.h"
#include "home/AlbumItem.h"
#include "home/PopupAlbum.h"
#include "platform/Errors.h"
#include "platform/Require.h"

namespace stylora {

STYLORA_FIELD_TABLE(PopupSetCharBG)

CombinedSkinCustom& HomeGirl() {
    SceneObject* home = RequireGame().UIHome;
    PlayerHome* player = home ? home->GetComponentInChildren<PlayerHome>() : nullptr;
    // The girl under the home character (her stand is drawn below her, as its first child).
    auto* look = player ? player->object()->GetComponentInChildren<CombinedSkinCustom>() : nullptr;
    if (!look) throw LookupError("the home screen has no dressed girl");
    return *look;
}

void PopupSetCharBG::RemoveEntry(PlayerData& data, int id) {
    auto& album = data.ListPlayerSkins;
    if (id < 0 || id >= static_cast<int>(album.size())) throw std::out_of_range("no album entry " + std::to_string(id));
    album.erase(album.begin() + id);
    // With the home look at 3, removing entry 3 gives -1, removing entry 1 gives 2, and removing
    // entry 5 leaves 3.
    if (data.idCharBg == id || album.empty()) data.idCharBg = -1;
    else if (data.idCharBg > id) --data.idCharBg;  // the home look moved down with the entries after the gap
}

void PopupSetCharBG::SetSkins(int id, int dance) {
    charSkins->SetSkinAlbum(id, false);
    Id = id;
    PlayAlbumDance(*charSkins, dance);
}

void PopupSetCharBG::DeleteCharClick() {
    btnTrash->OnClick([self = Handle<PopupSetCharBG>(this)] {
        PopupSetCharBG* popup = self.Get();
        if (!popup) return;
        DataManager& data = RequireData();
        // Compared before RemoveEntry, which overwrites idCharBg and shifts the positions.
        const bool wasHomeLook = data.playerData.idCharBg == popup->Id;
        RemoveEntry(data.playerData, popup->Id);
        data.SavePlayerData();
        // The home girl goes back to the player's own look at once, as she will at the next start.
        if (wasHomeLook) {
            CombinedSkinCustom& girl = HomeGirl();
            girl.SetSkinHome();
            girl.MixSkin();
        }
        // The open album's cards carry positions as ids, so those after the removed entry would
        // point one too far without a rebuild.
        if (PopupAlbum* album = PopupAlbum::Instance()) album->SpawnChar();
        popup->Close();
    });
}

void PopupSetCharBG::SetBackground() {
    btnSetBg->OnClick([self = Handle<PopupSetCharBG>(this)] {
        PopupSetCharBG* popup = self.Get();
        if (!popup) return;
        // Dressing the girl comes first: if HomeGirl throws, idCharBg and the saved data stay as
        // they were.
        HomeGirl().SetSkinAlbum(popup->Id, true);
        DataManager& data = RequireData();
        data.playerData.idCharBg = popup->Id;
        data.SavePlayerData();
        popup->Close();
    });
}

void PopupSetCharBG::ExitDialog() {
    btnX->OnClick([self = Handle<PopupSetCharBG>(this)] {
        if (PopupSetCharBG* popup = self.Get()) popup->Close();
    });
}

void PopupSetCharBG::Close() { Require<PopupInit>(object()).ExitDialog(); }

}  // namespace stylora

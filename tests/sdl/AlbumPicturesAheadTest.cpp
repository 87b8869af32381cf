/*
 * Fills the album with many mixed looks, lets the home screen wait, and checks that the pictures
 * on the album's first cards are already painted and held when the popup opens. Saved data and
 * preferences go in before Start(), the renderer is attached after it, and then time is stepped
 * past the delay before painting ahead begins. The end of the test switches home off and on to see
 * the holds released and taken again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

#include "art/Art.h"
#include "characters/CombinedSkinCustom.h"
#include "core/PopupManager.h"
#include "home/AlbumItem.h"
#include "home/AlbumPicturesAhead.h"
#include "home/PopupAlbum.h"
#include "home/UIHome.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/skeleton/SkeletonSkin.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

// Home drawn at the window's size with an album of many different looks.
class AlbumAhead : public test::StageFixture {
protected:
    AlbumAhead() { art::InstallArt(h.engine()); }
    // The renderer belongs to this class and is destroyed before the base fixture with its engine,
    // so the engine has to let go of it first.
    void TearDown() override { h.engine().SetRenderer(nullptr); }

    sdl::SdlRenderer renderer{540, 960};
};

// The attachments a girl's skeleton (on `girl` or one of its children) is dressed in.
const std::vector<SkeletonSkin::Entry>& Worn(SceneObject* girl) {
    // Throws instead of returning an empty list: a girl without a skin would otherwise add no
    // pictures and slip through the checks.
    auto* renderer = girl->GetComponentInChildren<SkeletonRenderer>();
    if (!renderer || !renderer->skeleton() || !renderer->skeleton()->skin()) throw std::runtime_error("no dressed girl on " + girl->Path());
    return renderer->skeleton()->skin()->entries();
}

TEST_F(AlbumAhead, EveryPictureTheAlbumsFirstCardsWearIsPaintedAheadAndKeptWhileHomeWaits) {
    const char* sets[] = {"Party6", "FairyTale3", "Cosplay6", "Beach2", "Bar1", "Festival4", "Party2", "Beach5"};
    PlayerData data;
    for (const char* slot : {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"}) data.skins.push_back(std::string("Beach1/") + slot);
    for (int i = 0; i < 200; ++i) {
        std::vector<std::string> look;
        // The set index moves on with each piece, because look grows by one every time. Look 0 is
        // Party6/Hair, FairyTale3/Shirt, Cosplay6/Skirts and so on; look 9 starts at index 9 % 8 =
        // 1, with FairyTale3/Hair. The outfits repeat every eight looks.
        for (const char* slot : {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"})
            look.push_back(std::string(sets[(i + look.size()) % 8]) + "/" + slot);  // pieces of mixed sets
        data.ListPlayerSkins.push_back({i % 4 + 1, look});
    }
    StoreData(data);
    for (const IntKey& key : {PlayerPrefManager::First_Open, PlayerPrefManager::TutPK, PlayerPrefManager::TutDance})
        h.engine().prefs().SetInt(key, 1);
    Start();
    h.engine().SetRenderer(&renderer);
    h.Seconds(AlbumPicturesAhead::kDelaySeconds + 0.1f);
    // Each turn gives up a millisecond of real time and then steps one frame, until the sprite
    // library has nothing left in preparation. The checks below need finished pictures.
    while (h.engine().sprites().preparing()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        h.Frames(1);
    }
    h.Seconds(3 * SpriteLibrary::kKeepSeconds);  // unread all this while: only their hold keeps them

    h.popups().SpawnPopup(PopupType::PopupAlbum);
    // A single frame passes between opening the album and looking at its cards, so the pictures
    // have to come from the work done beforehand.
    h.Frames(1);
    PopupAlbum& album = *PopupAlbum::Instance();
    // The home girl's own pictures (her body among them) are drawn all along and need no hold.
    std::set<const Sprite*> homeWears;
    // Sprites are compared by address, so a picture is left out only when the home girl wears the
    // very same sprite.
    for (const SkeletonSkin::Entry& entry : Worn(UIHome::Instance()->player))
        if (entry.attachment) homeWears.insert(entry.attachment->sprite);
    int cards = 0, pictures = 0;
    for (auto& child : album.Parent->children()) {
        if (!child->activeSelf()) continue;
        ++cards;
        for (const SkeletonSkin::Entry& entry : Worn(child->GetComponent<AlbumItem>()->charSkins->object())) {
            // An entry may have no attachment and an attachment no sprite; neither counts as a
            // picture.
            const Sprite* sprite = entry.attachment ? entry.attachment->sprite : nullptr;
            if (!sprite || homeWears.count(sprite)) continue;
            ++pictures;
            EXPECT_GT(sprite->holds, 0) << sprite->name << " of card " << child->GetComponent<AlbumItem>()->Id;
            EXPECT_TRUE(sprite->painted()) << sprite->name;
        }
    }
    // These two bounds keep the loop from passing on too little: at least seven cards, wearing
    // more than six pictures each on average.
    EXPECT_GT(cards, 6);
    EXPECT_GT(pictures, cards * 6);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();

    // Leaving home for a game lets them go; coming back holds them again.
    SceneObject* home = UIHome::Instance()->object();
    const auto& ahead = *home->GetComponent<AlbumPicturesAhead>();
    const size_t held = ahead.held().size();
    // The average number of pictures per card is a modest lower bound, since cards can share
    // sprites and each sprite may be counted several times above.
    EXPECT_GE(held, static_cast<size_t>(pictures / cards));
    home->SetActive(false);
    // The holds are gone as soon as home is switched off, without a frame being stepped.
    EXPECT_EQ(ahead.held().size(), 0u);
    home->SetActive(true);
    // Switching home on starts the delay anew, so the same wait is needed before the holds are
    // back in the same number.
    h.Seconds(AlbumPicturesAhead::kDelaySeconds + 0.1f);
    EXPECT_EQ(ahead.held().size(), held);
}

}  // namespace
}  // namespace stylora

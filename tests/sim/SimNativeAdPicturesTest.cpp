#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/sim/SimAdmobNativeAd.h"
#include "support/Harness.h"

namespace stylora::test {
namespace {

// A simulated native ad's pictures are planned like the game's own: nothing
// is painted until a unit draws one, and what nobody reads is let go again.
TEST(SimNativeAdPictures, ArePaintedWhenFirstReadAndLetGoWhenUnread) {
    Harness h;
    SimAdmobNativeAd ad(h.engine(), 0, false);
    const std::vector<const Sprite*> pictures = {ad.IconTexture(), ad.ImageTextures().at(0), ad.AdChoicesLogoTexture()};
    for (const Sprite* s : pictures) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->painted()) << s->name;
        EXPECT_EQ(s->Pixels().size(), static_cast<size_t>(s->width) * static_cast<size_t>(s->height)) << s->name;
    }
    const Sprite& icon = *ad.IconTexture();
    EXPECT_EQ(icon.Pixels()[static_cast<size_t>(icon.height / 2) * icon.width + icon.width / 2], 0xffffffffu)
        << "the icon's white disc";
    EXPECT_EQ(ad.AdChoicesLogoTexture()->Pixels().back(), 0u) << "clear beside the mark";
    SimAdmobNativeAd again(h.engine(), 3, false);  // the same creative shares its pictures
    EXPECT_EQ(again.IconTexture(), ad.IconTexture());
    h.Seconds(SpriteLibrary::kKeepSeconds + 1);
    for (const Sprite* s : pictures) EXPECT_FALSE(s->painted()) << s->name << " kept while nobody reads it";
}

}  // namespace
}  // namespace stylora::test

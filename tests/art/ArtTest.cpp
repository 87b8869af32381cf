/*
 * Checks the pictures and sounds that the game draws and synthesises in code. The fixture hands
 * art::PlanSprite to the sprite store as its generator, so looking up a name is what makes the
 * picture, and the picture tests go through Find before they judge size, coverage or exact pixels.
 * An unknown name comes back as null from the store, while the figure functions underneath throw.
 * The sound test also calls art::InstallArt, then measures length, peak and stereo balance on the
 * raw samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "art/Art.h"
#include "art/Rasterizer.h"
#include "art/Wardrobe.h"
#include "content/SkinAsset.h"
#include "platform/AudioClips.h"
#include "platform/Errors.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// Counts the pixels whose low byte, the alpha, is above 128. A pixel at 0x80 is left out and one
// at 0x81 is counted, so faint shadows and soft edges do not make a picture pass as filled.
int OpaquePixels(const Sprite& s) {
    const auto& pixels = s.Pixels();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return (p & 0xff) > 128; }));
}

class ArtTest : public ::testing::Test {
protected:
    // Installs the generator without looking anything up. GoogleTest builds a new fixture, and
    // with it a new Harness, for each test, which is why a test can expect the store to start
    // empty.
    void SetUp() override { h.engine().sprites().SetGenerator(art::PlanSprite); }
    const Sprite* Find(std::string_view name) { return h.engine().sprites().Find(name); }
    test::Harness h;
};

TEST_F(ArtTest, EveryFixedNameDrawsAVisiblePicture) {
    // Names that must stay in FixedSpriteNames. The loop after the next checks the whole fixed
    // list, so without this sample a name dropped from that list would go unnoticed.
    const char* contract[] = {"ui/panel", "ui/button", "ui/button_round", "ui/button_green", "ui/badge", "ui/bar_back",
                              "ui/bar_fill", "ui/toggle_on", "ui/toggle_off", "ui/close", "ui/heart", "ui/eye", "ui/video",
                              "ui/lock", "ui/star", "ui/pointer", "ui/icon_music", "ui/icon_sound", "ui/icon_vibration",
                              "ui/icon_settings", "ui/icon_share", "ui/icon_exit", "ui/toast", "ui/loading_bar_back",
                              "ui/loading_bar_fill", "ui/pen", "fx/touch", "fx/sparkle", "curtain/drape", "bubble",
                              "hand", "logo", "avatar/0", "avatar/7", "avatar/23", "emoji/0", "emoji/7", "emoji/15",
                              "live/pill", "live/banner_win", "reward/silhouette/2", "reward/fill/0", "topic/0", "topic/6", "bg/0", "bg/6"};
    auto fixed = art::FixedSpriteNames();
    for (const char* name : contract) EXPECT_NE(std::find(fixed.begin(), fixed.end(), name), fixed.end()) << name;
    for (const std::string& name : fixed) {
        const Sprite* s = Find(name);
        ASSERT_NE(s, nullptr) << name;
        // Has to come before the first Pixels() call below, because reading the pixels is what
        // paints the picture.
        EXPECT_FALSE(s->painted()) << name << " is painted before anything reads it";
        EXPECT_EQ(s->Pixels().size(), static_cast<size_t>(s->width * s->height)) << name;
        // A twentieth of the area, in whole pixels: a 100 x 100 picture needs more than 500 opaque
        // ones.
        EXPECT_GT(OpaquePixels(*s), s->width * s->height / 20) << name << " is nearly empty";
    }
    // Stretchable pictures keep their rounded corners.
    EXPECT_GT(Find("ui/panel")->border, 0);
    EXPECT_GT(Find("ui/button")->border, 0);
}

TEST_F(ArtTest, EveryLookSetOfTheCatalogueHasItsSixPieceIcons) {
    SkinAsset catalogue = SkinAsset::Load(h.engine().resources());
    // Fills in the sprite pointers that the loops below read; Load alone is not relied on for
    // them.
    catalogue.BindSprites(h.engine().sprites());
    int pieces = 0;
    for (auto& topic : catalogue.topics) {
        EXPECT_NE(topic.imgTopic.sprite, nullptr);
        for (auto& skin : topic.Skins)
            for (auto& picture : skin.sprSkins) {
                ASSERT_NE(picture.sprite, nullptr) << skin.nameTopic << "/" << picture.name;
                EXPECT_GT(OpaquePixels(*picture.sprite), 200) << skin.nameTopic << "/" << picture.name;
                ++pieces;
            }
    }
    // 252 pictures: seven topics, six look sets in each, six pieces in each set. The total also
    // catches an empty or shortened catalogue, for which the loops above would pass without
    // checking much.
    EXPECT_EQ(pieces, 7 * 6 * 6);
}

TEST_F(ArtTest, TopicsLookDifferent) {
    // Two kinds of name pattern. A '%' is replaced by a look set's name and anything else gets the
    // number appended, so at t = 3 the names are "bg/3", "topic/3" and "icon/School1/Shirt".
    for (const char* family : {"bg/", "topic/", "icon/%/Shirt"}) {
        std::vector<const Sprite*> seen;
        const char* words[] = {"Bar1", "Beach1", "Party1", "School1", "FairyTale1", "Festival1", "Cosplay1"};
        for (int t = 0; t < 7; ++t) {
            std::string name = family;
            if (auto pct = name.find('%'); pct != std::string::npos) name.replace(pct, 1, words[t]);
            else name += std::to_string(t);
            const Sprite* s = Find(name);
            ASSERT_NE(s, nullptr) << name;
            // Compares with each earlier picture of the same family, which makes 21 pairs for
            // seven topics. The list starts empty again for the next family.
            for (const Sprite* other : seen) EXPECT_NE(s->Pixels(), other->Pixels()) << name << " looks like " << other->name;
            seen.push_back(s);
        }
    }
}

TEST_F(ArtTest, UnknownNamesDrawNothing) {
    // Covers an index past the end, a missing index, one with a leading zero, an unknown look set,
    // an unknown or missing piece, an unknown body part and a name with a part too many.
    for (const char* name : {"ui/nothing", "bg/7", "bg/", "topic/07", "avatar/24", "icon/Nope1/Hair", "icon/Bar1/Gloves",
                             "icon/Bar1", "att/body/Tail", "att/Bar1/Hat/x"})
        EXPECT_EQ(Find(name), nullptr) << name;
    // Asked directly, the figure functions report an unknown piece with an exception instead of
    // the null that the store gives.
    EXPECT_THROW(art::PieceFigure("Bar1", "Gloves"), LookupError);
    EXPECT_THROW(art::BodyFigure("Tail"), LookupError);
}

TEST_F(ArtTest, PicturesAreDrawnOnFirstUseAndKept) {
    EXPECT_EQ(h.engine().sprites().count(), 0);
    const Sprite* first = Find("ui/heart");
    EXPECT_EQ(h.engine().sprites().count(), 1);
    // The same address both times: the second lookup hands out the stored sprite and does not make
    // another. Code that keeps a Sprite pointer relies on this.
    EXPECT_EQ(Find("ui/heart"), first);
    EXPECT_EQ(first->name, "ui/heart");
}

TEST_F(ArtTest, APieceLooksTheSameOnItsButtonAndOnTheCharacter) {
    const Sprite* icon = Find("icon/Party6/Skirts");
    const Sprite* attachment = Find("att/Party6/Skirts");
    ASSERT_TRUE(icon && attachment);
    // Button icon and attachment are compared bit for bit with one and the same figure, each
    // rasterized at its own size. A piece drawn separately for either use would fail here.
    EXPECT_EQ(icon->Pixels(), art::Rasterize(art::PieceFigure("Party6", "Skirts"), icon->width, icon->height).pixels);
    EXPECT_EQ(attachment->Pixels(),
              art::Rasterize(art::PieceFigure("Party6", "Skirts"), attachment->width, attachment->height).pixels);
    for (const std::string& part : art::BodyPartNames()) {
        const Sprite* s = Find("att/body/" + part);
        ASSERT_NE(s, nullptr) << part;
        EXPECT_GT(OpaquePixels(*s), 100) << part;
    }
}

TEST_F(ArtTest, EverySoundIsSynthesisedAudibleAndUnclipped) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {{"click", 0.02f, 0.3f},  {"popup", 0.05f, 0.5f},     {"cheer1", 0.5f, 3},
                          {"cheer2", 0.5f, 3},     {"cheer3", 0.5f, 3},         {"fanfare", 0.5f, 3},
                          {"sad", 0.5f, 3},        {"pick", 0.05f, 0.5f},       {"pop", 0.05f, 0.5f},
                          {"whoosh", 0.1f, 1},     {"left", 0.1f, 1},           {"right", 0.1f, 1},
                          {"music/home", 2, 12},   {"music/stage", 2, 12},      {"music/live", 2, 12},
                          {"music/reward", 2, 12}};
    // SetUp provides the picture generator alone, so the clips looked up below depend on this
    // call.
    art::InstallArt(h.engine());
    for (auto& c : cases) {
        const AudioClip* clip = h.engine().clips().Find(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_GE(clip->seconds(), c.minSeconds) << c.name;
        EXPECT_LE(clip->seconds(), c.maxSeconds) << c.name;
        int peak = 0;
        // Widened to int before taking the absolute value, since 32768, the size of the lowest
        // sample, does not fit in 16 bits.
        for (int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Full scale is 32767, so the loudest sample must lie between about a quarter of it and
        // just under 98 percent.
        EXPECT_GT(peak, 8000) << c.name << " is too quiet";
        EXPECT_LT(peak, 32000) << c.name << " clips";
    }
    // The cues sit on their own side.
    auto balance = [&](const char* name) {
        // Not tested for null here: the loop above has already asserted that both "left" and
        // "right" exist.
        const AudioClip* clip = h.engine().clips().Find(name);
        double l = 0, r = 0;
        // Samples alternate left and right. For 100, -20, 50, 10 the sums are 150 and 30, and the
        // result of -120 means the sound leans left. Testing i + 1 against the size skips an
        // unpaired last sample and copes with an empty clip.
        for (size_t i = 0; i + 1 < clip->samples.size(); i += 2) l += std::abs(clip->samples[i]), r += std::abs(clip->samples[i + 1]);
        return r - l;
    };
    EXPECT_LT(balance("left"), 0);
    EXPECT_GT(balance("right"), 0);
}

}  // namespace
}  // namespace stylora

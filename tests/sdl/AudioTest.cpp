/*
 * Tests the SDL mixer directly through its voice numbers, then through an AudioSource component.
 * The fixture fills the engine's clip store with synthesised sounds before opening the mixer on
 * it, and skips the test if no device opens. Playback follows real time instead of the harness
 * clock, so waiting for a sound to end means sleeping.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "art/Art.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/ui/AudioSource.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// The mixer on SDL's silent "dummy" device, which plays in real time without a sound card.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when it picks an audio driver, so it has to be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        art::SynthesiseClips(h.engine().clips());
        std::string why;
        audio = sdl::SdlAudio::Open(h.engine().clips(), why);
        if (!audio) GTEST_SKIP() << "no dummy audio device: " << why;
    }
    // This also runs after a skip or after a test has moved the mixer away; reset on an empty
    // pointer does nothing.
    void TearDown() override {
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    test::Harness h;
    // Declared after the harness so that it is destroyed first, since it was opened on the
    // engine's clips.
    std::unique_ptr<sdl::SdlAudio> audio;
};

TEST_F(SdlAudioTest, LoopsPlayUntilStoppedAndOneShotsEnd) {
    int music = audio->Play("music/home", 0.5f, true);
    int click = audio->Play("click", 1, false);
    ASSERT_GT(music, 0);
    ASSERT_GT(click, 0);
    EXPECT_NE(music, click);
    EXPECT_TRUE(audio->IsPlaying(music));
    audio->SetVolume(music, 0.1f);
    // The click is 60 ms long; give a busy machine two seconds.
    for (int i = 0; i < 200 && audio->IsPlaying(click); ++i) SDL_Delay(10);
    EXPECT_FALSE(audio->IsPlaying(click));
    EXPECT_TRUE(audio->IsPlaying(music));
    audio->Stop(music);
    EXPECT_FALSE(audio->IsPlaying(music));
    audio->Stop(music);  // twice is harmless
    // Play returns 0 for a clip it cannot play, so asking about 0 has to be answered with false.
    EXPECT_FALSE(audio->IsPlaying(0));
}

TEST_F(SdlAudioTest, AnUnknownClipIsNotPlayedAndIsReportedOnce) {
    EXPECT_EQ(audio->Play("no-such-clip", 1, false), 0);
    EXPECT_EQ(audio->Play("no-such-clip", 1, false), 0);
    // Filtering by the clip's name keeps unrelated warnings out of the count.
    EXPECT_EQ(std::count_if(h.warnings().begin(), h.warnings().end(),
                            [](const std::string& w) { return w.find("no-such-clip") != std::string::npos; }),
              1);
}

TEST_F(SdlAudioTest, AudioSourcesPlayThroughTheMixer) {
    // The engine takes ownership and the fixture's pointer becomes empty, so from here the mixer
    // is reached through the source.
    h.engine().SetAudio(std::move(audio));
    SceneObject* o = h.engine().CreateObject("Music");
    auto* source = o->AddComponent<AudioSource>();
    source->clip = "music/stage";
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying()) << "muted is silent, not stopped";
    o->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace stylora

/*
 * Plays tiny hand-made clips through a VoiceMixer and compares the mixed 16-bit stereo output
 * sample by sample. Play() hands out a positive id, or 0 when nothing plays, and that id is what
 * the other calls take. Each Mix() moves the running voices forward, so the expected numbers
 * depend on how many frames were mixed earlier in the same test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/AudioClips.h"
#include "platform/VoiceMixer.h"

namespace stylora {
namespace {

AudioClip Clip(int channels, std::vector<int16_t> samples) {
    AudioClip c;
    c.channels = channels;
    c.samples = std::move(samples);
    return c;
}

std::vector<int16_t> Mixed(VoiceMixer& mixer, int frames) {
    // A frame is one left and one right sample, hence twice as many values as frames.
    std::vector<int16_t> out(2 * static_cast<size_t>(frames), 12345);  // stale bytes must not survive
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, VoicesAreSummedAtTheirVolumesAndClippedOnce) {
    VoiceMixer mixer;
    const AudioClip mono = Clip(1, {1000, -1000, 30000, -30000});
    const AudioClip stereo = Clip(2, {100, 200, 100, 200, 30000, 30000, -30000, -30000});
    // Frame 0 gives 1000 * 0.5 + 100 = 600 on the left and 500 + 200 = 700 on the right. In the
    // last frame -15000 - 30000 = -45000 is cut to -32768.
    ASSERT_GT(mixer.Play(mono, 0.5f, false), 0);
    ASSERT_GT(mixer.Play(stereo, 1, false), 0);
    // A mono clip is heard on both sides; two loud voices clip at the 16-bit limits.
    EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{600, 700, -400, -300, 32767, 32767, -32768, -32768}));
}

TEST(VoiceMixer, AOneShotEndsAndFreesItsVoiceInTheBlockItEndsWhileALoopWrapsAround) {
    VoiceMixer mixer;
    const AudioClip shot = Clip(1, {10, 20, 30});
    const AudioClip loop = Clip(1, {1, 2});
    int s = mixer.Play(shot, 1, false);
    int l = mixer.Play(loop, 1, true);
    // The loop adds 1, 2, 1, 2, 1 under the shot's 10, 20, 30, so the sums are 11, 22, 31 and then
    // the loop alone.
    EXPECT_EQ(Mixed(mixer, 5), (std::vector<int16_t>{11, 11, 22, 22, 31, 31, 2, 2, 1, 1}));
    EXPECT_FALSE(mixer.IsPlaying(s));
    EXPECT_TRUE(mixer.IsPlaying(l));
    // A block longer than the mixer's own works in pieces: the loop goes on without a seam.
    std::vector<int16_t> many = Mixed(mixer, 1001);
    // Five frames of a two-sample loop leave it at its second sample. Even frames are therefore 2
    // and odd ones 1; index 2000 is the left side of frame 1000, again 2.
    EXPECT_EQ(many[0], 2);
    EXPECT_EQ(many[2], 1);
    EXPECT_EQ(many[2000], 2);
}

TEST(VoiceMixer, StopVolumeAndHoldActOnTheStream) {
    VoiceMixer mixer;
    const AudioClip loop = Clip(1, {100, 200});
    int v = mixer.Play(loop, 1, true);
    mixer.SetVolume(v, 0.25f);
    EXPECT_EQ(Mixed(mixer, 1), (std::vector<int16_t>{25, 25}));
    mixer.SetPaused(true);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
    EXPECT_TRUE(mixer.IsPlaying(v)) << "held, not stopped";
    mixer.SetPaused(false);
    // The next sample is 200, still at volume 0.25, which makes 50. Had the loop moved on during
    // the hold, this would not be the value after the 25 heard earlier.
    EXPECT_EQ(Mixed(mixer, 1), (std::vector<int16_t>{50, 50})) << "goes on where it was held";
    mixer.Stop(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_EQ(Mixed(mixer, 1), (std::vector<int16_t>{0, 0}));
    mixer.Stop(v);  // twice, or an id never given, is harmless
    mixer.SetVolume(99, 1);
    EXPECT_FALSE(mixer.IsPlaying(0));
}

TEST(VoiceMixer, WhenEveryVoiceIsBusyOrTheClipIsEmptyNothingPlays) {
    VoiceMixer mixer;
    const AudioClip loop = Clip(1, {1});
    EXPECT_EQ(mixer.Play(Clip(1, {}), 1, false), 0);
    std::vector<int> ids;
    for (int i = 0; i < VoiceMixer::kVoices; ++i) ids.push_back(mixer.Play(loop, 1, true));
    EXPECT_EQ(mixer.Play(loop, 1, true), 0);
    // Stopping frees the voice immediately: the next Play() succeeds without any Mix() in between.
    mixer.Stop(ids[3]);
    int again = mixer.Play(loop, 1, true);
    EXPECT_GT(again, 0);
    EXPECT_NE(again, ids[3]) << "a freed voice's id is never given again";
    EXPECT_FALSE(mixer.IsPlaying(ids[3]));
}

}  // namespace
}  // namespace stylora

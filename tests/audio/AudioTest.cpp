/*
 * Checks which sounds reach the audio output, and how the stored sound and music switches affect
 * them. The fixture builds an effects player and a music player on a test engine, and the tests
 * then call them directly, through the static delegate, or by tapping objects. Results are read
 * from the silent output's play count and last clip, from the sources' state and from the
 * preferences. Both switches store 1 for off, and a missing key counts as on. The vibration test
 * at the end stands apart and uses a recording device.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/ButtonMusic.h"
#include "audio/ButtonSoundClick.h"
#include "audio/Music.h"
#include "audio/VibrationManager.h"
#include "core/DelegateManager.h"
#include "core/PlayerPrefManager.h"
#include "platform/Audio.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TapCollider.h"
#include "support/Harness.h"
#include "support/RecordingDevice.h"

namespace stylora {
namespace {

class AudioTest : public ::testing::Test {
protected:
    // Both objects are created inactive and switched on after their components and fields are
    // filled in, so that whatever runs on activation finds its sources, clip and track list. The
    // closing frame lets start-up work finish before a test begins.
    AudioTest() {
        SceneObject* o = h.engine().CreateObject("AudioManager", nullptr, false);
        audio = o->AddComponent<AudioManager>();
        audio->audioSource = o->AddComponent<AudioSource>();
        audio->audioLoop = o->AddComponent<AudioSource>();
        audio->btn_Click = "click";
        o->SetActive(true);

        SceneObject* m = h.engine().CreateObject("Music", nullptr, false);
        musicSource = m->AddComponent<AudioSource>();
        musicSource->clip = "music/home";
        musicSource->loop = true;
        musicSource->playOnEnable = true;
        music = m->AddComponent<Music>();
        // The order matters: dance numbers 2 to 5 select entries 0 to 3, so dance 3 gives
        // "music/live" and dance 5 gives "music/home".
        music->ListBgMusic = {"music/stage", "music/live", "music/reward", "music/home"};
        m->SetActive(true);
        h.Frames(1);
    }
    // The cast is unchecked and relies on the harness running the engine with a SilentAudio
    // output.
    SilentAudio& out() { return static_cast<SilentAudio&>(h.engine().audio()); }
    Prefs& prefs() { return h.engine().prefs(); }

    test::Harness h;
    AudioManager* audio = nullptr;
    AudioSource* musicSource = nullptr;
    Music* music = nullptr;
};

TEST_F(AudioTest, EffectsPlayOnlyWithSoundOnAndAtNormalSpeed) {
    // Taken as a baseline because the music started in the fixture may already have been counted.
    const int before = out().playCount();
    audio->Play("click");
    EXPECT_EQ(out().playCount(), before + 1);
    EXPECT_EQ(out().lastClip(), "click");

    audio->Play("");  // a missing clip plays nothing
    h.engine().time().timeScale = 0.5f;
    audio->Play("click");
    // Back to normal speed before the switch is turned off, so that the calls below are held back
    // by the switch alone and not by the time scale.
    h.engine().time().timeScale = 1;
    prefs().SetInt(PlayerPrefManager::Sound, 1);
    audio->Play("click");
    audio->PlayLoop("pick");
    audio->StartRoutine(audio->PlayWait("pop", 0.5f));
    // Runs past the half second wait, so the delayed "pop" has had its chance to play before the
    // count is read.
    h.Seconds(1);
    EXPECT_EQ(out().playCount(), before + 1);
    EXPECT_FALSE(audio->audioLoop->isPlaying());
    EXPECT_FALSE(musicSource->mute());  // the music does not follow the sound switch
}

TEST_F(AudioTest, PlayWaitAndLoop) {
    audio->StartRoutine(audio->PlayWait("pop", 0.5f));
    // Stops at 0.4 seconds, short of the 0.5 second wait. The next step reaches 0.6, and the clip
    // must have played by then.
    h.Seconds(0.4f);
    EXPECT_NE(out().lastClip(), "pop");
    h.Seconds(0.2f);
    EXPECT_EQ(out().lastClip(), "pop");

    audio->PlayLoop("cheer1");
    EXPECT_TRUE(audio->audioLoop->isPlaying());
    EXPECT_TRUE(audio->audioLoop->loop);
    // The argument means off: true stops the loop, and false starts it again without naming the
    // clip a second time.
    audio->OnOffAudioLoop(true);
    EXPECT_FALSE(audio->audioLoop->isPlaying());
    audio->OnOffAudioLoop(false);
    EXPECT_TRUE(audio->audioLoop->isPlaying());
}

TEST_F(AudioTest, SecondAudioManagerRemovesItself) {
    SceneObject* o = h.engine().CreateObject("AudioManager2");
    o->AddComponent<AudioManager>();
    // The duplicate gets one frame to go away. Its whole object must vanish, not just the
    // component, and the shared instance must still be the fixture's manager.
    h.Frames(1);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(h.engine().FindPath("AudioManager2"), nullptr);
}

TEST_F(AudioTest, MusicSwitchTwiceReturnsToOnAndUnmutes) {
    SceneObject* o = h.engine().CreateObject("MusicSwitch", nullptr, false);
    auto* sw = o->AddComponent<ButtonMusic>();
    sw->On = h.engine().CreateObject("On", o);
    sw->Off = h.engine().CreateObject("Off", o);
    o->SetActive(true);
    h.Frames(1);
    EXPECT_TRUE(sw->On->activeSelf());
    EXPECT_FALSE(sw->Off->activeSelf());

    sw->OnClickMusic();
    // The stored value goes from missing to 1 and back to 0, and the source's mute state must
    // follow each click at once, with no frame in between.
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::Music), 1);
    EXPECT_TRUE(musicSource->mute());
    EXPECT_TRUE(sw->Off->activeSelf());
    sw->OnClickMusic();
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::Music), 0);
    EXPECT_FALSE(musicSource->mute());
    EXPECT_TRUE(sw->On->activeSelf());
}

TEST_F(AudioTest, StoredMusicOffMutesOnTheFirstFrame) {
    // Stored before the second music object is activated, so muting has to come from reading the
    // preference at start-up and not from a click.
    prefs().SetInt(PlayerPrefManager::Music, 1);
    SceneObject* m = h.engine().CreateObject("Music2", nullptr, false);
    auto* source = m->AddComponent<AudioSource>();
    m->AddComponent<Music>();
    m->SetActive(true);
    h.Frames(1);
    EXPECT_TRUE(source->mute());
}

TEST_F(AudioTest, DancesTwoToFivePickTheTracks) {
    // Numbers outside 2 to 5 leave the current track alone. Six is tried before any change and one
    // after the switch back to home, so both ends of the range are covered.
    DelegateManager::DlgMusic(6);
    EXPECT_EQ(musicSource->clip, "music/home");
    DelegateManager::DlgMusic(3);
    EXPECT_EQ(musicSource->clip, "music/live");
    EXPECT_TRUE(musicSource->isPlaying());
    DelegateManager::DlgMusic(5);
    EXPECT_EQ(musicSource->clip, "music/home");
    DelegateManager::DlgMusic(1);
    EXPECT_EQ(musicSource->clip, "music/home");
}

TEST_F(AudioTest, SoundSwitchTogglesTheKey) {
    SceneObject* o = h.engine().CreateObject("SoundSwitch", nullptr, false);
    auto* sw = o->AddComponent<ButtonMusic>();
    sw->typeMusic = ButtonMusic::TypeMusic::Sound;
    sw->On = h.engine().CreateObject("On", o);
    sw->Off = h.engine().CreateObject("Off", o);
    // Seven is neither of the usual values. The first click turns it into 0, which still means on,
    // so it takes the second click to store 1 and show the off picture.
    prefs().SetInt(PlayerPrefManager::Sound, 7);
    o->SetActive(true);
    h.Frames(1);
    EXPECT_TRUE(sw->On->activeSelf());  // only 1 means off
    sw->OnClickSound();
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::Sound), 0);
    sw->OnClickSound();
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::Sound), 1);
    EXPECT_TRUE(sw->Off->activeSelf());
    // Here the argument says whether to switch off: false stores 0 for the sound, and true stores
    // 1 for the music.
    audio->OnClickSound(false);
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::Sound), 0);
    audio->OnClickMusic(true);
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::Music), 1);
}

TEST_F(AudioTest, TappedObjectsClick) {
    SceneObject* canvas = h.engine().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* button = h.engine().CreateObject("Button", canvas, false);
    button->sizeDelta = {200, 200};
    button->AddComponent<Button>();
    button->AddComponent<ButtonSoundClick>();
    button->SetActive(true);
    SceneObject* bubble = h.engine().CreateObject("Bubble", canvas, false);
    bubble->sizeDelta = {100, 100};
    // Moved 300 units aside so the 100 wide bubble does not overlap the 200 wide button, and each
    // tap hits one object.
    bubble->SetAnchoredPosition({300, 0});
    int taps = 0;
    // The action is set before the click sound component is added, so the component has to keep it
    // and not replace it.
    bubble->AddComponent<TapCollider>()->onTap = [&taps] { ++taps; };
    bubble->AddComponent<ButtonSoundClick>();
    bubble->SetActive(true);

    const int before = out().playCount();
    h.TapPath("Canvas/Button");
    EXPECT_EQ(out().lastClip(), "click");
    h.TapPath("Canvas/Bubble");
    EXPECT_EQ(taps, 1);  // the collider's own action still runs
    EXPECT_EQ(out().playCount(), before + 2);
}

TEST(VibrationTest, ReachesTheDevice) {
    test::Harness h;
    auto device = std::make_unique<test::RecordingDevice>();
    // The plain pointer is taken before ownership moves to the engine. It stays valid as long as
    // the engine keeps this device.
    auto* phone = device.get();
    h.engine().SetDevice(std::move(device));
    VibrationManager::Vibrate(80);
    VibrationManager::Vibrate({0, 100, 50, 100}, -1);
    VibrationManager::Cancel();
    // The pattern call must not show up here: single buzzes and patterns are recorded in separate
    // lists.
    EXPECT_EQ(phone->vibrations, std::vector<int>{80});
    ASSERT_EQ(phone->patterns.size(), 1u);
    EXPECT_EQ(phone->patterns[0], (std::vector<long long>{0, 100, 50, 100}));
    EXPECT_EQ(phone->repeats[0], -1);
    EXPECT_EQ(phone->cancels, 1);
}

}  // namespace
}  // namespace stylora

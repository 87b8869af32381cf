#include <gtest/gtest.h>

#include "core/Toast.h"
#include "support/GameHarness.h"

namespace stylora::test {
namespace {

// The game's toast shown a second time while it is still up, whether it is
// fading in, fully shown or already fading out: it stays for its whole time
// counted from the second show, and only then fades out and hides.
TEST(ToastShownAgain, StaysItsWholeTimeCountedFromTheSecondShow) {
    struct Case {
        const char* name;
        float secondShowAt;  // seconds after the first show
    } cases[] = {
        {"while fading in", 0.1f},
        {"while fully shown", 1.0f},
        {"while fading out", 2.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        h.Start();
        Toast* toast = h.game().toast;
        SceneObject* object = toast->object();
        object->SetActive(true);
        h.Seconds(c.secondShowAt);
        ASSERT_TRUE(object->activeSelf());
        toast->ShowNotif();

        h.Seconds(2.f);
        EXPECT_TRUE(object->activeSelf()) << "hidden within two seconds of the second show";
        EXPECT_NEAR(toast->notif->alpha, 1, 1e-3) << "still fully shown";
        h.Seconds(Toast::kFadeSeconds + Toast::kShowSeconds - 2.f + 0.1f);
        EXPECT_TRUE(object->activeSelf());
        EXPECT_LT(toast->notif->alpha, 1) << "fading out";
        h.Seconds(Toast::kFadeSeconds);
        EXPECT_FALSE(object->activeSelf()) << "and hidden about 2.6 s after the second show";
    }
}

}  // namespace
}  // namespace stylora::test

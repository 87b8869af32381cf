/*
 * Checks the singleton base through a small component: the first instance holds the handle, a
 * later one removes only itself, and destroying the holder frees the place for a new one. Frames
 * are stepped before the checks.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "util/Singleton.h"

namespace stylora {
namespace {

class Jukebox : public Singleton<Jukebox> {
    STYLORA_COMPONENT(Jukebox)
public:
    // Counted per instance, so 1 means the hook ran exactly once on that component.
    int created = 0;

protected:
    void OnSingletonCreate() override { ++created; }
};

TEST(Singleton, LaterDuplicateDestroysItselfAndTheFirstStaysUntilItGoes) {
    test::Harness h;
    Engine& engine = h.engine();
    auto* first = engine.CreateObject("First")->AddComponent<Jukebox>();
    SceneObject* secondObject = engine.CreateObject("Second");
    auto* second = secondObject->AddComponent<Jukebox>();
    h.Frames(1);

    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_EQ(first->created, 1);
    // Asked through the object, because the second pointer may no longer lead to a live component.
    EXPECT_EQ(secondObject->GetComponent<Jukebox>(), nullptr) << "the duplicate component is gone";
    EXPECT_NE(engine.FindPath("Second"), nullptr) << "its object stays";
    (void)second;

    engine.Destroy(engine.FindPath("First"));
    h.Frames(1);
    EXPECT_EQ(Jukebox::Instance(), nullptr) << "the handle lets go of a destroyed instance";

    auto* third = engine.CreateObject("Third")->AddComponent<Jukebox>();
    h.Frames(1);
    EXPECT_EQ(Jukebox::Instance(), third);
    EXPECT_EQ(third->created, 1);
}

}  // namespace
}  // namespace stylora

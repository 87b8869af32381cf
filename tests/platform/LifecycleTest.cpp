/*
 * Pins down when component steps run, and what scene loads and handles do around them. Recorder
 * components append a tagged entry to a shared list at each step, and the tests compare that list
 * as objects are activated, frames run and scenes load. On an active object, creation and enabling
 * happen inside the call that adds the component or activates the object, while start and update
 * need a frame. Destruction asked for with Destroy waits for the end of a frame.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Errors.h"
#include "support/Harness.h"

namespace stylora {
namespace {

using Steps = std::vector<std::string>;

class Recorder : public Component {
    STYLORA_COMPONENT(Recorder)
public:
    // The list is borrowed, not owned: it must live longer than the component, which writes to it
    // even while being destroyed.
    Recorder(Steps* steps, std::string tag) : steps_(steps), tag_(std::move(tag)) {}
    // Optional hooks, run after their step is recorded, so whatever a hook sets off is listed
    // behind that step.
    std::function<void()> onCreate, onEnable;
    int updates = 0;

protected:
    void OnCreate() override {
        steps_->push_back(tag_ + ":create");
        if (onCreate) onCreate();
    }
    void OnEnable() override {
        steps_->push_back(tag_ + ":enable");
        if (onEnable) onEnable();
    }
    void OnStart() override { steps_->push_back(tag_ + ":start"); }
    void OnUpdate(float) override {
        // Only the first update is listed, though `updates` counts them all, so the expected lists
        // do not depend on how many frames run.
        if (updates++ == 0) steps_->push_back(tag_ + ":update");
    }
    void OnDisable() override { steps_->push_back(tag_ + ":disable"); }
    void OnDestroy() override { steps_->push_back(tag_ + ":destroy"); }

private:
    Steps* steps_;
    std::string tag_;
};

TEST(Lifecycle, StepsRunInOrderAndDestroyWaitsForTheFrameEnd) {
    Steps steps;  // outlives the engine, whose teardown still reports steps
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("A");
    o->AddComponent<Recorder>(&steps, "a");
    EXPECT_EQ(steps, (Steps{"a:create", "a:enable"}));
    h.Frames(2);
    EXPECT_EQ(steps, (Steps{"a:create", "a:enable", "a:start", "a:update"}));
    h.engine().Destroy(o);
    EXPECT_EQ(steps.size(), 4u) << "destroy is deferred";
    EXPECT_TRUE(o->activeInHierarchy());
    h.Frames(1);
    EXPECT_EQ(steps, (Steps{"a:create", "a:enable", "a:start", "a:update", "a:disable", "a:destroy"}));
}

TEST(Lifecycle, InactiveObjectsWaitForTheirFirstActivation) {
    Steps steps;  // outlives the engine, whose teardown still reports steps
    test::Harness h;
    h.engine().RegisterScene("S", [&](Engine& e) {
        SceneObject* root = e.CreateObject("Root");
        // `false` makes the object inactive from the start, before a component is added, so adding
        // one runs no step.
        SceneObject* hidden = e.CreateObject("Hidden", root, false);
        hidden->AddComponent<Recorder>(&steps, "hidden");
        SceneObject* child = e.CreateObject("Child", hidden);
        child->AddComponent<Recorder>(&steps, "child");
    });
    h.engine().LoadSceneNow("S");
    h.Frames(3);
    EXPECT_TRUE(steps.empty()) << "nothing runs for an object inactive when its scene loads";
    SceneObject* hidden = h.engine().FindPath("Root/Hidden");
    hidden->SetActive(true);
    EXPECT_EQ(steps, (Steps{"hidden:create", "hidden:enable", "child:create", "child:enable"}))
        << "activation runs creation and enable steps inside the call, parent first";
    // Disabling goes parent first as well, which leaves the child's step last in the list.
    hidden->SetActive(false);
    EXPECT_EQ(steps.back(), "child:disable");
    EXPECT_FALSE(h.engine().FindPath("Root/Hidden/Child")->activeInHierarchy()) << "children follow the parent";
    // No frame ran during the first activation, so start is still due and runs in the frame that
    // follows.
    hidden->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "hidden:create"), 1) << "creation runs once";
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "hidden:start"), 1);
}

TEST(Lifecycle, HidingItselfWhileEnablingStopsTheWalk) {
    Steps steps;  // outlives the engine, whose teardown still reports steps
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("Screen", nullptr, false);
    auto* r = o->AddComponent<Recorder>(&steps, "screen");
    // The hook runs in the middle of the outer SetActive(true), which must notice the change and
    // leave the child uncreated.
    r->onEnable = [o] { o->SetActive(false); };
    SceneObject* child = h.engine().CreateObject("Child", o);
    child->AddComponent<Recorder>(&steps, "child");
    o->SetActive(true);
    EXPECT_EQ(steps, (Steps{"screen:create", "screen:enable", "screen:disable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(Lifecycle, ACreationStepThatHidesItsObjectEnablesNothingUntilItIsShownAgain) {
    Steps steps;  // outlives the engine, whose teardown still reports steps
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("Popup", nullptr, false);
    auto* first = o->AddComponent<Recorder>(&steps, "first");
    // Runs before the first component's own enable step, so even that one is held back.
    first->onCreate = [o] { o->SetActive(false); };
    o->AddComponent<Recorder>(&steps, "second");
    SceneObject* child = h.engine().CreateObject("Child", o);
    child->AddComponent<Recorder>(&steps, "child");

    o->SetActive(true);
    EXPECT_EQ(steps, Steps{"first:create"}) << "no enable step on a hidden object, no later component created";
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_FALSE(child->activeInHierarchy());

    steps.clear();
    o->SetActive(true);
    // The walk resumes where it stopped: `first` is not created again, so its hook does not hide
    // the object a second time.
    EXPECT_EQ(steps, (Steps{"first:enable", "second:create", "second:enable", "child:create", "child:enable"}));
}

// Throws in every update, to show that an exception in one object's step does not keep another
// object from running its own.
class Faulty : public Component {
    STYLORA_COMPONENT(Faulty)
protected:
    void OnUpdate(float) override { throw std::out_of_range("index 7 of 6"); }
};

TEST(Lifecycle, AnErrorInAStepIsLoggedWithTheObjectAndTheFrameGoesOn) {
    Steps steps;  // outlives the engine, whose teardown still reports steps
    test::Harness h;
    h.engine().CreateObject("Broken")->AddComponent<Faulty>();
    h.engine().CreateObject("Fine")->AddComponent<Recorder>(&steps, "fine");
    h.Frames(2);
    EXPECT_EQ(steps.back(), "fine:update");
    ASSERT_FALSE(h.errors().empty());
    EXPECT_NE(h.errors()[0].find("Broken"), std::string::npos);
    EXPECT_NE(h.errors()[0].find("index 7 of 6"), std::string::npos);
}

TEST(Scenes, LoadReplacesTheSceneButKeepsPersistentObjects) {
    Steps steps;  // outlives the engine, whose teardown still reports steps
    test::Harness h;
    int builds = 0;
    h.engine().RegisterScene("Game", [&](Engine& e) {
        ++builds;
        e.CreateObject("Screen")->AddComponent<Recorder>(&steps, "screen" + std::to_string(builds));
    });
    SceneObject* keeper = h.engine().CreateObject("Services");
    h.engine().DontDestroyOnLoad(keeper);
    h.engine().LoadSceneNow("Game");
    h.Frames(1);
    h.engine().LoadScene("Game");  // from outside a frame: at once
    EXPECT_EQ(builds, 2);
    // The old scene's objects are already destroyed when LoadScene returns: no frame has run since
    // the call.
    EXPECT_NE(std::find(steps.begin(), steps.end(), "screen1:destroy"), steps.end());
    EXPECT_NE(h.engine().FindPath("Services"), nullptr);
    EXPECT_THROW(h.engine().LoadScene("Nowhere"), LookupError);
    // Two loads, two records: the failed load of an unknown name adds none.
    ASSERT_EQ(h.RecordsOf("scene").size(), 2u);
    EXPECT_EQ(h.RecordsOf("scene")[0]["name"], "Game");
}

TEST(Handles, ResolveToNullOnceTheObjectIsGoneEvenWhenTheSlotIsReused) {
    test::Harness h;
    SceneObject* first = h.engine().CreateObject("First");
    Handle<SceneObject> handle(first);
    EXPECT_EQ(handle.Get(), first);
    // The handle is checked only after a frame, as the object lives on until then.
    h.engine().Destroy(first);
    h.Frames(1);
    EXPECT_EQ(handle.Get(), nullptr);
    // New objects reuse freed slots; the old handle must not see them.
    for (int i = 0; i < 8; ++i) h.engine().CreateObject("Next" + std::to_string(i));
    EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
}  // namespace stylora

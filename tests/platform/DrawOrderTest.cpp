#include <gtest/gtest.h>

#include <vector>

#include "platform/DrawList.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// World things draw by their sorting order whatever their place in the
// hierarchy (a curtain built first still closes in front of the hosts), and
// every canvas draws over the world.
TEST(DrawOrder, WorldSortingOrdersOfSpritesAndSkeletonsThenCanvases) {
    test::Harness h;
    Engine& e = h.engine();
    SceneObject* curtain = e.CreateObject("Curtain");
    curtain->AddComponent<SkeletonAnimation>()->sortingOrder = 100;
    SceneObject* host = e.CreateObject("Host");
    host->AddComponent<SkeletonAnimation>()->sortingOrder = 5;
    SceneObject* backdrop = e.CreateObject("Backdrop");
    backdrop->AddComponent<SpriteRenderer>()->sortingOrder = -100;
    SceneObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();

    DrawList list;
    list.Build(e);
    std::vector<SceneObject*> drawn;
    for (const auto& item : list.items()) drawn.push_back(item.object);
    EXPECT_EQ(drawn, (std::vector<SceneObject*>{backdrop, host, curtain, canvas}));
}

// Moving an object last among its siblings, whatever its own children, draws it over them.
TEST(DrawOrder, LastSiblingGoesAfterEverySiblingOfIt) {
    test::Harness h;
    Engine& e = h.engine();
    SceneObject* parent = e.CreateObject("Parent");
    SceneObject* button = e.CreateObject("Button", parent);
    e.CreateObject("Caption", button);
    SceneObject* a = e.CreateObject("A", parent);
    SceneObject* b = e.CreateObject("B", parent);
    button->SetAsLastSibling();
    ASSERT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->GetChild(0), a);
    EXPECT_EQ(parent->GetChild(1), b);
    EXPECT_EQ(parent->GetChild(2), button);
}

}  // namespace
}  // namespace stylora

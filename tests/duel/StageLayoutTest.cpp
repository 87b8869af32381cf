#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

using test::StageFixture;

// Where an object is drawn this frame, in canvas units (y up from the bottom).
Rect Drawn(Engine& e, const SceneObject* object) {
    DrawList list;
    list.Build(e);
    for (const DrawList::Item& item : list.items())
        if (item.object == object) return DrawList::CanvasBounds(item);
    ADD_FAILURE() << object->Path() << " is not drawn";
    return {};
}

// On every turn, the shoes one included, the grown pick buttons are a finger's
// size and stand below both girls' feet (their actors' origins), clear of them.
TEST_F(StageFixture, ThePickButtonsStandBelowBothGirlsFeetOnEveryTurn) {
    Start();
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE(turn);
        WaitForButtons();
        const float feet = std::min(Drawn(h.engine(), h.game().playerA).y, Drawn(h.engine(), h.game().playerB).y);
        for (SceneObject* button : {stage().btnLeft->object(), stage().btnRight->object()}) {
            const Rect r = Drawn(h.engine(), button);
            EXPECT_GE(std::min(r.w, r.h), 144.f) << button->Path();
            EXPECT_LT(r.y + r.h, feet) << button->Path() << " reaches the girls' shoes";
        }
        Pick(true);
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace stylora

/*
 * Builds a small shop screen with some components left out and checks that the engine refuses it
 * before anything starts. BuildShop() serves both ways in: as a scene, where a refusal is reported
 * through the harness's errors, and as a template, where Instantiate() throws. ShopCard counts its
 * starts in a static counter, which must be set back to zero before each check. A refusal must
 * also leave no built objects behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/ButtonClick.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// A screen wired the way the builders wire the game's: each field typed as the
// component the screen uses, so a wired object without it leaves the field unset.
class ShopCard : public Component {
    STYLORA_COMPONENT(ShopCard)
    STYLORA_FIELDS(ShopCard)
public:
    STYLORA_FIELD(ButtonClick*, btnBuy) = nullptr;
    // Lists are checked element by element, and an empty place is reported with its index, as in
    // prices[1].
    STYLORA_FIELD(std::vector<Text*>, prices);
    STYLORA_FIELD(SceneObject*, badge) = nullptr;
    // Shared by all cards and not tied to a harness, so it keeps its value from one case to the
    // next until a test resets it.
    static inline int started = 0;

protected:
    void OnStart() override { ++started; }
};

STYLORA_FIELD_TABLE(ShopCard)

// "Shop": the buy button has a Button, and a ButtonClick only when asked; the
// second price label is a bare object when the text is left out.
SceneObject* BuildShop(Engine& e, bool buyHasPress, bool secondPriceHasText, SceneObject* parent = nullptr) {
    // The root is created switched off and switched on only at the end, so the card is not active
    // until its fields have been filled in.
    SceneObject* root = e.CreateObject("Shop", parent, false);
    auto* card = root->AddComponent<ShopCard>();
    SceneObject* buy = e.CreateObject("BtnBuy", root);
    buy->AddComponent<Button>();
    if (buyHasPress) buy->AddComponent<ButtonClick>();
    // Asks the object for the component instead of keeping the pointer from AddComponent, so a
    // missing one gives null and the field stays unset.
    card->btnBuy = buy->GetComponent<ButtonClick>();
    SceneObject* first = e.CreateObject("Price0", root);
    first->AddComponent<Text>();
    SceneObject* second = e.CreateObject("Price1", root);
    if (secondPriceHasText) second->AddComponent<Text>();
    // The list has two entries in either case. Without the second text, entry 1 is null rather
    // than absent, which is what makes it show up in the check.
    card->prices = {first->GetComponent<Text>(), second->GetComponent<Text>()};
    card->badge = first;
    root->SetActive(true);
    return root;
}

TEST(SceneWiring, AWiredObjectWithoutTheComponentItsFieldNamesRefusesTheSceneBeforeItStarts) {
    const struct {
        bool buyHasPress, secondPriceHasText;
        std::vector<std::string> errors;
    } cases[] = {
        {true, true, {}},
        {false, true, {"scene Shop refused: Shop: ShopCard.btnBuy (a ButtonClick) is not set"}},
        {false, false,
         {"scene Shop refused: Shop: ShopCard.btnBuy (a ButtonClick) is not set",
          "scene Shop refused: Shop: ShopCard.prices[1] (a Text) is not set"}},
    };
    // The harness is created inside the loop, so every case begins with a new engine and an empty
    // error list.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buyHasPress) + std::to_string(c.secondPriceHasText));
        test::Harness h;
        // The builder refers to the case itself, which outlives the harness of this turn.
        h.engine().RegisterScene("Shop", [&c](Engine& e) { BuildShop(e, c.buyHasPress, c.secondPriceHasText); });
        ShopCard::started = 0;
        h.engine().LoadSceneNow("Shop");
        h.Frames(2);
        EXPECT_EQ(h.errors(), c.errors);
        const bool refused = !c.errors.empty();
        EXPECT_EQ(ShopCard::started, refused ? 0 : 1) << "a refused scene never starts";
        EXPECT_EQ(h.engine().FindPath("Shop") == nullptr, refused) << "and none of it is left";
    }
}

TEST(SceneWiring, ATemplateLeftUnwiredIsRefusedAndTakenDownBeforeItStarts) {
    test::Harness h;
    SceneObject* holder = h.engine().CreateObject("Holder");
    for (bool buyHasPress : {false, true}) {
        // buyHasPress is copied because the builder runs later, at Instantiate(), when the loop
        // variable is gone.
        auto build = [&h, buyHasPress](SceneObject* parent) { return BuildShop(h.engine(), buyHasPress, true, parent); };
        h.engine().resources().RegisterTemplate(buyHasPress ? "Cards/Wired" : "Cards/Unwired", build);
    }
    ShopCard::started = 0;
    try {
        h.engine().resources().Instantiate("Cards/Unwired", holder);
        // Reached only if Instantiate() returned. The message expected below names the path
        // Holder/Shop, since the template is built under its parent before it is checked.
        ADD_FAILURE() << "an unwired template was handed out";
    } catch (const LookupError& e) {
        EXPECT_STREQ(e.what(),
                     "template \"Cards/Unwired\" refused: Holder/Shop: ShopCard.btnBuy (a ButtonClick) is not set");
    }
    h.Frames(2);
    EXPECT_EQ(ShopCard::started, 0);
    EXPECT_TRUE(holder->children().empty()) << "what it built is gone";

    // The refusal leaves the holder usable: a wired template can be put under it straight
    // afterwards, and its start is the first one counted.
    SceneObject* wired = h.engine().resources().Instantiate("Cards/Wired", holder);
    h.Frames(1);
    EXPECT_EQ(ShopCard::started, 1);
    EXPECT_EQ(wired->parent(), holder);
}

}  // namespace
}  // namespace stylora

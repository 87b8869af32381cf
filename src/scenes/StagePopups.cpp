// The two popups the dress-up stage opens: the look-set suggestion and the
// special bundle.
#include <string>

#include "audio/ButtonClick.h"
#include "core/PopupInit.h"
#include "duel/PopupSkinSuggest.h"
#include "home/PopupCharReward.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StageBuilders.h"

namespace stylora {
namespace {

using widgets::Caption;
using widgets::kInk;
using widgets::kPink;
using widgets::Label;
using widgets::Picture;
using widgets::PressButton;

SceneObject* BuildSkinSuggest(Engine& e, SceneObject* parent) {
    PopupInit* init = gameplay::PopupFrame(e, parent, "PopupSkinSuggest", {900, 1000});
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupSkinSuggest>();
    popup->imgBgTopic = Picture(e, "BgTopic", panel, "", Color::Rgba(0xffc1dcff), {0, 300}, {760, 300});
    popup->txtTopic = Label(e, "TxtTopic", panel, "", 64, kInk, {0, 420}, {760, 90});
    popup->txtSuggest = Label(e, "TxtSuggest", panel, "", 44, kInk, {0, 80}, {820, 70});
    Image** icons[] = {&popup->iconSkin1, &popup->iconSkin2, &popup->iconSkin3};
    for (int i = 0; i < 3; ++i)
        *icons[i] = Picture(e, "IconSkin" + std::to_string(i + 1), panel, "", kPink,
                            {-260.f + 260.f * static_cast<float>(i), -160}, {200, 200});
    popup->btnPlay = PressButton(e, "BtnPlay", panel, "ui/button_green", Color::Rgba(0x66bb6aff), {0, -400}, {460, 150});
    Caption(e, popup->btnPlay->object(), "Play", 56);
    // The play button's own press runs inside ExitDialog.
    popup->btnPlay->object()->GetComponent<Button>()->AddListener([p = Handle<PopupSkinSuggest>(popup)] {
        if (auto* target = p.Get()) target->ExitDialog();
    });
    popup->contentTopics = {"A night out calls for sparkle!",     "Sun, sand and a splash of colour!",
                            "Dress to dance all night long!",     "Smart and sweet for class today!",
                            "Step into a storybook dream!",       "Bright and bold for the festival!",
                            "Become your favourite character!"};
    return init->object();
}

SceneObject* BuildCharReward(Engine& e, SceneObject* parent) {
    PopupInit* init = gameplay::PopupFrame(e, parent, "PopupCharReward", {920, 1100});
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupCharReward>();
    Label(e, "Title", panel, "Special Bundle", 72, kInk, {0, 450}, {760, 100});
    popup->txtName = Label(e, "TxtName", panel, "", 56, kInk, {0, 340}, {760, 80});
    for (int i = 0; i < 6; ++i) {
        const float x = -270.f + 270.f * static_cast<float>(i % 3);
        const float y = i < 3 ? 130.f : -130.f;
        popup->icons.push_back(Picture(e, "Icon" + std::to_string(i), panel, "", kPink, {x, y}, {220, 220}));
    }
    popup->btnClose = PressButton(e, "BtnClose", panel, "ui/close", widgets::kDeepPink, {380, 480}, {110, 110});
    popup->btnClose->object()->GetComponent<Button>()->AddListener([p = Handle<PopupCharReward>(popup)] {
        if (auto* target = p.Get()) target->ExitDialog();
    });
    return init->object();
}

}  // namespace

void RegisterStagePopups(Engine& e) {
    e.resources().RegisterTemplate("Popups/PopupSkinSuggest", [&e](SceneObject* parent) { return BuildSkinSuggest(e, parent); });
    e.resources().RegisterTemplate("Popups/PopupCharReward", [&e](SceneObject* parent) { return BuildCharReward(e, parent); });
}

}  // namespace stylora

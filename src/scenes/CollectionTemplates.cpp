// The collection popups and their cards: the character shop, the album and
// an album entry up close.
#include <string>

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/PopupInit.h"
#include "core/PopupManager.h"
#include "home/AlbumItem.h"
#include "home/ItemShopChar.h"
#include "home/PopupAlbum.h"
#include "home/PopupSetCharBG.h"
#include "home/PopupShopChar.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/CollectionBuilders.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

// Both list popups.
constexpr Vec2 kListPanelSize{1000, 1660};
constexpr Vec2 kListTitleAt{0, 740}, kListTitleSize{760, 110};
constexpr float kListTitleFont = 76;
constexpr Vec2 kListCloseAt{420, 760}, kCloseSize = kCloseButtonSize;
constexpr Vec2 kWindowAt{0, -50}, kWindowSize{960, 1480};
constexpr float kColumnsSpacing = 15;
constexpr int kColumns = 3;
constexpr Color kCard = Color::Rgba(0xffe3eeff);
// A shop card.
constexpr Vec2 kShopCell{300, 640};
constexpr Vec2 kShopNameAt{0, 278}, kShopNameSize{280, 56};
constexpr float kShopNameFont = 30;
constexpr Vec2 kShopGirlAt{0, -32};
constexpr float kShopGirlScale = 26;
constexpr float kIconsScale = 0.35f, kIconSpacing = 80, kIconTopY = -65, kIconRowGap = 55;
constexpr Vec2 kBuyAt{0, -236}, kBuySize{270, 150};
constexpr float kBuyFont = 34;
constexpr Vec2 kBuyVideoSize{56, 56};
constexpr float kChosenFont = 32;
// An album card.
constexpr Vec2 kAlbumCell{300, 470};
constexpr Vec2 kAlbumGirlAt{0, -190};
constexpr float kAlbumGirlScale = 29;
constexpr Vec2 kHeartAt{-70, 195}, kHeartSize{52, 52};
constexpr Vec2 kLikesAt{35, 195}, kLikesSize{170, 56};
constexpr float kLikesFont = 36;
constexpr Vec2 kScoreAt{-95, 130}, kScoreSize{100, 56};
constexpr float kScoreFont = 40;
constexpr Vec2 kDetailScoreAt{0, 490}, kDetailScoreSize{300, 80};
constexpr float kDetailScoreFont = 64;
constexpr Vec2 kNoCharAt{0, 0}, kNoCharSize{800, 200};
constexpr float kNoCharFont = 48;
// An entry up close.
constexpr Vec2 kDetailPanelSize{880, 1340};
constexpr Vec2 kDetailTitleAt{0, 580}, kDetailTitleSize{700, 100};
constexpr Vec2 kDetailCloseAt{380, 610};
constexpr Vec2 kDetailGirlAt{0, -400};
constexpr float kDetailGirlScale = 62;
constexpr Vec2 kTrashAt{-200, -540}, kSetAt{200, -540}, kActionSize{340, 144};
constexpr float kActionFont = 46;
constexpr Color kRed = Color::Rgba(0xef5350ff);

// A girl on a canvas, standing at `feet`, dressed by the caller.
CombinedSkinCustom* CardGirl(Engine& e, SceneObject* parent, Vec2 feet, float scale, const char* animation) {
    // The holder carries position and scale, and the skin sits in a child of its own. The holder
    // is inactive while AddGirl works, so the child comes alive only once the skeleton has its
    // look and animation.
    SceneObject* holder = e.CreateObject("Girl", parent, false);
    holder->localPosition = feet;
    holder->localScale = {scale, scale};
    SceneObject* girl = e.CreateObject("Skin", holder);
    // This look is just a starting one, so that the skeleton has something to wear before the
    // caller dresses it through the returned component.
    actors::AddGirl(e, girl, false, actors::DefaultLook("Party1"), animation);
    holder->SetActive(true);
    // AddGirl is what puts this component on the object, so the lookup has to come after it.
    return girl->GetComponent<CombinedSkinCustom>();
}

// The dragged, clipped window of a list popup; returns its list.
ScrollView* ListWindow(Engine& e, SceneObject* panel, Vec2 cell) {
    // The mask and the scroll view share the window object, while the cards go into the separate
    // content child. Moving the content therefore scrolls the cards and leaves the clipping area
    // in place.
    SceneObject* window = Group(e, {.name = "Scroll", .parent = panel, .at = kWindowAt, .size = kWindowSize});
    window->AddComponent<RectMask>();
    auto* list = window->AddComponent<ScrollView>();
    list->content = Group(e, {.name = "Content", .parent = window, .size = kWindowSize});
    list->columns = kColumns;
    list->cellSize = cell;
    list->spacing = {kColumnsSpacing, kColumnsSpacing};
    return list;
}

// Builds the frame and title common to the shop and the album. Callers attach their script to
// `init->object()`, the popup itself, and parent their widgets to `init->root`, the panel inside
// it.
PopupInit* ListPopup(Engine& e, SceneObject* parent, const char* name, const char* title) {
    PopupInit* init = PopupFrame(e, parent, name, kListPanelSize);
    Label(e, {.name = "Title", .parent = init->root, .text = title, .fontSize = kListTitleFont, .color = kDeepPink,
              .at = kListTitleAt, .size = kListTitleSize, .bold = true});
    return init;
}

ButtonClick* CloseButton(Engine& e, SceneObject* panel, Vec2 at) {
    return PressedByBackKey(PressButton(e, {.name = "BtnX", .parent = panel, .sprite = "ui/close", .color = kDeepPink, .at = at,
                           .size = kCloseSize}));
}

// Binds a button to an operation that runs the button's own press first.
template <typename T>
void Bind(ButtonClick* button, T* owner, void (T::*operation)()) {
    // The listener holds a handle and looks the owner up at each press, so a press that comes
    // after the owner is gone does nothing. T is deduced from both the owner and the operation, so
    // the operation has to be declared in the owner's own class; one merely inherited from a base
    // would not compile.
    button->object()->GetComponent<Button>()->AddListener([owner = Handle<T>(owner), operation] {
        if (T* o = owner.Get()) (o->*operation)();
    });
}

// Builds the popup without cards. The script gets the scroll list's content as `Parent`, and the
// cards come from a template of their own, registered below.
SceneObject* BuildShop(Engine& e, SceneObject* parent) {
    PopupInit* init = ListPopup(e, parent, "PopupShopChar", "Character Shop");
    auto* shop = init->object()->AddComponent<PopupShopChar>();
    shop->scroll = ListWindow(e, init->root, kShopCell);
    shop->Parent = shop->scroll->content;
    shop->btnX = CloseButton(e, init->root, kListCloseAt);
    Bind(shop->btnX, shop, &PopupShopChar::ExitDialog);
    return init->object();
}

SceneObject* BuildShopCard(Engine& e, SceneObject* parent) {
    SceneObject* root = Picture(e, {.name = "ItemShop", .parent = parent, .sprite = "ui/panel", .color = kCard,
                                    .tint = kCard, .size = kShopCell, .active = false})
                            ->object();
    auto* card = root->AddComponent<ItemShopChar>();
    card->txtUnlock = Label(e, {.name = "TxtUnlock", .parent = root, .fontSize = kShopNameFont, .color = kInk,
                                .at = kShopNameAt, .size = kShopNameSize, .bold = true});
    card->playerSkins = CardGirl(e, root, kShopGirlAt, kShopGirlScale, "Idle");
    SceneObject* icons = Group(e, {.name = "Icons", .parent = root, .at = {0, kIconTopY}});
    icons->localScale = {kIconsScale, kIconsScale};
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{kIconSpacing * static_cast<float>(i % 3 - 1) / kIconsScale, i < 3 ? 0.f : -kIconRowGap / kIconsScale};
        card->iconChar.push_back(Picture(e, {.name = "Icon" + std::to_string(i), .parent = icons, .color = kPink, .at = at,
                                             .size = Vec2{kIconRowGap, kIconRowGap} * (1 / kIconsScale)}));
    }
    // In the video button's place: what a granted card says once the button is gone.
    card->txtChosen = Label(e, {.name = "TxtChosen", .parent = root, .text = "Next duel!", .fontSize = kChosenFont,
                                .color = kDeepPink, .at = kBuyAt, .size = kBuySize, .bold = true, .active = false})
                          ->object();
    ButtonClick* buy = PressButton(e, {.name = "BtnBuy", .parent = root, .sprite = "ui/button_green", .color = kGreen,
                                       .at = kBuyAt, .size = kBuySize, .caption = "Unlock", .captionSize = kBuyFont,
                                       .icon = "ui/video", .iconName = "Video", .iconSize = kBuyVideoSize});
    card->btnBuy = buy;
    Bind(buy, card, &ItemShopChar::UnlockVideo);
    root->SetActive(true);
    return root;
}

// Follows the same pattern as BuildShop, with one more label for the empty album. That label
// belongs to the panel and not to the scrolled content, so it neither moves nor takes up a cell.
SceneObject* BuildAlbum(Engine& e, SceneObject* parent) {
    PopupInit* init = ListPopup(e, parent, "PopupAlbum", "My Album");
    auto* album = init->object()->AddComponent<PopupAlbum>();
    album->scroll = ListWindow(e, init->root, kAlbumCell);
    album->Parent = album->scroll->content;
    album->txtNoChar = Label(e, {.name = "TxtNoChar", .parent = init->root,
                                 .text = "No looks yet!\nFinish a show to keep your first one here.",
                                 .fontSize = kNoCharFont, .color = kInk, .at = kNoCharAt, .size = kNoCharSize})
                           ->object();
    album->btnX = CloseButton(e, init->root, kListCloseAt);
    Bind(album->btnX, album, &PopupAlbum::ExitDialog);
    return init->object();
}

SceneObject* BuildAlbumCard(Engine& e, SceneObject* parent) {
    Image* face = Picture(e, {.name = "Item", .parent = parent, .sprite = "ui/panel", .color = kCard, .tint = kCard,
                              .size = kAlbumCell, .raycastTarget = true, .active = false});
    SceneObject* root = face->object();
    auto* card = root->AddComponent<AlbumItem>();
    card->charSkins = CardGirl(e, root, kAlbumGirlAt, kAlbumGirlScale, "Dance_1");
    Picture(e, {.name = "Heart", .parent = root, .sprite = "ui/heart", .color = kPink, .at = kHeartAt, .size = kHeartSize});
    card->txtLike = Label(e, {.name = "TxtLike", .parent = root, .fontSize = kLikesFont, .color = kInk, .at = kLikesAt,
                              .size = kLikesSize, .bold = true, .align = Text::Align::Left});
    card->txtScore = Label(e, {.name = "TxtScore", .parent = root, .fontSize = kScoreFont, .color = kDeepPink,
                               .at = kScoreAt, .size = kScoreSize, .bold = true});
    root->AddComponent<Button>()->AddListener([card = Handle<AlbumItem>(card)] {
        if (AlbumItem* c = card.Get()) c->OnClick();
    });
    root->SetActive(true);
    return root;
}

SceneObject* BuildSetCharBG(Engine& e, SceneObject* parent) {
    PopupInit* init = PopupFrame(e, parent, "PopupSetCharBG", kDetailPanelSize);
    SceneObject* panel = init->root;
    auto* detail = init->object()->AddComponent<PopupSetCharBG>();
    Label(e, {.name = "Title", .parent = panel, .text = "Your Look", .fontSize = kListTitleFont, .color = kDeepPink,
              .at = kDetailTitleAt, .size = kDetailTitleSize, .bold = true});
    detail->charSkins = CardGirl(e, panel, kDetailGirlAt, kDetailGirlScale, "Dance_1");
    detail->txtScore = Label(e, {.name = "TxtScore", .parent = panel, .fontSize = kDetailScoreFont,
                                 .color = kDeepPink, .at = kDetailScoreAt, .size = kDetailScoreSize, .bold = true});
    detail->btnTrash = PressButton(e, {.name = "BtnTrash", .parent = panel, .sprite = "ui/button", .color = kRed,
                                       .at = kTrashAt, .size = kActionSize, .caption = "Delete",
                                       .captionSize = kActionFont});
    detail->btnSetBg = PressButton(e, {.name = "BtnSetBg", .parent = panel, .sprite = "ui/button_green", .color = kGreen,
                                       .at = kSetAt, .size = kActionSize, .caption = "Home look",
                                       .captionSize = kActionFont});
    detail->btnX = CloseButton(e, panel, kDetailCloseAt);
    Bind(detail->btnTrash, detail, &PopupSetCharBG::DeleteCharClick);
    Bind(detail->btnSetBg, detail, &PopupSetCharBG::SetBackground);
    Bind(detail->btnX, detail, &PopupSetCharBG::ExitDialog);
    return init->object();
}

}  // namespace

// Registers builders and creates no objects: each lambda runs when its template is asked for, and
// gets the parent then. The lambdas keep a reference to the engine, so it has to outlive the
// registrations.
void RegisterCollectionTemplates(Engine& e) {
    Resources& r = e.resources();
    const std::string popups = PopupManager::kFolder;
    r.RegisterTemplate(popups + "PopupShopChar", [&e](SceneObject* parent) { return BuildShop(e, parent); });
    // The card names come from the popup classes' own constants, without the popup folder in
    // front, so the name is defined in a single place.
    r.RegisterTemplate(PopupShopChar::kCardTemplate, [&e](SceneObject* parent) { return BuildShopCard(e, parent); });
    r.RegisterTemplate(popups + "PopupAlbum", [&e](SceneObject* parent) { return BuildAlbum(e, parent); });
    r.RegisterTemplate(PopupAlbum::kCardTemplate, [&e](SceneObject* parent) { return BuildAlbumCard(e, parent); });
    r.RegisterTemplate(popups + "PopupSetCharBG", [&e](SceneObject* parent) { return BuildSetCharBG(e, parent); });
}

}  // namespace stylora::gameplay

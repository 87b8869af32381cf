// The world half of the topic choice: the backdrop, the glass box and the
// seven topic bubbles that fall into it.
#include "scenes/TopicBubbles.h"

#include <string>

#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TapCollider.h"
#include "platform/ui/Text.h"
#include "topic/BubbleTopic.h"
#include "topic/TopicManager.h"

namespace stylora::topic_scene {
namespace {

constexpr float kViewHeight = 19.2f;       // world units the camera shows top to bottom
constexpr Vec2 kBoxAt{0.9f, 0};            // the box's origin: the topic spot lands at world (0, -2.36)
constexpr Vec2 kGlassAt{-0.9f, -3.2f};     // the glass picture's centre, in the box's space
// The walls' inside: the floor's top is the top of the glass's floor strip
// (0.4 units above the picture's foot), so the bubbles rest on it, not in it.
constexpr Vec2 kBoxCentre{-0.9f, -3.1f};
constexpr Vec2 kBoxInside{9.0f, 5.0f};
constexpr float kWall = 1;
constexpr float kBubbleRadius = 0.72f;     // the picture is 1.5 units across
// The name is painted at the size the chosen bubble shows it (grown 2.5 times)
// and drawn smaller at rest, so it stays sharp when it grows: its font and box
// are 2.5 times the resting look, its scale (canvas units back from the
// world's 100 per unit) a 2.5th.
constexpr float kNameGrowth = TopicManager::kChosenScale;
constexpr float kNameScale = 0.01f / kNameGrowth;
constexpr Vec2 kNameAt{0, -0.42f}, kNameSize = Vec2{160, 40} * kNameGrowth;
constexpr float kNameFont = 28 * kNameGrowth;
constexpr Color kLockedTint = Color::Rgba(0x9a8f9aff);
// Where each bubble waits before it falls: two rows at the top of the box.
constexpr float kRowX[7] = {-3.6f, -2.4f, -1.2f, 0, 1.2f, 2.4f, 3.6f};
constexpr float kRowY[2] = {-1.4f, -2.25f};

SpriteRenderer* Sprite(Engine& e, const std::string& name, SceneObject* parent, const std::string& sprite, int order,
                       Vec2 at = {}) {
    SceneObject* o = e.CreateObject(name, parent);
    o->localPosition = at;
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->sprite = e.sprites().Find(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

void Wall(Engine& e, const char* name, SceneObject* box, Vec2 at, Vec2 size) {
    SceneObject* o = e.CreateObject(name, box);
    o->localPosition = at;
    o->AddComponent<BoxCollider2D>()->size = size;
}

BubbleTopic* Bubble(Engine& e, SceneObject* box, int topic, bool locked) {
    SceneObject* o = e.CreateObject("Bubble" + std::to_string(topic), box, false);
    o->localPosition = Vec2{kRowX[topic], kRowY[topic % 2]} - kBoxAt;
    o->localScale = {0, 0};  // the pop-in brings them in
    auto* bubble = o->AddComponent<BubbleTopic>();
    bubble->id = topic;
    bubble->nameTopic = DataManager::GetNameTopic(topic);
    bubble->imbgIcon = Sprite(e, "Picture", o, "topic_bubble/" + std::to_string(topic), 2);
    if (locked) {
        bubble->imbgIcon->color = kLockedTint;
        Sprite(e, "Lock", bubble->imbgIcon->object(), "ui/lock", 3, {0.42f, 0.42f});
    }
    bubble->highLight = Sprite(e, "HighLight", o, "fx/bubble_glow", 4)->object();
    bubble->highLight->SetActive(false);
    // The name is drawn over the picture: its holder sorts in front.
    SceneObject* holder = Sprite(e, "NameHolder", o, "", 3)->object();
    SceneObject* name = e.CreateObject("Name", holder);
    name->localPosition = kNameAt;
    name->localScale = {kNameScale, kNameScale};
    name->sizeDelta = kNameSize;
    auto* label = name->AddComponent<Text>();
    label->text = bubble->nameTopic;
    label->fontSize = kNameFont;
    label->bold = true;
    label->outline = Color::Rgba(0x5a2a44ff);
    bubble->txtNumber = label;
    o->AddComponent<CircleCollider2D>()->radius = kBubbleRadius;
    o->AddComponent<Rigidbody2D>()->gravityScale = 0;  // they float until the pop-in is over
    auto* tap = o->AddComponent<TapCollider>();
    tap->radius = kBubbleRadius;
    tap->onTap = [b = Handle<BubbleTopic>(bubble)] {
        if (BubbleTopic* target = b.Get()) target->OnTapped();
    };
    auto* wobble = o->AddComponent<Animator>();
    wobble->clip = "wobble";
    wobble->SetEnabled(false);
    o->SetActive(true);
    return bubble;
}

}  // namespace

SceneObject* BuildBubbleWorld(Engine& e, const std::string& name, TopicManager*& manager) {
    SceneObject* world = e.CreateObject(name, nullptr, false);
    SpriteRenderer* bg = Sprite(e, "Background", world, "bg/2", -100);
    if (bg->sprite) {
        const float scale = kViewHeight * bg->sprite->pixelsPerUnit / static_cast<float>(bg->sprite->height);
        bg->object()->localScale = {scale, scale};
    }
    manager = world->AddComponent<TopicManager>();
    SceneObject* box = e.CreateObject("Box", world);
    box->localPosition = kBoxAt;
    Sprite(e, "Glass", box, "topic_box", -50, kGlassAt);
    const float halfW = kBoxInside.x / 2, halfH = kBoxInside.y / 2;
    Wall(e, "Floor", box, kBoxCentre + Vec2{0, -halfH - kWall / 2}, {kBoxInside.x + 2 * kWall, kWall});
    Wall(e, "Ceiling", box, kBoxCentre + Vec2{0, halfH + kWall / 2}, {kBoxInside.x + 2 * kWall, kWall});
    Wall(e, "WallLeft", box, kBoxCentre + Vec2{-halfW - kWall / 2, 0}, {kWall, kBoxInside.y});
    Wall(e, "WallRight", box, kBoxCentre + Vec2{halfW + kWall / 2, 0}, {kWall, kBoxInside.y});
    // Festival and Cosplay are offered for a video; the rest are open.
    for (int topic = 0; topic < 7; ++topic) {
        const bool locked = topic >= 5;
        BubbleTopic* bubble = Bubble(e, box, topic, locked);
        (locked ? manager->listBubbleLock : manager->listBubbles).push_back(bubble);
    }
    return world;
}

}  // namespace stylora::topic_scene

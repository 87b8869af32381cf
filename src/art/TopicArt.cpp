// The topic bubbles of the topic choice: each topic's colour and emblem in a
// glossy ball, readable at a glance, and the glow that marks the roulette.
#include "art/Palette.h"
#include "art/Recipe.h"
#include "art/Style.h"

namespace stylora::art {
namespace {

using namespace style;

constexpr int kBubblePixels = 150;  // 1.5 world units across at 100 pixels per unit

Recipe TopicBubble(int topic) {
    const Palette& p = TopicPalette(topic);
    Recipe r;
    r.width = r.height = kBubblePixels;
    Figure& f = r.figure;
    f.width = f.height = 200;
    f.Circle({100, 100}, 94, Paint::Radial(Shade(p.primary, 0.55f), p.primary, {80, 70}, 110)).Outline(Hex(0xffffff), 7);
    f.Circle({100, 100}, 70, Paint::Radial(Hex(0xffffff, 0.75f), Hex(0xffffff, 0.25f), {100, 100}, 70));
    Emblem(f, topic, {100, 104}, 1.25f);
    Shine(f, {74, 44}, {34, 14}, 0.6f);
    f.Circle({150, 150}, 8, Paint::Solid(Hex(0xffffff, 0.55f)));
    return r;
}

Recipe BubbleGlow() {
    Recipe r;
    r.width = r.height = 200;
    Figure& f = r.figure;
    f.width = f.height = 200;
    f.Circle({100, 100}, 90, Paint::Radial(Hex(0xfff59d, 0), Hex(0xfff59d, 0.9f), {100, 100}, 96)).Soft(8);
    f.Circle({100, 100}, 84, Paint::Solid(Hex(0xffffff, 0))).Outline(Hex(0xffe066), 9);
    return r;
}

// The glass box the bubbles fall into, drawn at its size in the world.
Recipe BubbleBox() {
    Recipe r;
    r.width = 940;
    r.height = 560;
    Figure& f = r.figure;
    f.width = 940;
    f.height = 560;
    f.Box({470, 280}, {458, 268}, 60, Paint::Vertical(Hex(0xffffff, 0.55f), Hex(0xffd6ec, 0.75f), 12, 548))
        .Outline(Hex(0xff8cc6), 12);
    f.Box({470, 530}, {430, 10}, 10, Paint::Solid(Hex(0xff8cc6, 0.8f)));
    Shine(f, {250, 60}, {180, 20}, 0.5f);
    return r;
}

}  // namespace

std::optional<Recipe> TopicRecipe(std::string_view name) {
    int i = 0;
    if (IndexAfter(name, "topic_bubble/", kTopicCount, i)) return TopicBubble(i);
    if (name == "fx/bubble_glow") return BubbleGlow();
    if (name == "topic_box") return BubbleBox();
    return std::nullopt;
}

}  // namespace stylora::art

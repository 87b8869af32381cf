#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Figure.h"

namespace stylora::art {

// How to draw one sprite: its figure and the pixels to paint it at.
struct Recipe {
    Figure figure;
    int width = 128;
    int height = 128;
    int border = 0;  // unstretched edge pixels for 9-slice images
    float pixelsPerUnit = 100;
};

// The families of generated sprites; each answers only the names it owns.
std::optional<Recipe> UiRecipe(std::string_view name);       // "ui/...", "fx/...", "bubble", "hand", "logo"
std::optional<Recipe> SceneryRecipe(std::string_view name);  // "topic/<i>", "bg/<i>", "curtain/drape"
std::optional<Recipe> PeopleRecipe(std::string_view name);   // "avatar/<i>", "emoji/<i>"
std::optional<Recipe> TopicRecipe(std::string_view name);    // "topic_bubble/<i>", "fx/bubble_glow", "topic_box"
std::optional<Recipe> WardrobeRecipe(std::string_view name); // "icon/<look set>/<slot>", "att/..."
std::optional<Recipe> LiveRecipe(std::string_view name);     // "live/...", "reward/..."

// The fixed names of the UI family, for listings and checks.
std::vector<std::string> UiSpriteNames();
std::vector<std::string> LiveSpriteNames();

// "bg/3" with prefix "bg/" and count 7 gives 3; false for anything else ("bg/07", "bg/9").
bool IndexAfter(std::string_view name, std::string_view prefix, int count, int& out);

}  // namespace stylora::art

#pragma once
#include <string>
#include <vector>

namespace stylora {

class Resources;

// The fan comments of the live show's feed, from assets/comments.json
// ({"comments": ["...", ...]}). A missing or malformed file throws, naming it;
// an empty list is refused (the feed needs a text to draw).
std::vector<std::string> LoadCommentTexts(const Resources& resources);

}  // namespace stylora

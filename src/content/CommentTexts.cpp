/*
 * Reads the comment strings in file order and rethrows JSON errors as std::invalid_argument with
 * the file name in front.
 */
#include "content/CommentTexts.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Resources.h"

namespace stylora {

std::vector<std::string> LoadCommentTexts(const Resources& resources) {
    constexpr const char* kFile = "comments.json";
    // Loaded outside the try, so an error from LoadJson itself passes through as it is.
    const auto doc = resources.LoadJson(kFile);
    std::vector<std::string> texts;
    try {
        for (const auto& text : doc.at("comments")) texts.push_back(text.get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string(kFile) + ": " + e.what());
    }
    if (texts.empty()) throw std::invalid_argument(std::string(kFile) + ": no comments");
    return texts;
}

}  // namespace stylora

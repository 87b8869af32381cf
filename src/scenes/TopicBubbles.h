#pragma once
#include <string>

namespace stylora {

class Engine;
class SceneObject;
class TopicManager;

namespace topic_scene {

// The topic choice's world root (inactive): backdrop, glass box with its
// walls and the seven bubbles, with the TopicManager that owns them.
SceneObject* BuildBubbleWorld(Engine& e, const std::string& name, TopicManager*& manager);

}  // namespace topic_scene
}  // namespace stylora

#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/FieldTable.h"
#include "platform/Math.h"
#include "platform/RunState.h"
#include "platform/Subscription.h"

namespace stylora {

class Animator;
struct FieldList;
class SpriteRenderer;
class Text;

// One topic bubble of the topic choice: a round body in the bubble box that
// pops in, falls and settles; the roulette highlights it, and in the live
// mode a tap picks it.
class BubbleTopic : public Component {
    STYLORA_COMPONENT(BubbleTopic)
    STYLORA_FIELDS(BubbleTopic)
public:
    STYLORA_FIELD(int, id) = 0;                         // topic 0 to 6
    STYLORA_FIELD(SceneObject*, highLight) = nullptr;
    STYLORA_FIELD(Text*, txtNumber) = nullptr;          // hidden once the bubble is open
    STYLORA_FIELD(SpriteRenderer*, imbgIcon) = nullptr; // child 0 of its object is the lock mark, when there is one
    Vec2 posSave{};                     // local position on the first frame
    STYLORA_FIELD(std::string, nameTopic);
    STYLORA_FIELD(float, timeDelay) = 0.5f;             // length of the tap animation

    static constexpr float kHomeScale = 0.45f;

    // Shows the bubble as open: full colour, no lock mark, no number.
    void UnlockTopic();
    void SetData(int _id);
    // The highlight goes on or off 0.2 s later.
    void OnOffHighLight(bool state);
    // Shows the bubbles' touch blocker for `time` seconds.
    void OnOffCollider(float time);
    // The tap animation, then callback.
    void OnClick(std::function<void()> callback);
    // The live mode's pick of this bubble.
    void ClickTopic();
    // Subscriber of TopicManager::dlgChooseTopic.
    void ChooseTopicDone(int _id);
    // What a tap on the bubble does (live mode only).
    void OnTapped();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Routine HighLightAfter(bool state);
    Routine ColliderOff(float time);
    Routine TapAnimation(std::function<void()> callback);
    Routine Pick();
    Subscription chosen_;
};

}  // namespace stylora

#pragma once
#include <functional>
#include <vector>

#include "core/HubEvent.h"
#include "platform/Component.h"
#include "platform/FieldTable.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/RunState.h"

namespace stylora {

class BubbleTopic;
class ButtonClick;
struct FieldList;

// The topic bubbles of the topic choice: they pop in and fall into their box;
// in the main duel a highlight runs over them twice and lands on the duel's
// topic (or offers a locked one for a video); in the live mode the player
// taps one. The re-draw throws them all in again.
class TopicManager : public Component {
    STYLORA_COMPONENT(TopicManager)
    STYLORA_FIELDS(TopicManager)
public:
    using DlgChooseTopicDone = void(int id);
    static TopicManager* Instance() { return instance_->Get(); }
    // A topic was chosen (its id), or kRestart: every bubble jumps home and shrinks.
    static HubEvent<DlgChooseTopicDone, TopicManager> dlgChooseTopic;
    static constexpr int kRestart = 10;
    // Where the chosen bubble goes, in the box's space, and how big it grows.
    static constexpr Vec2 kTopicSpot{-0.9f, -2.36f};
    static constexpr float kChosenScale = 2.5f;
    static constexpr float kHighlightStep = 0.2f;
    // With reduced motion: how long the bubbles take to fade in, and the fall worked out at once before.
    static constexpr float kCalmArrivalSeconds = 0.6f;
    static constexpr float kSettleSeconds = 4;

    STYLORA_FIELD(std::vector<BubbleTopic*>, listBubbles);      // open topics
    STYLORA_FIELD(std::vector<BubbleTopic*>, listBubbleLock, OptionalField);   // locked topics
    std::vector<BubbleTopic*> listBubbleMerge;  // the running order; the roulette stops on its last bubble
    STYLORA_FIELD(SceneObject*, btnStart) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnReselect) = nullptr;
    STYLORA_FIELD(SceneObject*, noClick) = nullptr;
    STYLORA_FIELD(int, idClick) = 0;
    STYLORA_FIELD(int, count) = 0;  // finished roulette passes

    void MergeList(bool isLockAfter);
    void RandomBubbles(float time, bool state);
    void RandomTopic(bool state);
    void UnlockTopicPK(std::function<void()> callback);
    void UnlockTopicLive(int id, std::function<void()> callback);
    void ScaleBtn();
    void ReSelect();
    void Reload();

    bool IsOpen(int id) const;
    void RaiseChooseTopic(int id) { dlgChooseTopic.Invoke(id); }
    // The chosen bubble grows at the topic spot; arrived runs when it is there.
    void MoveToTopicSpot(BubbleTopic* bubble, std::function<void()> arrived);

    // How a bubble becomes the topic: by the roulette's landing, by a granted
    // unlock, or by the player's tap.
    struct BubbleChoice {
        bool opensLock = false;        // the bubble's lock opens
        bool stopsTaps = false;        // the chosen bubble answers no more taps
        bool storesTopic = true;       // the topic choice saves it as the game's topic
        bool dropsHighlight = false;   // the roulette's highlight goes
        bool remembersClick = false;   // idClick names it once it has arrived
        std::function<void()> then;    // once it is on its way to the topic spot
    };
    // The one sequence: the others shrink, the bubble loses its body, the
    // topic is set, and it moves to the topic spot; the start button follows.
    // Ends quietly when the bubble or this manager goes on the way.
    Routine ChooseBubble(Handle<BubbleTopic> bubble, BubbleChoice choice);

protected:
    void OnCreate() override { instance_ = this; }

private:
    Routine RandomBubblesRoutine(float time, bool state);
    Routine RandomTopicRoutine(bool state);
    void ShrinkButtons();
    void Shuffle(std::vector<BubbleTopic*>& list);
    static inline RunState<Handle<TopicManager>> instance_;
};

TopicManager& RequireTopics();

}  // namespace stylora

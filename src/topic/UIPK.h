#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Easing.h"
#include "platform/Handle.h"
#include "platform/RunState.h"
#include "platform/Subscription.h"
#include "screens/UIScreenBase.h"

namespace stylora {

class Button;
struct FieldList;
class Image;
class ItemTopic;
struct Sprite;
class Text;
class TopicManager;

// The topic choice of a duel: a rival is searched (her avatar flips through
// icons), her name and the duel's topic are drawn, and Start leaves for the
// dress-up stage, through an interstitial when one may show. A carousel of
// topic cards moves with two arrows; the bubbles of TopicManager fall in the
// live mode and after a re-draw.
class UIPK : public UIScreenBase {
    STYLORA_COMPONENT(UIPK)
    STYLORA_FIELDS(UIPK, UIScreenBase)
public:
    static UIPK* Instance() { return instance_->Get(); }
    static constexpr float kCardStep = 330;        // carousel spacing
    static constexpr Vec2 kCardOffRight{630, 11};  // where the first card goes after a right move
    static constexpr Vec2 kCardOffLeft{-630, 11};
    static constexpr float kHighlightScale = 1.3f;

    std::vector<const Sprite*> listIcons;  // the rival effect's icons, reshuffled on every arrival
    STYLORA_FIELD(std::vector<ItemTopic*>, listTopics);  // the carousel's cards, left to right
    std::vector<const Sprite*> listSprTopic;  // card pictures by topic id
    STYLORA_FIELD(Image*, imgIcon) = nullptr;
    STYLORA_FIELD(SceneObject*, btnReselect) = nullptr;
    Ease easeButton = Ease::OutBack;
    STYLORA_FIELD(SceneObject*, iconTopic) = nullptr;
    STYLORA_FIELD(Text*, txtTopic) = nullptr;
    STYLORA_FIELD(SceneObject*, playerA) = nullptr;
    STYLORA_FIELD(SceneObject*, playerB) = nullptr;
    STYLORA_FIELD(Text*, txtNamePlayerB) = nullptr;
    STYLORA_FIELD(Text*, txtNameOnPlayerB) = nullptr;
    STYLORA_FIELD(Button*, arrowLeft) = nullptr;
    STYLORA_FIELD(Button*, arrowRight) = nullptr;
    std::array<std::string, 9> namePlayer{"Emily", "Olivia", "Sophia", "Ava", "Emma", "Nana", "Mika", "Rina", "Yui"};
    STYLORA_FIELD(TopicManager*, topManager) = nullptr;
    STYLORA_FIELD(SceneObject*, iconBar) = nullptr;
    STYLORA_FIELD(SceneObject*, txtLiveIntro) = nullptr;
    STYLORA_FIELD(SceneObject*, tut) = nullptr;
    STYLORA_FIELD(SceneObject*, bgR) = nullptr;
    STYLORA_FIELD(SceneObject*, bgL) = nullptr;
    STYLORA_FIELD(SceneObject*, topicWorld, OptionalField) = nullptr;  // optional: the bubbles' world objects, shown with the screen
    STYLORA_FIELD(int, count) = 0;  // steps of the card spin

    // The carousel's topic ids; the dress-up stage may draw its wrong topics from them.
    std::vector<int>& listIdTopic() const;

    void SetIdTopicDefault();
    void SetTopic(int idTopic, const std::string& nameTopic, bool state);
    void ChooseTopicL();
    void ChooseTopicR();
    void LoadTopicEffect();
    void SaveTopicRandom();
    void SaveTopic(ItemTopic* topic);
    void LoadScene() override;
    void SetEvent();
    void ChooseTopicDone(int id);
    bool leaving() const { return leaving_; }

    // A topic name as the events carry it: lower case, spaces kept.
    static std::string LowerName(const std::string& name);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Routine LoadIconEffect();
    Routine LoadTopicAuto();
    Routine LoadTopicEffectManualR();
    Routine LoadTopicEffectManualL();
    Routine CardSpinStep();
    Routine SaveTopicRoutine(Handle<ItemTopic> topic);
    // Moves card i to x = kCardStep * i + offset and highlights card `highlighted`.
    void LayOutCards(float offset, size_t highlighted, bool popStart);
    void PopStart(float delay);
    void Load();
    static inline RunState<Handle<UIPK>> instance_;
    Subscription chosen_;
    bool leaving_ = false;
};

UIPK& RequireUIPK();

}  // namespace stylora

// The carousel of topic cards on the topic choice: the arrows move the cards
// and never change the duel's topic; only the card spin ends in a card save
// that may set it.
#include <algorithm>
#include <array>

#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "topic/ItemTopic.h"
#include "topic/UIPK.h"

namespace stylora {
namespace {

// The card save's names (topic 4 is written as one word here).
constexpr std::array<const char*, 7> kSavedNames{"Bar", "Beach", "Party", "School", "Fairytale", "Festival", "Cosplay"};

}  // namespace

// The delay lets callers hold the button back until the cards have settled.
void UIPK::PopStart(float delay) {
    engine().tweens().Scale(btnStart->object(), 1, 0.2f).SetEase(easeButton).Delay(delay);
}

// The number of topic ids decides how many cards move: further cards stay put, and too few cards
// make at() throw. With offset -630 the cards go to x = -630, -300, 30 and 360, so card 2 lands
// near the middle.
void UIPK::LayOutCards(float offset, size_t highlighted, bool popStart) {
    Tweens& tweens = engine().tweens();
    const size_t n = listIdTopic().size();
    for (size_t i = 0; i < n; ++i) {
        SceneObject* card = listTopics.at(i)->object();
        // Every card heads back to normal size first, which shrinks the one highlighted by the
        // previous move.
        tweens.Scale(card, 1, 0.2f).SetEase(Ease::OutBounce);
        const Vec2 at{kCardStep * static_cast<float>(i) + offset, card->localPosition.y};
        tweens.MoveLocal(card, at, 0.1f);
        if (i != highlighted) continue;
        TweenRef grow = tweens.Scale(card, kHighlightScale, 0.2f).SetEase(Ease::OutBounce);
        // Start waits for the highlight: 0.2 s of growing plus the 0.5 s delay. If the highlighted
        // index is beyond the last card, no button pops.
        if (popStart)
            grow.OnComplete([self = Handle<UIPK>(this)] {
                if (UIPK* s = self.Get()) s->PopStart(0.5f);
            });
    }
}

void UIPK::ChooseTopicR() { StartRoutine(LoadTopicEffectManualR()); }

void UIPK::ChooseTopicL() { StartRoutine(LoadTopicEffectManualL()); }

Routine UIPK::LoadTopicEffectManualR() {
    const size_t n = listIdTopic().size();
    LayOutCards(-2 * kCardStep + 30, 2, true);
    // Matches the 0.1 s slide, so the first card has left to the left before it jumps to the right
    // side.
    co_await Wait(0.1f);
    if (n == 0) co_return;
    ItemTopic* first = listTopics.at(0);
    engine().tweens().Kill(first->object(), true);  // its move ends where it was going, then it jumps
    first->object()->SetAnchoredPosition(kCardOffRight);
    listTopics.erase(listTopics.begin());
    // The first card becomes the last of the n in use: A B C D turns into B C D A. With n = 4 and
    // six cards it goes in at index 3, ahead of the two spare ones.
    listTopics.insert(listTopics.begin() + static_cast<std::ptrdiff_t>(std::min(n - 1, listTopics.size())), first);
}

Routine UIPK::LoadTopicEffectManualL() {
    const size_t n = listIdTopic().size();
    // Unlike the right move, the order changes before the layout: the last card is parked at x =
    // -630 and put in front, so it then slides in to -330 while card 1 takes the middle at 0.
    if (n > 0) {
        ItemTopic* last = listTopics.at(n - 1);
        engine().tweens().Kill(last->object(), true);
        last->object()->SetAnchoredPosition(kCardOffLeft);
        listTopics.erase(listTopics.begin() + static_cast<std::ptrdiff_t>(n - 1));
        listTopics.insert(listTopics.begin(), last);
    }
    LayOutCards(-kCardStep, 1, true);
    co_await Wait(0.1f);
}

void UIPK::LoadTopicEffect() { StartRoutine(CardSpinStep()); }

Routine UIPK::CardSpinStep() {
    Tweens& tweens = engine().tweens();
    // Each run makes one move and starts the next, so a spin beginning with count 0 makes 15 moves
    // before this branch ends it.
    if (count > 14) {
        PopStart(0.7f);
        co_await Wait(0.2f);
        tweens.Scale(btnReselect, 1, 0.2f).SetEase(easeButton).Delay(0.7f);
        // The save must come after the last highlight has finished growing, because
        // SaveTopicRandom looks for its exact final scale.
        Invoke("SaveTopicRandom", 0.5f);
        co_return;
    }
    LayOutCards(-2 * kCardStep + 30, 2, false);
    co_await Wait(0.1f);
    ++count;
    const size_t n = listIdTopic().size();
    if (n > 0) {
        ItemTopic* first = listTopics.at(0);
        engine().tweens().Kill(first->object(), true);  // its move ends where it was going, then it jumps
        first->object()->SetAnchoredPosition(kCardOffRight);
        listTopics.erase(listTopics.begin());
        listTopics.insert(listTopics.begin() + static_cast<std::ptrdiff_t>(std::min(n - 1, listTopics.size())), first);
    }
    LoadTopicEffect();
}

void UIPK::SaveTopicRandom() {
    // The highlighted card is known only by its scale. One still growing or shrinking does not
    // match, and without a match nothing is saved.
    auto it = std::find_if(listTopics.begin(), listTopics.end(),
                           [](const ItemTopic* card) { return card->object()->localScale.x == kHighlightScale; });
    if (it == listTopics.end()) return;
    SaveTopic(*it);
}

void UIPK::SaveTopic(ItemTopic* topic) { StartRoutine(SaveTopicRoutine(topic)); }

Routine UIPK::SaveTopicRoutine(Handle<ItemTopic> topic) {
    co_await Wait(0);
    // The card may have gone during the wait, so the handle is resolved only now.
    ItemTopic* card = topic.Get();
    if (!card) co_return;
    GameManager& gm = RequireGame();
    const int unlockSkin = engine().prefs().GetInt(PlayerPrefManager::UnlockSkin);
    if (unlockSkin == 0 || unlockSkin == 2) {
        // A topic already set wins over the card: with topic 5 set, the card takes picture 5 and
        // shows its new mark. Only topic 0 lets the card's own id through.
        if (gm.session.idTopic != 0) {
            card->imgBg->sprite = listSprTopic.at(static_cast<size_t>(gm.session.idTopic));
            if (gm.session.idTopic > 3) card->objNew->SetActive(true);
        } else {
            gm.session.idTopic = card->id;
        }
    } else if (unlockSkin == 1) {
        gm.session.idTopic = 4;
        card->imgBg->sprite = listSprTopic.at(4);
    }
    RequireData().SavePlayerData();
    // The name follows from the final id, so label and session agree. Ids outside 0 to 6 make at()
    // throw.
    const char* name = kSavedNames.at(static_cast<size_t>(gm.session.idTopic));
    txtTopic->text = name;
    gm.session.nameTopic = name;
}

}  // namespace stylora

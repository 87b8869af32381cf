/*
 * Decides what each dress-up turn offers: the side of the correct piece, the wrong topic, the
 * video lock and the look set shown per topic. Draws come from the shared random source; the rest
 * is worked out on demand from rules, catalogue, progress and session, so an answer changes as
 * soon as those do. ProgressStep only returns the entry to store: the caller writes it, and
 * LookSetWithin then reads the result.
 */
#include "duel/TurnDealer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/SkinAsset.h"
#include "core/DuelSession.h"
#include "core/ModeRules.h"
#include "core/PlayerData.h"
#include "platform/Random.h"

namespace stylora {

int TurnDealer::DrawVideoTurn() { return random_.Int(0, 4); }

DealtTurn TurnDealer::Deal(int count, int videoTurn, std::span<const int> wrongTopics) {
    DealtTurn turn;
    turn.correct = random_.Int(0, 1) == 0 ? Side::Left : Side::Right;
    turn.wrongTopic = DrawWrongTopic(random_, wrongTopics);
    turn.lock = LockOf(count, videoTurn);
    return turn;
}

// A fixed turn in the rules wins over both level and draw. Otherwise the drawn turn decides: with
// videoTurn 3 the fourth turn (count 3) is locked, and as the draw ends at 4, the sixth turn
// (count 5) stays open.
VideoLock TurnDealer::LockOf(int count, int videoTurn) const {
    if (const int fixed = rules_.lockedTurn; fixed >= 0) return count == fixed ? VideoLock::Locked : VideoLock::Open;
    if (player_.level < 2) return VideoLock::Unchanged;
    return count == videoTurn ? VideoLock::Locked : VideoLock::Open;
}

int TurnDealer::DrawWrongTopic(Random& random, std::span<const int> wrongTopics) {
    if (wrongTopics.empty()) throw std::out_of_range("the stage has no wrong topic to draw");
    return wrongTopics[static_cast<size_t>(random.Index(static_cast<int>(wrongTopics.size())))];
}

int TurnDealer::UnlockedLookSets(int topic) const {
    const auto& sets = catalogue_.topics.at(static_cast<size_t>(topic)).Skins;
    return static_cast<int>(std::count_if(sets.begin(), sets.end(), [](const SkinAsset::Skin& s) { return !s.isLock; }));
}

const SkinOrders* TurnDealer::ProgressOf(int topic) const {
    const auto& orders = player_.ListSkinOrders;
    auto it = std::find_if(orders.begin(), orders.end(), [topic](const SkinOrders& o) { return o.idTopic == topic; });
    return it == orders.end() ? nullptr : &*it;
}

bool TurnDealer::PastUnlocked(int topic) const {
    const SkinOrders* entry = ProgressOf(topic);
    // An index is compared with a number of sets: with 4 unlocked, idSkin 3 is still within and 4
    // is past. A topic without an entry is not past.
    return entry && entry->idSkin >= UnlockedLookSets(topic);
}

int TurnDealer::DrawPastUnlocked(int topic) {
    const int unlocked = UnlockedLookSets(topic);
    if (unlocked == 0) throw std::out_of_range("topic " + std::to_string(topic) + " has no unlocked look set");
    return random_.Int(0, unlocked - 1);
}

int TurnDealer::LookSet(int topic, int drawn) const {
    if (!PastUnlocked(topic)) return LookSetWithin(topic, ProgressOf(topic) != nullptr);
    return ShowsTemplate(topic) ? rules_.templateLookSet : drawn;
}

// With idSkin 3 stored, the duel's own topic gives look set 3 and another topic gives look set 2.
int TurnDealer::LookSetWithin(int topic, bool entered) const {
    if (ShowsTemplate(topic)) return rules_.templateLookSet;
    const SkinOrders* entry = ProgressOf(topic);
    if (!entered || !entry) return 0;
    // The duel's topic offers the look set it has reached, the others the one before theirs.
    return topic == OwnTopic() ? entry->idSkin : entry->idSkin - 1;
}

std::optional<SkinOrders> TurnDealer::ProgressStep(int topic) const {
    const SkinOrders* entry = ProgressOf(topic);
    const SkinOrders* current = ProgressOf(OwnTopic());
    if (entry) {
        if (current && current->idSkin < UnlockedLookSets(topic)) return SkinOrders(OwnTopic(), GetSkinUnlock(entry->idSkin));
        return std::nullopt;
    }
    // The first step stores 1, because look set 0 is the one a topic without an entry shows.
    if (!current) return SkinOrders(OwnTopic(), 1);
    return std::nullopt;
}

// The scan starts behind id and skips locked sets: with 3 and 4 locked and 5 open, id 2 gives 5.
int TurnDealer::GetSkinUnlock(int id) const {
    const auto& sets = catalogue_.topics.at(static_cast<size_t>(OwnTopic())).Skins;
    for (int i = id + 1; i < static_cast<int>(sets.size()); ++i)
        if (!sets[static_cast<size_t>(i)].isLock) return i;
    return id;
}

int TurnDealer::OwnTopic() const { return session_.idTopic; }

bool TurnDealer::ShowsTemplate(int topic) const { return rules_.templateLookSet >= 0 && topic == OwnTopic(); }

}  // namespace stylora

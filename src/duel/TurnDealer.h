#pragma once
#include <optional>
#include <span>

#include "core/PlayerRecords.h"

namespace stylora {

class Random;
struct DuelSession;
struct ModeRules;
struct PlayerData;
struct SkinAsset;

// The two item buttons of a turn.
enum class Side { Left = 0, Right = 1 };
constexpr Side Other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

// Whether a turn's correct piece waits for a rewarded video.
enum class VideoLock {
    Unchanged,  // below level 2, a mode without a fixed locked turn leaves the badges as they are
    Open,
    Locked,
};

// One turn as dealt.
struct DealtTurn {
    Side correct = Side::Left;  // the side that holds the duel topic's piece
    int wrongTopic = 0;         // the topic of the other side's piece
    VideoLock lock = VideoLock::Open;

    int TopicOn(Side side, int ownTopic) const { return side == correct ? ownTopic : wrongTopic; }
};

// Deals the dress-up stage's turns from a random source and the player's
// progress: per turn which side holds the correct piece, the wrong topic and
// the video lock, and per topic the look set its side shows. It needs no
// scene and changes nothing but its random source; the stage shows what it
// deals and takes the progress step it names, which is what saves.
class TurnDealer {
public:
    // Each is read when asked: lock flags, progress and level change while a duel runs.
    TurnDealer(Random& random, const ModeRules& rules, const SkinAsset& catalogue, const PlayerData& player,
               const DuelSession& session)
        : random_(random), rules_(rules), catalogue_(catalogue), player_(player), session_(session) {}

    // Once per duel: the turn (picks made, 0 to 4) a mode without a fixed locked turn locks.
    int DrawVideoTurn();
    // Turn `count` (picks made so far), drawn in this order: the correct side,
    // the wrong topic from `wrongTopics`; then the lock, `videoTurn` being the
    // duel's drawn one.
    DealtTurn Deal(int count, int videoTurn, std::span<const int> wrongTopics);
    VideoLock LockOf(int count, int videoTurn) const;
    // An entry of `wrongTopics`; throws std::out_of_range when it is empty.
    static int DrawWrongTopic(Random& random, std::span<const int> wrongTopics);

    // Look sets of `topic` not locked, and its progress entry (null when none).
    int UnlockedLookSets(int topic) const;
    const SkinOrders* ProgressOf(int topic) const;
    // The topic's progress has passed its unlocked look sets: its side shows a drawn one.
    bool PastUnlocked(int topic) const;
    // That drawn look set, among the unlocked ones; throws std::out_of_range when none is.
    int DrawPastUnlocked(int topic);
    // The look set a side of `topic` shows; `drawn` is this turn's drawn one (-1: not drawn).
    int LookSet(int topic, int drawn) const;
    // The same for a topic not past its unlocked look sets, from its entry as
    // it is now; `entered` says whether it had one when the lookup began (an
    // entry the turn-6 step has just made still shows the first look set).
    int LookSetWithin(int topic, bool entered) const;
    // The turn-6 step a lookup of `topic` takes: the duel topic's entry as it
    // is to be stored, or none when it stays as it is.
    std::optional<SkinOrders> ProgressStep(int topic) const;
    // The next unlocked look set of the duel's topic after `id`; `id` when there is none.
    int GetSkinUnlock(int id) const;

private:
    int OwnTopic() const;
    // A mode with a template look always shows that look set for its own topic.
    bool ShowsTemplate(int topic) const;

    Random& random_;
    const ModeRules& rules_;
    const SkinAsset& catalogue_;
    const PlayerData& player_;
    const DuelSession& session_;
};

}  // namespace stylora

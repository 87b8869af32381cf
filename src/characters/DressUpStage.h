#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/RunState.h"

namespace stylora {

// What the main dress-up stage (duel/UIPKCloseStage) lends the rival's actor
// and the slot symbols. The actors declare it, as they sit below the stage;
// the stage makes itself the current one when it is created, and the link
// resolves to null once the stage's component is gone (a reload).
class DressUpStage {
public:
    virtual ~DressUpStage() = default;
    // A uniformly drawn entry of the stage's pool of losing topics.
    virtual int RandomTopicFail() = 0;
    // Marks the slot symbol of the next piece as current.
    virtual void SetSkinSymbol() = 0;

    static DressUpStage* Current() { return current_->owner.Get() ? current_->stage : nullptr; }
    static void SetCurrent(Component* owner, DressUpStage* stage) { current_ = Link{owner, stage}; }

private:
    struct Link {
        Handle<Component> owner;
        DressUpStage* stage;  // null in a new run (the slot starts value-initialised)
    };
    static inline RunState<Link> current_;
};

}  // namespace stylora

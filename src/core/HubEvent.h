#pragma once
#include "core/SubscriberList.h"

namespace stylora {

// A hub event that anyone may subscribe to but only Raiser may raise.
template <typename Signature, typename Raiser>
class HubEvent : public SubscriberList<Signature> {
public:
    using SubscriberList<Signature>::SubscriberList;

private:
    friend Raiser;
};

}  // namespace stylora

#pragma once
#include "core/SubscriberList.h"

namespace stylora {

// A hub list that any code may raise directly, as screens do with dlgUIScreen.
template <typename Signature>
class DelegateList;

template <typename... Args>
class DelegateList<void(Args...)> : public SubscriberList<void(Args...)> {
public:
    using SubscriberList<void(Args...)>::SubscriberList;
    using SubscriberList<void(Args...)>::Invoke;
};

}  // namespace stylora

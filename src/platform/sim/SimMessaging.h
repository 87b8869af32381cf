#pragma once
#include "platform/services/Messaging.h"

namespace stylora {

class Engine;

// Push messaging, simulated: a registration token arrives once asked for;
// no message is ever pushed.
class SimMessaging : public Messaging {
public:
    explicit SimMessaging(Engine& engine) : engine_(engine) {}
    void OnTokenReceived(TokenHandler handler) override;
    void OnMessageReceived(MessageHandler) override {}

private:
    Engine& engine_;
};

}  // namespace stylora

#pragma once
#include <functional>
#include <map>
#include <string>

namespace stylora {

// Push messaging: a registration token and incoming messages, on the main
// thread. This base is a build without the service: nothing ever arrives.
class Messaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::map<std::string, std::string>& data)>;

    virtual ~Messaging() = default;
    virtual void OnTokenReceived(TokenHandler) {}
    virtual void OnMessageReceived(MessageHandler) {}
};

}  // namespace stylora

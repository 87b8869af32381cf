// Remote values: the answer's text parsed as the simulation does, then applied
// to the settings store by the game's remote-values manager.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ads/RemoteConfigManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/OutsideServices.h"
#include "platform/sim/SimRemoteConfig.h"

namespace {

using namespace stylora;

// Serves whatever the last input parsed to.
class FuzzedRemoteConfig : public RemoteConfig {
public:
    std::map<std::string, std::string> values;
    void Fetch(double, std::function<void()> done) override {
        status_ = FetchStatus::Success;
        Engine::Get().queue().Post(std::move(done));
    }
    void Activate(std::function<void()> done) override { Engine::Get().queue().Post(std::move(done)); }
    std::string GetString(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    std::optional<double> GetDouble(const std::string& key) const override { return ParseNumber(GetString(key)); }
};

struct World {
    Engine engine;
    FuzzedRemoteConfig* remote = nullptr;
    RemoteConfigManager* manager = nullptr;
    World() {
        Log::SetConsole(false);
        auto owned = std::make_unique<FuzzedRemoteConfig>();
        remote = owned.get();
        engine.services().Set(std::unique_ptr<RemoteConfig>(std::move(owned)));
        manager = engine.CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        engine.Step(1.f / 60.f);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = new World;  // one engine for the whole run, as the game has
    std::map<std::string, std::string> values;
    std::string error;
    if (!SimRemoteConfig::ParseValues(std::string(reinterpret_cast<const char*>(data), size), values, error)) return 0;
    world->remote->values = std::move(values);
    world->manager->FetchComplete();
    world->engine.Step(1.f / 60.f);
    world->engine.Step(1.f / 60.f);
    return 0;
}

#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/RunState.h"
#include "platform/SceneObject.h"
#include "platform/Subscription.h"
#include "platform/Time.h"

namespace stylora {

class Audio;
class AudioClipLibrary;
class Device;
class Input;
class MainThreadQueue;
class ObjectPools;
class OutsideServices;
class Physics2D;
class PngWriter;
class Renderer;
class Resources;
class RoutineScheduler;
class Invoker;
class SpriteLibrary;
class Trace;
class Tweens;

struct EngineOptions {
    std::unique_ptr<PrefsBackend> prefs;  // in memory when null
    uint32_t seed = 1;
    std::filesystem::path assetsDir;      // the build's assets/ when empty
    std::filesystem::path dataDir;        // where files other than settings go
    std::filesystem::path cacheDir;       // made pictures and sounds kept between runs; none when empty
};

// One running game: clock, scenes, settings store, random source, tweens,
// input, audio, device and outside services. Tests build a fresh one each.
class Engine {
public:
    using Options = EngineOptions;
    Engine() : Engine(Options{}) {}
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; throws when none exists.
    static Engine& Get();
    static Engine* TryGet();

    Time& time() { return time_; }
    Random& random() { return random_; }
    Prefs& prefs() { return *prefs_; }
    Tweens& tweens() { return *tweens_; }
    Input& input() { return *input_; }
    Resources& resources() { return *resources_; }
    ObjectPools& pools() { return *pools_; }
    Trace& trace() { return *trace_; }
    MainThreadQueue& queue() { return *queue_; }
    Device& device() { return *device_; }
    Audio& audio() { return *audio_; }
    SpriteLibrary& sprites() { return *sprites_; }
    AudioClipLibrary& clips() { return *clips_; }
    RoutineScheduler& routines() { return *routines_; }
    Invoker& invoker() { return *invoker_; }
    // Bodies and colliders (Box2D), stepped after the components' updates.
    Physics2D& physics() { return *physics_; }
    // Ads, consent, analytics, remote values and the rest from outside.
    OutsideServices& services() { return *services_; }
    PngWriter& pngWriter() { return *pngWriter_; }
    // What the game's statics hold in this run (see RunState).
    RunStateStore& runState() { return runState_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void SetDevice(std::unique_ptr<Device> device);
    void SetAudio(std::unique_ptr<Audio> audio);
    // Draws each frame (the window or an offscreen surface); none when headless.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    // Objects. A null parent makes a root of the current scene.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr, bool active = true);
    // Deferred to the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Keeps a root object (and its subtree) across scene loads.
    void DontDestroyOnLoad(SceneObject* object);
    const std::vector<std::unique_ptr<SceneObject>>& sceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<SceneObject>>& persistentRoots() const { return persistentRoots_; }
    // Walks every object, persistent ones first, in hierarchy order.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;
    // "Root/Child/..." from the roots of any scene; null when missing.
    SceneObject* FindPath(std::string_view path) const;

    // Scenes by name, built by registered functions.
    using SceneBuilder = std::function<void(Engine&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    // Loads at the end of the frame. Throws LookupError for an unknown name.
    void LoadScene(std::string_view name);
    // Loads now (start-up, tests); never call from inside a frame. A scene
    // with a required field left unset is refused: logged and unloaded.
    void LoadSceneNow(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }
    // Called after every load with the scene name (the trace records it).
    std::function<void(std::string_view)> onSceneLoaded;

    // One frame of realDt seconds.
    void Step(float realDt);
    // Steps at 60 Hz for the given seconds of real time.
    void Run(float seconds, float frameDt = 1.f / 60.f);
    bool inFrame() const { return inFrame_; }

    // Tells every enabled component that the app gained or lost focus (on a
    // desktop: another window took it). The game plays on.
    void SetAppFocus(bool focused);
    bool appFocused() const { return appFocused_; }
    // The app went to the background (a minimised window) or came back: every
    // enabled component hears OnApplicationPause, and the sound holds meanwhile.
    void SetAppPaused(bool paused);
    bool appPaused() const { return appPaused_; }

    // Runs fn; an exception is logged naming who, and swallowed.
    static void Guard(std::string_view who, const std::function<void()>& fn);
    template <typename F>
    static void GuardFast(std::string_view who, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportError(who, e.what());
        } catch (...) {
            ReportError(who, "unknown error");
        }
    }
    static void ReportError(std::string_view who, std::string_view what);

private:
    friend class SceneObject;
    friend class Component;
    void EnableComponent(Component* c);
    void DisableComponent(Component* c, bool objectDeactivating);
    void FlushDestroys();
    void CompactUpdateList();
    void UnloadScene();
    void RefuseUnwired();
    void FreeObject(std::unique_ptr<SceneObject>& holder);
    std::vector<std::unique_ptr<SceneObject>>& OwnerList(SceneObject* object);

    RunStateStore runState_;  // first: it outlives every object's last steps
    Time time_;
    Random random_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Invoker> invoker_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<ObjectPools> pools_;
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<MainThreadQueue> queue_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<AudioClipLibrary> clips_;
    Renderer* renderer_ = nullptr;
    std::filesystem::path assetsDir_;
    std::filesystem::path dataDir_;

    std::vector<std::unique_ptr<SceneObject>> sceneRoots_;
    std::vector<std::unique_ptr<SceneObject>> persistentRoots_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Component*> updateList_;
    bool updateListDirty_ = false;
    std::vector<Handle<SceneObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool inFrame_ = false;
    bool appFocused_ = true;
    bool appPaused_ = false;
    Subscription logListener_;
    std::unique_ptr<PngWriter> pngWriter_;  // finishes its writes before the queue goes
    std::unique_ptr<OutsideServices> services_;  // last: goes first, before the queue
};

}  // namespace stylora

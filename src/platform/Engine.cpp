/*
 * Owns the scene's objects and the services around them, and runs the game one frame at a time.
 * Step fixes the order of a frame: queued work, first starts, updates, physics, routines, tweens,
 * delayed calls, drawing, and last the destroys. Objects live in the scene's or the persistent
 * root list, or in their parent's children. Destroys and scene loads asked for inside a frame wait
 * for its end, and disabled components leave holes in the update list until it is compacted, so
 * the loops over components stay valid.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Audio.h"
#include "platform/AudioClips.h"
#include "platform/Comfort.h"
#include "platform/Device.h"
#include "platform/DiskCache.h"
#include "platform/PngWriter.h"
#include "platform/Errors.h"
#include "platform/HeapReturn.h"
#include "platform/FieldList.h"
#include "platform/Input.h"
#include "platform/Invoker.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/ObjectPools.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/RoutineScheduler.h"
#include "platform/Sprite.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/OutsideServices.h"

namespace stylora {
namespace {
// Set by the constructor and cleared at the end of the destructor's body; Get and TryGet read it.
Engine* current = nullptr;
}

Engine::Engine(Options options)
    : random_(options.seed),
      assetsDir_(options.assetsDir.empty() ? std::filesystem::path(STYLORA_ASSETS_DIR) : options.assetsDir),
      dataDir_(options.dataDir) {
    // Thrown before `current` is touched; as a failed constructor runs no destructor, the running
    // engine stays registered.
    if (current) throw std::logic_error("only one engine may run at a time");
    current = this;
    prefs_ = std::make_unique<Prefs>(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPrefsBackend>());
    routines_ = std::make_unique<RoutineScheduler>();
    invoker_ = std::make_unique<Invoker>();
    tweens_ = std::make_unique<Tweens>();
    physics_ = std::make_unique<Physics2D>();
    input_ = std::make_unique<Input>(*this);
    // From here creation order matters: the pools take the resources, and the PNG writer further
    // down takes the queue. A refused object is only queued for destruction.
    resources_ = std::make_unique<Resources>(assetsDir_, [this](SceneObject* refused) { Destroy(refused); });
    pools_ = std::make_unique<ObjectPools>(*resources_);
    trace_ = std::make_unique<Trace>();
    queue_ = std::make_unique<MainThreadQueue>();
    device_ = std::make_unique<Device>();
    audio_ = std::make_unique<SilentAudio>();
    sprites_ = std::make_unique<SpriteLibrary>();
    clips_ = std::make_unique<AudioClipLibrary>();
    // Both libraries share one cache object; with an empty folder path neither gets one.
    if (!options.cacheDir.empty()) {
        auto cache = std::make_shared<const DiskCache>(options.cacheDir);
        sprites_->SetDiskCache(cache);
        clips_->SetDiskCache(cache);
    }
    pngWriter_ = std::make_unique<PngWriter>(*queue_);
    services_ = std::make_unique<OutsideServices>();
    // What an operator wants in the trace from the engine itself.
    prefs_->SetWriteListener([this](std::string_view key, const PrefValue& value) {
        if (!trace_->enabled()) return;
        Trace::Record r{{"key", key}};
        // Secret keys are traced with a placeholder, so their values stay out of the trace.
        if (Prefs::IsSecret(key)) r["value"] = Prefs::kShownSecret;
        else std::visit([&](const auto& v) { r["value"] = v; }, value);
        trace_->Write("prefs", r);
    });
    logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
        if (trace_->enabled())
            trace_->Write("log", {{"level", level == LogLevel::Error ? "error" : "warning"}, {"text", text}});
    });
}

Engine::~Engine() {
    // Everything gets its disable and destroy steps, scene first.
    for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
        // All objects in a list are disabled before the first destroy step runs. `current` is
        // still set, so these steps can reach the engine through Get.
        for (auto& r : *roots) r->RunDisableSteps();
        for (auto& r : *roots) r->RunDestroySteps();
        roots->clear();
    }
    // The listener uses trace_ through `this`, so it goes before the members do, but after the
    // steps above, whose errors can still be traced.
    logListener_.Reset();
    audio_.reset();  // the sound card's callback reads the clips' samples: it stops before they go
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

Engine* Engine::TryGet() { return current; }

void Engine::SetDevice(std::unique_ptr<Device> device) { device_ = std::move(device); }
void Engine::SetAudio(std::unique_ptr<Audio> audio) {
    audio_ = std::move(audio);
    if (appPaused_) audio_->SetPaused(true);  // a device that opens while the app is away stays quiet
}

// The returned pointer does not own the object: the parent's children or the scene's root list do.
// A child takes over its parent's persistence, and a root counts as having an active parent.
SceneObject* Engine::CreateObject(std::string name, SceneObject* parent, bool active) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject* raw = object.get();
    raw->activeSelf_ = active;
    raw->parent_ = parent;
    if (parent) {
        raw->persistent_ = parent->persistent_;
        parent->children_.push_back(std::move(object));
    } else {
        sceneRoots_.push_back(std::move(object));
    }
    raw->UpdateHierarchyActive(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

std::vector<std::unique_ptr<SceneObject>>& Engine::OwnerList(SceneObject* object) {
    if (object->parent_) return object->parent_->children_;
    return object->persistent_ ? persistentRoots_ : sceneRoots_;
}

// Only marks and queues; FlushDestroys frees the object later. Null and repeated calls do nothing,
// so an object is queued once.
void Engine::Destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyObjects_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    destroyComponents_.push_back(component);
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (object->parent_) {
        Log::Error("\"{}\" must be a root object to survive scene loads", object->Path());
        return;
    }
    if (object->persistent_) return;
    // A root that is not persistent is expected in sceneRoots_, so the result is used unchecked.
    // Moving the owner leaves the object's address unchanged.
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [object](auto& u) { return u.get() == object; });
    persistentRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
    // Descendants are marked too, matching what CreateObject gives children added later.
    std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
        o->persistent_ = true;
        for (auto& c : o->children_) mark(c.get());
    };
    mark(object);
}

// Parents come before children. Indexes instead of iterators allow `visit` to add objects; one
// appended to a list still being walked is visited as well.
void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (auto* roots : {&persistentRoots_, &sceneRoots_})
        for (size_t i = 0; i < roots->size(); ++i) walk(*(*roots)[i]);
}

// "Menu/Panel/Ok" looks for a root "Menu" and asks it for "Panel/Ok". If that root has no such
// child, other roots of the same name are tried, persistent ones first.
SceneObject* Engine::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto* roots : {&persistentRoots_, &sceneRoots_})
        for (auto& r : *roots)
            if (r->name_ == rootName && !r->destroyPending_)
                if (SceneObject* found = r->Find(rest)) return found;
    return nullptr;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

void Engine::LoadScene(std::string_view name) {
    // An unknown name throws here, before the current scene or a pending load is changed.
    if (scenes_.find(name) == scenes_.end()) throw LookupError("no scene named \"" + std::string(name) + "\"");
    pendingScene_ = name;
    // Inside a frame the name waits for the end of Step, and a later call in the same frame
    // replaces it.
    if (!inFrame_) {
        std::string scene = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(scene);
    }
}

void Engine::LoadSceneNow(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw LookupError("no scene named \"" + std::string(name) + "\"");
    // The old scene goes before the builder runs, so the new objects enter an empty root list.
    UnloadScene();
    activeScene_ = name;
    trace_->Write("scene", {{"name", activeScene_}});
    comfortOptions.get() = ComfortOptions::Read(*prefs_);  // as stored: a restart keeps them
    Guard("scene " + activeScene_, [&] { it->second(*this); });
    ReturnFreedHeap();  // what the last scene left and the new one did not take up
    RefuseUnwired();
    if (onSceneLoaded) onSceneLoaded(activeScene_);
}

// Runs between the build and the first frame, so nothing the scene does has
// started: every unset field is logged, and then the scene is taken down.
void Engine::RefuseUnwired() {
    std::vector<std::string> unwired;
    for (auto* roots : {&persistentRoots_, &sceneRoots_})
        for (auto& root : *roots)
            for (std::string& gap : FieldList::UnwiredIn(*root)) unwired.push_back(std::move(gap));
    if (unwired.empty()) return;
    for (const std::string& gap : unwired) Log::Error("scene {} refused: {}", activeScene_, gap);
    UnloadScene();
}

void Engine::UnloadScene() {
    for (auto& r : sceneRoots_) r->RunDisableSteps();
    for (auto& r : sceneRoots_) r->RunDestroySteps();
    sceneRoots_.clear();
    pendingStart_.clear();
    // The disable steps only left holes in the update list; this closes them.
    CompactUpdateList();
}

void Engine::EnableComponent(Component* c) {
    // Set before OnEnable, so that a component disabling itself there clears it again and the
    // check below can tell.
    c->enableRan_ = true;
    GuardFast(c->name(), [c] { c->OnEnable(); });
    if (!c->enableRan_) return;  // its enable step disabled it again
    // A component switched off and on before its first frame can be queued twice; Step skips the
    // second entry because started_ is set by then.
    if (!c->started_) pendingStart_.push_back(c);
    // A negative slot means not listed. The test prevents a second entry when OnEnable has already
    // switched the component off and on.
    if (c->updateSlot_ < 0) {
        c->updateSlot_ = static_cast<int>(updateList_.size());
        updateList_.push_back(c);
    }
}

void Engine::DisableComponent(Component* c, bool) {
    c->enableRan_ = false;
    if (c->updateSlot_ >= 0) {
        // The slot is emptied, not erased, because Step may be looping over this list by index.
        updateList_[c->updateSlot_] = nullptr;
        c->updateSlot_ = -1;
        updateListDirty_ = true;
    }
    GuardFast(c->name(), [c] { c->OnDisable(); });
}

// Closes the holes and keeps the order: A, null, B becomes A, B, and B's slot changes from 2 to 1.
// It must not run while a loop is walking the list.
void Engine::CompactUpdateList() {
    if (!updateListDirty_) return;
    size_t out = 0;
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (!c) continue;
        c->updateSlot_ = static_cast<int>(out);
        updateList_[out++] = c;
    }
    updateList_.resize(out);
    updateListDirty_ = false;
}

void Engine::FreeObject(std::unique_ptr<SceneObject>& holder) {
    holder->RunDisableSteps();
    holder->RunDestroySteps();
    holder.reset();
}

void Engine::FlushDestroys() {
    // Destroy steps may destroy more: keep going until nothing is left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Taken out of the member first, so destroys requested by the steps below collect in a
        // fresh list for the next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components) {
            // The handle gives null if the component has already gone, for example along with its
            // object.
            Component* c = h.Get();
            if (!c) continue;
            SceneObject* o = c->object_;
            // Routines stop before the component is freed, so none is left to resume on it.
            routines_->StopAll(*c);
            if (c->enableRan_) DisableComponent(c, false);
            if (c->created_) GuardFast(o->name(), [c] { c->OnDestroy(); });
            c->created_ = false;
            auto& list = o->components_;
            std::erase_if(list, [c](auto& u) { return u.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects) {
            SceneObject* o = h.Get();
            if (!o) continue;  // already gone with its parent
            auto& list = OwnerList(o);
            auto it = std::find_if(list.begin(), list.end(), [o](auto& u) { return u.get() == o; });
            if (it == list.end()) continue;
            std::unique_ptr<SceneObject> holder = std::move(*it);
            // The object leaves its list before its steps run, since those may change the same
            // list and invalidate `it`.
            list.erase(it);
            FreeObject(holder);
        }
    }
}

void Engine::Step(float realDt) {
    if (inFrame_) throw std::logic_error("Engine::Step called inside a frame");
    inFrame_ = true;
    // With realDt 0.02 and timeScale 0.5, game time moves by 0.01 and realtime by 0.02.
    time_.unscaledDeltaTime = realDt;
    time_.deltaTime = realDt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtime += realDt;
    ++time_.frameCount;

    queue_->Drain();
    sprites_->Tick(time_.realtime);

    // The size is read anew each round, so a component enabled by another's OnStart also starts in
    // this frame.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || !c->isActiveAndEnabled() || c->destroyPending_) continue;
        // Set before the call, so OnStart is not tried again if it fails. A component skipped
        // while disabled is queued again when it is enabled.
        c->started_ = true;
        GuardFast(c->name(), [c] { c->OnStart(); });
    }
    pendingStart_.clear();

    const float dt = time_.deltaTime;
    // The count is fixed here: components enabled during the updates get their first update next
    // frame. The list cannot shrink meanwhile, as scene loads wait and disabling only empties
    // slots.
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_) continue;
        GuardFast(c->name(), [c, dt] { c->OnUpdate(dt); });
    }

    physics_->Advance(time_.deltaTime);
    routines_->ResumeFrame();
    tweens_->Advance(time_.deltaTime, realDt);
    invoker_->Advance(time_.deltaTime);
    // Drawn after everything that moves objects, so the picture shows this frame's final state.
    if (renderer_) GuardFast("drawing", [this] { renderer_->Draw(*this); });
    routines_->ResumeEndOfFrame();
    // Objects destroyed during the frame stay in memory up to here, and were still there for
    // drawing.
    FlushDestroys();
    CompactUpdateList();
    inFrame_ = false;

    if (!pendingScene_.empty()) {
        std::string scene = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(scene);
    }
    input_->EndFrame();  // after the destroys: the next hit test builds its list anew
}

// Rounds to the nearest whole number of frames: 1 second at 0.3 gives 3.33 and so 3 frames.
// frameDt must not be zero.
void Engine::Run(float seconds, float frameDt) {
    int frames = static_cast<int>(seconds / frameDt + 0.5f);
    for (int i = 0; i < frames; ++i) Step(frameDt);
}

// Reaches the enabled components through the update list, including those not started yet; ones
// enabled by a handler are left out.
void Engine::SetAppFocus(bool focused) {
    appFocused_ = focused;
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = updateList_[i]) GuardFast(c->name(), [c, focused] { c->OnApplicationFocus(focused); });
}

void Engine::SetAppPaused(bool paused) {
    // Kept so that SetAudio can silence a device that arrives later.
    appPaused_ = paused;
    audio_->SetPaused(paused);
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = updateList_[i]) GuardFast(c->name(), [c, paused] { c->OnApplicationPause(paused); });
}

void Engine::Guard(std::string_view who, const std::function<void()>& fn) { GuardFast(who, fn); }

void Engine::ReportError(std::string_view who, std::string_view what) {
    Log::Error("{}: {} (step abandoned)", who, what);
}

}  // namespace stylora

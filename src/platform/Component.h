#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FieldTable.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace stylora {

class Engine;

// Names a component class for lookups by "Class.field" and for logs.
#define STYLORA_COMPONENT(Name)                                        \
public:                                                                \
    static constexpr std::string_view kTypeName = #Name;               \
    std::string_view TypeName() const override { return kTypeName; }

// Behaviour attached to a scene object. Steps, in order: OnCreate (the first
// time the object is active), OnEnable, OnStart (before the first OnUpdate),
// OnUpdate every frame, OnDisable, OnDestroy.
class Component : public Tracked {
public:
    ~Component() override;

    SceneObject* object() const { return object_; }
    const std::string& name() const { return object_->name(); }
    Engine& engine() const;
    virtual std::string_view TypeName() const = 0;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

    // The references and values this component exposes by name (wiring
    // checks, scripted taps, the inspector): its type's table, built from
    // the declarations (STYLORA_FIELDS, STYLORA_FIELD).
    virtual FieldTable fieldTable() const { return {}; }

    // Timed sequences. Refused (logged) on an inactive object. They end when
    // the object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    int runningRoutines() const { return runningRoutines_; }

    // Delayed calls of methods registered by name.
    void RegisterMethod(std::string name, std::function<void()> method);
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    // Calls a registered method now; throws LookupError when there is none.
    void CallMethod(std::string_view method);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Another window took the focus or gave it back; the game plays on.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // The app went to the background (a minimised window) or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Engine;
    friend class SceneObject;
    friend class RoutineScheduler;
    const std::function<void()>* FindMethod(std::string_view method) const;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableRan_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyPending_ = false;
    int updateSlot_ = -1;
    int runningRoutines_ = 0;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

}  // namespace stylora

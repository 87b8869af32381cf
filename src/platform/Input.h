#pragma once
#include <functional>
#include <string>

#include "platform/DrawList.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace stylora {

class Engine;
class SceneObject;

// Receives a held pointer's movement (scroll views, carousels).
class DragTarget;

// Touches in canvas units (1080 x 1920, y up). A tap goes to the top-most
// object that catches taps there: a button, a tap collider, an input blocker
// or an image marked as a tap target. Objects scaled to 0 catch nothing.
class Input {
public:
    enum class Outcome { Nothing, Clicked, Blocked };
    struct TapResult {
        Outcome outcome = Outcome::Nothing;
        SceneObject* hit = nullptr;  // what caught the tap
    };

    explicit Input(Engine& engine) : engine_(engine) {}
    TapResult Tap(Vec2 canvasPoint);
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);

    // The top-most object catching taps at a point, without tapping it.
    TapResult HitTest(Vec2 canvasPoint);
    // Top-most drawn object at a point (the inspector); null when none.
    SceneObject* ObjectAt(Vec2 canvasPoint);
    // The centre of an object's on-screen rectangle; false when it is not shown.
    bool CanvasCentre(SceneObject* object, Vec2& out);
    // Drawn, not scaled to 0, not faded out, and nothing in front of its centre
    // takes the taps there (a popup's shade, an ad): what a person can see and tap.
    bool Shown(SceneObject* object);

    // The phone's back key: taps the top-most shown button marked with a
    // BackKey (a popup's close, or a stage's exit); nothing when none shows.
    TapResult Back();

    // Polled by touch feedback: true in the frame a pointer went down.
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    void EndFrame() {
        wentDown_ = false;
        stale_ = true;
    }
    // Called for every tap with its point (after the hit went to its target).
    std::function<void(Vec2)> onTapAnywhere;

    static constexpr float kDragThreshold = 24;  // canvas units a tap may wander

private:
    // The drawn objects, in draw order, built now: scripts, tests and the
    // inspector ask about the scene as it is.
    const DrawList& Fresh();
    // The same list for the pointer's presses and releases, built at most once
    // a frame: the events waiting between two frames (a storm of clicks)
    // hit-test one list. Built anew after a tap and after the frame's destroys.
    const DrawList& FrameList();
    TapResult HitTestIn(const DrawList& list, Vec2 point);
    void Press(const DrawList& list, Vec2 point);
    TapResult Deliver(const TapResult& hit, Vec2 point);
    Engine& engine_;
    DrawList list_;
    long long builtFrame_ = -1;
    bool stale_ = true;
    bool held_ = false, wentDown_ = false, dragging_ = false;
    Vec2 position_{}, downAt_{};
    Handle<SceneObject> downHit_;
    Handle<SceneObject> dragTarget_;
};

}  // namespace stylora

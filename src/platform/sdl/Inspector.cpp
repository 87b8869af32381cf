/*
 * Rebuilds the overlay's text for each visible paint and frames the object under the pointer. The
 * screen name arrives through a trace sink, while the scene, the object and its fields are read
 * from the engine in Refresh. Paint calls Refresh first, then draws from the lines and the handle
 * it leaves.
 */
#include "platform/sdl/Inspector.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/FieldList.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "platform/sdl/SdlRenderer.h"

namespace stylora::sdl {
namespace {

std::string FieldText(Component& component, const FieldInfo& field) {
    switch (field.kind) {
        case FieldKind::ObjectList:
        case FieldKind::ComponentList: return std::to_string(FieldList::Count(component, field)) + " entries";
        default: return FieldList::ValueText(component, field);
    }
}

}  // namespace

Inspector::Inspector(Engine& engine) : engine_(engine) {
    sink_ = engine.trace().AddSink([this](const Trace::Record& r) {
        if (r["kind"] == "screen") screen_ = r.value("screen", "");
    });
}

// The sink captured this object's address, so it has to be removed before the object goes; the
// engine must still exist at this point.
Inspector::~Inspector() { engine_.trace().RemoveSink(sink_); }

void Inspector::Refresh() {
    lines_.clear();
    lines_.push_back("Inspector (F1 hides it)");
    lines_.push_back("Scene: " + engine_.activeScene() + "   Screen: " + (screen_.empty() ? "-" : screen_));
    lines_.push_back("Pointer: " + std::to_string(std::lround(pointer_.x)) + ", " + std::to_string(std::lround(pointer_.y)));
    SceneObject* hovered = engine_.input().ObjectAt(pointer_);
    // Stored before the null check, so that moving off an object also drops its frame.
    hovered_ = hovered;
    if (!hovered) {
        lines_.push_back("Nothing under the pointer");
        return;
    }
    lines_.push_back("Object: " + hovered->Path());
    for (const auto& component : hovered->components()) {
        lines_.push_back(std::string("  ") + std::string(component->TypeName()) + (component->enabled() ? "" : " (off)"));
        for (const FieldInfo& field : component->fieldTable())
            lines_.push_back("    " + std::string(field.name) + ": " + FieldText(*component, field));
    }
}

void Inspector::Paint(SdlRenderer& renderer) {
    if (!visible_) return;
    Refresh();
    if (SceneObject* o = hovered_.Get())
        for (const auto& item : renderer.drawList().items())
            if (item.object == o) renderer.FrameCanvasRect(DrawList::CanvasBounds(item), Color::Rgba(0x00e5ffff));
    const int size = std::max(11, renderer.height() / 64);
    const float lineHeight = size * 1.3f;
    // The extra size in the height makes room for the half-size margins above and below the text.
    renderer.FillPixels({0, 0, static_cast<float>(renderer.width()), lineHeight * lines_.size() + size}, Color::Rgba(0x1a0a20cc));
    for (size_t i = 0; i < lines_.size(); ++i)
        renderer.TextAt(size * 0.5f, size * 0.5f + lineHeight * i, lines_[i], size, Color::Rgba(i == 0 ? 0xffc0e0ff : 0xffffffff));
}

}  // namespace stylora::sdl

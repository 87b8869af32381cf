#pragma once
#include <string>

#include "app/audit/AuditScene.h"
#include "app/audit/Finding.h"

namespace stylora::app::audit {

// While a popup shows, nothing of what is below it is drawn above it or takes
// a tap. What lives over every screen by design is named in kAboveEveryPopup.
Findings CheckPopupsOnTop(const AuditScene& scene, const std::string& screen);

// Paths (from their root) of what is drawn above popups on purpose, with why.
struct AbovePopups {
    const char* path;
    const char* why;
};
extern const AbovePopups kAboveEveryPopup[];

}  // namespace stylora::app::audit

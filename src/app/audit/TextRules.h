#pragma once
#include <string>

#include "app/audit/AuditScene.h"
#include "app/audit/Finding.h"

namespace stylora::app::audit {

// Each label's painted text lies inside its box, inside the mask that clips
// it and inside the picture it sits on, and nothing is drawn over it.
Findings CheckTextFits(const AuditScene& scene, const std::string& screen);
// Text against the pixels drawn behind it: 4.5:1, or 3:1 for large text; a
// piece on its item button 3:1 against the button.
Findings CheckContrast(const AuditScene& scene, const std::string& screen);
// A label reading "<name> Win" names someone on screen.
Findings CheckWinLabels(const AuditScene& scene, const std::string& screen);

constexpr float kNormalContrast = 4.5f, kLargeContrast = 3.f, kPieceContrast = 3.f;
// Large text: 24 dp, or 18.7 dp bold, at 3 canvas units a dp.
constexpr float kLargeText = 72, kLargeBoldText = 56;

}  // namespace stylora::app::audit

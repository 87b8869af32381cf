#pragma once
#include <string>

#include "app/audit/AuditScene.h"
#include "app/audit/Finding.h"

namespace stylora::app::audit {

// An ad the network draws over the game (the banner) covers no control of
// the game: a player reaching for a button must never tap an ad instead.
Findings CheckAdsCoverNoControl(const AuditScene& scene, const std::string& screen);

// Where the ad network's own views are drawn, over everything of the game.
constexpr const char* kAdViewRoot = "SimBannerCanvas";

}  // namespace stylora::app::audit

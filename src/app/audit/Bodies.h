#pragma once
#include <string>
#include <vector>

#include "app/audit/AuditScene.h"

namespace stylora::app::audit {

// Every girl drawn in the frame (a skeleton with a head and feet), with the
// rectangles of her head and of her feet and shoes, as her pose places them now.
std::vector<Body> BodiesOnScreen(const AuditScene& scene);
// The names a label may give the people on screen: "You" while the player's
// girl shows, the rival's name while the rival shows.
std::vector<std::string> PeopleOnScreen(const AuditScene& scene);

}  // namespace stylora::app::audit

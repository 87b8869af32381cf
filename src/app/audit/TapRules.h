#pragma once
#include <string>
#include <vector>

#include "app/audit/AuditScene.h"
#include "app/audit/Finding.h"

namespace stylora::app::audit {

// Every control a player can tap is at least 144 canvas units (48 dp) both
// ways and keeps a gap to its neighbours.
Findings CheckTapTargets(const AuditScene& scene, const std::string& screen);
// No control overlaps another, or the face or feet of a character; no
// picture covers a character's face or feet. Pairs the game means are named
// in the allow-list, each with its reason.
Findings CheckOverlaps(const AuditScene& scene, const std::string& screen);

constexpr float kLeastTapSize = 144;  // 48 dp at 3 canvas units a dp
constexpr float kLeastTapGap = 24;    // 8 dp
constexpr float kCoveredBody = 0.25f;  // of a face's or feet's box hidden by one picture

// A pair the audit lets overlap: each side matched by the end of an object's
// path ("face of" and "feet of" name a character's), with why it is right.
struct AllowedPair {
    const char* first;
    const char* second;
    const char* why;
};
extern const std::vector<AllowedPair> kAllowedPairs;

}  // namespace stylora::app::audit

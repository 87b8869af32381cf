#pragma once
#include <string>
#include <vector>

namespace stylora::app::audit {

// One thing on screen that breaks a rule: which screen, which object, which
// rule and the numbers that show it.
struct Finding {
    std::string screen;
    std::string path;
    std::string rule;  // "text", "contrast", "tap-size", "tap-gap", "overlap", "popup", "win-label", "ad-cover"
    std::string detail;
};

using Findings = std::vector<Finding>;

// "screen  path  rule  detail", the line the audit prints.
std::string Line(const Finding& f);

}  // namespace stylora::app::audit

#pragma once
#include <string>

namespace stylora::app::audit {

struct AuditOptions {
    std::string only;      // run only the visits whose name holds this
    std::string shotsDir;  // writes each checked frame there as NAME.png
    bool largerText = false;  // every visit with the comfort option "larger text" on
};

// `stylora audit`: plays every visit headless, checks each checked frame
// against every rule, prints one line a finding and a summary; 0 without
// findings, 1 with some, 2 when a visit could not be played.
int RunAudit(const AuditOptions& options);

}  // namespace stylora::app::audit

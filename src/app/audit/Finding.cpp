/*
 * Joins a finding's four fields, two spaces apart.
 */
#include "app/audit/Finding.h"

namespace stylora::app::audit {

std::string Line(const Finding& f) { return f.screen + "  " + f.path + "  " + f.rule + "  " + f.detail; }

}  // namespace stylora::app::audit

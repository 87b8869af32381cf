#include "core/SpineAction.h"

namespace stylora {

STYLORA_FIELD_TABLE(SpineAction)

}  // namespace stylora

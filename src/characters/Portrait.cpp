/*
 * Copies the source's skin names to the badge's combiner, skipping needless rebuilds.
 */
#include "characters/Portrait.h"

#include "characters/CombinedSkinCustom.h"

namespace stylora {

STYLORA_FIELD_TABLE(Portrait)

void Portrait::Take() {
    if (!source || !picture) return;
    // Equal names still need a rebuild while the count is 0.
    if (picture->skinsToCombine == source->skinsToCombine && picture->rebuilds() > 0) return;
    picture->skinsToCombine = source->skinsToCombine;
    picture->MixSkin();
}

}  // namespace stylora

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/skeleton/SkeletonSkin.h"

namespace stylora {

class SkeletonData;
class SkeletonRenderer;

// The skin combiner of a dressed character: the ordered skin names of its look,
// merged into one skin "combined" that is built once and refilled on each change.
// Entries 0 and 1 are the skins every look includes; entries 2 to 7 are the
// slots Hair to Face (entry = slot value + 1).
class CombinedSkinCustom : public Component {
    STYLORA_COMPONENT(CombinedSkinCustom)
    STYLORA_FIELDS(CombinedSkinCustom)
public:
    static constexpr int kEntries = 8;
    static constexpr int kFirstSlotEntry = 2;

    std::vector<std::string> skinsToCombine = std::vector<std::string>(kEntries);
    STYLORA_FIELD(bool, isPlayerHome) = false;  // the home screen's character: starts in the player's look

    // Entry id + 2 (id: slot index 0 = Hair ... 5 = Face); no rebuild.
    void SetSkinShop(const std::string& strName, int id);
    // The player's current look into entries 2 to 7, unless its first name is empty; no rebuild.
    void SetSkinHome();
    // The six names of album entry id into entries 2 to 7, then a rebuild. isSave has no effect.
    void SetSkinAlbum(int id, bool isSave);
    // Rebuilds the merged skin from skinsToCombine and shows it; a name the
    // skeleton lacks is skipped. Nothing happens without a made skeleton.
    void MixSkin();

    const SkeletonSkin* combinedSkin() const { return combinedSkin_.get(); }
    int rebuilds() const { return rebuilds_; }

protected:
    void OnStart() override;

private:
    std::unique_ptr<SkeletonSkin> combinedSkin_;
    const SkeletonData* builtFor_ = nullptr;
    int rebuilds_ = 0;
};

}  // namespace stylora

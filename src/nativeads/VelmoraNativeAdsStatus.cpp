/*
 * Paints two notice images green or red from a flag; a notice that is not wired is skipped, so
 * either setter works on a partly wired overlay.
 */
#include "nativeads/VelmoraNativeAdsStatus.h"

#include "platform/ui/Image.h"

namespace stylora {
namespace {

constexpr Color kGreen = Color::Rgba(0x43a047ff), kRed = Color::Rgba(0xe53935ff);

void Colour(Image* notice, bool value) {
    if (notice) notice->color = value ? kGreen : kRed;
}

}  // namespace

STYLORA_FIELD_TABLE(VelmoraNativeAdsStatus)

void VelmoraNativeAdsStatus::SetImpressionNotice(bool value) { Colour(impressionNotice, value); }
void VelmoraNativeAdsStatus::SetClickNotice(bool value) { Colour(ClickNotice, value); }

}  // namespace stylora

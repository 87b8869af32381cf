#pragma once
#include "platform/Math.h"

namespace stylora {

struct Attachment;
struct SlotData;

// One slot of a posed skeleton: the attachment name it shows, the attachment
// that name resolves to through the skin, and its colour.
class Slot {
public:
    explicit Slot(const SlotData& data) : data_(&data) {}
    const SlotData& data() const { return *data_; }

    int attachmentId = -1;
    const Attachment* attachment = nullptr;
    Color color = Color::White();

private:
    const SlotData* data_;
};

}  // namespace stylora

#include "home/ShareButton.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Trace.h"

namespace stylora {

STYLORA_FIELD_TABLE(ShareButton)

void ShareButton::OnCreate() {
    shareButton->AddListener([this] { ShareText(); });
}

void ShareButton::OnEnable() { isFocus = engine().appFocused(); }

std::string ShareButton::ShareMessage() const {
    return "Stylora game from this link: market://details?id=" + engine().device().packageId;
}

Routine ShareButton::Share() {
    isProcessing = true;
    Device::ShareIntent intent;
    intent.subject = kSubject;
    intent.text = ShareMessage();
    intent.chooserTitle = kChooserTitle;
    if (!photoPath.empty()) {
        intent.type = "image/png";
        intent.stream = photoPath;
    }
    engine().device().Share(intent);
    // The sheet takes the focus while it is open; the share is over when it comes back.
    co_await Until([this] { return isFocus; });
    isProcessing = false;
}

}  // namespace stylora

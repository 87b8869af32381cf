#pragma once
#include <vector>

#include "core/PlayerData.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/RunState.h"

namespace stylora {

class ButtonClick;
class CombinedSkinCustom;
class Text;

// One album entry up close: delete it, or make it the look of the home
// screen's girl.
class PopupSetCharBG : public Component {
    STYLORA_COMPONENT(PopupSetCharBG)
    STYLORA_FIELDS(PopupSetCharBG)
public:
    STYLORA_FIELD(CombinedSkinCustom*, charSkins) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnX) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnTrash) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnSetBg) = nullptr;
    STYLORA_FIELD(Text*, txtScore) = nullptr;  // "4/6", as on the entry's card
    STYLORA_FIELD(int, Id) = 0;  // the entry's position in the album

    static PopupSetCharBG* Instance() { return instance_->Get(); }

    // Shows entry id dancing `dance`.
    void SetSkins(int id, int dance);
    // The trash button: its press, then the entry goes.
    void DeleteCharClick();
    // The home button: its press, then the home girl wears the entry.
    void SetBackground();
    // The close button.
    void ExitDialog();

    // Removes album entry id and keeps idCharBg on the look the home girl
    // wears: one lower when an earlier entry goes, -1 when its own goes or
    // the album is left empty. Throws std::out_of_range for a bad id.
    static void RemoveEntry(PlayerData& data, int id);

protected:
    void OnCreate() override { instance_ = this; }

private:
    void Close();
    static inline RunState<Handle<PopupSetCharBG>> instance_;
};

// The combiner of the home screen's girl; throws LookupError when the home
// screen has none.
CombinedSkinCustom& HomeGirl();

}  // namespace stylora

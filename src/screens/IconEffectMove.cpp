#include "screens/IconEffectMove.h"

#include "audio/AudioManager.h"
#include "audio/VibrationManager.h"
#include "characters/Pet.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"
#include "screens/EffectIconSkin.h"

namespace stylora {

STYLORA_FIELD_TABLE(IconEffectMove)

EffectIconSkin* IconEffectMove::SymbolOf(int n) const {
    switch (n) {
        case 1: return posHair;
        case 2: return posShirt;
        case 3: return posSkirt;
        case 4: return posShoe;
        case 5: return posHat;
        case 6: return posEyes;
        default: return nullptr;
    }
}

// The symbol keeps the picture of the piece that landed in it, so the row
// shows the look as it is put together.
void IconEffectMove::ShowPieceOn(EffectIconSkin& symbol) const {
    if (!picture->sprite || !symbol.icon) return;
    symbol.icon->sprite = picture->sprite;
    symbol.icon->color = Color::White();
}

void IconEffectMove::Moving(int n) {
    count = n;
    if (n < 1 || n > 6) return;
    EffectIconSkin* symbol = SymbolOf(n);
    if (!symbol) throw LookupError("IconEffectMove: the symbol of slot " + std::to_string(n) + " is not set");

    Handle<IconEffectMove> self(this);
    Handle<EffectIconSkin> landing(symbol);
    Tweens& tweens = engine().tweens();
    tweens.MoveWorld(object(), symbol->object()->WorldPosition(), kFlightSeconds)
        .Delay(kDelay)
        .SetEase(ease)
        .OnComplete([self, landing] {
            IconEffectMove* icon = self.Get();
            if (EffectIconSkin* s = landing.Get()) {
                if (icon) icon->ShowPieceOn(*s);
                s->Effect();
            }
            if (!icon) return;
            icon->object()->SetWorldPosition(icon->startPosition);
            icon->object()->SetActive(false);
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->itemPick);
            VibrationManager::VibrateIfOn(kVibrateMs);
        });
    tweens.Scale(object(), 1, kFlightSeconds).Delay(kDelay).SetEase(ease).OnComplete([] {
        // The pet picker grows back once the piece is in (none on screens without one).
        if (Pet* pet = Pet::Instance()) pet->ChangePet(false);
    });
}

}  // namespace stylora

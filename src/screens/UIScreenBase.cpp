/*
 * Gives the full-screen views their shared behaviour: one topic background at a time, an ad slot
 * switched by a stored setting, and a main button that leads to another screen. PrepareScreenAhead
 * lets a hidden view choose its background before its screen is made ahead.
 */
#include "screens/UIScreenBase.h"

#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"

namespace stylora {

STYLORA_FIELD_TABLE(UIScreenBase)

void UIScreenBase::OnCreate() {
    if (nativeAds) nativeAds->object()->SetActive(engine().prefs().GetInt(PlayerPrefManager::NativeOnOff) != 0);
}

void UIScreenBase::OnStart() { ShowTopicBackground(); }

void UIScreenBase::ShowTopicBackground() {
    for (SceneObject* background : Backgrounds) background->SetActive(false);
    GameManager* game = GameManager::Instance();
    // Without a game manager the first background shows; a topic beyond the list throws once the
    // others are already off.
    Backgrounds.at(static_cast<size_t>(game ? game->session.idTopic : 0))->SetActive(true);
}

void UIScreenBase::OnClickBtn() {
    btnStart->OnClick([self = Handle<UIScreenBase>(this)] {
        if (UIScreenBase* view = self.Get()) view->LoadScene();
    });
}

void UIScreenBase::LoadScene() { RequireGame().Show(uiScreen); }

void UIScreenBase::PrepareAhead(Renderer& renderer) {
    (void)renderer;
    ShowTopicBackground();
}

void PrepareScreenAhead(GameManager& game, UIScreen screen) {
    Renderer* renderer = game.engine().renderer();
    SceneObject* root = game.ScreenRoot(screen);
    if (!renderer || !root || root->activeSelf()) return;
    if (auto* view = root->GetComponent<UIScreenBase>()) view->PrepareAhead(*renderer);
    game.PrepareScreen(screen);
}

}  // namespace stylora

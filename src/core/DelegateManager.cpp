/*
 * Defines the hub's lists and the operations that raise them, so a sender needs no reference to
 * its listeners. Each Dlg operation passes its arguments straight on to the list of the same name.
 * The music switch differs: it first checks that somebody is listening.
 */
#include "core/DelegateManager.h"

#include "platform/Log.h"

namespace stylora {

// constinit makes the compiler reject a list that would need run-time initialisation, so the lists
// are ready before other static objects are constructed, whatever the order of the source files.
constinit DelegateList<DelegateManager::CallUIScreen> DelegateManager::dlgUIScreen{"dlgUIScreen"};
constinit DelegateList<DelegateManager::CallSkin> DelegateManager::dlgSkin{"dlgSkin"};
constinit DelegateList<DelegateManager::CallSkin> DelegateManager::dlgSkinB{"dlgSkinB"};
constinit HubEvent<DelegateManager::StateMusic, DelegateManager> DelegateManager::OnStateMusic{"OnStateMusic"};
constinit HubEvent<DelegateManager::StateMusic, DelegateManager> DelegateManager::OnStateSound{"OnStateSound"};
constinit HubEvent<DelegateManager::CallDance, DelegateManager> DelegateManager::dlgDance{"dlgDance"};
constinit HubEvent<DelegateManager::CallDance, DelegateManager> DelegateManager::dlgAnimWinLose{"dlgAnimWinLose"};
constinit HubEvent<DelegateManager::CallDance, DelegateManager> DelegateManager::dlgMusic{"dlgMusic"};
constinit HubEvent<DelegateManager::CallAnimRightWrong, DelegateManager> DelegateManager::dlgAnimRightWrong{
    "dlgAnimRightWrong"};

void DelegateManager::DlgUIScreen(UIScreen _uiScreen) { dlgUIScreen.Invoke(_uiScreen); }
void DelegateManager::DlgSkin(int _order, const std::string& _name) { dlgSkin.Invoke(_order, _name); }
void DelegateManager::DlgSkinB(int _order, const std::string& _name) { dlgSkinB.Invoke(_order, _name); }
void DelegateManager::DlgDance(int _id) { dlgDance.Invoke(_id); }
void DelegateManager::DlgAnimWinLose(int _id) { dlgAnimWinLose.Invoke(_id); }
void DelegateManager::DlgMusic(int _id) { dlgMusic.Invoke(_id); }
void DelegateManager::DlgAnimRightWrong(bool _state, int _id) { dlgAnimRightWrong.Invoke(_state, _id); }

void DelegateManager::OnStateMusicInvoke(bool state) {
    // The state is not stored or queued here, so a Music object that subscribes later does not
    // receive this press.
    if (!OnStateMusic.HasSubscribers()) {
        Log::Warn("OnStateMusic raised with no Music listening; music {} not applied", state ? "mute" : "unmute");
        return;
    }
    OnStateMusic.Invoke(state);
}

}  // namespace stylora

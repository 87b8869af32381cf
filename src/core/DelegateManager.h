#pragma once
#include <string>

#include "core/DelegateList.h"
#include "core/GameTypes.h"
#include "core/HubEvent.h"

namespace stylora {

// The static event hub: screens drive the actors, the skin combiners, the music
// and the screen switcher through it without holding references to them.
// Components subscribe when enabled and let the token go when disabled:
//
//     skinToken_ = DelegateManager::dlgSkin.Add(this, &MixSkin::SetSkin);  // OnEnable
//     skinToken_.Reset();                                                  // OnDisable
//
// The lists belong to the running engine: they survive scene reloads, and a
// new engine starts with none.
class DelegateManager {
public:
    using CallUIScreen = void(UIScreen uiScreen);
    using CallSkin = void(int _order, const std::string& _name);
    using StateMusic = void(bool state);
    using CallDance = void(int id);
    using CallAnimRightWrong = void(bool state, int id);

    DelegateManager() = delete;

    // Plain lists: besides the raise operations, any code may Invoke them.
    static DelegateList<CallUIScreen> dlgUIScreen;
    static DelegateList<CallSkin> dlgSkin;   // _order: Skin slot value 1 to 6
    static DelegateList<CallSkin> dlgSkinB;  // the rival's actor

    // Raised only through the operations below.
    static HubEvent<StateMusic, DelegateManager> OnStateMusic;  // state: music muted
    static HubEvent<StateMusic, DelegateManager> OnStateSound;  // state: sound effects off
    static HubEvent<CallDance, DelegateManager> dlgDance;        // id: dance 1 to 8
    static HubEvent<CallDance, DelegateManager> dlgAnimWinLose;  // id: 0 the player won, 1 the rival
    static HubEvent<CallDance, DelegateManager> dlgMusic;        // id: dance number
    static HubEvent<CallAnimRightWrong, DelegateManager> dlgAnimRightWrong;  // state: right pick

    static void DlgUIScreen(UIScreen _uiScreen);
    static void DlgSkin(int _order, const std::string& _name);
    static void DlgSkinB(int _order, const std::string& _name);
    static void DlgDance(int _id);
    static void DlgAnimWinLose(int _id);
    static void DlgMusic(int _id);
    static void DlgAnimRightWrong(bool _state, int _id);
    // The music switch expects a Music object to be listening; without one the
    // press changes nothing audible, which is logged as a warning.
    static void OnStateMusicInvoke(bool state);
};

}  // namespace stylora

#pragma once

namespace stylora {

class DataManager;
class GameManager;
class PopupManager;

// The managers a step cannot go on without: a missing one abandons the step
// (a logged LookupError through the engine's rule) instead of reading through null.
GameManager& RequireGame();
DataManager& RequireData();
PopupManager& RequirePopups();

}  // namespace stylora

#pragma once

namespace stylora {

class DataManager;
class GameManager;

// The managers a step cannot go on without: a missing one abandons the step
// (a logged error through the engine's rule) instead of reading through null.
GameManager& RequireGame();
DataManager& RequireData();

}  // namespace stylora

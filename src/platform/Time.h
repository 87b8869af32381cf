#pragma once

namespace stylora {

// The engine's clock. Game time follows the time scale; real time does not.
struct Time {
    float deltaTime = 0;          // this frame, scaled
    float unscaledDeltaTime = 0;  // this frame, real
    double time = 0;              // game seconds since start
    double realtime = 0;          // real seconds since start
    float timeScale = 1;
    long long frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace stylora

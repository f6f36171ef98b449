// The inn rest's per-frame steps the main loop runs: the sleep scene while a rest runs,
// and the answer window's step with the frame's reset of its state.
#pragma once

namespace orvel {

class TSleepSceneHost;

void SetSleepSceneHost(TSleepSceneHost *host);
// A rest runs (the answer window's Resting byte).
bool InnResting();
// The bed, the sleeper and the sleep mark over the scene.
void DrawInnSleepScene();
// The answer window's step; while a rest runs its state returns to 0 unless it wakes up.
void InnFrameStep();

} // namespace orvel

// Interface, picture-memory and story hooks (player state and game rules): the groups of
// in-game windows shown and hidden together, the test for windows that stop walking, the
// picture memory count and its trim, and the two server messages that end a story movie
// and set the state of event objects.
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class BodyReader;
}

// Mode 1 shows the main interface (the function bar and map frame too unless
// keepFunctionBar); mode 2 hides the store and compound windows and then every window.
void ShowMainInterface(std::uint8_t mode, bool keepFunctionBar);
void HideStoreAndCompoundWindows();
bool IsBlockingWindowShown();
void CloseServiceWindows();

// Mode 0 adds, mode 1 subtracts (never below 0); the count of bytes held by pictures.
void AdjustPictureMemory(int mode, std::int64_t bytes);
std::int32_t PictureMemoryCount();
// Out of a battle and above the memory mode's budget (130, 100 or 70 units of
// 1,024,000 bytes), unloads the pictures loaded on demand, last first. Once a frame.
void TrimPictureMemory();

bool IsBasicBattleSkill(std::uint16_t skillId);

// 22/12: kind, number, value. Other kinds and missing objects change nothing.
void SetEventObjectState(net::BodyReader &body);
// 20/48: true when a movie was running.
bool EndStoryMovie();
// 23/151: the fixed cut-scene "sty\13034.sty", outside a battle, a running movie, a
// minigame and a blocked screen; true when it was started.
bool StartScene13034();

} // namespace orvel

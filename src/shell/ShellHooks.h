// The test seam of the shell's own routines (client shell): the transitions, the in-game
// pass, the automatic item use, the ambience, the window handler's passes, the cursor,
// the minimap hiding, the notice box, the story screenshot and the return to login. Each
// operation runs the shell's routine (ShellSteps.cpp); the running client uses this class
// as it is, and tests override what they watch or stand in for. EnterWorld is only the
// mark that every step of entering the world ran.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/ConnectionState.h"

namespace orvel {

class TForm1;

class ShellHooks {
public:
	virtual ~ShellHooks() = default;

	// ---- Connection events of the game socket (login screens and interface windows).
	// The screen transition of its kind (1 after a lost connection).
	virtual void SetTransition(int kind);

	// ---- Received messages the connection state hands on.
	virtual void RestoreQuestionBox();
	// Entering the world ran to its end (nothing further to do in the running client).
	virtual void EnterWorld();

	// ---- The frame: delayed actions.
	virtual void StopPositionalSounds();

	// ---- The frame: every frame.
	virtual void HideMinimapWindows();
	virtual void AutoItemStep();
	virtual void ClearStopObject();                   // input router forgets the pointed element

	// ---- The frame outside the game.
	virtual bool TransitionRunning() const;
	virtual void Transition();
	virtual std::uint8_t BrowserButtonState() const;
	virtual void WindowsUpdate();
	virtual void WindowsPaint();
	virtual void AboutSound();
	virtual void CursorUpdate();

	// ---- The frame in the game.
	virtual std::uint32_t LastInputTick() const;
	virtual void InGamePass(TForm1 &form);

	// ---- The story movie pass.
	virtual void HideHudWindows();
	// Takes the story window's requested screenshot and clears the request.
	virtual void StoryScreenshotStep();

	// ---- Main window life.
	virtual void ResetGameSession();                  // back to the server choice
	// Notices of the notice window (subsystem 3).
	virtual void ShowNotice(std::string_view text, int ms);
};

} // namespace orvel

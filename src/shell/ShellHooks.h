// What the client shell needs of the subsystems built after it (client shell): the
// login screens, the main interface and system window, the widget framework's passes,
// the story movie, the in-game pass and the managers' frame steps. Every operation has
// a do-nothing answer here, so this class itself is the stand-in until each subsystem
// lands and overrides its part; tests override what they watch. The operations that
// are the shell's own routines (the transitions, the in-game pass, the automatic item
// use, the ambience, the window passes, the minimap hiding, the return to login) run
// them by default (ShellSteps.cpp), so a test can still stand in for them.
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
	// The rest of entering the world, after the shell has set its own flags (later
	// subsystems' entry steps; none yet).
	virtual void EnterWorld() { }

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

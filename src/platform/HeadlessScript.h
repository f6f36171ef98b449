// Scripted runs of the headless back end (platform layer): a text script of input at given
// frames, waits on what the client shows, dumps of the picture and of the client's state,
// and the steps that play the user in the desktop forms shown before the main window.
//
// A script line is "<when> <action> [arguments]"; "#" starts a comment. <when> is a frame
// number (the step runs once that many frames of the main window have run, and at least
// one), "+N" (N frames after the previous step ran) or "loading" (once the first
// loading-screen picture shows).
// Actions:
//   move X Y | press B X Y | release B X Y | click B X Y | double B X Y   (B: left right middle)
//   wheel N X Y | key COMBO | keydown COMBO | keyup COMBO                 (COMBO: alt+p, ctrl+shift+f1, enter)
//                     a pointer step ending in "chat" plays in the separate chat window
//   type TEXT         typed text (UTF-8), the rest of the line
//   dump NAME         writes NAME.bmp (the shown picture) and NAME.txt (the client's state)
//                     (and NAME-chat.bmp, the separate chat window's picture, while it is shown)
//   wait TEXT         holds the script until a line of the state contains TEXT
//   chat-window focus | chat-window blur   gives the separate chat window the focus or takes it away
//   show NAME         shows the client's window of that global name (one nothing in the game opens)
//   quit              ends the run
// "include PATH" (no <when>) splices another script's lines in its place; the reader given to
// the parser resolves PATH (the client: relative to the including script's folder).
// Desktop-form lines have no <when>: "form NAME dump FILE", "form NAME click CONTROL",
// "form NAME type CONTROL TEXT", "form NAME up CONTROL", "form NAME down CONTROL" (an
// up-down's arrows), "form NAME close". Consecutive lines of one form make the user of one
// modal run of that form, in the order the forms are shown. With a <when> ("+2 form ...")
// the line plays on a modeless form shown beside the main window at that frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Display.h"
#include "platform/Input.h"

namespace orvel::platform {

class DesktopForm;
class HeadlessPlatform;

struct ScriptKey {
	std::vector<std::uint16_t> modifiers; // held around the key, in order
	std::uint16_t key = 0;
};

// "alt+p", "ctrl+shift+f1", "enter", "a", "5"; nothing for an unknown name.
std::optional<ScriptKey> ParseKeyCombo(std::string_view combo);

enum class ScriptAction : std::uint8_t {
	Move,
	Press,
	Release,
	Click,
	DoubleClick,
	Wheel,
	KeyDown,
	KeyUp,
	KeyTap,
	Type,
	Dump,
	Wait,
	Quit,
	ChatFocus, // notches 1: the chat window takes the focus, 0: loses it
	Form, // a step on a shown modeless form
	ShowWindow, // text: a window of the client shown by its registered name
};

enum class FormAction : std::uint8_t { Dump, Click, Type, Up, Down, Close };

struct FormStep {
	int line = 0;
	std::string form;
	FormAction action = FormAction::Close;
	std::string control;
	std::string text; // dump name or typed text
};

struct ScriptStep {
	int line = 0; // in the script file, for messages
	bool atLoading = false;
	bool relative = false;
	std::uint32_t frame = 0;
	ScriptAction action = ScriptAction::Quit;
	MouseButton button = MouseButton::Left;
	Point at {};
	WindowId window = WindowId::Main; // a pointer step with "chat" after its X Y
	int notches = 0;
	ScriptKey key;
	std::string text; // typed text, dump name, waited-for text or window name
	FormStep form; // ScriptAction::Form
};

struct HeadlessScript {
	std::vector<ScriptStep> steps;
	std::vector<FormStep> forms;
};

struct ScriptParse {
	HeadlessScript script;
	std::string error; // "line N: ..." when the script was refused
};

// Reads an included script by its path as written after "include"; nullopt when it cannot.
using ScriptIncludeReader = std::function<std::optional<std::string>(std::string_view path)>;

// Without a reader, "include" lines are refused. Includes nest at most eight deep.
ScriptParse ParseHeadlessScript(std::string_view text, const ScriptIncludeReader &include = {});

// The text dump of a desktop form: its name, caption and bounds, then each control with
// its kind, name, caption or text and its state.
std::string DescribeForm(const DesktopForm &form);

// Queues one headless modal script per run of consecutive form steps. A form shown in
// another order than the script expects is reported through `failed` and closed.
void QueueFormSteps(const std::vector<FormStep> &steps, const std::filesystem::path &dumpDir,
    std::function<void(const std::string &)> failed);

// Plays the frame steps of a script on a headless platform.
class ScriptPlayer {
public:
	// Built with all five answers: one left out does not compile, and one passed empty
	// throws here, naming it, rather than at the first dump. The answers are private and
	// const, so a built host cannot be emptied afterwards (a move copies them).
	class Host {
	public:
		Host(std::function<std::string()> describeState, std::function<std::uint32_t()> framesRun,
		    std::function<bool()> loadingShown, std::function<void()> dumped,
		    std::function<bool(std::string_view)> showWindow);

		// The client's state as text lines (screen, connection, shown windows and texts).
		std::string DescribeState() const { return describeState_(); }
		// How many frames of the main window have run.
		std::uint32_t FramesRun() const { return framesRun_(); }
		// The loading screen has been shown.
		bool LoadingShown() const { return loadingShown_(); }
		// A dump was written: what the state tells "since the last dump" starts again.
		void Dumped() const { dumped_(); }
		// Shows the window of that registered name, for a road case that needs a window
		// nothing in the game opens; false when the client has no such window.
		bool ShowWindow(std::string_view name) const { return showWindow_(name); }

	private:
		const std::function<std::string()> describeState_;
		const std::function<std::uint32_t()> framesRun_;
		const std::function<bool()> loadingShown_;
		const std::function<void()> dumped_;
		const std::function<bool(std::string_view)> showWindow_;
	};

	ScriptPlayer(HeadlessPlatform &platform, std::vector<ScriptStep> steps, std::filesystem::path dumpDir, Host host);

	// Runs the steps that are due after a pass of the loop; false once the script ended
	// (a quit step, or every step ran).
	bool Step();
	bool Finished() const { return next_ >= steps_.size() || quit_; }
	bool QuitAsked() const { return quit_; }
	// Why the script stopped early (a wait that timed out, a dump that failed).
	const std::string &Failure() const { return failure_; }

	// A wait gives up after this many frames. Headless frames run faster than the real
	// 30 ms, so this must also cover the sample server's waits on the wall clock (the tour's
	// three-second round at about 3 ms a frame of the sanitizer build).
	static constexpr std::uint32_t WaitFrames = 3000;

private:
	bool Due(const ScriptStep &step) const;
	void Play(const ScriptStep &step);
	bool WaitDone(const ScriptStep &step);
	void Dump(const std::string &name);

	HeadlessPlatform &platform_;
	std::vector<ScriptStep> steps_;
	std::filesystem::path dumpDir_;
	Host host_;
	std::size_t next_ = 0;
	std::uint32_t lastFrame_ = 0; // the frame the previous step ran at
	std::optional<std::uint32_t> waitSince_;
	bool quit_ = false;
	std::string failure_;
};

} // namespace orvel::platform

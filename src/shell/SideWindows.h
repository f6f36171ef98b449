// The windows the program start makes beside the main window once it is created: the chat,
// monitor and tuning windows, the web window and the game-master window. The in-process
// fuzzing fixture makes the same set, so every received body reaches what it reaches in
// the running client.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace orvel {

class ManagerObject;
class TForm2;

class ProgramSideWindows {
public:
	// BetweenGroups runs once the chat, monitor and tuning windows are made, before the web
	// and game-master windows (the program start frees its agreement window there).
	explicit ProgramSideWindows(const std::function<void()> &betweenGroups = {});
	~ProgramSideWindows();
	ProgramSideWindows(const ProgramSideWindows &) = delete;
	ProgramSideWindows &operator=(const ProgramSideWindows &) = delete;

private:
	std::vector<std::unique_ptr<ManagerObject>> windows_;
	std::unique_ptr<TForm2> web_; // goes first, as it was made after the others
};

} // namespace orvel

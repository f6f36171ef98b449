// Shared pieces of the shell tests: hooks that record the order of the steps they see,
// a message box that records its texts, polling helpers for real sockets, and a word
// list fixture.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "login/Jarvo_SelectServer.h"
#include "platform/System.h"
#include "shell/ShellHooks.h"

namespace orvel::test {

// Records the steps (actions, not questions) the frame and the creation run.
class RecordingHooks : public ShellHooks {
public:
	std::vector<std::string> calls;
	bool inGameFlagForLogin = false;
	bool throwInAutoItem = false;
	// The servers the shown server window listed in the last frame it was shown.
	std::vector<std::string> listedServers;

	void Clear() { calls.clear(); }
	void Note(std::string name) { calls.push_back(std::move(name)); }

	void HideMinimapWindows() override { Note("HideMinimapWindows"); }
	void AutoItemStep() override
	{
		Note("AutoItemStep");
		if (throwInAutoItem) throw std::runtime_error("a failing step");
	}
	void ClearStopObject() override { Note("ClearStopObject"); }
	void Transition() override { Note("Transition"); }
	void WindowsUpdate() override { Note("WindowsUpdate"); }
	void WindowsPaint() override
	{
		Note("WindowsPaint");
		if (login::Jarvo_SelectServer != nullptr && login::Jarvo_SelectServer->Visible) {
			listedServers.clear();
			for (const login::ServerGroup &group : login::Jarvo_SelectServer->Ini.groups)
				listedServers.insert(listedServers.end(), group.names.begin(), group.names.end());
		}
		ShellHooks::WindowsPaint();
	}
	void AboutSound() override { Note("AboutSound"); }
	void CursorUpdate() override { Note("CursorUpdate"); }
	void InGamePass(TForm1 &) override { Note("InGamePass"); }
	void HideHudWindows() override { Note("HideHudWindows"); }
	void StopPositionalSounds() override { Note("StopPositionalSounds"); }
	void SetTransition(int kind) override { Note("SetTransition:" + std::to_string(kind)); }
	void ShowNotice(std::string_view text, int ms) override
	{
		Note("ShowNotice:" + std::string(text) + ":" + std::to_string(ms));
	}
	void ResetGameSession() override { Note("ResetGameSession"); }
	void EnterWorld() override { Note("EnterWorld"); }
};

// Message boxes that record what they showed and answer questions as told.
class RecordingMessageBox final : public platform::MessageBoxBackend {
public:
	RecordingMessageBox() { platform::SetMessageBoxBackend(this); }
	~RecordingMessageBox() override { platform::SetMessageBoxBackend(nullptr); }
	void Show(platform::MessageKind, std::string_view, std::string_view text) override { shown.emplace_back(text); }
	bool AskYesNo(std::string_view, std::string_view text) override
	{
		asked.emplace_back(text);
		return answer;
	}
	std::vector<std::string> shown;
	std::vector<std::string> asked;
	bool answer = false;
};

// Calls step until done() holds or the real-time limit passes; true when it held.
inline bool PumpUntil(const std::function<void()> &step, const std::function<bool()> &done,
    std::chrono::milliseconds limit = std::chrono::milliseconds(5000))
{
	const auto end = std::chrono::steady_clock::now() + limit;
	while (!done()) {
		if (std::chrono::steady_clock::now() > end) return false;
		step();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	return true;
}

// A word list of the file format, Big5 bytes written as escapes:
//   \xA2\xD5 full-width G, \xA2\xDB full-width M, \xA2\xEF full-width g
//   \xAA\xF4\xA4\xF1\xAF\x53 the three-character word for Cupid, \xA4\xF1\xAF\x53 its last two
//   \xB7\x46 a swear character, \xB7\x46\xB3\xA1 and \xAF\xE0\xB7\x46 innocent words with it
//   \xB2\x56\xB3\x4A a two-character insult, \xB1\x62\xB8\xB9 the word for account
inline std::string WordListFixture()
{
	return "; filter words of the tests\r\n"
	       "[Reserved]\r\n"
	       "GM\r\nGm\r\ngM\r\ngm\r\n\xA2\xD5M\r\ng\xA2\xDB\r\n\xA2\xEF\xA2\xDB\r\nGN\r\nFUCK\r\nfuck\r\nFuck\r\n"
	       "[Names]\r\n"
	       "GameMaster\r\n&\r\n~\r\n"
	       "[NamesExempt]\r\n"
	       "\xAA\xF4\xA4\xF1\xAF\x53\r\n\xA4\xF1\xAF\x53\r\n"
	       "[Banned]\r\n"
	       "fuck\r\nFUCK\r\nshit\r\n\xB7\x46\r\n\xB2\x56\xB3\x4A\r\n"
	       "[BannedExempt]\r\n"
	       "Cupid\r\n\xA4\xF1\xAF\x53\r\n"
	       "[Harmless]\r\n"
	       "\xB7\x46\xB3\xA1\r\n\xAF\xE0\xB7\x46\r\n"
	       "[Account]\r\n"
	       "\xB1\x62\xB8\xB9\r\n";
}

} // namespace orvel::test

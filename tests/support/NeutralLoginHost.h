// Neutral answers of LoginHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include <span>
#include <string>

#include "login/LoginHost.h"

namespace orvel::test {

// Answers login code with fixed values and drops each effect asked of it, so that code can run
// without sockets, dialogs or timers. The callbacks handed to Choose, Ask, After and NoticeChoices
// are discarded, so a flow that waits for one of them stops there unless a fake overrides the
// method. One shared instance is registered as the fallback while static objects are initialised.
class NeutralLoginHost : public login::LoginHost {
public:
	void Choose(std::string_view title, std::string_view lines, std::function<void(int)> chosen) override
	{
		(void)title, (void)lines, (void)chosen;
	}
	void DrawRoleFigures(std::uint8_t, const login::RoleRecord &, const login::RolePreview &) override { }
	void AddRoleFigureValues(std::span<const std::uint8_t> slots, PaintInputs &values) const override
	{
		(void)slots, (void)values;
	}
	void OpenGameSocket(std::string_view) override { }
	void CloseGameSocket() override { }
	// Stays false even after OpenGameSocket, which records nothing. A fake for a connected game
	// has to override this answer too.
	bool GameSocketOpen() const override { return false; }
	void ClearSendQueue() override { }
	void OpenStatusSocket(std::string_view) override { }
	void CloseStatusSocket() override { }
	bool StatusSocketOpen() const override { return false; }
	void Notice(std::string_view, int) override { }
	void DialogueText(std::string_view, int) override { }
	void Ask(std::string_view, std::function<void()>) override { }
	void After(std::uint32_t, std::function<void()>) override { }
	void SetDelayedAction(std::uint8_t) override { }
	// Both name checks accept every text, so a test of a refused name must override the one it
	// needs.
	bool NameAllowed(std::string_view) const override { return true; }
	bool NameWordsAllowed(std::string_view) const override { return true; }
	bool PlainNameLogin() const override { return false; }
	std::int32_t RenameItemSlot() const override { return 0; }
	std::string RenameText() const override { return {}; }
	void CloseProgram() override { }
	std::uint8_t ContentLevel() const override { return 0; }
	void StopTitleMusic() override { }
	void ClearHouseUtensils() override { }
	void NoticeChoices(std::string_view, std::string_view, std::function<void(int)>) override { }
	void OpenWebWindow() override { }
	void AdvanceLoginBackground() override { }
};

inline NeutralLoginHost &TheNeutralLoginHost()
{
	static NeutralLoginHost neutral;
	return neutral;
}
// The comma expression calls the setter for its effect and then yields true, which gives the call
// a variable to initialise.
inline const bool kNeutralLoginHostInstalled = (login::SetLoginHostFallback(&TheNeutralLoginHost()), true);

} // namespace orvel::test

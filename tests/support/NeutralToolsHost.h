// Neutral answers of ToolsHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks.
#pragma once

#include "tools/ToolsHost.h"

namespace orvel::test {

class NeutralToolsHost : public ToolsHost {
public:
	std::int32_t PlayerId() const override { return 0; }
	std::string PlayerName() const override { return {}; }
	std::optional<std::string> WorldPlayerName(std::int32_t) const override { return std::nullopt; }
	bool InGame() const override { return false; }
	void Send(std::uint8_t, std::uint8_t) override { }
	void SendBody(std::string) override { }
	void ChatLine(std::int32_t, std::string_view, std::uint8_t) override { }
	void SetChatBanned(bool) override { }
	void Notice(std::string_view, std::int32_t) override { }
	void ShowNoticeBoard() override { }
	void PlaySound(std::string_view) override { }
	std::string ItemName(std::uint16_t) const override { return {}; }
	bool BattleFieldExists() const override { return false; }
	bool TakeBattleQuestionSpeaker() override { return false; }
	void ShowQuestion(std::string_view, std::string_view, std::function<void(std::int32_t)>, std::function<void()>) override
	{
	}
	void EndCommandInput() override { }
	std::uint8_t PendingPlayerAction() const override { return 0; }
	void SetArrowCursor() override { }
};

} // namespace orvel::test

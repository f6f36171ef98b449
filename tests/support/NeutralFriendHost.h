// Neutral answers of FriendHost for tests whose windows reach the friend host without
// asking anything of it: no world players, nothing sent, an empty saved mail box.
#pragma once

#include "features/social/FriendHost.h"
#include "features/social/SavedMailBox.h"

namespace orvel::test {

// Gives social windows a host with no player, no connection and a mail box that drops what it is
// given. The mail box is a member of the host, so the reference handed out is valid as long as the
// host lives. Unlike the other neutral hosts here, this one has no shared instance and registers
// no fallback: a test has to create it and install it itself.
class NeutralFriendHost : public FriendHost {
public:
	void Notice(std::string_view, std::int32_t) override { }
	void Send(std::uint8_t, std::uint8_t) override { }
	bool ConnectionReady() const override { return false; }
	void PlaySound(std::string_view) override { }
	// The clock stands still, so the difference between two readings is 0 and no timeout based on
	// it runs out.
	std::uint32_t TickMs() const override { return 0; }
	// Runs none of the three callbacks, so whatever should follow an answer never happens. A test
	// of a question must override this and call the one it wants.
	void Ask(std::string_view, std::int32_t, std::int32_t, std::function<void()>, std::function<void()>,
	    std::function<void()>) override
	{
	}
	FriendPlayerView WorldPlayer(std::int32_t) const override { return {}; }
	void DrawFigure(const FriendFigure &, std::int32_t, std::int32_t) override { }
	void DrawGmFigure(std::int32_t, std::int32_t) override { }
	void SetSecondShortText(std::int32_t, std::string_view) override { }
	std::string TaggedName(std::int32_t) const override { return {}; }
	std::int32_t PlayerId() const override { return 0; }
	std::string PlayerName() const override { return {}; }
	std::uint8_t PlayerState() const override { return 0; }
	void SetPlayerState(std::uint8_t) override { }
	std::int32_t SpouseId() const override { return 0; }
	std::uint8_t WeddingGrade() const override { return 0; }
	bool Fishing() const override { return false; }
	bool InGuild() const override { return false; }
	bool MinigameRunning() const override { return false; }
	FriendMenuTarget MenuTarget() const override { return {}; }
	void StopNoticeBlink() override { }
	void SetWhisperTarget(std::int32_t) override { }
	void SetEmojiTarget(std::int32_t) override { }
	// Returns the same object on every call, and a fake can override this to hand out its own box.
	SavedMailBox &MailBox() override { return mailBox; }
	std::filesystem::path ProgramFolder() const override { return {}; }
	std::uint16_t ServerNumber() const override { return 0; }
	bool ServerGroupMode() const override { return false; }
	std::int32_t AccountNumber() const override { return 0; }
	std::uint32_t CurrentServer() const override { return 0; }

	// Added messages are not kept, so the index and the unread count stay 0 after AddLogMessage or
	// an import.
	class EmptyMailBox final : public SavedMailBox {
	public:
		void AddLogMessage(const rMessageLogRec &) override { }
		void ImportMessageLogs(std::uint8_t) override { }
		void OpenMessage(std::int32_t) override { }
		void DeleteMessage(std::int32_t) override { }
		std::int32_t LastIndex() const override { return 0; }
		std::int32_t UnreadCount() const override { return 0; }
		void SetReaderLeft(std::int32_t) override { }
		void SetReaderTop(std::int32_t) override { }
		void ShowBox() override { }
	} mailBox;
};

} // namespace orvel::test

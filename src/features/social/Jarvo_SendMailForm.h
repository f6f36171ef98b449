// The mail writing window TJarvo_SendMailForm (friends, mail, rankings and social): a text
// of at most 152 characters to one friend, one guild member, the ticked friends or
// members, every other guild member, the writer of a notice or a player named by another
// window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class FriendHost;
class TJarvo_Memo;

inline constexpr std::int32_t kMailTextLimit = 152;

class TJarvo_SendMailForm : public TJarvo_Form {
public:
	// What a send does.
	static constexpr std::uint8_t kModeFriend = 0; // 14/1 to TargetId
	static constexpr std::uint8_t kModeMember = 1; // 39/4 to TargetId
	static constexpr std::uint8_t kModeTickedFriends = 2; // 14/1
	static constexpr std::uint8_t kModeTickedMembers = 3; // 39/4
	static constexpr std::uint8_t kModeNoticeWriter = 4; // 82/6
	static constexpr std::uint8_t kModeByName = 5; // 39/56 to RecipientName
	static constexpr std::uint8_t kModeAllMembers = 6; // 39/4 to every member but the player

	TJarvo_SendMailForm();
	~TJarvo_SendMailForm() override;

	TJarvo_Memo *Memo = nullptr;
	std::uint8_t Mode = 0;
	std::int32_t TargetId = 0;
	std::string RecipientName;
	// The notice-reply mode's icon (item 39109's, kept by the notice reading window), -1 none.
	std::int32_t NoticeIcon = -1;
	// The recipient part of the body the send built.
	std::string Prefix;
	// The text the last send took from the memo, for the send builder.
	std::string SentText;
	std::uint8_t CanSend = 1;
	// Set while the player is banned from chat; mail is refused then.
	std::uint8_t ChatBanned = 0;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Show() override;
	void Hide() override;

	void SendClick();
	void PastMailClick();
	void ClearClick();
	void CloseClick();
	// The memo takes the keyboard.
	void FocusMemo();
	std::string MemoText() const;

private:
	bool BuildTickedFriends();
	bool BuildGuildRecipients(bool TickedOnly);
	// Empties the memo and hands the keyboard back to the chat bars.
	void EndSend(FriendHost &h);
};

extern TJarvo_SendMailForm *Jarvo_SendMailForm;

} // namespace orvel

// The two mail reading windows TJarvo_ReadMailForm (friends, mail, rankings and social),
// one for friend mail and one for guild mail: each files arriving mail in the saved mail
// box and shows the message the box hands it, with its date, sender and the reply, step
// and delete buttons. They also remove the message log folders of a deleted character.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Memo;
class TJarvo_FixedButton;
struct rMessageLogRec;

inline constexpr std::string_view InvitationPrefix = "^inviation^";

class TJarvo_ReadMailForm : public TJarvo_FixedForm {
public:
	TJarvo_ReadMailForm();
	~TJarvo_ReadMailForm() override;

	std::uint8_t Category = 0; // 0 friend mail, 1 guild mail
	TJarvo_Memo *Memo = nullptr;
	std::int32_t CurrentIndex = 0;
	std::int32_t SenderId = 0;
	std::string SenderName;
	std::string DateText;
	std::uint8_t IsInvitation = 0;
	std::uint8_t TextStyle = 0;
	// The windows keep no store of their own: the saved mail box holds every message.
	std::int32_t MessageCount = 0;
	// The saved mail box loaded this window's messages since the world was entered.
	bool Imported = false;
	TJarvo_FixedButton *NextButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Show() override;
	void Hide() override;

	// Files an arrived mail (14/1, 39/5) without opening the window.
	void AddMessage(std::int32_t Sender, std::string_view Text, double Date);
	void LoadMailBox();
	// The saved mail box shows a message here; it sets CurrentIndex and SenderId first.
	void ShowRecord(const rMessageLogRec &Record);
	void Reset();
	std::int32_t CountFromSender() const { return 0; }
	void NextClick();
	void PrevClick();
	void DeleteClick();
	void ReplyClick();
	// The message logs of the character deleted from slot 1 or 2 of the account.
	void DeleteMessageLogs(std::int32_t AccountNo, std::uint8_t Slot);

private:
	std::int32_t nextGray_ = -1, prevGray_ = -1, badge_ = -1;
	void UpdateStepButtons();
	void DrawSender();
};

// The folder of a character's message logs: Folder is "MsgFriendLog" or "MsgArmyLog".
std::filesystem::path MessageLogFolder(const std::filesystem::path &ProgramFolder, std::uint16_t Server,
    bool GroupMode, std::string_view Folder, std::int32_t CharacterNo);
// Removes the "*.dat" files directly in a log folder, then the folder; a missing folder or
// a file that cannot go is skipped.
void RemoveMessageLogFolder(const std::filesystem::path &Folder);

// The friend mail window and the guild mail window.
extern TJarvo_ReadMailForm *Jarvo_ReadMailForm;
extern TJarvo_ReadMailForm *Jarvo_ReadArmyMailForm;

} // namespace orvel

// The house mailbox (housing and furniture): `TReadFurMailBoxForm` shows one furniture
// letter of the saved mail box at a time, pages through the box and answers a letter;
// `TFurMailBoxForm` writes a letter (14/6, or 14/7 once a reply was made) with a side list
// of names. A letter to the player's own maid never reaches the server: she answers at
// once with a line the client files itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class FurMailHost;
class TJarvo_ScrollButton;
class TJarvo_panel;

// A furniture letter: the sender (a player id, or 10,000,000 + the maid's NPC id), its
// name (at most 17 bytes), the letter (at most 152 bytes) and its date-time.
struct rFurMailRec {
	std::int32_t Id = 0;
	std::string Name;
	std::string Content;
	double Time = 0;
};

inline constexpr std::int32_t kMaidSenderBase = 10000000;
inline constexpr std::size_t kFurMailNameMax = 17, kFurMailTextMax = 152;

// The maid letter laid out in lines: 115 bytes, then pieces of 11 bytes each ended by a CR,
// then the rest, cut to 152 bytes; a cut inside a double-byte character moves on by a byte.
std::string MaidLetterLayout(std::string_view content);
// yyyy/mm/dd hh:mm:ss; no time at midnight, nothing for a value that is not finite.
std::string FurMailDateText(double time);
// The mailbox log folder of a deleted character (slot 1 or 2 of the account); empty for
// any other slot.
std::string FurMailLogFolder(std::int32_t accountNo, std::uint8_t slot, std::int32_t server, bool grouped);
// Removes that folder's "*.dat" files and then the folder.
void DeleteMailLog(std::int32_t accountNo, std::uint8_t slot, std::int32_t server, bool grouped);

// The maid figure's blink: its blink frame for 50 ms every 6 to 8 seconds, on the housing
// windows' clock (days) and random source.
struct MaidBlinkTimer {
	std::int32_t BlinkInterval = 6000; // ms
	double BlinkStart = 0;
	std::uint8_t Blinking = 0;
	void Start(FurMailHost *m, double now);
	void Step(FurMailHost *m, double now);
};

// Set by the first reply (or a "write to" entry elsewhere): every later letter goes as 14/7.
extern std::uint8_t FurMailReplyMode;

class TReadFurMailBoxForm : public TJarvo_FixedForm {
public:
	TReadFurMailBoxForm();
	~TReadFurMailBoxForm() override;

	void Show() override;
	void Hide() override;
	void Draw() override;
	// The window's text colour: the memo takes it unless an invitation is shown, and white
	// text draws the date and name in the outlined style.
	void SetFontColor(TColor Color) override;

	void ShowMail(const rFurMailRec &rec);
	// A received or locally made letter filed in the saved box.
	void AddMail(std::int32_t id, std::string_view name, std::string_view content, double time);
	// 14/16 selector 2, from the sub-code on.
	void HandleNewMail(std::string_view payload);
	void ReplyClick();
	void NextMailClick();
	void PrevMailClick();
	void DeleteMailClick();
	void Reset();
	void LoadMailLog();

	TLetterMemo *Memo = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr, *Reply = nullptr, *DeleteMail = nullptr, *PrevMail = nullptr,
	                   *NextMail = nullptr, *Close = nullptr;
	std::string DateText, SenderName, ShownName;
	std::uint8_t IsInvitation = 0;
	std::int32_t CurrentIndex = 0;
	std::int32_t LastRepliedMaid = 0;
	MaidBlinkTimer Blink;
	std::uint8_t TextStyle = 0;

private:
	void SyncPaging();
	// The saved box's entry `step` away shown, when there is one.
	void Page(std::int32_t step);
	void AfterPaging();
	std::int32_t MailboxIcon = -1, NextIcon = -1, PrevIcon = -1, InvitationPic = -1;
};

// A framed window (nine-slice picture), kept on the screen as framed windows are.
class TFurMailBoxForm : public TJarvo_Form {
public:
	TFurMailBoxForm();
	~TFurMailBoxForm() override;

	void Show() override;
	void Hide() override;
	void Draw() override;

	void OpenMailbox(std::uint8_t flag);
	// 14/16 selector 3 (the server opens the mailbox) and selector 1 (the send's result).
	void HandleOpen();
	void HandleSendResult(std::uint8_t result);
	void SendClick();
	void ClearClick();
	void PastMailClick();
	void NameListClick();
	void NameListSelect(std::int32_t index);
	void ToggleNameSource(int source);
	void CloseNameList();
	void RefreshNameList();
	void Reset();
	// The memo's letter without its trailing line breaks, at most 152 bytes.
	std::string Letter() const;

	TLetterMemo *Memo = nullptr;
	TJarvo_Editor *TargetEdit = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr, *NameList = nullptr, *PastMail = nullptr, *Clear = nullptr,
	                   *Send = nullptr, *Close = nullptr;
	// The name panel beside the window and its parts.
	TJarvo_panel *NamePanel = nullptr, *NameTitle = nullptr, *NameRail = nullptr;
	TJarvo_SelectText *Names = nullptr;
	TJarvo_ScrollButton *NameBar = nullptr;
	std::array<TJarvo_FixedButton *, 4> SourceChecks {}; // 1..3
	TJarvo_FixedButton *NamesUp = nullptr, *NamesDown = nullptr, *NamesCloseSmall = nullptr, *NamesClose = nullptr;
	std::string LastSentText;
	// What the send builder reads: the target and the letter of the send under way.
	std::string SentTarget, SentLetter;
	std::uint8_t AtMailbox = 0;
	std::uint8_t MaidReplyAllowed = 0;
	MaidBlinkTimer Blink;
	std::int32_t NameMode = 0;
	std::array<std::uint8_t, 4> SourceOn { 0, 1, 1, 1 };

private:
	void ShowNamePanel(bool shown);
	// A maid named as the target: None when the target is no maid's name, Stopped when she
	// cannot answer (the letter stays), Answered when her answer was filed.
	enum class MaidReply { None, Stopped, Answered };
	MaidReply MaidAnswers(const std::string &target);
	std::int32_t MailboxIcon = -1;
	bool NamesShown = false;
};

// A "write to" entry of another window: the writer opened on that name, answering by 14/7.
void WriteFurnitureMailTo(std::string_view name);

extern TReadFurMailBoxForm *ReadFurMailBoxForm;
extern TFurMailBoxForm *FurMailBoxForm;

} // namespace orvel

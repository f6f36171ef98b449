// The mail reading windows: filing, showing a message, stepping, deleting, replying, and
// the message log folders of a deleted character.
#include "features/social/Jarvo_ReadMailForm.h"

#include <cstdio>
#include <optional>
#include <system_error>

#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendHost.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/SavedMailBox.h"
#include "hud/OptionsFile.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows mails kept by the saved mail box in two windows of one class, told apart by Category, and
// files arriving mail into that box. The step and delete buttons only ask the box to open an
// index; the message then comes back through ShowRecord, with CurrentIndex and SenderId already
// set. The sender's name is looked up while drawing and left in SenderName, where the reply button
// finds it, so hiding a window, which clears that name, has to come after its last use. The last
// functions work on log folders on disk and not on the box.
TJarvo_ReadMailForm *Jarvo_ReadMailForm = nullptr;
TJarvo_ReadMailForm *Jarvo_ReadArmyMailForm = nullptr;

namespace {

std::string MailDateText(double Date)
{
	// A mail dated outside the calendar shows no date.
	const std::optional<platform::DateParts> parts = platform::CalendarDate(Date);
	if (!parts) return {};
	const platform::DateParts &d = *parts;
	// A usual result such as 2024/03/05 09:07:02 takes 19 characters and the terminator; snprintf
	// cuts a longer one to fit.
	char text[32];
	std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
	    d.second);
	return text;
}

// Null as long as there is no friend host, so callers test the result before use. The box belongs
// to the host.
SavedMailBox *Box()
{
	FriendHost *h = Friends();
	return h != nullptr ? &h->MailBox() : nullptr;
}

} // namespace

TJarvo_ReadMailForm::TJarvo_ReadMailForm()
{
	ClassText = "TJarvo_ReadMailForm";
	Setup("form_MailReceive_1", 10, 50, 250, 376, true, 0, 0, 253, 376);
	PixelHitTest = false;
	GuildButton(this, "Btn_Close_s_1", 228, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	Memo = Make<TJarvo_Memo>(this);
	Memo->SetBounds(29, 84, 188, 198);
	Memo->MaxChars = kMailTextLimit;
	Memo->FontColor = 0xFFFFFF;
	Memo->ReadOnly = true;
	GuildButton(this, "btn_reply_1", 97, 285, 67, 25)->OnMouseUp = [this] { ReplyClick(); };
	auto *close = GuildButton(this, "Btn_Close_1", 84, 347, 88, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "btn_deleteMail_1", 167, 285, 67, 25)->OnMouseUp = [this] { DeleteClick(); };
	NextButton = GuildButton(this, "btn_NextMail_1", 27, 310, 67, 25);
	NextButton->OnMouseUp = [this] { NextClick(); };
	PrevButton = GuildButton(this, "btn_PrevMail_1", 27, 285, 67, 25);
	PrevButton->OnMouseUp = [this] { PrevClick(); };
	// Draw puts the gray pictures where a step button is hidden, so the place of the button does
	// not stay bare.
	nextGray_ = UiPicIndex("icon_NextMail_1");
	prevGray_ = UiPicIndex("icon_PrevMail_1");
	badge_ = UiPicIndex("icon_bado02");
	Visible = false;
}

// Clears whichever global names this window, because Show walks both globals and would otherwise
// touch a destroyed form.
TJarvo_ReadMailForm::~TJarvo_ReadMailForm()
{
	if (Jarvo_ReadMailForm == this) Jarvo_ReadMailForm = nullptr;
	if (Jarvo_ReadArmyMailForm == this) Jarvo_ReadArmyMailForm = nullptr;
}

void TJarvo_ReadMailForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	// An invitation keeps the memo colours it has; only ordinary mail follows the new font colour.
	if (IsInvitation != 1) Memo->SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

void TJarvo_ReadMailForm::AddMessage(std::int32_t Sender, std::string_view Text, double Date)
{
	SavedMailBox *box = Box();
	if (box == nullptr) return;
	rMessageLogRec m;
	m.SenderId = Sender == GmCentreAltId ? GmCentreId : Sender;
	m.Text = std::string(Text.substr(0, kMailTextLimit));
	m.Date = Date;
	// The box numbers kinds from 1: friend mail (Category 0) is kind 1, guild mail (Category 1) is
	// kind 2. LoadMailBox uses the same shift, and the two must stay equal.
	m.Kind = static_cast<std::uint8_t>(Category + 1);
	box->AddLogMessage(m);
}

void TJarvo_ReadMailForm::LoadMailBox()
{
	if (SavedMailBox *box = Box()) box->ImportMessageLogs(static_cast<std::uint8_t>(Category + 1));
	Imported = true;
}

// The same window shows one message after another, so the memo and the invitation mark are cleared
// first. An invitation loses its 11-character marker: "^inviation^Join us" is shown as "Join us".
void TJarvo_ReadMailForm::ShowRecord(const rMessageLogRec &Record)
{
	Memo->Clear(false);
	IsInvitation = 0;
	if (Record.Text.starts_with(InvitationPrefix)) {
		Memo->AddLine(std::string_view(Record.Text).substr(InvitationPrefix.size()));
		IsInvitation = 1;
	} else {
		Memo->AddLine(Record.Text);
	}
	Memo->FontColor = 0xFFFFFF;
	DateText = MailDateText(Record.Date);
}

// Clears this window's state only; the messages in the box stay. Both step buttons are visible
// only until the next Draw works them out again.
void TJarvo_ReadMailForm::Reset()
{
	MessageCount = 0;
	SenderId = 0;
	Memo->Clear(false);
	NextButton->Visible = PrevButton->Visible = true;
	CurrentIndex = 0;
	SenderName.clear();
	Imported = false;
}

// Messages count from 1. With a last index of 3, message 1 offers only Next, message 2 both
// buttons and message 3 only Prev. Without a box the last index is 0, which hides Next.
void TJarvo_ReadMailForm::UpdateStepButtons()
{
	const SavedMailBox *box = Box();
	const std::int32_t last = box != nullptr ? box->LastIndex() : 0;
	NextButton->Visible = last > CurrentIndex;
	PrevButton->Visible = CurrentIndex >= 2;
}

void TJarvo_ReadMailForm::NextClick()
{
	SavedMailBox *box = Box();
	if (box == nullptr) return;
	if (box->LastIndex() >= CurrentIndex + 1) {
		// Hide has to run before OpenMessage: it clears SenderName and would close the window if
		// it came after the new message was shown.
		Hide();
		box->OpenMessage(CurrentIndex + 1);
	}
	// Box() got its result from Friends(), so the host is not tested for null again.
	if (box->UnreadCount() == 0) Friends()->StopNoticeBlink();
	UpdateStepButtons();
}

void TJarvo_ReadMailForm::PrevClick()
{
	SavedMailBox *box = Box();
	if (box == nullptr) return;
	if (CurrentIndex - 1 > 0) {
		Hide();
		box->OpenMessage(CurrentIndex - 1);
	}
	if (box->UnreadCount() == 0) Friends()->StopNoticeBlink();
	UpdateStepButtons();
}

void TJarvo_ReadMailForm::DeleteClick()
{
	SavedMailBox *box = Box();
	if (box == nullptr) return;
	box->DeleteMessage(CurrentIndex);
	Hide();
	const std::int32_t last = box->LastIndex();
	if (last <= 0) return;
	// The index stays where it is unless it now lies past the end. Deleting message 3 of 5 opens
	// the new message 3; deleting message 5 of 5 leaves 4, so message 4 opens. An emptied box has
	// returned above with the window closed.
	if (last < CurrentIndex) --CurrentIndex;
	box->OpenMessage(CurrentIndex);
}

void TJarvo_ReadMailForm::ReplyClick()
{
	FriendHost *h = Friends();
	if (h == nullptr) return;
	// "Unknown" is the name DrawSender stores when no lookup finds the sender.
	if (SenderName == "Unknown") {
		h->Notice("No reply", 1000);
		return;
	}
	if (TJarvo_SendMailForm *w = Jarvo_SendMailForm) {
		w->TargetId = SenderId;
		w->RecipientName = SenderName;
		// Category is used directly as the send window's Mode, so the numbering of the two must be
		// changed together.
		w->Mode = Category;
		w->Show();
		w->FocusMemo();
	}
	Hide();
}

void TJarvo_ReadMailForm::Show()
{
	// Keeps at most one of the two reading windows open.
	for (TJarvo_ReadMailForm *w : { Jarvo_ReadMailForm, Jarvo_ReadArmyMailForm })
		if (w != nullptr && w != this && w->Visible) w->Hide();
	TJarvo_FixedForm::Show();
}

void TJarvo_ReadMailForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// DrawSender keeps a name it already has when its lookups fail, so a name left here would
	// appear on the next sender's mail.
	SenderName.clear();
	if (SavedMailBox *box = Box()) {
		box->SetReaderLeft(Left);
		box->SetReaderTop(Top);
	}
}

// Looks for the name among the world's players, then in the friend table for friend mail or the
// member table for guild mail. If these fail, a name found earlier stays, and only an empty one
// becomes "Unknown". This runs at each draw, so a sender who appears later replaces "Unknown".
void TJarvo_ReadMailForm::DrawSender()
{
	UiTextBox(Left + 27, Top + 46, TextStyle, 0xFFFFFF, FontColor2, 200, 16, DateText);
	FriendHost *h = Friends();
	if (Category == 1 && SenderId == GmCentreAltId) {
		const TPoint p = GetScreenPos();
		UiDrawPic(badge_, p.X + 193, p.Y + 248);
		return;
	}
	if (Category == 0 && IsGmId(SenderId)) {
		if (SenderName.empty()) SenderName = FriendTable[0].Name;
		UiTextBox(Left + 76, Top + 63, TextStyle, 0xFFFFFF, FontColor2, 200, 16, FriendTable[0].Name);
		const TPoint p = GetScreenPos();
		if (h != nullptr) h->DrawGmFigure(p.X + 189, p.Y + 241);
		return;
	}
	const FriendPlayerView w = h != nullptr ? h->WorldPlayer(SenderId) : FriendPlayerView {};
	// An Id of 0 means no figure is drawn; a sender found only in the guild table gets a name
	// alone.
	FriendFigure figure;
	if (w.Listed) {
		SenderName = w.Name;
		figure.Id = SenderId;
	} else if (const int k = Category == 0 ? FindFriend(SenderId) : 0; k != 0) {
		const rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
		SenderName = f.Name;
		figure = { f.PlayerId, f.BodyType, f.LookStyle, f.LookCode1, f.LookCode2 };
	} else if (const int m
	           = Category == 1 && Hobra_OrganManage != nullptr ? Hobra_OrganManage->FindMember(SenderId) : 0;
	           m != 0) {
		SenderName = GuildMembers[static_cast<std::size_t>(m)].Name;
	} else if (SenderName.empty()) {
		SenderName = "Unknown";
	}
	UiTextBox(Left + 80, Top + 63, TextStyle, 0xFFFFFF, FontColor2, 200, 16, SenderName);
	if (figure.Id != 0 && h != nullptr) {
		const TPoint p = GetScreenPos();
		h->DrawFigure(figure, p.X + 199, p.Y + 241);
	}
}

void TJarvo_ReadMailForm::Draw()
{
	// Must precede the base Draw, so that the buttons are painted with their current visibility.
	UpdateStepButtons();
	TJarvo_FixedForm::Draw();
	DrawSender();
	const TPoint p = GetScreenPos();
	if (!NextButton->Visible) UiDrawPic(nextGray_, p.X + NextButton->Left, p.Y + NextButton->Top);
	if (!PrevButton->Visible) UiDrawPic(prevGray_, p.X + PrevButton->Left, p.Y + PrevButton->Top);
}

std::filesystem::path MessageLogFolder(const std::filesystem::path &ProgramFolder, std::uint16_t Server,
    bool GroupMode, std::string_view Folder, std::int32_t CharacterNo)
{
	// In group mode the integer division rounds down to a multiple of ten: server 37 uses the
	// folder "Server30".
	const std::uint32_t server = GroupMode ? Server / 10u * 10u : Server;
	const std::uint32_t masked = static_cast<std::uint32_t>(CharacterNo) ^ kOptionsFileKey;
	// The masked number is written as signed, so the folder name can contain a minus sign.
	// Changing the key or the cast would make existing folders unreachable.
	return ProgramFolder / "user" / ("Server" + std::to_string(server))
	    / (std::string(Folder) + std::to_string(static_cast<std::int32_t>(masked)));
}

void RemoveMessageLogFolder(const std::filesystem::path &Folder)
{
	std::error_code ec;
	if (!std::filesystem::is_directory(Folder, ec)) return;
	for (const auto &entry : std::filesystem::directory_iterator(Folder, ec)) {
		const std::filesystem::path &p = entry.path();
		if (!entry.is_regular_file(ec) || p.extension() != ".dat") continue;
		std::error_code removeError;
		std::filesystem::remove(p, removeError);
	}
	// This removes only an empty directory, so the folder stays if a subfolder, another kind of
	// file or an undeletable log is left in it.
	std::filesystem::remove(Folder, ec);
}

// The second slot's character number is the account number plus 4500000: account 1200 gives
// 4501200. Another slot returns before anything is reset. Each window removes only the folder of
// its own Category, so clearing both kinds takes a call on both windows.
void TJarvo_ReadMailForm::DeleteMessageLogs(std::int32_t AccountNo, std::uint8_t Slot)
{
	std::int32_t n = 0;
	if (Slot == 1)
		n = AccountNo;
	else if (Slot == 2)
		n = AccountNo + 4500000;
	else
		return;
	Reset();
	const FriendHost *h = Friends();
	if (h == nullptr) return;
	RemoveMessageLogFolder(MessageLogFolder(
	    h->ProgramFolder(), h->ServerNumber(), h->ServerGroupMode(), Category == 0 ? "MsgFriendLog" : "MsgArmyLog", n));
}

} // namespace orvel

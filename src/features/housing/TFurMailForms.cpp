// The house mailbox's reader and writer: the maid letter's layout, the paging through the
// saved box, the reply, the send checks and the maid's own answer, and the log folder of a
// deleted character.
#include "features/housing/TFurMailForms.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "base/ByteReader.h"
#include "features/housing/FurMailHost.h"
#include "features/housing/HousingFrame.h"
#include "features/housing/HousingHost.h"
#include "features/social/SocialFiles.h"
#include "data/TFItem.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "rules/SmallFunctions.h"
#include "features/events/Gormi_SelectText.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows saved letters in a reader and writes new ones in a writer, with the host holding the saved
// box and the names. Incoming letters go through HandleNewMail and AddMail to the host, and
// ShowMail lays a saved one out in the reader. The writer's SendClick checks the letter, then
// either lets a maid answer locally or leaves target and text in fields and sends a request. The
// windows share state through their global pointers: a reply grants the writer permission to write
// to a maid, and each new maid letter resets what the reader remembers of that. Neither
// constructor sets its global pointer, so whoever creates a window must do so, while the
// destructors clear it.
std::uint8_t FurMailReplyMode = 0;
TReadFurMailBoxForm *ReadFurMailBoxForm = nullptr;
TFurMailBoxForm *FurMailBoxForm = nullptr;

namespace {

constexpr std::uint16_t kMailboxItem = 39084;
// ShowMail compares this byte for byte with the start of the letter and then removes it, so it is
// data and not display text.
constexpr std::string_view kInvitationMark = "^inviation^";
constexpr std::string_view kMailSound = "sound\\wav0155.wav";
constexpr std::size_t kMaidHead = 115, kMaidPiece = 11;
// MaidAnswers picks an entry with Random(5), so the number of entries and that bound must change
// together.
constexpr const char *kMaidAnswers[] = { "\xB6\xE2~", "^^", "~^^~", ":)", ":[" }; // 嗯~
constexpr int kMaidKinds = 9;

FurMailHost *Mail() { return HousingWindows().Mail; }
HousingHost *Host() { return HousingWindows().Host; }

// The cut at `at`, moved on by a byte when it would split a double-byte character.
std::size_t WholeCut(std::string_view s, std::size_t at)
{
	// The scan starts at the beginning because a byte in the middle cannot be told apart as first
	// or second half. With ten ASCII bytes and then a double-byte character, a cut at 11 becomes
	// 12. A lone lead byte at the end counts as one.
	std::size_t i = 0;
	while (i < at && i < s.size())
		i += static_cast<unsigned char>(s[i]) >= 0x81 && i + 1 < s.size() ? 2 : 1;
	return std::min(i, s.size());
}

TJarvo_FixedButton *MailButton(TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::function<void()> click)
{
	TJarvo_FixedButton *b = HousingButton(parent, pic, x, y, w, h);
	b->OnMouseUp = std::move(click);
	return b;
}

std::string TrimmedName(std::string_view s)
{
	// Bytes up to the space are trimmed, control characters included. The cast to unsigned
	// matters: as negative chars, the high bytes of double-byte names would also compare below the
	// space and be cut off.
	std::size_t a = 0, b = s.size();
	while (a < b && static_cast<unsigned char>(s[a]) <= ' ')
		++a;
	while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ')
		--b;
	return std::string(s.substr(a, b - a));
}

// The maid's figure at (185, 241) of the window on its blink timer; a figure that fails to
// draw is left out for the frame.
void DrawMaidAt(FurMailHost &m, MaidBlinkTimer &blink, std::uint16_t maid, TPoint window)
{
	const HousingHost *h = Host();
	// The timer advances only when a maid is drawn, so time spent hidden leads to a single blink
	// at the next draw.
	blink.Step(&m, h != nullptr ? h->Now() : 0);
	try {
		m.DrawMaidFigure(maid, window.X + 185, window.Y + 241, blink.Blinking == 1);
	} catch (const std::exception &) {
	}
}

void FocusOn(TJarvo_Component &window, TJarvo_GrBasic *element)
{
	if (window.Handler != nullptr && window.Handler->InputDevice != nullptr) window.Handler->InputDevice->SetFocus(element);
}

} // namespace

std::string MaidLetterLayout(std::string_view content)
{
	// The first 115 bytes stay as they are, and what follows is broken after every 11. For 140
	// ASCII bytes the rest is 25, giving two pieces of 11 with a break each and 3 bytes left over,
	// 142 in all.
	const std::size_t head = WholeCut(content, kMaidHead);
	std::string out(content.substr(0, head));
	std::string_view rest = content.substr(head);
	// The number of pieces is fixed up front, but a piece may take 12 bytes to keep a character
	// whole. The size test therefore ends the loop once less than a piece is left.
	for (std::size_t n = rest.size() / kMaidPiece; n > 0 && rest.size() >= kMaidPiece; --n) {
		const std::size_t cut = WholeCut(rest, kMaidPiece);
		out += rest.substr(0, cut);
		out += '\r';
		rest.remove_prefix(cut);
	}
	out += rest;
	// The limit is applied last because the inserted breaks lengthen the text.
	return CutBig5Bytes(out, kFurMailTextMax);
}

std::string FurMailDateText(double time)
{
	const std::optional<platform::DateParts> parts = platform::CalendarDate(time);
	// A time that cannot be turned into a calendar date gives an empty text. One that falls
	// exactly on midnight is printed without its clock part.
	if (!parts) return {};
	const platform::DateParts &d = *parts;
	char out[32];
	if (d.hour == 0 && d.minute == 0 && d.second == 0)
		std::snprintf(out, sizeof out, "%04d/%02d/%02d", d.year, d.month, d.day);
	else
		std::snprintf(out, sizeof out, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
		    d.second);
	return out;
}

std::string FurMailLogFolder(std::int32_t accountNo, std::uint8_t slot, std::int32_t server, bool grouped)
{
	if (slot != 1 && slot != 2) return {};
	// The second slot is told apart by an offset, so account 1000 in slot 2 uses 4501000 before
	// the mask. The sum is made in 64 bits so that a large account number cannot overflow a signed
	// 32-bit value.
	const std::int64_t key = static_cast<std::int64_t>(accountNo) + (slot == 2 ? 4500000 : 0);
	const auto masked = static_cast<std::int32_t>(key) ^ kSocialFileMask;
	return SocialServerFolder(server, grouped) + "\\MsgMailBoxLog" + std::to_string(masked);
}

void DeleteMailLog(std::int32_t accountNo, std::uint8_t slot, std::int32_t server, bool grouped)
{
	const std::string folder = FurMailLogFolder(accountNo, slot, server, grouped);
	// A slot other than 1 or 2 gives an empty folder, and this must return before the listing and
	// deleting below would work on an empty path.
	if (folder.empty() || !platform::GameFolderExists(folder)) return;
	for (const std::string &name : platform::ListGameFolder(folder, "*.dat"))
		platform::DeleteGameFile(folder + "\\" + name);
	// The folder goes only once it is empty: other files keep it.
	if (platform::ListGameFolder(folder).empty()) platform::DeleteGameFile(folder);
}

void WriteFurnitureMailTo(std::string_view name)
{
	FurMailReplyMode = 1;
	// The reply mode is set even when there is no writer. With one already open, Show returns
	// early, but the new target is in place by then.
	if (FurMailBoxForm == nullptr) return;
	FurMailBoxForm->TargetEdit->SetText(name);
	FurMailBoxForm->Show();
}

void MaidBlinkTimer::Start(FurMailHost *m, double now)
{
	// The wait is 6000 ms plus a random part, drawn anew for each period so that blinks are not
	// evenly spaced.
	BlinkInterval = 6000 + (m != nullptr ? m->Random(2000) : 0);
	BlinkStart = now;
}

void MaidBlinkTimer::Step(FurMailHost *m, double now)
{
	// Times are in days, so the difference is multiplied by the 86400000 ms of a day: 0.0001 day
	// is 8640 ms.
	const double elapsedMs = (now - BlinkStart) * 86400000.0;
	if (elapsedMs >= BlinkInterval) {
		// Start resets BlinkStart, so the 50 ms of the blink below are measured from this moment.
		// The blink ends at the first step after that.
		Start(m, now);
		Blinking = 1;
	} else if (Blinking == 1 && elapsedMs >= 50) {
		Blinking = 0;
	}
}

void ResetFurnitureMail()
{
	if (ReadFurMailBoxForm != nullptr) ReadFurMailBoxForm->Reset();
	if (FurMailBoxForm != nullptr) FurMailBoxForm->Reset();
}

void LoadFurnitureMailLog()
{
	if (ReadFurMailBoxForm != nullptr) ReadFurMailBoxForm->LoadMailLog();
}

// ---- The reader.

TReadFurMailBoxForm::TReadFurMailBoxForm()
{
	ClassText = "TReadFurMailBoxForm";
	Setup("form_MailReceive_1", 10, 50, 250, 376);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = MailButton(this, "Btn_Close_s_1", 228, 23, 17, 17, [this] { Hide(); });
	Memo = Make<TLetterMemo>(this);
	Memo->SetBounds(29, 84, 198, 188);
	Memo->ReadOnly = true;
	Memo->MaxChars = static_cast<std::int32_t>(kFurMailTextMax);
	Memo->FontColor = 0xFFFFFF;
	Reply = MailButton(this, "btn_reply_1", 97, 285, 67, 25, [this] { ReplyClick(); });
	DeleteMail = MailButton(this, "btn_deleteMail_1", 167, 285, 67, 25, [this] { DeleteMailClick(); });
	PrevMail = MailButton(this, "btn_PrevMail_1", 27, 285, 67, 25, [this] { PrevMailClick(); });
	NextMail = MailButton(this, "btn_NextMail_1", 27, 310, 67, 25, [this] { NextMailClick(); });
	Close = MailButton(this, "Btn_Close_1", 84, 347, 88, 25, [this] { Hide(); });
	Close->SetHint("[ESC]");
	NextIcon = UiPicIndex("icon_NextMail_1");
	PrevIcon = UiPicIndex("icon_PrevMail_1");
	InvitationPic = UiPicIndex("form_invitation2");
	Blink.Start(Mail(), Host() != nullptr ? Host()->Now() : 0);
}

void TReadFurMailBoxForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	// An invitation keeps its memo colour; only the date and name style below follows the new
	// colour.
	if (IsInvitation == 0) Memo->SetFontColor(Color);
	TextStyle = Color == 0xFFFFFF ? 2 : 0;
}

TReadFurMailBoxForm::~TReadFurMailBoxForm()
{
	if (ReadFurMailBoxForm == this) ReadFurMailBoxForm = nullptr;
}

void TReadFurMailBoxForm::ShowMail(const rFurMailRec &rec)
{
	Memo->Clear(false);
	IsInvitation = 0;
	std::string content = rec.Content;
	// The mark is tested first, so an invitation is never given the maid layout, whatever its
	// sender.
	if (content.compare(0, kInvitationMark.size(), kInvitationMark) == 0) {
		content.erase(0, kInvitationMark.size());
		IsInvitation = 1;
	} else if (rec.Id > kMaidSenderBase && content.size() > kMaidHead) {
		const std::size_t cr = content.find('\r');
		// A maid letter is laid out only if it has no break yet, or its first break is the very
		// last byte. A break anywhere earlier means the text already has its lines and is left
		// alone.
		if (cr == std::string::npos || cr + 1 == content.size()) content = MaidLetterLayout(content);
	}
	if (!content.empty()) Memo->AddLine(content);
	DateText = FurMailDateText(rec.Time);
	SenderName = ShownName = rec.Name;
	// ShownName stays as filed, while SenderName becomes the maid's own name, found from the id
	// above the base. ReplyClick and Draw recognise a maid by SenderName, so the two must not be
	// merged.
	if (rec.Id > kMaidSenderBase)
		if (FurMailHost *m = Mail()) SenderName = m->MaidName(static_cast<std::uint16_t>(rec.Id - kMaidSenderBase));
	Memo->FontColor = 0xFFFFFF;
}

void TReadFurMailBoxForm::AddMail(std::int32_t id, std::string_view name, std::string_view content, double time)
{
	if (id == 101) id = 100;
	// A new maid letter makes every maid answerable again: ReplyClick grants a reply only to a
	// kind that differs from LastRepliedMaid, and kinds start at 1.
	if (id > kMaidSenderBase) LastRepliedMaid = 0;
	if (FurMailHost *m = Mail()) m->FileLetter(id, name, content, time);
}

void TReadFurMailBoxForm::HandleNewMail(std::string_view payload)
{
	// The sub-code, the selector 2, the sender, the name, the time and the letter.
	base::ByteReader r(payload);
	r.Skip(2);
	const std::int32_t id = r.ReadI32();
	const std::uint8_t length = r.ReadU8();
	// The name is read at its full sent length and shortened only later, so the time and the
	// letter are still found at the right place. With a 6-byte name the letter starts at 2 + 4 + 1
	// + 6 + 8 = 21.
	const std::string name = r.ReadBytes(length);
	const double time = r.ReadF64();
	// A payload too short for these fields is dropped before anything is filed, played or set
	// blinking.
	if (!r.ok()) return;
	const std::string_view letter = payload.substr(r.Position());
	AddMail(id, CutBig5Bytes(name, kFurMailNameMax), CutBig5Bytes(letter, kFurMailTextMax), time);
	if (HousingHost *h = Host()) h->PlaySound(kMailSound);
	if (FurMailHost *m = Mail()) m->SetMailBlink(true);
}

void TReadFurMailBoxForm::Show()
{
	if (FurMailHost *m = Mail()) m->HideFriendReaders();
	// An open reader is closed first, so that Hide reports its current place to the host before it
	// shows again.
	if (Visible) Hide();
	TJarvo_FixedForm::Show();
}

void TReadFurMailBoxForm::Hide()
{
	TJarvo_FixedForm::Hide();
	if (FurMailHost *m = Mail()) m->SetMailWindowsPlace(Left, Top);
}

void TReadFurMailBoxForm::SyncPaging()
{
	const FurMailHost *m = Mail();
	const std::int32_t last = m != nullptr ? m->SavedLastIndex() : 0;
	// Saved letters count from 1, and a last index of 0 means none. With three saved and the first
	// open, only the next arrow shows.
	NextMail->Visible = last > CurrentIndex;
	PrevMail->Visible = CurrentIndex >= 2;
}

void TReadFurMailBoxForm::AfterPaging()
{
	// The host is used without a check because Page has already returned when it is null; another
	// caller must make the same check.
	FurMailHost *m = Mail();
	if (m->SavedUnread() == 0) m->SetMailBlink(false);
	SyncPaging();
}

void TReadFurMailBoxForm::Page(std::int32_t step)
{
	FurMailHost *m = Mail();
	if (m == nullptr) return;
	const std::int32_t to = CurrentIndex + step;
	// A step outside the saved range changes no letter and leaves the reader open; only the arrows
	// and the blink are brought up to date.
	if (to >= 1 && to <= m->SavedLastIndex()) {
		Hide();
		m->ShowSavedEntry(to);
	}
	AfterPaging();
}

void TReadFurMailBoxForm::NextMailClick() { Page(1); }

void TReadFurMailBoxForm::PrevMailClick() { Page(-1); }

void TReadFurMailBoxForm::DeleteMailClick()
{
	FurMailHost *m = Mail();
	if (m == nullptr) return;
	const std::int32_t index = CurrentIndex;
	m->DeleteSavedEntry(index);
	Hide();
	const std::int32_t last = m->SavedLastIndex();
	if (last == 0) return;
	// After the deletion the same index names the following letter. Deleting 2 of 3 shows 2 again,
	// the former third; deleting 3 of 3 leaves a last index of 2 and shows 2.
	m->ShowSavedEntry(last < index ? index - 1 : index);
}

void TReadFurMailBoxForm::ReplyClick()
{
	FurMailReplyMode = 1;
	TFurMailBoxForm *writer = FurMailBoxForm;
	if (writer == nullptr) return;
	// The reply goes to SenderName and not to the name on display, since MaidAnswers compares the
	// target with the maids' own names.
	writer->TargetEdit->SetText(SenderName);
	writer->Show();
	if (FurMailHost *m = Mail())
		for (int k = 1; k <= kMaidKinds; ++k)
			if (SenderName == m->MaidName(m->MaidOfKind(k)) && k != LastRepliedMaid) {
				writer->MaidReplyAllowed = 1;
				LastRepliedMaid = k;
			}
	// Show sets the focus and hides the reader only when the writer was closed. With the writer
	// already open, these two steps do it.
	FocusOn(*writer, writer->Memo);
	Hide();
}

void TReadFurMailBoxForm::Reset()
{
	Memo->Clear(false);
	NextMail->Visible = PrevMail->Visible = true;
}

void TReadFurMailBoxForm::LoadMailLog()
{
	if (FurMailHost *m = Mail()) m->LoadLetterLog();
}

void TReadFurMailBoxForm::Draw()
{
	SyncPaging();
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 27, at.Y + 46, TextStyle, 0, 0xFFFFFF, 200, 16, DateText);
	UiTextBox(at.X + 80, at.Y + 63, TextStyle, 0, 0xFFFFFF, 200, 16, ShownName);
	const HousingContext &c = HousingWindows();
	// The icon is looked up on first need, once the item table is there, and tried again on later
	// draws while it is still negative.
	if (MailboxIcon < 0 && c.Items != nullptr) MailboxIcon = ItemIcon(*c.Items, kMailboxItem);
	FurMailHost *m = Mail();
	if (const std::uint16_t maid = m != nullptr ? m->MaidIdOfName(SenderName) : 0; maid != 0)
		DrawMaidAt(*m, Blink, maid, at);
	else if (MailboxIcon >= 0)
		UiDrawPic(MailboxIcon, at.X + 165, at.Y + 208);
	if (IsInvitation == 1 && InvitationPic >= 0) UiDrawPic(InvitationPic, at.X + 19, at.Y + 56);
	// A hidden arrow leaves its place to a still icon, drawn at the button's own offset in the
	// window.
	if (!NextMail->Visible && NextIcon >= 0) UiDrawPic(NextIcon, at.X + NextMail->Left, at.Y + NextMail->Top);
	if (!PrevMail->Visible && PrevIcon >= 0) UiDrawPic(PrevIcon, at.X + PrevMail->Left, at.Y + PrevMail->Top);
}

// ---- The writer.

TFurMailBoxForm::TFurMailBoxForm()
{
	ClassText = "TFurMailBoxForm";
	Setup("Form_MailBox", 230, 30, 257, 350, true, 0, 0, 257, 350);
	SetBorder(75, 90, 53, 80);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = MailButton(this, "Btn_Close_s_1", 235, 23, 17, 17, [this] { Hide(); });
	TargetEdit = Make<TJarvo_Editor>(this);
	TargetEdit->Setup("", 56, 67, 90, 14);
	TargetEdit->SetMaxLength(10);
	TargetEdit->FontColor = 0xFFFFFF;
	HitByRectWithoutPicture(*TargetEdit);
	NameList = MailButton(this, "Btn_nameList_1", 160, 60, 67, 25, [this] { NameListClick(); });
	Memo = Make<TLetterMemo>(this);
	Memo->SetBounds(33, 90, 198, 188);
	Memo->MaxChars = static_cast<std::int32_t>(kFurMailTextMax);
	Memo->FontColor = 0xFFFFFF;
	PastMail = MailButton(this, "btn_PastMail_1", 27, 288, 67, 25, [this] { PastMailClick(); });
	Clear = MailButton(this, "btn_Clear_1", 97, 288, 67, 25, [this] { ClearClick(); });
	Send = MailButton(this, "Btn_sendMail_2", 167, 288, 67, 25, [this] { SendClick(); });
	Close = MailButton(this, "Btn_Close_1", 87, 321, 88, 25, [this] { Hide(); });
	Close->SetHint("[ESC]");
	// The name panel beside the window, docked in Draw: its title, three sources, the list
	// with its rail, bar and arrows, and two close buttons.
	NamePanel = Make<TJarvo_panel>(this);
	NamePanel->Setup("Form_Express_2", 257, 0, 228, 322, true, 0, 0, 228, 322);
	NameTitle = Make<TJarvo_panel>(NamePanel);
	NameTitle->Setup("Form_NameList", 41, 6, 97, 30, true, 0, 0, 97, 30);
	// The boxes sit at x = 24, 80 and 136. They are numbered from 1 as in SourceOn, so entry 0
	// stays unused, and each click captures its own k by value.
	for (int k = 1; k <= 3; ++k)
		SourceChecks[static_cast<std::size_t>(k)]
		    = MailButton(NamePanel, "btn_Check_1", 24 + 56 * (k - 1), 49, 16, 16, [this, k] { ToggleNameSource(k); });
	auto *names = Make<TGormi_SelectText>(NamePanel);
	names->NoWheelScroll = 1; // moved by its arrows and bar only
	Names = names;
	Names->SetBounds(25, 70, 164, 204);
	Names->SetLineHeight(20);
	// The final height of 200 holds ten whole lines of 20 pixels.
	Names->SetBounds(25, 70, 164, 200);
	Names->FontColor = 0xFFFFFF;
	Names->OnSelect = [this](std::int32_t index) { NameListSelect(index); };
	NameBar = Make<TJarvo_ScrollButton>(NamePanel);
	NameBar->Setup("", 189, 84, 17, 178);
	NameBar->SetThumbPicture("bar_H4", 0, 0, 17, 11);
	Names->SetScrollBar(NameBar);
	NamesUp = MailButton(NamePanel, "Btn_ArrowUp_1", 192, 73, 11, 13, [this] { NameBar->PageUp(); });
	NamesDown = MailButton(NamePanel, "Btn_ArrowDn_1", 192, 258, 11, 13, [this] { NameBar->PageDown(); });
	// The rail comes after the bar and the arrows it holds: an earlier child is painted
	// over it and takes the click, so the rail under them would swallow every click.
	NameRail = Make<TJarvo_panel>(NamePanel);
	NameRail->Setup("Rail_H6", 189, 71, 17, 202, true, 0, 0, 17, 202);
	NameRail->SetBorder(17, 17, 17, 1);
	NamesCloseSmall = MailButton(NamePanel, "Btn_Close_S_1", 203, 23, 17, 17, [this] { CloseNameList(); });
	NamesClose = MailButton(NamePanel, "Btn_Close_1", 72, 284, 88, 25, [this] { CloseNameList(); });
	// This must come after all the panel's children are made: ShowNamePanel walks the child list,
	// and one added later would keep its own visibility.
	ShowNamePanel(false);
	Blink.Start(Mail(), Host() != nullptr ? Host()->Now() : 0);
}

TFurMailBoxForm::~TFurMailBoxForm()
{
	if (FurMailBoxForm == this) FurMailBoxForm = nullptr;
}

void TFurMailBoxForm::ShowNamePanel(bool shown)
{
	NamesShown = shown;
	NamePanel->Visible = shown;
	for (TJarvo_GrBasic *e : NamePanel->Children)
		e->Visible = shown;
}

void TFurMailBoxForm::Show()
{
	FurMailHost *m = Mail();
	// The emote target moves to the writer even if it is already open; Hide sets it back to 2.
	if (m != nullptr) m->SetEmoteTarget(3);
	if (Visible) return;
	SetPosition(104, 120);
	TJarvo_Form::Show();
	FocusOn(*this, Memo);
	// Opening the writer closes the reader, whose Hide also passes its place to the host.
	if (ReadFurMailBoxForm != nullptr && ReadFurMailBoxForm->Visible) ReadFurMailBoxForm->Hide();
}

void TFurMailBoxForm::Hide()
{
	TJarvo_Form::Hide();
	// The mailbox flag lasts for one opening only. SendClick also hides the window, so the flag is
	// gone after each letter.
	AtMailbox = 0;
	if (FurMailHost *m = Mail()) m->SetEmoteTarget(2);
}

void TFurMailBoxForm::OpenMailbox(std::uint8_t flag)
{
	// A flag of 0 opens the window without clearing a mailbox flag that is already set.
	if (flag != 0) AtMailbox = flag;
	Show();
}

void TFurMailBoxForm::HandleOpen()
{
	AtMailbox = 1;
	OpenMailbox(1);
}

void TFurMailBoxForm::HandleSendResult(std::uint8_t result)
{
	HousingHost *h = Host();
	if (h == nullptr) return;
	if (result == 1) {
		h->Notice("No player", 1200);
		// SendClick has emptied the memo by now, so the refused text is put back from
		// LastSentText. It is appended, which keeps anything typed since.
		Memo->AppendLine(LastSentText);
	} else if (result == 2) {
		h->Notice("Need mailbox to send", 1200);
		AtMailbox = 0;
	}
}

std::string TFurMailBoxForm::Letter() const
{
	std::string text = Memo->FullText;
	// Breaks at the end are dropped before the cut, so a memo holding nothing but line breaks
	// counts as empty and SendClick refuses it.
	while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
		text.pop_back();
	return CutBig5Bytes(text, kFurMailTextMax);
}

TFurMailBoxForm::MaidReply TFurMailBoxForm::MaidAnswers(const std::string &target)
{
	FurMailHost *m = Mail();
	if (m == nullptr) return MaidReply::None;
	bool maid = false;
	for (int k = 1; k <= kMaidKinds && !maid; ++k) {
		const std::string name = m->MaidName(m->MaidOfKind(k));
		// The empty-name test keeps a maid kind without a name from matching an empty target.
		maid = !name.empty() && target == name;
	}
	if (!maid) return MaidReply::None;
	const std::uint16_t npc = m->MaidIdOfName(target);
	const std::string partner = m->PartnerNameOf(npc);
	// Without her among the partners, or without a letter of hers to answer, nothing goes
	// out and the letter stays.
	if (partner.empty() || MaidReplyAllowed == 0) return MaidReply::Stopped;
	// The permission is used up by this one answer; the next needs another reply from the reader.
	MaidReplyAllowed = 0;
	const int r = m->Random(5);
	const double now = Host() != nullptr ? Host()->Now() : 0;
	if (ReadFurMailBoxForm != nullptr)
		ReadFurMailBoxForm->AddMail(kMaidSenderBase + npc, partner, kMaidAnswers[r], now);
	else
		m->FileLetter(kMaidSenderBase + npc, partner, kMaidAnswers[r], now);
	if (HousingHost *h = Host()) h->PlaySound(kMailSound);
	m->SetMailBlink(true);
	return MaidReply::Answered;
}

void TFurMailBoxForm::SendClick()
{
	HousingHost *h = Host();
	FurMailHost *m = Mail();
	if (h == nullptr || m == nullptr) return;
	// Each check that fails returns with the window open and the text untouched, so the player can
	// correct it and press again.
	const std::string target = TargetEdit->Text;
	const std::string letter = Letter();
	if (target.empty()) return h->Notice("No target player", 1200);
	if (platform::EqualsNoCase(target, h->PlayerName())) return h->Notice("Can't send self", 1200);
	if (letter.empty()) return h->Notice("Enter content", 1200);
	if (TrimmedName(target) == "GMCenter") return h->Notice("Can't be sent to GM", 1200);
	// Past the checks the letter is on its way: the window closes with the sound first,
	// whatever the maid, the mute or the game then make of it.
	h->PlaySound(kMailSound);
	Hide();
	const MaidReply maid = MaidAnswers(target);
	// She stops it: the letter stays in the memo.
	if (maid == MaidReply::Stopped) return;
	if (maid == MaidReply::None && m->InGame()) {
		if (m->MayTalk()) {
			// Target and letter are stored before the send, because Send itself is given only the
			// codes: 6 for a new letter, 7 in reply mode.
			SentTarget = target;
			SentLetter = letter;
			h->Send(14, FurMailReplyMode == 0 ? 6 : 7, 0);
		} else {
			h->Notice("Muted", 2000);
		}
	}
	// Every outcome except Stopped ends here. The raw memo text is kept before the memo is
	// cleared, since HandleSendResult may have to restore it.
	LastSentText = Memo->FullText;
	Memo->Clear(false);
}

void TFurMailBoxForm::ClearClick() { Memo->Clear(false); }

void TFurMailBoxForm::PastMailClick()
{
	if (FurMailHost *m = Mail()) m->ShowSavedBox();
	Hide();
}

void TFurMailBoxForm::NameListClick()
{
	// A mode other than 0 and 3 switches the list to 3 and leaves the panel's visibility alone;
	// otherwise the click toggles the panel.
	if (NameMode != 0 && NameMode != 3) {
		NameMode = 3;
		RefreshNameList();
		return;
	}
	ShowNamePanel(!NamesShown);
	NameMode = NamesShown ? 3 : 0;
	RefreshNameList();
}

void TFurMailBoxForm::RefreshNameList()
{
	Names->Clear();
	FurMailHost *m = Mail();
	if (m == nullptr) return;
	const auto add = [this](const std::vector<std::string> &names) {
		for (const std::string &name : names) {
			// A name is compared with all those listed so far, so a team member who is also a
			// friend appears once, at the place of the first source.
			bool listed = false;
			for (std::int32_t i = 0; i < Names->GetCount() && !listed; ++i)
				listed = Names->GetItem(i) == name;
			if (!listed && !name.empty()) Names->AddItem(name, {}, "0");
		}
	};
	if (SourceOn[1] != 0) add(m->TeamNames());
	if (SourceOn[2] != 0) add(m->FriendNames());
	if (SourceOn[3] != 0) add(m->ArmyNames());
}

void TFurMailBoxForm::ToggleNameSource(int source)
{
	if (source < 1 || source > 3) return;
	std::uint8_t &on = SourceOn[static_cast<std::size_t>(source)];
	on = on != 0 ? 0 : 1;
	TJarvo_FixedButton *check = SourceChecks[static_cast<std::size_t>(source)];
	// Setup is run again only to swap the picture; passing the current Left and Top keeps the box
	// where it is.
	check->Setup(on != 0 ? "btn_Check_1" : "btn_UnCheck_1", check->Left, check->Top, 16, 16, true, 0, 0, 16, 16);
	RefreshNameList();
}

void TFurMailBoxForm::NameListSelect(std::int32_t index)
{
	if (index < 0 || index >= Names->GetCount()) return;
	TargetEdit->SetText(Names->GetItem(index));
	// Choosing a name closes the panel and returns the mode to 0, so the next press of the list
	// button opens it afresh.
	ShowNamePanel(false);
	NameMode = 0;
}

// NameMode keeps its value here. The list button still reopens the panel, because it toggles on
// NamesShown.
void TFurMailBoxForm::CloseNameList() { ShowNamePanel(false); }

void TFurMailBoxForm::Reset()
{
	// The text and the mailbox flag are cleared, but an open window stays open and LastSentText is
	// kept.
	AtMailbox = 0;
	Memo->Clear(false);
	TargetEdit->SetText("");
}

void TFurMailBoxForm::Draw()
{
	// The name panel opens on the right, or on the left near the screen's right edge.
	constexpr std::int32_t kPanelWidth = 228;
	// This is set before the base draw so that the panel follows a moved window in the same frame.
	// On a screen 800 wide with a window of 257, the limit is 315: at 104 the panel sits at 257 on
	// the right, at 316 it goes to -228.
	NamePanel->Left = ScreenWidth - Width - kPanelWidth < Left ? -kPanelWidth : Width;
	TJarvo_Form::Draw();
	const HousingContext &c = HousingWindows();
	if (MailboxIcon < 0 && c.Items != nullptr) MailboxIcon = ItemIcon(*c.Items, kMailboxItem);
	const TPoint at = GetScreenPos();
	FurMailHost *m = Mail();
	// The maid's figure appears only while a reply to a maid is allowed and the typed target is a
	// maid's name; otherwise the mailbox icon is drawn.
	const std::uint16_t maid = MaidReplyAllowed == 1 && m != nullptr ? m->MaidIdOfName(TargetEdit->Text) : 0;
	if (maid != 0)
		DrawMaidAt(*m, Blink, maid, at);
	else if (MailboxIcon >= 0)
		UiDrawPic(MailboxIcon, at.X + 163, at.Y + 207);
}

} // namespace orvel

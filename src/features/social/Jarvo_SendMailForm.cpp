// The mail writing window: construction, showing, the recipient line and the send.
#include "features/social/Jarvo_SendMailForm.h"

#include "base/ByteWriter.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendHost.h"
#include "features/social/FriendTable.h"
#include "features/social/SavedMailBox.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

// Sends the memo's text to the recipients that Mode selects. Whoever opens the window sets Mode,
// and TargetId or RecipientName where the mode needs them, before calling Show. On sending, Mode
// decides the message's kind and sub number and how the recipient bytes in Prefix are built;
// Prefix and SentText are left on the window, and the host's Send is given just the two numbers.
// Drawing uses the same Mode to find the name and figure, and shows none for mail to several
// recipients.
TJarvo_SendMailForm *Jarvo_SendMailForm = nullptr;

namespace {

constexpr std::uint8_t kMailFriendKind = 14, kMailGuildKind = 39, kMailBoardKind = 82;
// Each sub number goes with one kind: 14/1 for friends, 39/4 for guild members, 82/6 for a notice
// writer and 39/56 for a recipient by name.
constexpr std::uint8_t kFriendMailSub = 1, kGuildMailSub = 4, kNoticeMailSub = 6, kNamedMailSub = 56;

// Writes a one-byte count and then each id in 32 bits, so ids 7 and 9 take 9 bytes. The list must
// not exceed 255 entries: 256 would be written as a count of 0.
std::string IdsPrefix(const std::vector<std::int32_t> &ids)
{
	base::ByteWriter w;
	w.U8(static_cast<std::uint8_t>(ids.size()));
	for (const std::int32_t id : ids)
		w.I32(id);
	return w.Take();
}

} // namespace

TJarvo_SendMailForm::TJarvo_SendMailForm()
{
	ClassText = "TJarvo_SendMailForm";
	Setup("Form_MailSend_1", 10, 50, 249, 376);
	auto *small = GuildButton(this, "Btn_Close_s_1", 229, 22, 17, 17);
	small->OnMouseUp = [this] { Hide(); };
	Memo = Make<TJarvo_Memo>(this);
	Memo->SetBounds(29, 84, 188, 198);
	Memo->MaxChars = kMailTextLimit;
	Memo->FontColor = 0x00FFFF;
	GuildButton(this, "Btn_sendMail_2", 167, 312, 67, 25)->OnMouseUp = [this] { SendClick(); };
	GuildButton(this, "btn_PastMail_1", 27, 312, 67, 25)->OnMouseUp = [this] { PastMailClick(); };
	GuildButton(this, "btn_Clear_1", 97, 312, 67, 25)->OnMouseUp = [this] { ClearClick(); };
	auto *close = GuildButton(this, "Btn_Close_1", 84, 347, 88, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { CloseClick(); };
	Visible = false;
}

TJarvo_SendMailForm::~TJarvo_SendMailForm()
{
	// Other windows test this global before using it, as the reply button does, so it must not
	// outlive the form.
	if (Jarvo_SendMailForm == this) Jarvo_SendMailForm = nullptr;
}

void TJarvo_SendMailForm::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	Memo->SetFontColor(Color);
	// Set after the memo has taken the new font colour, so that typed text keeps the colour given
	// in the constructor.
	Memo->FontColor = 0x00FFFF;
}

// Drops line breaks at the end before cutting to the limit, so "Hi" followed by two empty lines is
// sent as "Hi". A memo of nothing but line breaks becomes empty, which SendClick refuses; breaks
// inside the text stay.
std::string TJarvo_SendMailForm::MemoText() const
{
	std::string text = Memo->FullText;
	while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
		text.pop_back();
	return text.substr(0, kMailTextLimit);
}

void TJarvo_SendMailForm::FocusMemo()
{
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->SetFocus(Memo);
}

// The position and emoji target are set on every call, but the focus moves only when the window
// was hidden. A caller that may find it open calls FocusMemo itself, as ReplyClick does.
void TJarvo_SendMailForm::Show()
{
	SetPosition(104, 120);
	if (FriendHost *h = Friends()) h->SetEmojiTarget(1);
	if (!Visible) {
		TJarvo_Form::Show();
		FocusMemo();
	}
}

void TJarvo_SendMailForm::Hide()
{
	TJarvo_Form::Hide();
	if (FriendHost *h = Friends()) {
		// The reading windows store their position in the same place when they hide, so whichever
		// window closed last decides it.
		h->MailBox().SetReaderLeft(Left);
		h->MailBox().SetReaderTop(Top);
		h->SetEmojiTarget(2);
	}
}

void TJarvo_SendMailForm::ClearClick() { Memo->Clear(false); }

// Discards the draft. The small corner button and the past mail button only hide the window, so
// the text is still there when it opens again.
void TJarvo_SendMailForm::CloseClick()
{
	Memo->Clear(false);
	Hide();
}

void TJarvo_SendMailForm::PastMailClick()
{
	if (FriendHost *h = Friends()) h->MailBox().ShowBox();
	Hide();
}

// Player rows start at 1; row 0 supplies the GM name. Returns false with Prefix untouched when
// nobody is ticked. Otherwise the ticks are cleared here, before the send, so the next mail starts
// with no one selected.
bool TJarvo_SendMailForm::BuildTickedFriends()
{
	std::vector<std::int32_t> ids;
	for (int k = 1; k <= FriendCount && k <= kMaxFriends; ++k) {
		rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
		if (f.Selected == 0) continue;
		ids.push_back(f.PlayerId);
	}
	if (ids.empty()) return false;
	for (int k = 1; k <= FriendCount && k <= kMaxFriends; ++k)
		FriendTable[static_cast<std::size_t>(k)].Selected = 0;
	Prefix = IdsPrefix(ids);
	return true;
}

bool TJarvo_SendMailForm::BuildGuildRecipients(bool TickedOnly)
{
	// The member table keeps no tick marks, so only the mail to every member finds anyone.
	if (TickedOnly) return false;
	const FriendHost *h = Friends();
	const std::int32_t own = h != nullptr ? h->PlayerId() : 0;
	std::vector<std::int32_t> ids;
	// The limit of 255 is the most that the count byte in IdsPrefix can hold. The player's own row
	// and rows with id 0 are skipped and do not count towards it.
	for (int k = 1; k <= GuildMemberCount && k <= kGuildRows && ids.size() < 255; ++k) {
		const std::int32_t id = GuildMembers[static_cast<std::size_t>(k)].Id;
		if (id != 0 && id != own) ids.push_back(id);
	}
	if (ids.empty()) return false;
	Prefix = IdsPrefix(ids);
	return true;
}

void TJarvo_SendMailForm::SendClick()
{
	FriendHost *h = Friends();
	const std::string text = MemoText();
	// Tested before the sound and Hide, so an empty memo leaves the window open as it was.
	if (h == nullptr || text.empty()) return;
	h->PlaySound("sound\\wav0155.wav");
	Hide();
	// A send refused past this point still empties the memo, as a sent one does; only a
	// missing recipient keeps the text.
	if (!h->ConnectionReady()) return EndSend(*h);
	if (ChatBanned != 0 || CanSend == 0) {
		h->Notice("Muted", 2000);
		return EndSend(*h);
	}
	// Removes the recipients of an earlier send, since the builders below write Prefix only when
	// they succeed.
	Prefix.clear();
	std::uint8_t kind = kMailFriendKind, sub = kFriendMailSub;
	switch (Mode) {
	case kModeFriend:
	case kModeMember:
	case kModeNoticeWriter:
	case kModeByName:
		if (TargetId == 0) return;
		Prefix = base::ByteWriter().I32(TargetId).Take();
		if (Mode == kModeMember) kind = kMailGuildKind, sub = kGuildMailSub;
		if (Mode == kModeNoticeWriter) kind = kMailBoardKind, sub = kNoticeMailSub;
		if (Mode == kModeByName) kind = kMailGuildKind, sub = kNamedMailSub;
		break;
	case kModeTickedFriends:
		if (!BuildTickedFriends()) return EndSend(*h);
		break;
	case kModeTickedMembers:
	case kModeAllMembers:
		if (!BuildGuildRecipients(Mode == kModeTickedMembers)) return EndSend(*h);
		kind = kMailGuildKind, sub = kGuildMailSub;
		break;
	default: return EndSend(*h);
	}
	// Prefix and SentText must both be complete before Send, which receives neither as an
	// argument.
	SentText = text;
	h->Send(kind, sub);
	EndSend(*h);
}

// Does not hide the window, because SendClick has already done so before any path leads here.
void TJarvo_SendMailForm::EndSend(FriendHost &h)
{
	Memo->Clear(false);
	h.SetEmojiTarget(2);
}

// In friend and member modes the name is looked up from TargetId at each draw and RecipientName is
// ignored; the notice and by-name modes show RecipientName. The name stays local, so drawing does
// not change what is sent.
void TJarvo_SendMailForm::Draw()
{
	TJarvo_Form::Draw();
	FriendHost *h = Friends();
	std::string name;
	FriendFigure figure;
	switch (Mode) {
	case kModeFriend:
	case kModeMember: {
		const FriendPlayerView w = h != nullptr ? h->WorldPlayer(TargetId) : FriendPlayerView {};
		if (Mode == kModeFriend && IsGmId(TargetId))
			name = FriendTable[0].Name;
		else if (w.Listed) {
			name = w.Name;
			figure.Id = TargetId;
		} else if (const int k = Mode == kModeFriend ? FindFriend(TargetId) : 0; k != 0) {
			const rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
			name = f.Name;
			figure = { f.PlayerId, f.BodyType, f.LookStyle, f.LookCode1, f.LookCode2 };
		}
		else if (const int m = Mode == kModeMember && Hobra_OrganManage != nullptr
		             ? Hobra_OrganManage->FindMember(TargetId)
		             : 0;
		         m != 0)
			name = GuildMembers[static_cast<std::size_t>(m)].Name;
		else
			name = "Unknown";
		break;
	}
	case kModeNoticeWriter:
	case kModeByName: name = RecipientName; break;
	default: return;
	}
	UiTextBox(Left + 51, Top + 63, 2, 0xFFFFFF, FontColor2, 200, 16, name);
	// A negative NoticeIcon means there is no picture to draw.
	if (Mode == kModeNoticeWriter && NoticeIcon >= 0) {
		const TPoint p = GetScreenPos();
		UiDrawPic(NoticeIcon, p.X + 160, p.Y + 210);
	}
	// The GM branch above leaves figure.Id at 0, so the GM figure needs its own call here.
	if (Mode == kModeFriend && IsGmId(TargetId) && h != nullptr) {
		const TPoint p = GetScreenPos();
		h->DrawGmFigure(p.X + 189, p.Y + 272);
	} else if (figure.Id != 0 && h != nullptr) {
		const TPoint p = GetScreenPos();
		h->DrawFigure(figure, p.X + 198, p.Y + 274);
	}
}

} // namespace orvel

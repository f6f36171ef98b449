// The Cupid gift window.
#include "features/social/GiftForm.h"

#include <algorithm>

#include "base/Installed.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Assorted.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the gift window from the server's opening message to the request sent back.
// HandleGiftAnswer sets GiftKind and shows the window, and Show rebuilds the candidate names from
// friends and guild members. Clicking a name or typing fills ReceiverEdit, whose text SendGift
// checks again before sending. Player data, notices and sending go through the installed GiftHost,
// so SetGiftHost has to come before these are used. GiftForm points to the first window built and
// is emptied when that one is destroyed.
TGiftForm *GiftForm = nullptr;

namespace {

base::Installed<GiftHost> gGiftHost { "GiftHost" };

constexpr std::uint8_t kAssortedKind = 94, kGiftSub = 27;
constexpr std::uint16_t kValentineMark = 16101, kValentineSentMark = 16099;
constexpr std::uint16_t kCupidNpc = 12071;
constexpr TColor kGiftWhite = 0xFFFFFF;

void GiftNotice(std::string_view text, std::int32_t ms)
{
	gGiftHost.Get().Notice(text, ms);
}

TJarvo_FixedButton *GiftButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	b->FocusCandidate = false;
	return b;
}

// Repeats Setup at the box's current Left and Top, so the tick picture changes while the box stays
// where it is.
void SetBox(TJarvo_FixedButton &box, bool on)
{
	box.Setup(on ? "btn_Check_1" : "btn_UnCheck_1", box.Left, box.Top, 16, 16, true, 0, 0, 16, 16);
}

} // namespace

void SetGiftHost(GiftHost *host) { gGiftHost.Set(host); }
GiftHost *GetGiftHost() { return &gGiftHost.Get(); }

TGiftForm::TGiftForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TGiftForm";
	Setup("Form_Gift", (ScreenWidth - 253) / 2, (ScreenHeight - 446) / 2, 253, 446);
	Visible = false;
	ReceiverEdit = Make<TJarvo_Editor>(this);
	ReceiverEdit->Setup("editorBG", 108, 52, 86, 19, true, 0, 0, 50, 20);
	ReceiverEdit->FontColor = kGiftWhite;
	ReceiverEdit->SetMaxLength(10);
	GuildBox = GiftButton(this, "btn_Check_1", 81, 77, 16, 16);
	GuildBox->OnMouseUp = [this] { ToggleGuildList(); };
	FriendBox = GiftButton(this, "btn_Check_1", 26, 77, 16, 16);
	FriendBox->OnMouseUp = [this] { ToggleFriendList(); };
	CandidateList = Make<TJarvo_SelectText>(this);
	CandidateList->SetBounds(28, 98, 194, 186);
	CandidateList->FontColor = kGiftWhite;
	// Seven lines of 26 take 182 of the list's height of 186, in step with kLinesPerPage; change
	// these values together.
	CandidateList->SetLineHeight(26);
	CandidateList->OnClick = [this](std::int32_t line) { ChooseTarget(line); };
	GiftButton(this, "Btn_ArrowL_1", 94, 291, 17, 27)->OnMouseUp = [this] { PrevPage(); };
	GiftButton(this, "Btn_ArrowR_1", 150, 291, 17, 27)->OnMouseUp = [this] { NextPage(); };
	OkButton = GiftButton(this, "Btn_Ok_2", 46, 319, 67, 25);
	OkButton->OnMouseUp = [this] { SendGift(); };
	CloseButton = GiftButton(this, "Btn_Close_2", 142, 319, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SmallCloseButton = GiftButton(this, "Btn_Close_s_1", 231, 19, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	for (TJarvo_FixedButton *b : { OkButton, CloseButton, SmallCloseButton })
		b->ReleaseSound = true;
	if (GiftForm == nullptr) GiftForm = this;
}

TGiftForm::~TGiftForm()
{
	if (GiftForm == this) GiftForm = nullptr;
}

// Refilling on each showing picks up the current friends and guild members and returns to page 1.
void TGiftForm::Show()
{
	FillCandidateList();
	TJarvo_FixedForm::Show();
}

void TGiftForm::Draw()
{
	TJarvo_FixedForm::Draw();
	UiTextLine(Left + 118, Top + 295, 0, kGiftWhite, 0, std::to_string(Page) + "/" + std::to_string(PageCount));
}

void TGiftForm::FillCandidateList()
{
	CandidateList->Clear();
	std::int32_t count = 0;
	const auto add = [this, &count](const std::string &name) {
		// Someone who is both a friend and a guild member is listed once. The count rises only for
		// names really added, so the page total matches the list.
		if (name.empty() || CandidateList->IndexOf(name) >= 0) return;
		CandidateList->AddItem(name);
		++count;
	};
	GiftHost &host = gGiftHost.Get();
	const std::uint8_t own = host.PlayerSex();
	if (ListFriends != 0)
		for (const GiftCandidate &f : host.Friends())
			if (f.sex != own) add(f.name);
	if (ListGuild != 0) {
		const std::int32_t self = host.PlayerId();
		for (const GiftCandidate &m : host.GuildMembers())
			if (m.sex != own && m.id != self && m.id != 0) add(m.name);
	}
	Page = 1;
	// Rounds up: 14 names give 2 pages and 15 give 3. An empty list gives 0, which the clamp
	// raises to 1; the upper bound of 255 keeps the value within the byte.
	const std::int32_t pages = count / kLinesPerPage + (count % kLinesPerPage != 0 ? 1 : 0);
	PageCount = static_cast<std::uint8_t>(std::clamp(pages, 1, 255));
	CandidateList->ScrollToTop();
}

void TGiftForm::NextPage()
{
	// Page is counted separately from the list's scrolling, so both must move together or neither;
	// at the last page nothing happens.
	if (Page >= PageCount) return;
	CandidateList->PageDown();
	++Page;
}

void TGiftForm::PrevPage()
{
	if (Page <= 1) return;
	CandidateList->PageUp();
	--Page;
}

void TGiftForm::ToggleGuildList()
{
	// The refill reads this flag, so it is flipped first.
	ListGuild = ListGuild != 0 ? 0 : 1;
	FillCandidateList();
	SetBox(*GuildBox, ListGuild != 0);
}

void TGiftForm::ToggleFriendList()
{
	ListFriends = ListFriends != 0 ? 0 : 1;
	FillCandidateList();
	SetBox(*FriendBox, ListFriends != 0);
}

void TGiftForm::ChooseTarget(std::int32_t Line)
{
	const std::string name = CandidateList->GetItem(Line);
	if (name.empty()) return;
	// A listed candidate may be absent from the world list; the notice then appears and the
	// receiver field keeps its earlier text.
	if (!gGiftHost.Get().WorldPlayer(name)) return GiftNotice("Check same server and online", 1500);
	ReceiverEdit->SetText(name);
}

void TGiftForm::SendGift()
{
	const std::string name = ReceiverEdit->Text;
	if (name.empty() || name == gGiftHost.Get().PlayerName()) return;
	const std::optional<GiftReceiver> receiver = gGiftHost.Get().WorldPlayer(name);
	if (!receiver) return GiftNotice("Check same server and online", 2000);
	// Each rebirth counts as 120 levels: level 5 with one rebirth gives 125 and passes, while
	// level 29 with none is refused.
	if (receiver->level + 120 * receiver->rebirths < 30) return GiftNotice("Cant gift, target below LV30", 2000);
	// GiftKind starts at 0 and becomes 1 with the opening message, so a window shown without that
	// message sends nothing.
	if (GiftKind != 1) return;
	// A typed name has not passed the candidate list's filter, so the sex is compared here as
	// well.
	if (receiver->sex == gGiftHost.Get().PlayerSex()) return GiftNotice("Can't send to same gender", 2000);
	// Needs the first mark owned and the second not owned; otherwise it ends without a notice and
	// the window stays open.
	if (!gGiftHost.Get().MarkOwned(kValentineMark) || gGiftHost.Get().MarkOwned(kValentineSentMark)) return;
	ReceiverId = receiver->id;
	// The body has to be stored before Send, which itself passes only the kind, the sub number and
	// a zero parameter.
	RequestBody = net::BuildAssortedGiftText(ReceiverId, GiftKind);
	gGiftHost.Get().Send(kAssortedKind, kGiftSub, 0);
	Hide();
	gGiftHost.Get().ClearNpcSign(kCupidNpc);
}

void TGiftForm::HandleGiftAnswer(net::BodyReader &Body)
{
	// Byte 2 picks the action. Actions 2 and 3 read a 32-bit player id at offset 3, where action 4
	// has a one-byte failure code; unknown actions are ignored, but unknown failure codes get the
	// general notice.
	switch (Body.U8(2)) {
	case 1:
		GiftKind = 1;
		Show();
		return;
	case 2: return GiftNotice("Cupid sent Valentine wishes to [" + gGiftHost.Get().WorldName(Body.I32(3)) + "]", 1500);
	case 3:
		return gGiftHost.Get().ChatSystemLine(
		    "Cupid filled [" + gGiftHost.Get().WorldName(Body.I32(3)) + "] sent Happy Valentines Day blessing to you!");
	case 4:
		switch (Body.U8(3)) {
		case 1:
		case 3: return GiftNotice("Check same server and online", 2000);
		case 6: return GiftNotice("Cant gift, target below LV30", 2000);
		case 7: return GiftNotice("Can't send to same gender", 2000);
		default: return GiftNotice("Send failed", 1500);
		}
	default: return;
	}
}

} // namespace orvel

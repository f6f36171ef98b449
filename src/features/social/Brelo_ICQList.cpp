// The friend list window: construction, layouts and tabs, paging, drawing and clicks.
#include "features/social/Brelo_ICQList.h"

#include <algorithm>

#include "features/guild/GuildHost.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/guild_emblem.h"
#include "features/social/FriendHost.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/MailSaveBox.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/SocialWidgets.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows friends and guild members in one paged window, with Tab choosing the table and Layout
// choosing between the plain window and the taller one with tabs. Opening, paging and changing tab
// lead to RefreshList, which limits the page number and works out the row buttons and RowOnline.
// Drawing then reads those results each frame, so a table change needs a RefreshList before the
// rows are right. RowEntry links a row on screen to its table entry for refreshing, drawing and
// clicking alike. Game state and requests go through the host from Friends(), which is checked for
// null before use.
TBrelo_ICQList *Brelo_ICQList = nullptr;
TBrelo_ICQFuncJoin *Brelo_ICQFuncJoin = nullptr;

namespace {

// The order has to match kFriendPicNames, because the constructor fills pics_ by position and the
// drawing code reads it by these names.
enum FriendPic { kIconMail, kAnimGotMail, kOnline, kOffline, kOnBusy, kAway, kIconLv, kIconHeart, kPicCount };
constexpr const char *kFriendPicNames[kPicCount]
    = { "icon_mail", "anim_Gotmail", "online", "offline", "OnBusy", "Away", "Icon_LV", "Icon_Heart" };
// Indexed by button tag: 0 is the button that opens the menu, and 1 to 3 choose states 0 to 2.
constexpr const char *kStateHints[4] = { "Online", "Online", "Close", "Busy" };

// State 1 is away and 2 is busy; any other value draws as online. Offline is not decided here:
// DrawRows starts from that picture and calls this just for rows it takes as present.
std::int32_t StatePic(const std::int32_t *pics, std::uint8_t state)
{
	if (state == 1) return pics[kAway];
	if (state == 2) return pics[kOnBusy];
	return pics[kOnline];
}

// The guild member table's officers: the leader and the four vice places.
bool IsGuildOfficer(std::int32_t id)
{
	// Id 0 is refused first, so it is no officer even if a post holds 0.
	if (Hobra_OrganManage == nullptr || id == 0) return false;
	const auto &posts = Hobra_OrganManage->PostHolders;
	return std::find(posts.begin(), posts.end(), id) != posts.end();
}

// Limits the count to the table, so loops up to this number stay inside GuildMembers whatever
// GuildMemberCount holds.
int GuildRowCount() { return std::clamp(GuildMemberCount, 0, kGuildRows); }

} // namespace

TBrelo_ICQList::TBrelo_ICQList()
{
	ClassText = "TBrelo_ICQList";
	Setup("form_Mailplus", 510, 0, 290, 444);
	SetHint("Mail [Ctrl+F]");
	PixelHitTest = false;
	for (int i = 0; i < kPicCount; ++i)
		pics_[i] = UiPicIndex(kFriendPicNames[i]);
	// Element 0 has no picture; indexes 1 to 4 are the element buttons.
	elementPics_[0] = -1;
	for (int i = 1; i <= 4; ++i)
		elementPics_[static_cast<std::size_t>(i)] = UiPicIndex("btn_Element" + std::to_string(i));
	SeedGmCentre();
	FriendTable[0].FigureByte = 84;
	FriendCount = 0;
	const std::int32_t W = Width, H = Height;
	auto *small = GuildButton(this, "Btn_Close_s_1", W - 23, 5, 17, 17);
	small->OnMouseUp = [this] { Hide(); };
	CloseButton = GuildButton(this, "Btn_Close_1", W - 120, H - 44, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { Hide(); };
	for (auto *b : { small, CloseButton }) {
		b->FocusCandidate = false;
		b->ReleaseSound = true;
	}
	for (int i = 0; i < 4; ++i) {
		// Buttons 0 and 1 share the bottom place, and 2 and 3 stand 25 and 50 pixels above it. At
		// height 444 the tops are 400, 400, 375 and 350, so the opened menu covers the place of
		// the button that opened it.
		const std::int32_t y = i <= 1 ? H - 44 : H - 44 - 25 * (i - 1);
		auto *b = GuildButton(this, "Btn_State" + std::to_string(i), W - 250, y, 70, 25);
		b->Tag = i;
		b->SetHint(kStateHints[i]);
		b->FocusCandidate = false;
		b->ReleaseSound = true;
		b->OnMouseUpTag = [this](std::int32_t tag) { StateButtonClick(tag); };
		b->Visible = i == 0;
		StateButtons[static_cast<std::size_t>(i)] = b;
	}
	PrevButton = GuildButton(this, "Arrow_L2", 74, 372, 19, 27);
	PrevButton->OnMouseUp = [this] { PrevPage(); };
	NextButton = GuildButton(this, "Arrow_R2", 189, 372, 19, 27);
	NextButton->OnMouseUp = [this] { NextPage(); };
	for (int r = 0; r < kFriendRows; ++r) {
		auto *mail = GuildButton(this, "btn_Mail", 200, 44 + 58 * r, 70, 25);
		mail->Visible = false;
		RowMailButtons[static_cast<std::size_t>(r)] = mail;
		auto *del = GuildButton(this, "btn_DeleteFriend", 200, 69 + 58 * r, 70, 25);
		del->Visible = false;
		// Passes the row on screen, not a table entry, since the entry under a row changes with
		// the page.
		del->OnMouseUp = [this, r] { DeleteFriendClick(r); };
		RowDeleteButtons[static_cast<std::size_t>(r)] = del;
	}
	FriendTabButton = GuildButton(this, "Btn_FriendMail", 12, 31, 55, 30);
	FriendTabButton->Visible = false;
	FriendTabButton->Sticky = true; // the chosen tab is the one held down
	FriendTabButton->OnMouseDown = [this] { SelectTab(0); };
	GuildTabButton = GuildButton(this, "Btn_ArmyMail", 67, 31, 55, 30);
	GuildTabButton->Visible = false;
	GuildTabButton->OnMouseDown = [this] { SelectTab(1); };
	ArmyMailAllButton = GuildButton(this, "Btn_ArmyMail1", 200, 28, 70, 25);
	ArmyMailAllButton->Visible = false;
	ArmyMailAllButton->OnMouseUp = [this] { ArmyMailAllClick(); };
	Visible = false;
}

TBrelo_ICQList::~TBrelo_ICQList()
{
	if (Brelo_ICQList == this) Brelo_ICQList = nullptr;
}

// TextStyle is derived from the colour, so it is renewed with each colour change; the row texts
// are drawn with it.
void TBrelo_ICQList::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

// Guild membership is asked at each opening, so joining or leaving a guild shows in the layout the
// next time the window opens. The state menu starts closed, and StateMenuOpen must agree with the
// buttons or the first click would toggle the wrong way. A BlinkStart of 0 lets the mail animation
// begin anew.
void TBrelo_ICQList::Show()
{
	TJarvo_FixedForm::Show();
	const FriendHost *h = Friends();
	SetPageLayout(h != nullptr && h->InGuild() ? 1 : 0);
	for (std::size_t i = 0; i < StateButtons.size(); ++i)
		StateButtons[i]->Visible = i == 0;
	StateMenuOpen = 0;
	RefreshList();
	BlinkStart = 0;
}

void TBrelo_ICQList::ToggleVisible()
{
	TJarvo_FixedForm::ToggleVisible();
	if (Visible)
		if (FriendHost *h = Friends()) h->StopNoticeBlink();
}

// Rows are 58 pixels apart: a MailY of 70 puts the mail button of row 3 at 244.
void TBrelo_ICQList::PlaceRowButtons(std::int32_t MailY, std::int32_t DeleteY)
{
	for (int r = 0; r < kFriendRows; ++r) {
		RowMailButtons[static_cast<std::size_t>(r)]->Top = MailY + 58 * r;
		RowDeleteButtons[static_cast<std::size_t>(r)]->Top = DeleteY + 58 * r;
	}
}

// Passes the current Left and Top to Setup, so the window stays where the player moved it while
// its picture and height change. The tabs push the rows down, which RowYOffset tells the drawing
// and hit tests.
void TBrelo_ICQList::SetPageLayout(std::uint8_t ALayout)
{
	Layout = ALayout;
	if (Layout == 0) {
		Setup("form_Mail", Left, Top, 290, 414);
		RowYOffset = 0;
		PrevButton->Top = NextButton->Top = 342;
		FriendTabButton->Visible = GuildTabButton->Visible = false;
		PlaceRowButtons(44, 69);
	} else {
		Setup("form_Mailplus", Left, Top, 290, 444);
		RowYOffset = 26;
		PrevButton->Top = NextButton->Top = 368;
		FriendTabButton->Visible = GuildTabButton->Visible = true;
		if (Tab == 0)
			PlaceRowButtons(70, 94);
		else
			PlaceRowButtons(95, RowDeleteButtons[0]->Top);
	}
	// Must follow Setup, since Height is 414 or 444 by then. The close button comes to 370 in the
	// plain layout and 400 in the one with tabs.
	CloseButton->Top = Height - 44;
	StateButtons[0]->Top = StateButtons[1]->Top = Height - 44;
	StateButtons[2]->Top = Height - 69;
	StateButtons[3]->Top = Height - 94;
}

// Uses the row positions of the layout with tabs directly, as the tab buttons are visible in that
// layout alone. The guild's rows start 25 pixels below the friends' mail row, leaving room for the
// button that mails all members, which is revealed for officers only.
void TBrelo_ICQList::SelectTab(std::uint8_t ATab)
{
	Tab = ATab;
	FriendTabButton->Sticky = Tab == 0;
	GuildTabButton->Sticky = Tab == 1;
	if (Tab == 0) {
		ArmyMailAllButton->Visible = false;
		PlaceRowButtons(70, 95);
	} else {
		const FriendHost *h = Friends();
		if (h != nullptr && IsGuildOfficer(h->PlayerId())) ArmyMailAllButton->Visible = true;
		PlaceRowButtons(95, RowDeleteButtons[0]->Top);
	}
	RefreshList();
}

void TBrelo_ICQList::RefreshList()
{
	// Every change of either table comes through here; the mail flags follow it.
	if (MailBox != nullptr) MailBox->SyncSenderFlags();
	if (Tab == 1)
		RefreshGuildPage();
	else
		RefreshFriendPage();
}

// Entry 0 takes a row too, so the entries run from 0 to the count and plain division gives the
// last page without rounding up. If a page had five rows, a count of 4 would fit page 0 and a
// count of 5 would open page 1.
int TBrelo_ICQList::LastPage() const { return (Tab == 1 ? GuildRowCount() : FriendCount) / kFriendRows; }

// With five rows to a page, row 2 of page 1 would be entry 7. The result can lie past the end of
// the table, so callers compare it with the table's limit before indexing.
int TBrelo_ICQList::RowEntry(int Row) const { return (Tab == 1 ? GuildPage : FriendPage) * kFriendRows + Row; }

void TBrelo_ICQList::RefreshFriendPage()
{
	SeedGmCentre();
	// Deleting friends can leave FriendPage behind the last page, so it is pulled back before any
	// row is worked out.
	if (FriendPage > LastPage()) FriendPage = static_cast<std::uint8_t>(LastPage());
	const FriendHost *h = Friends();
	// Grouped servers report presence by friend entry (14/9), not by the world players.
	const TJarvo_EmotiomForm *social = h != nullptr && h->ServerGroupMode() ? Jarvo_EmotiomForm : nullptr;
	for (int r = 0; r < kFriendRows; ++r) {
		const int k = RowEntry(r);
		const std::size_t i = static_cast<std::size_t>(r);
		const std::int32_t id = k <= kMaxFriends ? FriendTable[static_cast<std::size_t>(k)].PlayerId : 0;
		RowMailButtons[i]->Visible = id != 0;
		// The entry with GmCentreAltId can be written to but not deleted.
		RowDeleteButtons[i]->Visible = id != 0 && id != GmCentreAltId;
		// In group mode a presence of 0 means online. Rows past FriendCount, and servers without
		// groups, use the world player list instead, and an empty row counts as online.
		if (social != nullptr && k <= FriendCount)
			RowOnline[i] = social->FriendPresence[static_cast<std::size_t>(k)] == 0;
		else
			RowOnline[i] = id == 0 || (h != nullptr && h->WorldPlayer(id).Listed);
	}
}

void TBrelo_ICQList::RefreshGuildPage()
{
	if (GuildPage > LastPage()) GuildPage = static_cast<std::uint8_t>(LastPage());
	const FriendHost *h = Friends();
	const std::int32_t own = h != nullptr ? h->PlayerId() : 0;
	for (int r = 0; r < kFriendRows; ++r) {
		const int k = RowEntry(r);
		const std::size_t i = static_cast<std::size_t>(r);
		const std::int32_t id = k <= kGuildRows ? GuildMembers[static_cast<std::size_t>(k)].Id : 0;
		// The player's own row gets no mail button, and guild rows get no delete button.
		RowMailButtons[i]->Visible = id != 0 && id != own;
		RowDeleteButtons[i]->Visible = false;
		RowOnline[i] = id == 0 || (h != nullptr && h->WorldPlayer(id).Listed);
	}
}

void TBrelo_ICQList::NextPage()
{
	// A reference to the page of the current tab, so each tab keeps its own place when the player
	// switches between them.
	std::uint8_t &page = Tab == 1 ? GuildPage : FriendPage;
	if (page + 1 <= LastPage()) ++page;
	RefreshList();
}

void TBrelo_ICQList::PrevPage()
{
	std::uint8_t &page = Tab == 1 ? GuildPage : FriendPage;
	if (page >= 1) --page;
	RefreshList();
}

void TBrelo_ICQList::WhisperRow(int Row)
{
	// Refreshing first limits the page number, so the row is matched with the entry now shown
	// there. An empty row passes id 0 to the host.
	RefreshList();
	const int k = RowEntry(Row);
	std::int32_t id = 0;
	if (Tab == 1)
		id = k <= kGuildRows ? GuildMembers[static_cast<std::size_t>(k)].Id : 0;
	else
		id = k <= kMaxFriends ? FriendTable[static_cast<std::size_t>(k)].PlayerId : 0;
	if (FriendHost *h = Friends()) h->SetWhisperTarget(id);
}

// Any state button toggles the menu. From closed, tag 0 shows buttons 1 to 3 and hides itself; tag
// 3 then hides them, sets OwnState to 2, gives button 0 the hint "Busy" and shows it again.
void TBrelo_ICQList::StateButtonClick(std::int32_t ButtonTag)
{
	const bool open = StateMenuOpen == 0;
	for (int i = 1; i <= 3; ++i)
		StateButtons[static_cast<std::size_t>(i)]->Visible = open;
	StateMenuOpen = open ? 1 : 0;
	if (ButtonTag == 0) {
		StateButtons[0]->Visible = false;
	} else if (ButtonTag >= 1 && ButtonTag <= 3) {
		OwnState = static_cast<std::uint8_t>(ButtonTag - 1);
		if (FriendHost *h = Friends()) h->SetPlayerState(OwnState);
	}
	if (ButtonTag >= 0 && ButtonTag <= 3) StateButtons[0]->SetHint(kStateHints[ButtonTag]);
	if (ButtonTag >= 1 && ButtonTag <= 3) {
		// The message takes no state as an argument, so SetPlayerState has to come before it.
		if (FriendHost *h = Friends()) h->Send(5, 7);
		StateButtons[0]->Visible = true;
	}
}

void TBrelo_ICQList::ArmyMailAllClick()
{
	// Counts occupied places instead of using GuildMemberCount, because vice places can be empty.
	// A single member has nobody to send to and gets the notice.
	int members = 0;
	for (int k = 1; k <= GuildRowCount(); ++k)
		if (GuildMembers[static_cast<std::size_t>(k)].Id != 0) ++members;
	if (members == 1) {
		if (FriendHost *h = Friends()) h->Notice("Not allowed to send to all", 0);
		return;
	}
	if (Jarvo_SendMailForm == nullptr) return;
	Jarvo_SendMailForm->Mode = TJarvo_SendMailForm::kModeAllMembers;
	Jarvo_SendMailForm->Show();
}

void TBrelo_ICQList::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	for (int r = 0; r < kFriendRows; ++r) {
		// The click area is a square of 58 pixels over the figure. Row 2 starts at Top + 157 in
		// the plain layout and at Top + 183 with the tabs' offset of 26.
		const std::int32_t top = Top + 41 + 58 * r + RowYOffset;
		if (X >= Left + 18 && X < Left + 18 + 58 && Y >= top && Y < top + 58) {
			WhisperRow(r);
			return;
		}
	}
}

void TBrelo_ICQList::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	const FriendHost *h = Friends();
	const double now = h != nullptr ? h->TickMs() : 0;
	// The frame changes at most once per call, however long the pause was, and DrawMailBlink uses
	// it to choose the picture strip.
	if (now >= BlinkStart + BlinkInterval) {
		BlinkFrame = BlinkFrame == 0 ? 1 : 0;
		BlinkStart = now;
	}
	// The level hint belongs to the window's own surface; with the pointer on another control no
	// hint is drawn.
	if (Input.FStopObject != this) return;
	// The hint's rectangles stand at the plain layout's rows; the pointer is moved up instead.
	const std::int32_t y = Input.Y - RowYOffset;
	for (int r = 0; r < kFriendRows; ++r) {
		const std::int32_t top = Top + 76 + 58 * r;
		LevelHintRects[static_cast<std::size_t>(r)] = { Left + 78, top, Left + 178, top + 16 };
		const TRect &rect = LevelHintRects[static_cast<std::size_t>(r)];
		// In the layout with tabs, a pointer at Top + 110 is tested as Top + 84 and so falls in
		// row 0, which spans 76 to 92.
		if (Input.X >= rect.Left && Input.X < rect.Right && y >= rect.Top && y < rect.Bottom)
			DrawTextHintBox(rect.Left, rect.Bottom, "Level", 0xFFFFFF, 0xF98B3D, 0xFF0000);
	}
}

// Runs after DrawRows, so the animation lies over the rows. The picture holds two frames of 25
// pixels, one above the other, and frame 1 is cut from y 25. The offsets add up to the mail
// buttons' tops: 70 for friends and 95 for the guild.
void TBrelo_ICQList::DrawMailBlink()
{
	const TPoint p = GetScreenPos();
	const bool guild = Tab == 1;
	// The guild tab's member records carry the guild mail's flag.
	auto flagged = [guild](int k) {
		if (guild) return k <= GuildMemberCount && k <= kGuildRows && GuildMembers[static_cast<std::size_t>(k)].MailFlag != 0;
		return k <= FriendCount && k <= kMaxFriends && FriendTable[static_cast<std::size_t>(k)].MailFlag != 0;
	};
	// The guild tab's rows stand 25 pixels lower.
	const std::int32_t y = p.Y + 44 + RowYOffset + (guild ? 25 : 0);
	for (int r = 0; r < kFriendRows; ++r)
		if (flagged(RowEntry(r)))
			UiDrawPicPart(pics_[kAnimGotMail], p.X + 200, y + 58 * r, 0, 25 * BlinkFrame, 70, 25);
}

// Pages count from 0 inside and from 1 on screen. The left number ends beside the slash by taking
// off 10 pixels a digit: page index 11 is shown as 12 and starts 27 pixels left of the middle.
void TBrelo_ICQList::DrawPageNumbers(std::int32_t X, std::int32_t Y, int Page, int Last)
{
	const std::string page = std::to_string(Page + 1);
	const std::int32_t mid = X + Width / 2;
	social_widgets::DrawSocialNumber(mid - 7 - 10 * static_cast<std::int32_t>(page.size()), Y, Page + 1);
	UiTextLine(mid - 5, Y, TextStyle, FontColor, FontColor2, "/");
	social_widgets::DrawSocialNumber(mid + 5, Y, Last + 1);
}

void TBrelo_ICQList::DrawRows()
{
	const TPoint p = GetScreenPos();
	const std::int32_t X = p.X, Y = p.Y, yoff = RowYOffset;
	FriendHost *h = Friends();
	const std::int32_t own = h != nullptr ? h->PlayerId() : 0;
	const std::int32_t spouse = h != nullptr ? h->SpouseId() : 0;
	const bool guild = Tab == 1;
	const bool infoBlock = guild && GuildPage == 0 && Layout == 1;
	// The guild's first page keeps the top of the strip for its information block.
	if (infoBlock)
		UiDrawPicPart(PicIndex, X + 72, Y + 123, 16, 65, 2, 232);
	else if (Layout == 1)
		UiDrawPicPart(PicIndex, X + 72, Y + 65, 16, 65, 2, 290);
	if (infoBlock && Hobra_OrganManage != nullptr) {
		THobra_OrganManage &g = *Hobra_OrganManage;
		g.CountOnlineMembers(); // anew for each drawing, as the army windows do
		UiTextBox(Left + 25, Top + 70, TextStyle, 0x1594FF, FontColor2, 150, 16, g.GuildName);
		// The count includes the three vice rows even when they are empty, so those are taken off
		// and ViceCount is added: 12 - 3 + 1 gives 10.
		UiTextBox(Left + 20, Top + 87, TextStyle, FontColor, FontColor2, 150, 16,
		    "Guild Size:" + std::to_string(GuildMemberCount - 3 + g.ViceCount));
		UiTextBox(Left + 140, Top + 87, TextStyle, FontColor, FontColor2, 150, 16,
		    "Ppl online:" + std::to_string(GuildOnlineCount));
		UiTextBox(
		    Left + 20, Top + 104, TextStyle, FontColor, FontColor2, 200, 16, "Established:" + GuildDateText(g.FoundedDate));
		DrawGuildEmblem();
	}
	// An empty vice post still shows its label and level icon on the first page.
	if (guild && GuildPage == 0)
		for (int s = 2; s <= 4; ++s)
			if (GuildMembers[static_cast<std::size_t>(s)].Id == 0) {
				UiTextBox(X + 81, Y + 44 + 58 * s + yoff, TextStyle, FontColor, FontColor2, 200, 16, "Vice:");
				UiDrawPic(pics_[kIconLv], X + 81, Y + 77 + 58 * s + yoff);
			}
	for (int r = 0; r < kFriendRows; ++r) {
		const int k = RowEntry(r);
		const std::int32_t rowY = 58 * r + yoff;
		std::int32_t id = 0;
		std::string name;
		std::uint8_t level = 0, element = 0, body = 0;
		FriendFigure figure;
		if (guild) {
			if (k > GuildRowCount()) continue;
			const rGuildMemberRec &m = GuildMembers[static_cast<std::size_t>(k)];
			// Skips a single empty place and goes on, because occupied entries can follow an empty
			// vice post.
			if (m.Id == 0) continue;
			id = m.Id;
			// On the first page row 1 is the leader and the other occupied rows are labelled as
			// vices; later pages show the bare name.
			name = GuildPage == 0 ? (r == 1 ? "Leader:" : "Vice:") + m.Name : m.Name;
			// The member row carries element, body type and look style as the friend entry does.
			level = m.Level;
			element = m.Attr1;
			body = m.Attr2;
			figure = { m.Id, m.Attr2, m.Attr3, m.LookCode1, m.LookCode2 };
		} else {
			if (k > FriendCount || k > kMaxFriends) continue;
			const rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
			id = f.PlayerId;
			name = f.Name;
			level = f.Level;
			element = f.Element;
			body = f.BodyType;
			figure = { f.PlayerId, f.BodyType, f.LookStyle, f.LookCode1, f.LookCode2 };
		}
		const FriendPlayerView w = h != nullptr ? h->WorldPlayer(id) : FriendPlayerView {};
		UiTextBox(X + 81, Y + 44 + rowY, TextStyle, FontColor, FontColor2, 200, 16, name);
		// The GM centre has no element, level icon or level number and is drawn by a call of its
		// own.
		if (!IsGmCentreId(id)) {
			// Values above 4 draw nothing, since elementPics_ is filled for 0 to 4.
			if (element <= 4) UiDrawPicPart(elementPics_[element], X + 165, Y + 64 + rowY, 0, 56, 28, 28);
			if (w.Listed) {
				// A listed player's current level replaces the stored one and is written back to
				// the table, so the last level seen is still shown after the player leaves.
				level = w.Level;
				if (guild)
					GuildMembers[static_cast<std::size_t>(k)].Level = level;
				else
					FriendTable[static_cast<std::size_t>(k)].Level = level;
			}
			if (h != nullptr) h->DrawFigure(figure, X + 46, Y + 66 + rowY);
			UiDrawPic(pics_[kIconLv], X + 81, Y + 77 + rowY);
			if (level > 0 && body != 0)
				social_widgets::DrawSocialNumber(X + 100, Y + 77 + rowY, level);
		} else if (h != nullptr) {
			h->DrawGmFigure(X + 46, Y + 66 + rowY);
		}
		// Offline stands unless something replaces it. The player's own guild row takes the state
		// from the host directly, and other rows need RowOnline from the last refresh before their
		// state byte counts.
		std::int32_t state = pics_[kOffline];
		if (guild && id == own)
			state = StatePic(pics_, h != nullptr ? h->PlayerState() : 0);
		else if (RowOnline[static_cast<std::size_t>(r)])
			state = StatePic(pics_, w.StateByte);
		UiDrawPic(state, X + 80, Y + 62 + rowY);
		// The test for 0 keeps an unmarried player's view free of hearts on entries whose id is 0.
		if (spouse != 0 && id == spouse) UiDrawPic(pics_[kIconHeart], X + 128, Y + 62 + rowY);
	}
	DrawPageNumbers(X, Y + 345 + RowYOffset, guild ? GuildPage : FriendPage, LastPage());
}

void TBrelo_ICQList::DrawGuildEmblem() const
{
	THobra_OrganManage *m = Hobra_OrganManage;
	const GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	// Drawn straight onto the screen each frame, so nothing is lost with the surfaces.
	const std::int32_t index = h->PlayerEmblemIndex();
	// An index of -1 means there is no emblem to draw, and a guild whose emblem is not held yet is
	// skipped for this frame.
	if (index == -1 || !m->HasGuildEmblem(index)) return;
	if (const rGuildRec *rec = m->GetGuild(index)) DrawEmblem(rec->Emblem, Left + 247, Top + 68);
}

void TBrelo_ICQList::Draw()
{
	// The window and its buttons are painted first, so the icon, rows and mail animation end up on
	// top of them.
	TJarvo_FixedForm::Draw();
	const TPoint p = GetScreenPos();
	UiDrawPic(pics_[kIconMail], p.X + 15, p.Y + 7);
	DrawRows();
	DrawMailBlink();
	// The reading windows keep no messages of their own, so the blink stops while the list
	// is shown.
	const std::int32_t held = (Jarvo_ReadMailForm != nullptr ? Jarvo_ReadMailForm->MessageCount : 0)
	    + (Jarvo_ReadArmyMailForm != nullptr ? Jarvo_ReadArmyMailForm->MessageCount : 0);
	if (held == 0)
		if (FriendHost *h = Friends()) h->StopNoticeBlink();
}

TBrelo_ICQFuncJoin::TBrelo_ICQFuncJoin()
{
	ClassText = "TBrelo_ICQFuncJoin";
	Setup("IcqMsg", 0, 0, 0, 0);
	Visible = false;
}

TBrelo_ICQFuncJoin::~TBrelo_ICQFuncJoin()
{
	if (Brelo_ICQFuncJoin == this) Brelo_ICQFuncJoin = nullptr;
}

void TBrelo_ICQFuncJoin::MarkArrival()
{
	// Without a host there is no clock to read, and the earlier ArrivalTick stays.
	if (const FriendHost *h = Friends()) ArrivalTick = h->TickMs();
}

// Writes one line for each counted friend, starting at entry 1, so entry 0 is left out. The
// window's line is added only while it is visible, with the page counted from 1 and RowOnline as
// the last refresh left it, in the form "friend-list tab 0 page 1/2 online 1 0".
std::string DescribeFriends()
{
	std::string out;
	for (int k = 1; k <= std::min(FriendCount, kMaxFriends); ++k) {
		const rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
		const FriendHost *h = Friends();
		const bool online = h != nullptr && h->WorldPlayer(f.PlayerId).Listed;
		out += "friend " + std::to_string(k) + " id " + std::to_string(f.PlayerId) + " " + f.Name
		    + (online ? " online" : " offline") + "\n";
	}
	const TBrelo_ICQList *w = Brelo_ICQList;
	if (w == nullptr || !w->Visible) return out;
	out += "friend-list tab " + std::to_string(w->Tab) + " page "
	    + std::to_string((w->Tab == 1 ? w->GuildPage : w->FriendPage) + 1) + "/"
	    + std::to_string(w->LastPage() + 1) + " online";
	for (const bool on : w->RowOnline)
		out += on ? " 1" : " 0";
	out += "\n";
	return out;
}

} // namespace orvel

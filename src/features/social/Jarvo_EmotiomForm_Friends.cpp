// The social window's friend page: the friend table five to a page, marking, mail and
// removal, the whisper by double click and the player's own presence.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "features/guild/Hobra_Organ.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/FriendHost.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/SocialHost.h"
#include "features/social/SocialWidgets.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

using social_widgets::SetCheckPicture;
using social_widgets::SetPanelPicture;

// Shows FriendTable as rows of pictures, texts and buttons and turns clicks on them into messages.
// Entry 0 of the table is an extra contact that is listed even with no friends and takes no mark;
// the friends follow from entry 1. BuildFriendPage makes the widgets once, RefreshFriendRows fills
// them from the table, and FriendRowIndex leads a click on a row back to its record. A mark lives
// in the record's Selected field, while the row's tick is a copy for the page on view. Send
// carries a kind and a sub-code alone, so shared fields such as RemoveId and OwnState must be set
// before it is called.
constexpr std::uint8_t kFriendMsgKind = 14, kRemoveFriendSub = 4;
constexpr std::uint8_t kOwnPresenceKind = 5, kOwnPresenceSub = 7;
constexpr std::int32_t kFriendRowStep = 65;
constexpr std::uint8_t kPresenceOffline = 3;
constexpr TColor kFriendRowWhite = 0xFFFFFF;

// No range check here: callers get k from FriendRowIndex or from a loop bounded by ListedFriends
// or kMaxFriends.
rFriendRec &FriendAt(std::int32_t k) { return FriendTable[static_cast<std::size_t>(k)]; }

// The highest valid friend index, not the number of rows: with entry 0 the list holds one entry
// more. The clamp keeps a wrong FriendCount from leading the loops outside the table.
std::int32_t ListedFriends() { return std::clamp(FriendCount, 0, kMaxFriends); }

void FriendNotice(std::string_view text, std::int32_t ms)
{
	if (FriendHost *host = Friends()) host->Notice(text, ms);
}

TJarvo_Editor *RowText(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup("", x, y, w, h);
	e->ReadOnly = true;
	e->FontColor = kFriendRowWhite;
	return e;
}

TJarvo_panel *RowPanel(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *p = Make<TJarvo_panel>(parent);
	p->Setup(picture, x, y, w, h);
	p->HoverHighlight = false;
	return p;
}

// A presence byte of the world player table, 3 when the player is not on it.
std::uint8_t WorldPresence(const FriendHost *h, std::int32_t id, bool &found)
{
	// A player who is listed with state 3 and one who is not listed both give 3, so found is what
	// tells them apart.
	const FriendPlayerView w = h != nullptr ? h->WorldPlayer(id) : FriendPlayerView {};
	found = w.Listed;
	return w.Listed ? w.StateByte : kPresenceOffline;
}

} // namespace

// Builds the widgets of the page, hidden at the end. Rows are numbered from 1, and the row number
// goes into Tag or a handler's argument, so that one handler serves the same button of all rows.
void TJarvo_EmotiomForm::BuildFriendPage()
{
	for (std::int32_t r = 1; r <= kMemberRowsOfFriends; ++r) {
		const std::int32_t dy = kFriendRowStep * (r - 1);
		FriendRow &row = FriendRows[static_cast<std::size_t>(r)];
		row.Element = RowPanel(this, "", 260, 154 + dy, 30, 30);
		row.Name = RowText(this, 90, 142 + dy, 90, 40);
		row.Info1 = RowText(this, 129, 175 + dy, 130, 10);
		row.Info2 = RowText(this, 129, 194 + dy, 130, 10);
		row.Presence = RowPanel(this, "", 258, 186 + 64 * (r - 1), 32, 16);
		// The coloured and the grey envelope share one rectangle; RefreshFriendRows shows the
		// coloured one for a filled row and the grey one for an empty row.
		row.Mail = RowPanel(this, "icon_mail_1", 296, 155 + dy, 20, 15);
		row.Mail->Tag = r;
		row.Mail->OnMouseUpTag = [this](std::int32_t tag) { RowMailClick(tag); };
		row.GreyMail = RowPanel(this, "icon_mailGary_1", 296, 155 + dy, 20, 15);
		row.Mark = social_widgets::ReleaseButton(this, social_widgets::kUnchecked, 298, 189 + dy, 16, 16);
		row.Mark->Tag = r;
		row.Mark->OnMouseUpTag = [this](std::int32_t tag) { RowMarkClick(tag); };
		// The place given here is provisional: RefreshFriendRows sets position and size again when
		// it has a career picture to show.
		row.Career = RowPanel(this, "", 181, 73 + dy, 16, 16);
	}
	FriendPrev = social_widgets::ReleaseButton(this, "Btn_ArrowL_1", 24, 473, 17, 27);
	FriendPrev->OnMouseUp = [this] { FriendPagePrev(); };
	FriendNext = social_widgets::ReleaseButton(this, "Btn_ArrowR_1", 98, 473, 17, 27);
	FriendNext->OnMouseUp = [this] { FriendPageNext(); };
	SendMailButton = social_widgets::ReleaseButton(this, "btn_sendmail_3", 135, 473, 88, 25);
	SendMailButton->OnMouseUp = [this] { SendMailClick(); };
	RemoveButton = social_widgets::ReleaseButton(this, "btn_delFriend_1", 233, 473, 88, 25);
	RemoveButton->OnMouseUp = [this] { DeleteFriendsClick(); };
	PresenceCheck1 = social_widgets::ReleaseButton(this, social_widgets::kChecked, 133, 124, 16, 16);
	PresenceCheck1->OnMouseUp = [this] { PresenceOnlineClick(); };
	PresenceCheck2 = social_widgets::ReleaseButton(this, social_widgets::kUnchecked, 188, 124, 16, 16);
	PresenceCheck2->OnMouseUp = [this] { PresenceBusyClick(); };
	// Must come before the hiding below, which writes to the profile fields without a null check,
	// and none of those fields is made in this method itself.
	BuildProfileWidgets();
	ShowFriendPageWidgets(false);
}

// Hides every row widget first and then shows the basic set. Mail and Career stay hidden even when
// the page opens, because whether they belong there depends on the record, which RefreshFriendRows
// looks at.
void TJarvo_EmotiomForm::ShowFriendPageWidgets(bool shown)
{
	for (std::int32_t r = 1; r <= kMemberRowsOfFriends; ++r) {
		const FriendRow &row = FriendRows[static_cast<std::size_t>(r)];
		for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { row.Element, row.Name, row.Info1,
		         row.Info2, row.Presence, row.Mail, row.GreyMail, row.Mark, row.Career })
			w->Visible = false;
		if (shown)
			for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { row.Element, row.Name, row.Presence,
			         row.Info1, row.Info2, row.Mark, row.GreyMail })
				w->Visible = true;
	}
	for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { FriendPrev, FriendNext, SendMailButton,
	         RemoveButton, PresenceCheck1, PresenceCheck2, ProfileText, YearField, MonthField, DayField })
		w->Visible = shown;
	// The two profile buttons are hidden with the page but not shown with it, so opening the page
	// leaves them as they were.
	if (!shown) ProfileOk->Visible = ProfileCancel->Visible = false;
}

// Turns a row of the current page into a table index, or -1 for a row past the list. With five
// rows, row 1 of page 1 is entry 0 and row 3 of page 2 is 5 + 3 - 1 = 7. Callers must test for a
// negative result before using it, and those that act on friends alone must refuse 0 as well.
std::int32_t TJarvo_EmotiomForm::FriendRowIndex(std::int32_t r) const
{
	const std::int32_t first = (FriendPage - 1) * kMemberRowsOfFriends;
	const std::int32_t k = first + r - 1;
	// The upper bound is inclusive because entry 0 comes on top of the counted friends: with 7
	// friends the indexes 0 to 7 are valid.
	if (r < 1 || r > kMemberRowsOfFriends || k < 0 || k > ListedFriends()) return -1;
	return k;
}

// Returns 0 for an id that is not found, which is free for that use because the search starts at
// 1. Entry 0 can therefore not be found through this method.
std::int32_t TJarvo_EmotiomForm::FriendIndexOfId(std::int32_t id)
{
	if (id < 1 || FriendCount <= 0) return 0;
	for (std::int32_t k = 1; k <= ListedFriends(); ++k)
		if (FriendAt(k).PlayerId == id) return k;
	return 0;
}

// Fills the rows in two passes: the first empties every row, the second fills rows until the list
// ends, so nothing of a former page or a removed friend stays behind. Figures, levels and the page
// number are drawn straight at screen coordinates, not held in widgets.
void TJarvo_EmotiomForm::RefreshFriendRows()
{
	// The phase flips between 0 and 1 on every fifth call, so a flagged envelope is grey for five
	// calls and coloured for the next five.
	if (++MailBlinkCount >= 5) {
		MailBlinkCount = 0;
		if (++MailBlinkPhase > 1) MailBlinkPhase = 0;
	}
	for (std::int32_t r = 1; r <= kMemberRowsOfFriends; ++r) {
		FriendRow &row = FriendRows[static_cast<std::size_t>(r)];
		SetPanelPicture(row.Element, "");
		SetPanelPicture(row.Presence, "");
		SetPanelPicture(row.Career, "");
		row.Career->SetHint("");
		for (TJarvo_GrBasic *w :
		    std::initializer_list<TJarvo_GrBasic *> { row.Name, row.Info1, row.Info2, row.Career, row.Mark, row.Mail })
			w->Visible = false;
		row.GreyMail->Visible = true;
		// Rows left empty count as offline, which keeps WhisperFriendRow from acting on the state
		// of whoever stood there before.
		RowPresence[static_cast<std::size_t>(r)] = kPresenceOffline;
	}
	SendMailButton->Visible = RemoveButton->Visible = true;
	// Entry 0 takes a place too, so 4 friends make 5 entries and 4 / 5 + 1 = 1 page, while 5
	// friends make 6 entries and 5 / 5 + 1 = 2 pages.
	FriendPageCount = ListedFriends() / kMemberRowsOfFriends + 1;
	// A page left past the end when the list shrank shows the last one.
	FriendPage = std::clamp(FriendPage, 1, FriendPageCount);
	FriendHost *h = Friends();
	SocialHost *social = GetSocialHost();
	const bool grouped = social != nullptr && social->ServerGroupFlag();
	const TPoint at = GetScreenPos();
	for (std::int32_t r = 1; r <= kMemberRowsOfFriends; ++r) {
		const std::int32_t k = FriendRowIndex(r);
		if (k < 0) break;
		const rFriendRec &f = FriendAt(k);
		FriendRow &row = FriendRows[static_cast<std::size_t>(r)];
		const std::int32_t dy = kFriendRowStep * (r - 1);
		row.Mail->Visible = true;
		row.GreyMail->Visible = false;
		row.Mark->Visible = k != 0;
		row.Info1->SetText(f.ShortTextA);
		row.Info2->SetText(f.ShortTextB);
		row.Info1->Visible = row.Info2->Visible = true;
		bool found = false;
		std::uint8_t state = kPresenceOffline;
		if (k == 0) {
			state = WorldPresence(h, f.PlayerId, found);
			// Entry 0 may be present in the world under a second id, which is tried when the first
			// one is not listed. If neither is, the state stays 3.
			if (!found) state = WorldPresence(h, GmCentreAltId, found);
		} else if (grouped) {
			// With the server group flag set, the state comes from FriendPresence, which is
			// indexed like FriendTable, and not from the world player table.
			state = FriendPresence[static_cast<std::size_t>(k)];
		} else {
			state = WorldPresence(h, f.PlayerId, found);
		}
		// Kept for the double click and the dump, which read the state of the last refresh instead
		// of working it out again.
		RowPresence[static_cast<std::size_t>(r)] = state;
		// The state indexes an icon table, so a byte above 3 must not get here; such a row keeps
		// the empty picture set in the first pass.
		if (state <= 3) SetPanelPicture(row.Presence, social_widgets::kPresenceIcons[state]);
		row.Presence->Visible = true;
		if (h != nullptr)
			h->DrawFigure({ f.PlayerId, f.BodyType, f.LookStyle, f.LookCode1, f.LookCode2 }, at.X + 50, at.Y + 179 + dy);
		row.Name->SetText(f.Name);
		row.Name->Visible = true;
		if (const social_widgets::CareerIcon *icon = social_widgets::CareerIconOf(f.Job)) {
			row.Career->Left = 177;
			row.Career->Top = 150 + dy;
			row.Career->Width = row.Career->Height = 22;
			SetPanelPicture(row.Career, icon->picture);
			row.Career->SetHint(icon->hint);
			row.Career->Visible = true;
		}
		if (f.Element <= 4) SetPanelPicture(row.Element, "Icon_Element_" + std::to_string(f.Element) + "_1");
		if (f.Level > 0)
			UiTextLine(at.X + 199, at.Y + 156 + dy, 0, kFriendRowWhite, 0, std::to_string(f.Level));
		// A record without the flag keeps the coloured envelope in both phases.
		SetPanelPicture(row.Mail, f.MailFlag != 0 && MailBlinkPhase == 1 ? "icon_mailGary_1" : "icon_mail_1");
	}
	UiTextLine(at.X + 40, at.Y + 481, 0, kFriendRowWhite, 0,
	    std::to_string(FriendPage) + "/" + std::to_string(FriendPageCount));
}

// At the first page the number stays, but the ticks and rows are still rebuilt.
void TJarvo_EmotiomForm::FriendPagePrev()
{
	if (FriendPage > 1) --FriendPage;
	FriendPageArrowDone();
}

// FriendPageCount is the value of the last refresh; should the list have shrunk since, the refresh
// that follows pulls the page back.
void TJarvo_EmotiomForm::FriendPageNext()
{
	if (FriendPage < FriendPageCount) ++FriendPage;
	FriendPageArrowDone();
}

// The marks follow the records across pages.
void TJarvo_EmotiomForm::FriendPageArrowDone()
{
	for (std::int32_t r = 1; r <= kMemberRowsOfFriends; ++r) {
		const std::int32_t k = (FriendPage - 1) * kMemberRowsOfFriends + r - 1;
		// Reads the records by table position without asking whether the row is listed; the
		// refresh below hides the mark of rows past the end.
		const bool on = k >= 0 && k <= kMaxFriends && FriendAt(k).Selected != 0;
		SetCheckPicture(FriendRows[static_cast<std::size_t>(r)].Mark, on);
		FriendRowMarked[static_cast<std::size_t>(r)] = on ? 1 : 0;
	}
	RefreshFriendRows();
}

// Flips the tick of a row and writes it through to the record, which is what counting, mailing and
// removal go by.
void TJarvo_EmotiomForm::RowMarkClick(std::int32_t r)
{
	const std::int32_t k = FriendRowIndex(r);
	// Refuses entry 0 as well as empty rows. It also covers a row number out of range, for which
	// FriendRowIndex gives -1, so the array accesses below are in bounds.
	if (k <= 0) return;
	std::uint8_t &marked = FriendRowMarked[static_cast<std::size_t>(r)];
	marked = marked != 0 ? 0 : 1;
	SetCheckPicture(FriendRows[static_cast<std::size_t>(r)].Mark, marked != 0);
	FriendAt(k).Selected = marked;
	CountFriendMarks();
}

// Counted from the records, so the count always matches the ticks shown.
void TJarvo_EmotiomForm::CountFriendMarks()
{
	FriendMarkCount = 0;
	for (std::int32_t k = 1; k <= ListedFriends(); ++k)
		if (FriendAt(k).Selected != 0) ++FriendMarkCount;
}

// Clears the ticks of the rows on view but not the records: a caller must reset Selected itself,
// or the marks come back with the next page change.
void TJarvo_EmotiomForm::ClearRowMarks()
{
	for (std::int32_t r = 1; r <= kMemberRowsOfFriends; ++r) {
		SetCheckPicture(FriendRows[static_cast<std::size_t>(r)].Mark, false);
		FriendRowMarked[static_cast<std::size_t>(r)] = 0;
	}
}

// Counts afresh instead of relying on the last click, since the records may have changed in
// between.
void TJarvo_EmotiomForm::SendMailClick()
{
	CountFriendMarks();
	if (FriendMarkCount == 0) {
		FriendNotice("Pick friend before sending", 1200);
		return;
	}
	if (Jarvo_SendMailForm == nullptr) return;
	Jarvo_SendMailForm->Mode = TJarvo_SendMailForm::kModeTickedFriends;
	Jarvo_SendMailForm->Show();
}

// With one mark the question names the friend and the mark goes at once, whatever the answer. With
// several, the marks stay until RemoveMarkedConfirmed runs, so a refusal keeps the selection.
void TJarvo_EmotiomForm::DeleteFriendsClick()
{
	CountFriendMarks();
	FriendHost *h = Friends();
	if (FriendMarkCount == 0) {
		FriendNotice("Pick friend before sending", 1200);
		return;
	}
	if (FriendMarkCount == 1) {
		for (std::int32_t k = 1; k <= ListedFriends(); ++k) {
			rFriendRec &f = FriendAt(k);
			if (f.Selected == 0) continue;
			// Copied out because the answer comes later, when the reference into the table may no
			// longer stand for the same friend.
			const std::int32_t id = f.PlayerId;
			if (Brelo_ICQList != nullptr) Brelo_ICQList->RemoveId = id;
			f.Selected = 0;
			if (h != nullptr)
				h->Ask("Remove friend? " + f.Name, id, 0, [id] {
					// Set again on the answer, since another action may have put a different id
					// there while the question was open.
					if (Brelo_ICQList != nullptr) Brelo_ICQList->RemoveId = id;
					if (FriendHost *host = Friends()) host->Send(kFriendMsgKind, kRemoveFriendSub);
				}, [] {}, [] {});
			break;
		}
		CountFriendMarks();
		ClearRowMarks();
		return;
	}
	if (h != nullptr) h->Ask("Sure to remove friends?", 0, 0, [this] { RemoveMarkedConfirmed(); }, [] {}, [] {});
}

void TJarvo_EmotiomForm::RemoveMarkedConfirmed()
{
	FriendHost *h = Friends();
	// Each removal asked for takes its mark along, so until the server's new list comes the
	// send-mail and remove buttons ask for a pick instead of acting on unticked friends.
	for (std::int32_t k = 1; k <= ListedFriends(); ++k) {
		if (FriendAt(k).Selected == 0) continue;
		// Has to be set anew before each Send, because the call itself does not say which friend
		// is meant.
		if (Brelo_ICQList != nullptr) Brelo_ICQList->RemoveId = FriendAt(k).PlayerId;
		if (h != nullptr) h->Send(kFriendMsgKind, kRemoveFriendSub);
		FriendAt(k).Selected = 0;
	}
	CountFriendMarks();
	ClearRowMarks();
}

// Opens the writing window for one row, entry 0 included, and takes away the mark of that row so
// that the mail has a single addressee and the count stays right.
void TJarvo_EmotiomForm::RowMailClick(std::int32_t r)
{
	const std::int32_t k = FriendRowIndex(r);
	if (k < 0) return;
	const std::int32_t id = FriendAt(k).PlayerId;
	SetCheckPicture(FriendRows[static_cast<std::size_t>(r)].Mark, false);
	FriendRowMarked[static_cast<std::size_t>(r)] = 0;
	FriendAt(k).Selected = 0;
	CountFriendMarks();
	// The reading windows keep no store of their own, so the writing window opens.
	if (Jarvo_ReadMailForm != nullptr) {
		Jarvo_ReadMailForm->Hide();
		Jarvo_ReadMailForm->SenderId = id;
	}
	if (Jarvo_SendMailForm == nullptr) return;
	Jarvo_SendMailForm->Mode = TJarvo_SendMailForm::kModeFriend;
	Jarvo_SendMailForm->TargetId = id;
	Jarvo_SendMailForm->Show();
}

// Takes a row counted from 0, unlike the other row methods, hence the + 1 on both accesses.
// Nothing happens for an empty row, an offline player or a staff id.
void TJarvo_EmotiomForm::WhisperFriendRow(std::int32_t r)
{
	const std::int32_t k = FriendRowIndex(r + 1);
	// The index test must stand first: it also proves that r + 1 is a valid place in RowPresence.
	if (k < 0 || RowPresence[static_cast<std::size_t>(r + 1)] == kPresenceOffline) return;
	const std::int32_t id = FriendAt(k).PlayerId;
	if (IsGmId(id)) return;
	if (FriendHost *h = Friends()) h->SetWhisperTarget(id);
}

// Finds the portrait under the pointer by arithmetic, in coordinates relative to the window. It
// serves the friend page and the guild member page, which have their portraits at different
// heights.
void TJarvo_EmotiomForm::DblClick()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	const TPoint at = GetScreenPos();
	const std::int32_t x = host->PointerX() - at.X, y = host->PointerY() - at.Y;
	// A portrait is 60 pixels high in a step of 65, so the strips between them belong to no row:
	// on the friend page y = 210 is the last line of row 0, 211 to 215 hit nothing and 216 starts
	// row 1.
	const auto portrait = [x, y](std::int32_t top) { return x >= 20 && x < 80 && y >= top && y < top + 60; };
	if (SocialPage == 2 && GuildPageOpen == 0) {
		for (std::int32_t r = 0; r < kMemberRowsOfFriends; ++r)
			if (portrait(151 + kFriendRowStep * r)) return WhisperFriendRow(r);
		return;
	}
	// The guild member page: a member's portrait whispers to him, unless it is the player, he
	// is offline or a staff character.
	if (GuildPageOpen == 0 || GuildPageNo != 2) return;
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		if (!portrait(96 + kFriendRowStep * (r - 1))) continue;
		const std::int32_t m = RowMember(r);
		if (m == 0) return;
		const std::int32_t id = GuildMembers[static_cast<std::size_t>(m)].Id;
		if (id == host->PlayerId() || RowState[static_cast<std::size_t>(r)] == kPresenceOffline || IsGmId(id)) return;
		if (FriendHost *h = Friends()) h->SetWhisperTarget(id);
		return;
	}
}

// The two boxes work as a pair: each handler sets both pictures and both flags, so one of them is
// on after a click.
void TJarvo_EmotiomForm::PresenceOnlineClick()
{
	SetCheckPicture(PresenceCheck1, true);
	SetCheckPicture(PresenceCheck2, false);
	PresenceOnline = 1;
	PresenceBusy = 0;
	SetOwnPresence(1);
}

void TJarvo_EmotiomForm::PresenceBusyClick()
{
	SetCheckPicture(PresenceCheck1, false);
	SetCheckPicture(PresenceCheck2, true);
	PresenceOnline = 0;
	PresenceBusy = 1;
	SetOwnPresence(2);
}

// Takes the states counted from 1, while the stored byte counts from 0: the online box passes 1
// and stores 0, the busy box passes 2 and stores 1. Numbers outside 1 to 4 are dropped.
void TJarvo_EmotiomForm::SetOwnPresence(std::int32_t i)
{
	if (i < 1 || i > 4) return;
	const auto state = static_cast<std::uint8_t>(i - 1);
	FriendHost *h = Friends();
	if (h != nullptr) h->SetPlayerState(state);
	if (Brelo_ICQList != nullptr) Brelo_ICQList->OwnState = state;
	// Comes last, since the message names no state and both places that hold it must be up to date
	// by then.
	if (h != nullptr) h->Send(kOwnPresenceKind, kOwnPresenceSub);
}

namespace {

// A name for the dump, its two-byte characters written as hex escapes.
std::string FriendDumpName(std::string_view name)
{
	static constexpr char kHex[] = "0123456789ABCDEF";
	std::string out;
	for (const char ch : name) {
		// The cast matters where char is signed: without it a byte from 0x80 up would be negative,
		// pass the test below and be copied as it is.
		const auto b = static_cast<unsigned char>(ch);
		if (b < 0x80) {
			out += ch;
		} else {
			out += "\\x";
			// High half first: the byte 0xB4 gives indexes 11 and 4 and is written as \xB4.
			out += kHex[b >> 4];
			out += kHex[b & 15];
		}
	}
	return out;
}

} // namespace

// Writes the window's state as plain text lines. A hidden window writes nothing, another page or
// an open guild tab writes the first line alone, and presence is the value of the last refresh.
void TJarvo_EmotiomForm::DescribeFriendPage(std::string &out) const
{
	if (!Visible) return;
	out += "social-window page " + std::to_string(SocialPage) + " picture " + PicName;
	for (const TJarvo_FixedButton *b : GameButtons)
		if (b != nullptr && b->Visible) out += " " + b->PicName;
	out += "\n";
	if (SocialPage != 2 || GuildPageOpen != 0) return;
	out += "social-friends page " + std::to_string(FriendPage) + "/" + std::to_string(FriendPageCount) + " marked "
	    + std::to_string(FriendMarkCount) + "\n";
	for (std::int32_t r = 1; r <= kMemberRowsOfFriends; ++r) {
		const std::int32_t k = FriendRowIndex(r);
		if (k < 0) break;
		const rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
		out += "social-friend " + std::to_string(r) + " id " + std::to_string(f.PlayerId) + " \"" + FriendDumpName(f.Name)
		    + "\" presence " + std::to_string(RowPresence[static_cast<std::size_t>(r)]) + " level "
		    + std::to_string(f.Level) + " job " + std::to_string(f.Job) + (f.Selected != 0 ? " marked" : "") + "\n";
	}
	out += "profile \"" + ProfileText->Text + "\" " + YearField->Text + "/" + MonthField->Text + "/" + DayField->Text
	    + " sign " + std::to_string(SunSign) + "\n";
}

} // namespace orvel

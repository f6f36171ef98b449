// The guild member list window.
#include "features/guild/Jarvo_ArmyList.h"

#include <string>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyCommand.h"
#include "gfx/DigitFonts.h"
#include "platform/Clock.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the guild's members five rows a page and turns clicks on a row into questions, guild
// requests or the command window. Refresh caches who is online and each row's army type and
// decides which buttons the player may see; Draw then paints from that cache and the shared member
// table. Page and row together give the record number through RecordOfRow, and record 0 is no
// member, so the first row of page 0 is free for the guild's own facts. The state buttons form a
// small pop-up list for the player's availability.
TJarvo_ArmyList *Jarvo_ArmyList = nullptr;

namespace {

// The index is the button's tag: 0 is the button that opens the list, and 1..3 are the choices,
// sent as availability 0..2.
constexpr const char *kStateHints[] = { "Online", "Online", "Close", "Busy" };

void DrawDigits(std::int32_t x, std::int32_t y, std::int32_t value) { DrawNumber(x, y, value, 6, 9, false, false); }

} // namespace

// Type k is kept in flag k + 1, so flags 2..5 stand for types 1..4. The lowest one wins: with
// flags 3 and 5 set the result is 2.
std::uint8_t MemberArmyType(const rGuildMemberRec &Row)
{
	for (std::uint8_t k = 1; k <= 4; ++k)
		if (Row.CommandFlags[static_cast<std::size_t>(k + 1)] != 0) return k;
	return 0;
}

TJarvo_ArmyList::TJarvo_ArmyList()
{
	ClassText = "TJarvo_ArmyList";
	Setup("form_Mailplus", 510, 26, 290, 418);
	PixelHitTest = false;
	TitleIcon = UiPicIndex("icon_Member");
	Visible = false;
	AddGuildCloseButtons(*this, Width - 120, Height - 44);
	for (int i = 0; i < 4; ++i) {
		// Buttons 0 and 1 share one place, and 2 and 3 stack upwards in steps of 25. They can
		// overlap because button 0 is hidden while the list is open.
		const std::int32_t top = i <= 1 ? Height - 44 : (i == 2 ? Height - 69 : Height - 94);
		auto *b = GuildButton(this, "Btn_State" + std::to_string(i), 40, top, 70, 25, i);
		b->SetHint(kStateHints[i]);
		b->OnMouseUpTag = [this](std::int32_t t) { StateButtonClick(t); };
		b->Visible = i == 0;
		StateButtons[static_cast<std::size_t>(i)] = b;
	}
	PrevButton = GuildButton(this, "Arrow_L2", 74, 342, 27, 19);
	PrevButton->OnMouseUp = [this] { PrevPage(); };
	NextButton = GuildButton(this, "Arrow_R2", 189, 342, 27, 19);
	NextButton->OnMouseUp = [this] { NextPage(); };
	for (int r = 0; r < 5; ++r)
		for (int c = 0; c < 4; ++c) {
			// The four buttons of a row form a block of two by two, filled column by column. The
			// tag packs both numbers, so 32 is button 2 of row 3, and RowButtonClick takes it
			// apart again.
			auto *b = GuildButton(this, "Btn_ArmyList" + std::to_string(c + 1), 180 + 45 * (c / 2),
			    44 + 58 * r + 25 * (c % 2), 45, 25, 10 * r + c);
			b->SrcW = 44;
			b->OnMouseUpTag = [this](std::int32_t t) { RowButtonClick(t); };
			RowButtons[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = b;
		}
	LevelPic = UiPicIndex("Icon_LV");
	OnlinePic = UiPicIndex("online");
	OfflinePic = UiPicIndex("offline");
	BusyPic = UiPicIndex("OnBusy");
	AwayPic = UiPicIndex("Away");
	CommandPic = UiPicIndex("icon_TaskMaster");
	for (int k = 1; k <= 4; ++k)
		ArmyTypePics[static_cast<std::size_t>(k)] = UiPicIndex("Icon_ArmyType" + std::to_string(k));
}

TJarvo_ArmyList::~TJarvo_ArmyList()
{
	// The global is cleared only if it points to this window, so destroying another instance
	// leaves it valid.
	if (Jarvo_ArmyList == this) Jarvo_ArmyList = nullptr;
}

void TJarvo_ArmyList::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

// Opens with the availability list folded, whatever state it was left in, and reloads the rows.
// The page is kept from the last time.
void TJarvo_ArmyList::Show()
{
	TJarvo_FixedForm::Show();
	StateButtons[0]->Visible = true;
	for (int i = 1; i < 4; ++i)
		StateButtons[static_cast<std::size_t>(i)]->Visible = false;
	StateOpen = false;
	Refresh();
}

// Works in two passes: first the online and army type cache for Draw, then the buttons. Run it
// after any change of page or member table, since the buttons depend on both.
void TJarvo_ArmyList::Refresh()
{
	THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	// Pulls the page back when the guild has shrunk. The division fits because page 0 holds only
	// records 1..4: with 12 members the last page is 2, with records 10..12.
	Page = static_cast<std::uint8_t>(std::min<std::int32_t>(Page, GuildMemberCount / 5));
	for (int r = 0; r < 5; ++r) {
		const int rec = RecordOfRow(r);
		if (rec < 1 || rec > GuildMemberCount || rec > kGuildRows) continue;
		const rGuildMemberRec &row = GuildMembers[static_cast<std::size_t>(rec)];
		RowOnline[static_cast<std::size_t>(r)] = h->WorldPlayer(row.Id) ? 1 : 0;
		RowArmyTypes[static_cast<std::size_t>(r)] = MemberArmyType(row);
	}
	const bool leader = m->IsLeader();
	// Plain members get no row buttons at all, so the rules below only concern the leader and the
	// vices.
	if (!leader && !m->IsVice()) {
		for (auto &row : RowButtons)
			for (auto *b : row)
				b->Visible = false;
		return;
	}
	const std::int32_t L = m->GuildLeaderId, P = h->PlayerId();
	for (int r = 0; r < 5; ++r) {
		auto &b = RowButtons[static_cast<std::size_t>(r)];
		const int rec = RecordOfRow(r);
		// Id 0 stands for "no member" and also covers record numbers outside the table, so the
		// array is never read out of range.
		const std::int32_t M = rec >= 1 && rec <= GuildMemberCount && rec <= kGuildRows
		    ? GuildMembers[static_cast<std::size_t>(rec)].Id
		    : 0;
		if (rec < 1 || M == 0) {
			for (auto *x : b)
				x->Visible = false;
			RowOnline[static_cast<std::size_t>(r)] = 1;
			continue;
		}
		// The leader's row offers only the command button, and only to the leader.
		if (M == L) {
			b[0]->Visible = b[1]->Visible = b[2]->Visible = false;
			b[3]->Visible = M == P;
		} else if (Page == 0) {
			// Page 0 holds the vices. Handing over the lead, removing a vice and kicking are for
			// the leader here; a vice gets just the command button on their own row.
			b[0]->Visible = L == P;
			b[3]->Visible = false;
			b[1]->Visible = b[2]->Visible = L == P;
			if (L == P) {
				// Button 1 has two jobs, and its picture follows the page: removing a vice on page
				// 0, making one on later pages. RowButtonClick picks the action by the same page
				// test.
				b[1]->PicName = "Btn_ArmyList2_";
				b[1]->PicIndex = UiPicIndex(b[1]->PicName);
			}
			b[3]->Visible = M == P;
		} else {
			b[0]->Visible = L == P;
			// On later pages a vice may also kick and command, so these two do not depend on being
			// the leader.
			b[2]->Visible = b[3]->Visible = true;
			b[1]->Visible = L == P;
			if (L == P) {
				b[1]->PicName = "Btn_ArmyList2";
				b[1]->PicIndex = UiPicIndex(b[1]->PicName);
			}
		}
	}
}

void TJarvo_ArmyList::NextPage()
{
	// Uses the same last page as the limit in Refresh: with 12 members, page 2 has no successor.
	if (GuildMemberCount / 5 < Page + 1) return;
	++Page;
	Refresh();
}

void TJarvo_ArmyList::PrevPage()
{
	if (Page == 0) return;
	--Page;
	Refresh();
}

// One question box serves the four member requests. The caller passes the manager's method as a
// pointer, and OnOk calls it with the id of the clicked member, so ClickedRow must be set before.
void TJarvo_ArmyList::Confirm(std::string_view Text, void (THobra_OrganManage::*Send)(std::int32_t))
{
	GuildHost *h = GuildWindowHost();
	if (h == nullptr) return;
	GuildQuestion q;
	q.Text = std::string(Text);
	q.OnOk = [this, Send] {
		THobra_OrganManage *m = GuildManager();
		const int rec = RecordOfRow(ClickedRow);
		if (m == nullptr || rec < 1 || rec > kGuildRows) return;
		(m->*Send)(GuildMembers[static_cast<std::size_t>(rec)].Id);
	};
	h->Ask(std::move(q));
}

void TJarvo_ArmyList::RowButtonClick(std::int32_t Tag)
{
	THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	ClickedRow = static_cast<std::uint8_t>(Tag / 10);
	const int c = Tag % 10;
	const int rec = RecordOfRow(ClickedRow);
	if (rec < 1 || rec > kGuildRows) return;
	const rGuildMemberRec &row = GuildMembers[static_cast<std::size_t>(rec)];
	// Giving the lead or making a vice needs the player in the world, since the question shows the
	// name found there. Removing a vice and kicking work for absent members too.
	const std::optional<GuildWorldFacts> world = h->WorldPlayer(row.Id);
	if (c == 0) {
		if (!world) {
			h->Notice("Player offline", 6000);
			return;
		}
		Confirm(CutGuildName("Give Leader to " + world->Name, 34) + " ?", &THobra_OrganManage::SendGiveLeader);
	} else if (c == 1 && Page == 0) {
		Confirm("Remove Vice leader?", &THobra_OrganManage::SendRemoveVice);
	} else if (c == 1) {
		// Three is what page 0 has room for: records 2..4, after the leader in record 1.
		if (m->ViceCount == 3) {
			h->Notice("Vices are at max", 6000);
		} else if (world) {
			Confirm(CutGuildName("  Make " + world->Name, 24) + " become a Vice?", &THobra_OrganManage::SendMakeVice);
		} else {
			h->Notice("Player offline", 6000);
		}
	} else if (c == 2) {
		Confirm("Kick this member?", &THobra_OrganManage::SendKick);
	} else if (c == 3 && m->Windows.Command != nullptr) {
		m->Windows.Command->ShowForMember(rec);
	}
}

// Any click flips the list between open and folded. Choosing tag 2 folds it, gives button 0 the
// hint "Close", stores availability 1 and shows button 0 again.
void TJarvo_ArmyList::StateButtonClick(std::int32_t Tag)
{
	GuildHost *h = GuildWindowHost();
	for (int i = 1; i < 4; ++i)
		StateButtons[static_cast<std::size_t>(i)]->Visible = !StateOpen;
	StateOpen = !StateOpen;
	if (Tag == 0 && StateOpen) StateButtons[0]->Visible = false;
	if (Tag >= 0 && Tag <= 3) StateButtons[0]->SetHint(kStateHints[Tag]);
	if (Tag >= 1 && Tag <= 3 && h != nullptr) {
		// The choice is the friend list's copy too, and the server hears it.
		h->SetPlayerAvailability(static_cast<std::uint8_t>(Tag - 1));
		// The message call takes no availability value, so the choice is stored before it.
		h->Send(5, 7);
		StateButtons[0]->Visible = true;
	}
}

void TJarvo_ArmyList::Draw()
{
	const std::int32_t L = Left, T = Top;
	// The background is drawn in two pieces that leave out rows 30..55 of the picture.
	UiDrawPicPart(PicIndex, L, T, 0, 0, Width, 30);
	UiDrawPicPart(PicIndex, L, T + 30, 0, 56, Width, 444);
	THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	if (Page == 0) {
		m->CountOnlineMembers();
		UiTextBox(L + 25, T + 44, TextStyle, kGuildNameColour, FontColor2, 180, 16, m->GuildName);
		UiTextBox(L + 20, T + 61, TextStyle, FontColor, FontColor2, 180, 16,
		    "Guild Size:" + std::to_string(m->ShownGuildSize()));
		UiTextBox(L + 150, T + 61, TextStyle, FontColor, FontColor2, 150, 16,
		    "Ppl online:" + std::to_string(GuildOnlineCount));
		UiTextBox(L + 20, T + 78, TextStyle, FontColor, FontColor2, 200, 16, "Established:" + GuildDateText(m->FoundedDate));
		// Vice posts without a member still get their label and level icon, so the page keeps its
		// layout.
		for (int r = 2; r <= 4; ++r)
			if (GuildMembers[static_cast<std::size_t>(r)].Id == 0) {
				UiTextBox(L + 20, T + 44 + 58 * r, TextStyle, FontColor, FontColor2, 138, 16, "Vice:");
				UiDrawPic(LevelPic, L + 20, T + 80 + 58 * r);
			}
	}
	for (int r = 0; r < 5; ++r) {
		const int rec = RecordOfRow(r);
		if (rec < 1 || rec > GuildMemberCount || rec > kGuildRows) continue;
		const rGuildMemberRec &row = GuildMembers[static_cast<std::size_t>(rec)];
		if (row.Id == 0) continue;
		const std::int32_t y0 = T + 44 + 58 * r;
		// Row 0 of page 0 is record 0 and was skipped above, so what is not row 1 here is a vice.
		const std::string label = Page == 0 ? (r == 1 ? "Leader:" : "Vice:") : "";
		UiTextBox(L + 20, y0, TextStyle, FontColor, FontColor2, 138, 16, label + row.Name);
		UiTextBox(L + 20, y0 + 16, TextStyle, FontColor, FontColor2, 138, 16,
		    "Contrib:" + std::to_string(row.Contribution));
		UiDrawPic(LevelPic, L + 20, y0 + 36);
		DrawDigits(L + 40, y0 + 36, row.Level);
		std::int32_t pic = OnlinePic;
		// The player's own row uses the local availability, so a choice shows at once. Other rows
		// test the cached RowOnline first and then the state in the world, where 1 is away and 2
		// is busy.
		if (row.Id == h->PlayerId()) {
			const std::uint8_t s = h->PlayerAvailability();
			pic = s == 1 ? AwayPic : (s == 2 ? BusyPic : OnlinePic);
		} else if (RowOnline[static_cast<std::size_t>(r)] == 0) {
			pic = OfflinePic;
		} else if (const std::optional<GuildWorldFacts> w = h->WorldPlayer(row.Id)) {
			pic = w->State == 1 ? AwayPic : (w->State == 2 ? BusyPic : OnlinePic);
		}
		UiDrawPic(pic, L + 74, y0 + 35);
		if (row.CommandFlags[1] != 0) UiDrawPic(CommandPic, L + 122, y0 + 35);
		if (const std::uint8_t t = RowArmyTypes[static_cast<std::size_t>(r)]; t != 0)
			UiDrawPic(ArmyTypePics[t], L + 150, y0 + 24);
	}
	const std::string page = std::to_string(Page + 1);
	// The current page is placed to the left of the slash by its length, 10 pixels a digit, so
	// "10" starts 10 pixels further left than "9".
	DrawDigits(L + Width / 2 - 7 - 10 * static_cast<std::int32_t>(page.size()), T + 345, Page + 1);
	UiTextLine(L + Width / 2 - 5, T + 345, 0, 0xFFFFFF, 0, "/");
	DrawDigits(L + Width / 2 + 5, T + 345, GuildMemberCount / 5 + 1);
}

} // namespace orvel

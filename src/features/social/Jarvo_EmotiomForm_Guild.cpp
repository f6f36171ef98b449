// The social window's guild tab: the page buttons and page switching, the member page with
// its selection and actions, and the guild battle page with its entries.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <functional>
#include <initializer_list>
#include <string>

#include "actors/Kestu_WorldPlayer.h"
#include "base/ByteReader.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/ContributiveInfoForm.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/Cirva_AuthorityForms.h"
#include "features/social/FriendHost.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/SocialHost.h"
#include "features/social/SocialWidgets.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/MainInfoDigits.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Builds the guild tab, switches its six pages and handles the member list and the guild battle
// list. ShowGuildPage hides everything and then shows the widgets of the chosen page, while
// DrawMemberPage and DrawBattlePage refill their pages and correct the buttons by rights and war
// phase. Members pass through two indexes: ListMembers packs the filled records of GuildMembers
// into ListedIndex, and RowMember leads from a row to the record. Selection lives in each record's
// Selected, with RowChecked and CheckedCount as copies that have to be kept in step. Questions to
// the player are answered later through callbacks, so their targets are kept in members of the
// form.
constexpr std::uint8_t kGuildMsgKind = 39;
constexpr std::uint8_t kBattleRefreshSub = 61, kEnterSanctuarySub = 62;
constexpr std::uint8_t kStateOffline = 3;
constexpr std::uint8_t kNoticeBoardKind = 82, kGuildNoticeListSub = 8;
constexpr TColor kGuildPageWhite = 0xFFFFFF;
using social_widgets::kUnchecked;

// The tab's buttons and grey twins, in GuildTabWidgets order; a grey twin is a plain picture.
struct GuildTabButtonDef {
	const char *picture;
	std::int32_t x, y, w, h;
	// The default lets the entries of real buttons leave the flag out.
	bool grey = false;
};
// The picture name doubles as the key by which GuildTabWidget finds a button, so a name must be
// unique here and be spelled the same wherever it is shown, hidden or bound. A grey twin has the
// rectangle of its button, which is why code that shows one normally hides the other.
constexpr GuildTabButtonDef kGuildTabButtons[] {
	{ "Btn_InviteJoin_1", 18, 473, 75, 25 }, { "Btn_InviteJoin_gary_1", 18, 473, 75, 25, true },
	{ "Btn_myauthority_1", 94, 473, 75, 25 }, { "Btn_GoStronghold", 170, 473, 75, 25 },
	{ "Btn_GoStronghold_g", 170, 473, 75, 25, true }, { "btn_exitgroup_1", 246, 473, 75, 25 },
	{ "btn_exitgroup_gary_1", 246, 473, 75, 25, true }, { "Btn_dismiss_1", 77, 440, 88, 25 },
	{ "Btn_edit_Rule_1", 175, 440, 88, 25 }, { "Btn_groupMail_1", 17, 447, 75, 25 },
	{ "Btn_setauthority_1", 94, 447, 75, 25 }, { "Btn_setauthority_gary_1", 94, 447, 75, 25, true },
	{ "Btn_Abdicate", 170, 447, 75, 25 }, { "Btn_Abdicate_Gary", 170, 447, 75, 25, true },
	{ "Btn_fireMember_1", 246, 447, 75, 25 }, { "Btn_fireMember_gary_1", 246, 447, 75, 25, true },
};
constexpr std::size_t kGuildTabButtonCount = std::size(kGuildTabButtons);
static_assert(kGuildTabButtonCount <= 20);

// Both lists are indexed by the page number, 1 to 6; the empty first entry saves a subtraction at
// each use.
constexpr const char *kGuildPagePictures[] { "", "Btn_ArmyGrounpinfo_1", "Btn_ArmyGrounpHum_1", "Btn_Emblem_1",
	"Btn_OrgNotice", "Icon_alliance", "Icon_OrgBattle" };
constexpr const char *kGuildPageForms[] { "", "Form_ArmyGrounpInfo_1", "Form_ArmyGrounp_1", "Form_Emblem_1",
	"Form_OrgNotice", "Form_ArmyGrounpInfo_1", "Form_OrgBattle" };
using social_widgets::SetCheckPicture;
using social_widgets::SetPanelPicture;

// Gives null both without a manager and without a guild, so one test covers the two. Code that
// must also work for a player without a guild reads Hobra_OrganManage directly.
THobra_OrganManage *TabGuild()
{
	THobra_OrganManage *m = Hobra_OrganManage;
	return m != nullptr && m->HasGuild() ? m : nullptr;
}

// 0 stands for an unknown player; it is also the id of an empty member record, so a search must
// not be started with it.
std::int32_t TabPlayerId()
{
	SocialHost *host = GetSocialHost();
	return host != nullptr ? host->PlayerId() : 0;
}

void TabNotice(std::string_view text, std::int32_t ms)
{
	if (SocialHost *host = GetSocialHost()) host->Notice(text, ms);
}

// Does no range check. Record 0 is not a listed member, and index 0 is used as the answer for no
// member.
rGuildMemberRec &MemberAt(std::int32_t index) { return GuildMembers[static_cast<std::size_t>(index)]; }

// Bounds the loops over the member table, so that a count that is negative or too large cannot
// lead them outside it.
std::int32_t LastMemberIndex() { return std::clamp(GuildMemberCount, 0, kGuildRows); }

// The player's own member record, null when he is not in the table.
const rGuildMemberRec *OwnRecord()
{
	const std::int32_t me = TabPlayerId();
	// Without this test an unknown player would match the first empty record, whose Id is 0 too.
	if (me == 0) return nullptr;
	for (std::int32_t i = 1; i <= LastMemberIndex(); ++i)
		if (MemberAt(i).Id == me) return &MemberAt(i);
	return nullptr;
}

// Made hidden, because ShowGuildPage decides which buttons a page has.
TJarvo_FixedButton *TabButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	TJarvo_FixedButton *b = GuildButton(parent, picture, x, y, w, h);
	b->Visible = false;
	return b;
}

// A grey twin: the barred form of a button, a picture without hover rows or a handler of its own.
TJarvo_panel *GreyTwin(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *p = Make<TJarvo_panel>(parent);
	p->Setup(picture, x, y, w, h);
	p->HoverHighlight = false;
	p->Visible = false;
	return p;
}

// A name with its trailing blanks and control characters cut, compared without case.
bool SameGuildName(std::string_view entry, std::string_view own)
{
	while (!entry.empty() && static_cast<unsigned char>(entry.back()) <= 32)
		entry.remove_suffix(1);
	// Sizes are compared after the cut, so "Wolves" followed by blanks equals "wolves". An own
	// name that is empty matches nothing; otherwise a blank entry would count as the player's
	// guild. The own name is taken as it stands, without a cut.
	if (entry.size() != own.size() || own.empty()) return false;
	for (std::size_t i = 0; i < entry.size(); ++i)
		if (std::tolower(static_cast<unsigned char>(entry[i])) != std::tolower(static_cast<unsigned char>(own[i])))
			return false;
	return true;
}

} // namespace

// Makes all widgets of the tab and ties them to their handlers. The order counts: the button table
// is filled before handlers are bound by picture name, and the emblem, notice and battle parts
// exist before the whole tab is hidden.
void TJarvo_EmotiomForm::BuildGuildTab()
{
	// The guild rules, made first so that the buttons over its lower part stay on top.
	GuildRulesMemo = Make<TJarvo_Memo>(this);
	GuildRulesMemo->SetBounds(28, 173, 284, 316);
	GuildRulesMemo->ReadOnly = true;
	GuildRulesMemo->HitTestOn = false;
	GuildRulesMemo->FontColor = kGuildPageWhite;
	GuildRulesMemo->MaxChars = 200;
	GuildRulesMemo->Visible = false;
	for (std::size_t i = 0; i < kGuildTabButtonCount; ++i) {
		const GuildTabButtonDef &d = kGuildTabButtons[i];
		// The two branches make different widget types, so one is cast to the common base for the
		// expression to have a single type.
		GuildTabWidgets[i] = d.grey ? static_cast<TJarvo_GrBasic *>(GreyTwin(this, d.picture, d.x, d.y, d.w, d.h))
		                            : TabButton(this, d.picture, d.x, d.y, d.w, d.h);
	}
	auto bind = [this](std::string_view picture, std::function<void()> handler) {
		// The cast gives null for a name that is not in the table and for a grey twin, which is a
		// panel; in both cases no handler is set.
		if (auto *b = dynamic_cast<TJarvo_FixedButton *>(GuildTabWidget(picture))) b->OnMouseUp = std::move(handler);
	};
	bind("Btn_setauthority_1", [this] { EditPermissionsClick(); });
	bind("Btn_Abdicate", [this] { GiveLeaderClick(); });
	bind("Btn_fireMember_1", [this] { KickClick(); });
	bind("Btn_myauthority_1", [this] { ShowMyAuthority(); });
	bind("Btn_InviteJoin_1", [this] { StartInvite(); });
	bind("Btn_GoStronghold", [this] { GoToStronghold(); });
	bind("btn_exitgroup_1", [this] { AskLeaveGuild(); });
	bind("Btn_dismiss_1", [this] { AskDisbandGuild(); });
	bind("Btn_edit_Rule_1", [this] { ToggleNoticeEditor(); });
	for (std::int32_t p = 1; p <= 6; ++p) {
		// The tabs stand side by side from x = 16 in steps of 44, so tab 6 starts at 236 and, with
		// its width of 49, ends at 285.
		auto *b = TabButton(this, kGuildPagePictures[p], 16 + 44 * (p - 1), 52, p == 6 ? 49 : 44, 22);
		// The tabs act on the press.
		b->OnMouseDown = [this, p] { ShowGuildPage(static_cast<std::uint8_t>(p)); };
		GuildPageButtons[static_cast<std::size_t>(p)] = b;
	}
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		// Rows repeat every 65 pixels. DrawMemberPage and DblClick use the same step for figures
		// and portraits, so a change here has to be made there too.
		const std::int32_t dy = 65 * (r - 1);
		MemberRow &row = MemberRows[static_cast<std::size_t>(r)];
		auto panel = [this, r](std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
			auto *p = Make<TJarvo_panel>(this);
			p->Setup(picture, x, y, w, h);
			p->HoverHighlight = false;
			p->Tag = r;
			return p;
		};
		auto editor = [this, r](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
			auto *e = Make<TJarvo_Editor>(this);
			e->Setup("", x, y, w, h);
			e->ReadOnly = true;
			e->SetFontColor(kGuildPageWhite);
			e->Tag = r;
			return e;
		};
		row.Name = editor(90, 88 + dy, 90, 40);
		row.ElementIcon = panel("", 260, 98 + dy, 30, 30);
		row.ShortText = editor(128, 118 + dy, 130, 10);
		row.Rank = editor(129, 139 + dy, 80, 10);
		row.StateIcon = panel("", 258, 133 + dy, 32, 16);
		row.JobIcon = panel("", 177, 97 + dy, 22, 22);
		row.Contribution = TabButton(this, "btn_Contribution", 200, 134 + dy, 54, 19);
		row.Contribution->SetHint("Contribution");
		row.Contribution->Tag = r;
		// The row number reaches the handler through Tag here, while the check box below captures
		// it; both give the row counted from 1.
		row.Contribution->OnMouseUpTag = [this](std::int32_t tag) { ContributionClick(tag); };
		row.MailIcon = panel("icon_mail_1", 296, 100 + dy, 20, 15);
		row.MailIcon->OnMouseUpTag = [this](std::int32_t tag) { MailMemberClick(tag); };
		row.GreyMail = panel("icon_mailGary_1", 296, 100 + dy, 20, 15);
		row.Check = TabButton(this, kUnchecked, 298, 134 + dy, 16, 16);
		row.Check->Tag = r;
		row.Check->OnMouseUp = [this, r] { ToggleMemberCheck(r); };
	}
	CheckAllBox = TabButton(this, kUnchecked, 242, 77, 16, 16);
	CheckAllBox->OnMouseUp = [this] { ToggleCheckAll(); };
	MemberPrev = TabButton(this, "Btn_ArrowL_1", 120, 418, 17, 27);
	MemberPrev->OnMouseUp = [this] { MemberPageArrow(-1); };
	MemberNext = TabButton(this, "Btn_ArrowR_1", 204, 418, 17, 27);
	MemberNext->OnMouseUp = [this] { MemberPageArrow(1); };
	BuildEmblemPage();
	BuildNoticePage();
	BuildBattleButtons();
	// Must follow the building of the parts above, since it walks the row, emblem and notice
	// widgets without null checks.
	HideGuildPageWidgets();
	ClearBattleEntries();
	MarkGuildPageButton(1);
}

// Searches the table of definitions and not the widgets' present pictures, so a button is still
// found after its picture has changed.
TJarvo_GrBasic *TJarvo_EmotiomForm::GuildTabWidget(std::string_view picture) const
{
	for (std::size_t i = 0; i < kGuildTabButtonCount; ++i)
		if (picture == kGuildTabButtons[i].picture) return GuildTabWidgets[i];
	return nullptr;
}

// An unknown name is passed over silently, so a misspelled picture shows up only as a button that
// does not react.
void TJarvo_EmotiomForm::ShowTabWidget(std::string_view picture, bool shown)
{
	if (TJarvo_GrBasic *w = GuildTabWidget(picture)) w->Visible = shown;
}

// Sets three pairs of coloured and grey buttons, each time one visible and the other hidden:
// stronghold by GuildLevelExtra, leaving by whether the player leads the guild, and inviting by
// right 2 of his record. inviteByPost grants the invite button even when the record is missing or
// lacks that right.
void TJarvo_EmotiomForm::ShowTripLeaveInviteButtons(bool inviteByPost)
{
	THobra_OrganManage *guild = Hobra_OrganManage;
	if (guild == nullptr) return;
	ShowTabWidget("Btn_GoStronghold", guild->GuildLevelExtra != 0);
	ShowTabWidget("Btn_GoStronghold_g", guild->GuildLevelExtra == 0);
	const bool leader = guild->IsGuildLeader();
	ShowTabWidget("btn_exitgroup_1", !leader);
	ShowTabWidget("btn_exitgroup_gary_1", leader);
	const rGuildMemberRec *mine = OwnRecord();
	const bool invite = inviteByPost || (mine != nullptr && mine->Permissions[2] != 0);
	ShowTabWidget("Btn_InviteJoin_1", invite);
	ShowTabWidget("Btn_InviteJoin_gary_1", !invite);
}

// ---- Page switching and the shared routines.

void TJarvo_EmotiomForm::ShowGuildPageButtons()
{
	if (TabGuild() == nullptr) return;
	for (std::int32_t p = 1; p <= 6; ++p)
		GuildPageButtons[static_cast<std::size_t>(p)]->Visible = true;
}

void TJarvo_EmotiomForm::MarkGuildPageButton(std::int32_t page)
{
	for (std::int32_t p = 1; p <= 6; ++p) {
		TJarvo_FixedButton *b = GuildPageButtons[static_cast<std::size_t>(p)];
		// Setting both flags for every tab also releases the one that was marked before.
		b->Pressed = b->Sticky = p == page;
	}
}

// Clears the tab before another page is shown. The six page buttons are left alone, as they belong
// to all pages.
void TJarvo_EmotiomForm::HideGuildPageWidgets()
{
	// Needs the null check because the array may have more places than the table has entries.
	for (TJarvo_GrBasic *w : GuildTabWidgets)
		if (w != nullptr) w->Visible = false;
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		MemberRow &row = MemberRows[static_cast<std::size_t>(r)];
		for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { row.StateIcon, row.Name, row.ShortText,
		         row.Rank, row.JobIcon, row.MailIcon, row.GreyMail, row.Check, row.Contribution, row.ElementIcon })
			w->Visible = false;
	}
	for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { CheckAllBox, MemberPrev, MemberNext, GuildRulesMemo })
		w->Visible = false;
	for (TJarvo_GrBasic *w : EmblemWidgets)
		w->Visible = false;
	for (TJarvo_GrBasic *w : NoticePageWidgets)
		w->Visible = false;
	ShowBattleButtons(false);
}

// Switches to a page in a fixed order: refuse, remember, hide, then show what the page has. A
// refusal comes before anything is changed, so the page on view stays as it was.
void TJarvo_EmotiomForm::ShowGuildPage(std::uint8_t page)
{
	if (page < 1 || page > 6) return;
	// Only the information and alliance tabs answer a player without a guild.
	const bool needsGuild = page == 2 || page == 3 || page == 4 || page == 6;
	if (needsGuild && TabGuild() == nullptr) return;
	GuildPageNo = page;
	// The pages that work without a guild leave GuildPageOpen as it is. DblClick and
	// DescribeFriendPage use that flag to tell the guild tab from the friend page.
	if (needsGuild) GuildPageOpen = 1;
	if (page == 5) {
		// The alliance tab only swaps windows: no marking, hiding or repainting here.
		if (AllianceInfoForm == nullptr) return;
		Hide();
		// The alliance window takes over the position of this one, so it appears in the same
		// place.
		AllianceInfoForm->Left = Left;
		AllianceInfoForm->Top = Top;
		AllianceInfoForm->Show();
		return;
	}
	// Hiding has to come before the showing below, which names just the widgets that the page
	// needs and relies on the rest being off.
	HideGuildPageWidgets();
	ShowGuildPageButtons();
	MarkGuildPageButton(page);
	SetPagePicture(kGuildPageForms[page]);
	// The first three tabs share the invite, own-rights, stronghold and leave buttons.
	if (page <= 3) {
		for (const char *b : { "Btn_InviteJoin_1", "Btn_myauthority_1", "btn_exitgroup_1" })
			ShowTabWidget(b, true);
		const bool stronghold = Hobra_OrganManage != nullptr && Hobra_OrganManage->GuildLevelExtra != 0;
		ShowTabWidget("Btn_GoStronghold", stronghold);
		ShowTabWidget("Btn_GoStronghold_g", !stronghold);
	}
	if (page == 1) {
		for (const char *b : { "Btn_dismiss_1", "Btn_edit_Rule_1" })
			ShowTabWidget(b, true);
		GuildRulesMemo->Visible = true;
	}
	if (page == 2) {
		for (const char *b : { "Btn_groupMail_1", "Btn_setauthority_1", "Btn_Abdicate", "Btn_fireMember_1" })
			ShowTabWidget(b, true);
		MemberPrev->Visible = MemberNext->Visible = true;
		ListMembers();
		// A step of 0 keeps the page but reloads the ticks from the records, which may have
		// changed while another page was open.
		MemberPageArrow(0);
	}
	if (page == 3)
		for (TJarvo_GrBasic *w : EmblemWidgets)
			w->Visible = true;
	if (page == 4 && OrgNoticeForm != nullptr) {
		for (TJarvo_GrBasic *w : NoticePageWidgets)
			w->Visible = true;
		// The request itself carries 0, so the wanted page of the list has to be noted before it
		// is sent.
		OrgNoticeForm->RequestedPage = 1;
		if (NoticeBoardHost *board = GetNoticeBoardHost()) board->Send(kNoticeBoardKind, kGuildNoticeListSub, 0);
	}
	if (page == 1) {
		ProfileChanged = 0;
		// An empty first entry: no war list has come yet.
		if (GuildBattleEntries[1].GuildId == 0) RequestBattleRefresh();
	}
	if (page == 6) {
		RequestBattleRefresh();
		SetupGuildBattleButtons();
		const bool listed = GuildBattleListsOwnGuild();
		// Runs after SetupGuildBattleButtons because it hands the button's present Left back to
		// Setup; the other order would use the place of an earlier state.
		EnterBattleButton->Setup(listed ? "Btn_EnterOrgDef" : "Btn_EnterOrgBattle", EnterBattleButton->Left, 470, 88, 25,
		    true, 0, 0, 88, 25);
	}
}

// Opens the page that was last in use and leaves a refresh pending, which DrawBattlePage carries
// out on its next run.
void TJarvo_EmotiomForm::EnterWorldGuildPage()
{
	ShowGuildPage(GuildPageNo);
	BattleRefreshPending = 1;
	FriendTabDue = 1;
}

// ---- The member page.

void TJarvo_EmotiomForm::ListMembers()
{
	ListedCount = 0;
	ListedIndex.fill(0);
	for (std::int32_t i = 1; i <= LastMemberIndex() && ListedCount < kListedSlots; ++i)
		if (MemberAt(i).Id != 0) ListedIndex[static_cast<std::size_t>(++ListedCount)] = i;
	// Rounds up: 5 members give 4 / 5 + 1 = 1 page and 6 give 5 / 5 + 1 = 2. An empty list still
	// has one page.
	MemberPageCount = (ListedCount - 1) / 5 + 1;
	if (ListedCount == 0) MemberPageCount = 1;
	// Brings the page back into range when members have left and the last page is gone.
	MemberPage = std::clamp(MemberPage, 1, MemberPageCount);
}

// Leads from a row of the current page to an index in GuildMembers, or 0 for an empty row. With
// five rows, row 3 of page 2 is the 8th listed member, whose record may stand further on in the
// table.
std::int32_t TJarvo_EmotiomForm::RowMember(std::int32_t row) const
{
	const std::int32_t k = (MemberPage - 1) * kMemberRows + row;
	if (row < 1 || row > kMemberRows || k < 1 || k > ListedCount) return 0;
	return ListedIndex[static_cast<std::size_t>(k)];
}

// Moves by step, stops at both ends, and sets the ticks from the records so that a selection
// survives the page change.
void TJarvo_EmotiomForm::MemberPageArrow(std::int32_t step)
{
	ListMembers();
	MemberPage = std::clamp(MemberPage + step, 1, MemberPageCount);
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		const std::int32_t m = RowMember(r);
		const bool on = m != 0 && MemberAt(m).Selected != 0;
		RowChecked[static_cast<std::size_t>(r)] = on ? 1 : 0;
		SetCheckPicture(MemberRows[static_cast<std::size_t>(r)].Check, on);
	}
}

// Refreshes the rows, then the buttons, then the counts. As on the friend page all rows are
// emptied first, which lets the filling loop stop at the first empty row.
void TJarvo_EmotiomForm::DrawMemberPage()
{
	THobra_OrganManage *guild = TabGuild();
	if (guild == nullptr) return;
	if (++BlinkCounter >= 5) {
		BlinkCounter = 0;
		if (++BlinkPhase > 1) BlinkPhase = 0;
	}
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		MemberRow &row = MemberRows[static_cast<std::size_t>(r)];
		SetPanelPicture(row.StateIcon, "");
		SetPanelPicture(row.ElementIcon, "");
		SetPanelPicture(row.JobIcon, "");
		row.JobIcon->SetHint("");
		for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { row.Name, row.ShortText, row.Rank,
		         row.Contribution, row.JobIcon, row.MailIcon, row.Check })
			w->Visible = false;
		row.GreyMail->Visible = true;
	}
	ListMembers();
	const std::int32_t me = TabPlayerId();
	SocialHost *host = GetSocialHost();
	// Decides where states come from: the member records when the server group flag is set, the
	// world player table otherwise. The online count further down follows the same choice.
	const bool serverStates = host != nullptr && host->ServerGroupFlag();
	const SocialPlayerCard card = host != nullptr ? host->PlayerCard() : SocialPlayerCard {};
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		const std::int32_t m = RowMember(r);
		if (m == 0) break;
		const rGuildMemberRec &rec = MemberAt(m);
		MemberRow &row = MemberRows[static_cast<std::size_t>(r)];
		const bool own = rec.Id == me;
		row.Check->Visible = !own;
		// The player's own row shows the player's own short text, level and job.
		row.ShortText->SetText(own ? card.shortText : rec.SecondName);
		const std::int32_t level = own ? card.level : rec.Level;
		const std::uint8_t job = own ? card.job : rec.Job;
		// Rank follows from the place in the table: record 1 is the leader, 2 to 5 are vice
		// leaders and the rest have no title. The order of the records therefore carries meaning
		// and must not be changed by sorting.
		row.Rank->SetText(m == 1 ? "Leader" : (m <= 5 ? "Vice" : ""));
		row.ShortText->Visible = row.Rank->Visible = true;
		row.MailIcon->Visible = !own;
		// Offline is the starting value, so a member who is not found in the world table stays
		// offline.
		std::int32_t state = kStateOffline;
		if (own) {
			const FriendHost *friends = Friends();
			state = friends != nullptr ? friends->PlayerState() : 0;
		} else if (serverStates) {
			state = rec.State;
		} else if (WHumManage != nullptr) {
			if (const TWorldPlayer *w = WHumManage->FindById(rec.Id)) state = w->StateByte;
		}
		// Kept for DblClick, which refuses to whisper to an offline member, and for the dump.
		RowState[static_cast<std::size_t>(r)] = state;
		if (state >= 0 && state <= 3) SetPanelPicture(row.StateIcon, social_widgets::kPresenceIcons[state]);
		row.StateIcon->Visible = true;
		// The member row holds element, body type and look style where a friend entry does.
		if (FriendHost *friends = Friends())
			friends->DrawFigure({ rec.Id, rec.Attr2, rec.Attr3, rec.LookCode1, rec.LookCode2 }, ScreenX() + 50,
			    ScreenY() + 124 + 65 * (r - 1));
		// The number becomes part of a picture name, so a value above 4 leaves the icon empty.
		if (rec.Attr1 <= 4) SetPanelPicture(row.ElementIcon, "Icon_Element_" + std::to_string(rec.Attr1) + "_1");
		row.ElementIcon->Visible = true;
		if (host != nullptr) host->DrawLevelAt(level, ScreenX() + 199, ScreenY() + 100 + 65 * (r - 1));
		row.Name->SetText(rec.Name);
		row.Name->Visible = row.Contribution->Visible = true;
		if (const social_widgets::CareerIcon *icon = social_widgets::CareerIconOf(job)) {
			SetPanelPicture(row.JobIcon, icon->picture);
			row.JobIcon->SetHint(icon->hint);
			row.JobIcon->Visible = true;
		}
		SetPanelPicture(row.MailIcon, rec.MailFlag != 0 && BlinkPhase == 1 ? "icon_mailGary_1" : "icon_mail_1");
	}
	// The tab buttons: the page shows its set, these rules take away what the player may not use.
	const rGuildMemberRec *mine = OwnRecord();
	// The rules from here on build on each other, later ones overruling earlier ones: first
	// missing rights take buttons away, then a player who is not the leader gets the grey forms,
	// and last the exceptions for the first five records and for the invite right give buttons
	// back.
	if (mine != nullptr && mine->Permissions[2] == 0) ShowTabWidget("Btn_InviteJoin_1", false);
	if (mine != nullptr && mine->Permissions[1] == 0) ShowTabWidget("Btn_setauthority_1", false);
	if (guild->IsGuildLeader()) {
		ShowTabWidget("btn_exitgroup_1", false);
		ShowTabWidget("btn_exitgroup_gary_1", true);
	} else {
		for (const char *b : { "Btn_fireMember_1", "Btn_Abdicate", "Btn_setauthority_1", "Btn_InviteJoin_1" })
			ShowTabWidget(b, false);
		for (const char *b :
		    { "Btn_fireMember_gary_1", "Btn_Abdicate_Gary", "Btn_setauthority_gary_1", "Btn_InviteJoin_gary_1" })
			ShowTabWidget(b, true);
	}
	const std::int32_t ownIndex = guild->FindMember(me);
	// The same first five places that are titled leader and vice above may remove members.
	if (ownIndex >= 1 && ownIndex <= 5) ShowTabWidget("Btn_fireMember_1", true);
	if (mine != nullptr && mine->Permissions[2] != 0) {
		// Undoes the general bar for members who are not the leader but hold right 2.
		ShowTabWidget("Btn_InviteJoin_1", true);
		ShowTabWidget("Btn_InviteJoin_gary_1", false);
	}
	const bool stronghold = guild->GuildLevelExtra != 0;
	ShowTabWidget("Btn_GoStronghold", stronghold);
	ShowTabWidget("Btn_GoStronghold_g", !stronghold);
	CheckAllBox->Visible = true;
	// The online count and the page numbers.
	std::int32_t online = 0;
	for (std::int32_t k = 1; k <= ListedCount; ++k) {
		const rGuildMemberRec &rec = MemberAt(ListedIndex[static_cast<std::size_t>(k)]);
		// The player himself is counted whatever the tables say. For the others it takes a state
		// other than 3 or, without server states, an entry in the world table.
		if (rec.Id == me || (serverStates ? rec.State != kStateOffline
		                                  : WHumManage != nullptr && WHumManage->FindById(rec.Id) != nullptr))
			++online;
	}
	// The separator is placed from the value the first call returns, and the total 5 pixels after
	// it, so the three parts move along with the width of the online number.
	const std::int32_t separator = DrawMainInfoGlyphs(ScreenX() + 134, ScreenY() + 80, online) + 3;
	DrawMainInfoSeparator(separator, ScreenY() + 80);
	DrawMainInfoGlyphs(separator + 5, ScreenY() + 80, ListedCount);
	DrawMainInfoPages(ScreenX() + 166, ScreenY() + 425, MemberPage, MemberPageCount);
}

// Ticks or unticks one member and writes it to the record, then counts the records of all pages
// again.
void TJarvo_EmotiomForm::ToggleMemberCheck(std::int32_t Row)
{
	// Refused while the rights window is open, because EditPermissionsClick worked out its target
	// from the ticks when it opened that window.
	if (Cirva_setauthorityForm != nullptr && Cirva_setauthorityForm->Visible) {
		TabNotice("Open permission", 1200);
		return;
	}
	const std::int32_t m = RowMember(Row);
	if (m == 0 || MemberAt(m).Id == TabPlayerId()) return;
	auto &checked = RowChecked[static_cast<std::size_t>(Row)];
	checked = checked != 0 ? 0 : 1;
	SetCheckPicture(MemberRows[static_cast<std::size_t>(Row)].Check, checked != 0);
	MemberAt(m).Selected = checked;
	// One member taken out means that not everybody is selected any more, so the box for all goes
	// off too. Ticking the members one by one does not turn it on.
	if (checked == 0) {
		SetCheckPicture(CheckAllBox, false);
		CheckAllOn = 0;
	}
	CheckedCount = 0;
	for (std::int32_t i = 1; i <= LastMemberIndex(); ++i)
		if (MemberAt(i).Selected != 0) ++CheckedCount;
}

// Sets the whole table, not just the page on view. The player's own record and empty ones are
// skipped and not counted.
void TJarvo_EmotiomForm::ToggleCheckAll()
{
	CheckAllOn = CheckAllOn != 0 ? 0 : 1;
	CheckedCount = 0;
	SetCheckPicture(CheckAllBox, CheckAllOn != 0);
	const std::int32_t me = TabPlayerId();
	for (std::int32_t i = 1; i <= LastMemberIndex(); ++i) {
		rGuildMemberRec &rec = MemberAt(i);
		if (rec.Id == 0 || rec.Id == me) continue;
		rec.Selected = CheckAllOn;
		if (CheckAllOn != 0) ++CheckedCount;
	}
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		const std::int32_t m = RowMember(r);
		const bool on = m != 0 && MemberAt(m).Selected != 0;
		// When switching on, rows that stay unselected, the player's own and the empty ones, are
		// left untouched. When switching off every row reads as unselected, so all ticks are
		// cleared.
		if (on == (CheckAllOn != 0)) {
			RowChecked[static_cast<std::size_t>(r)] = on ? 1 : 0;
			SetCheckPicture(MemberRows[static_cast<std::size_t>(r)].Check, on);
		}
	}
}

// Prefers reading to writing: the reading window opens when it has mail from this member,
// otherwise the writing window does.
void TJarvo_EmotiomForm::MailMemberClick(std::int32_t Row)
{
	const std::int32_t m = RowMember(Row);
	if (m == 0 || MemberAt(m).Id == TabPlayerId()) return;
	const std::int32_t id = MemberAt(m).Id;
	// The friend list follows on its guild tab without the tab's own refresh.
	if (Brelo_ICQList != nullptr) {
		Brelo_ICQList->RefreshList();
		Brelo_ICQList->Tab = 1;
	}
	TJarvo_ReadMailForm *reader = Jarvo_ReadArmyMailForm;
	if (reader != nullptr) {
		reader->Hide();
		// Set before the window is shown and asked for its count, since that count is about this
		// sender.
		reader->SenderId = id;
	}
	RowChecked[static_cast<std::size_t>(Row)] = 0;
	SetCheckPicture(MemberRows[static_cast<std::size_t>(Row)].Check, false);
	CheckedCount = std::max(0, CheckedCount - 1);
	if (reader != nullptr) {
		reader->Show();
		if (reader->CountFromSender() == 0)
			reader->Hide();
		else
			reader->NextClick();
	}
	// Visible is the result of the step above: after the reader was hidden for lack of mail, or if
	// there is none, the way is free for a new letter.
	if ((reader == nullptr || !reader->Visible) && Jarvo_SendMailForm != nullptr) {
		Jarvo_SendMailForm->TargetId = id;
		// The tab was set to 1 at the top of this method, so the mode is 1 whenever the friend
		// list exists.
		Jarvo_SendMailForm->Mode = Brelo_ICQList != nullptr ? Brelo_ICQList->Tab : TJarvo_SendMailForm::kModeMember;
		Jarvo_SendMailForm->Show();
	}
}

// Clears what the rows show but leaves the records alone; callers reset Selected themselves, or
// the ticks return with MemberPageArrow.
void TJarvo_EmotiomForm::UncheckRows()
{
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		RowChecked[static_cast<std::size_t>(r)] = 0;
		SetCheckPicture(MemberRows[static_cast<std::size_t>(r)].Check, false);
	}
}

// Resets the rows without touching the records or CheckedCount. The null check allows a call
// before the rows have been built.
void TJarvo_EmotiomForm::ResetGuildRowMarks()
{
	for (std::int32_t r = 1; r <= kMemberRows; ++r) {
		RowChecked[static_cast<std::size_t>(r)] = 0;
		if (TJarvo_FixedButton *check = MemberRows[static_cast<std::size_t>(r)].Check) check->PicIndex = -1;
	}
	CheckAllOn = 0;
}

// Checks the selection and notes the target before it toggles the rights window. One member barred
// from editing stops the whole action, even if the others were allowed.
void TJarvo_EmotiomForm::EditPermissionsClick()
{
	if (CheckedCount < 1) {
		TabNotice("Pick guildmate first", 2000);
		return;
	}
	// Record 1 is the leader, whose rights nobody may change.
	if (MemberAt(1).Selected != 0) {
		TabNotice("Cant edit Leader", 2000);
		return;
	}
	const bool leader = MemberAt(1).Id == TabPlayerId();
	std::int32_t single = 0;
	for (std::int32_t i = 1; i <= LastMemberIndex(); ++i) {
		const rGuildMemberRec &rec = MemberAt(i);
		if (rec.Selected == 0) continue;
		// A member who is not the leader cannot change the rights of someone who holds right 1,
		// the right to edit, himself.
		if (!leader && rec.Permissions[1] != 0) {
			TabNotice("No authority to modify" + rec.Name + "rights", 2000);
			return;
		}
		// Holds the last selected index, which is used below just when there is a single one.
		single = i;
	}
	if (CheckedCount == 1) {
		PermissionTarget = single;
		if (Hobra_OrganManage != nullptr) Hobra_OrganManage->TargetId = MemberAt(single).Id;
	} else {
		// The sign tells the cases apart: a positive value is a member index, a negative one the
		// number selected, so three ticks give -3.
		PermissionTarget = -CheckedCount;
	}
	if (Cirva_setauthorityForm != nullptr) Cirva_setauthorityForm->ToggleVisible();
}

// Needs exactly one tick. States 2 and 3 both end in the notice, and the selection then stays for
// another try.
void TJarvo_EmotiomForm::GiveLeaderClick()
{
	if (CheckedCount == 0) {
		TabNotice("Select guildmate first", 2000);
		return;
	}
	if (CheckedCount > 1) {
		TabNotice("Select only single", 2000);
		return;
	}
	for (std::int32_t i = 1; i <= LastMemberIndex(); ++i) {
		rGuildMemberRec &rec = MemberAt(i);
		if (rec.Selected == 0) continue;
		if (rec.State == 2 || rec.State == 3) {
			TabNotice("Member is offline", 2000);
			return;
		}
		// The target is kept by id, so the answer does not depend on the ticks, which are cleared
		// as soon as the question is asked.
		LeaderTargetId = rec.Id;
		if (SocialHost *host = GetSocialHost()) host->Ask("Sure to give leader?", [this] { ConfirmGiveLeader(); });
		rec.Selected = 0;
		break;
	}
	UncheckRows();
	CheckedCount = 0;
}

void TJarvo_EmotiomForm::ConfirmGiveLeader()
{
	// The zero test keeps a request from going out before a target was ever chosen.
	if (Hobra_OrganManage != nullptr && LeaderTargetId != 0) Hobra_OrganManage->SendGiveLeader(LeaderTargetId);
}

// A single tick is cleared right when the question is asked. Several stay until
// ConfirmKickChecked, which reads them from the records, so refusing keeps the selection.
void TJarvo_EmotiomForm::KickClick()
{
	if (CheckedCount == 0) {
		TabNotice("Pick guildmate first", 2000);
		return;
	}
	SocialHost *host = GetSocialHost();
	if (CheckedCount == 1) {
		for (std::int32_t i = 1; i <= LastMemberIndex(); ++i) {
			rGuildMemberRec &rec = MemberAt(i);
			if (rec.Selected == 0) continue;
			KickIndex = i;
			if (host != nullptr) host->Ask("Kick this member?", [this] { ConfirmKickOne(); });
			rec.Selected = 0;
			break;
		}
		UncheckRows();
		CheckedCount = 0;
		return;
	}
	if (host != nullptr) host->Ask("Sure to remove guild members?", [this] { ConfirmKickChecked(); });
}

void TJarvo_EmotiomForm::ConfirmKickOne() { KickMemberAt(KickIndex); }

// Sends one removal per selected record and lowers the count as it goes. The records stay in the
// table; this method takes away just their marks.
void TJarvo_EmotiomForm::ConfirmKickChecked()
{
	for (std::int32_t i = 1; i <= LastMemberIndex(); ++i) {
		rGuildMemberRec &rec = MemberAt(i);
		if (rec.Selected == 0) continue;
		rec.Selected = 0;
		KickMemberAt(i);
		CheckedCount = std::max(0, CheckedCount - 1);
	}
	UncheckRows();
}

// The common end of both removals. Index 0 stands for no member and is refused along with indexes
// past the table.
void TJarvo_EmotiomForm::KickMemberAt(std::int32_t Index)
{
	if (Hobra_OrganManage == nullptr || Index < 1 || Index > kGuildRows) return;
	Hobra_OrganManage->SendKick(MemberAt(Index).Id);
}

// Reads pairs of a four-byte id and a state byte after one leading byte that is skipped. The
// shortest useful body is 1 + 5 = 6 bytes, 11 bytes hold two pairs, and an incomplete pair at the
// end is ignored.
void TJarvo_EmotiomForm::ReceiveMemberStates(std::string_view Payload)
{
	if (Payload.size() < 6) return;
	base::ByteReader r(Payload.substr(1));
	while (r.Remaining() >= 5) {
		// Read in a statement of its own because C++ does not fix the order in which call
		// arguments are evaluated, and the id has to be read before the state.
		const std::int32_t id = r.ReadI32();
		SetMemberState(id, r.ReadU8());
	}
}

// Stops at the first record with the id; an id that is not in the table changes nothing.
void TJarvo_EmotiomForm::SetMemberState(std::int32_t PlayerId, std::uint8_t State)
{
	for (rGuildMemberRec &rec : GuildMembers)
		if (rec.Id == PlayerId) {
			rec.State = State;
			return;
		}
}

void TJarvo_EmotiomForm::SetMemberLevel(std::int32_t PlayerId, std::int32_t Level)
{
	SocialHost *host = GetSocialHost();
	// Takes effect with the server group flag alone. Id 0 is refused because it would match an
	// empty record.
	if (host == nullptr || !host->ServerGroupFlag() || PlayerId == 0) return;
	for (rGuildMemberRec &rec : GuildMembers)
		if (rec.Id == PlayerId) {
			// The record keeps one byte, so the value is limited first: 300 is stored as 255 and
			// does not wrap to 44.
			rec.Level = static_cast<std::uint8_t>(std::clamp(Level, 0, 255));
			return;
		}
}

void TJarvo_EmotiomForm::SetMemberJob(std::int32_t PlayerId, std::int32_t Job)
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr || !host->ServerGroupFlag() || PlayerId == 0) return;
	for (rGuildMemberRec &rec : GuildMembers)
		if (rec.Id == PlayerId) {
			// Limited to the range of a byte for the same reason as the level.
			rec.Job = static_cast<std::uint8_t>(std::clamp(Job, 0, 255));
			return;
		}
}

// Hands over the record index together with the name as the row shows it, both set before the
// window opens.
void TJarvo_EmotiomForm::ContributionClick(std::int32_t r)
{
	const std::int32_t m = RowMember(r);
	if (m == 0 || ContributiveInfoForm == nullptr) return;
	ContributiveInfoForm->MemberIndex = m;
	ContributiveInfoForm->MemberName = MemberRows[static_cast<std::size_t>(r)].Name->Text;
	ContributiveInfoForm->Show();
}

// ---- The battle page.

void TJarvo_EmotiomForm::ClearBattleEntries()
{
	GuildBattleEntries.fill(rGuildBattleEntry {});
	BattleRefreshText.clear();
}

// Replaces the list. It is cleared before the length check, so a body that is too short leaves an
// empty list and not the old one.
void TJarvo_EmotiomForm::ReceiveBattleEntries(std::string_view Payload)
{
	ClearBattleEntries();
	if (Payload.size() < 2) return;
	base::ByteReader r(Payload.substr(1));
	// Entries are stored from place 1 on and the page has room for three, so a larger count from
	// the server is cut.
	const std::size_t count = std::min<std::size_t>(r.ReadU8(), 3);
	for (std::size_t k = 1; k <= count && r.Remaining() >= kGuildBattleEntryBytes; ++k) {
		rGuildBattleEntry &e = GuildBattleEntries[k];
		// The order of the reads is the layout of the message, with Line3 coming before Line2.
		// Together they take 4 + 4 + 1 + 14 + 1 + 1 + 4 + 1 + 4 + 14 + 1 = 49 bytes, and the loop
		// condition must cover them all.
		e.EntryId = r.ReadU32();
		e.GuildId = r.ReadU32();
		e.KindByte = r.ReadU8();
		e.GuildName = r.ReadBytes(14);
		e.SpareByte = r.ReadU8();
		e.Line1 = r.ReadU8();
		e.Line3 = r.ReadI32();
		e.Line2 = r.ReadU8();
		e.EchoValue = r.ReadI32();
		e.LeaderName = r.ReadBytes(14);
		e.Level = r.ReadU8();
	}
}

// Sends back the guild id and EchoValue of each known entry. The body is a count byte and 8 bytes
// per entry, so two entries make 17 bytes and an empty list makes a single zero byte.
void TJarvo_EmotiomForm::RequestBattleRefresh()
{
	std::string pairs;
	std::uint8_t n = 0;
	auto put32 = [&pairs](std::uint32_t v) {
		for (int b = 0; b < 4; ++b)
			pairs.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
	};
	for (std::size_t k = 1; k <= 3; ++k) {
		const rGuildBattleEntry &e = GuildBattleEntries[k];
		if (e.GuildId == 0) continue;
		++n;
		put32(e.GuildId);
		put32(static_cast<std::uint32_t>(e.EchoValue));
	}
	// Send takes no body, so the text is laid out in a member before the call and is filled just
	// while the call runs.
	BattleRefreshText = std::string(1, static_cast<char>(n)) + pairs;
	if (SocialHost *host = GetSocialHost()) host->Send(kGuildMsgKind, kBattleRefreshSub, 0);
	BattleRefreshText.clear();
}

// Compares by name, not by id, ignoring case and the padding of the entry. The answer decides
// between sanctuary and battlefield when entering and sets which buttons are shown.
bool TJarvo_EmotiomForm::GuildBattleListsOwnGuild() const
{
	const THobra_OrganManage *guild = Hobra_OrganManage;
	if (guild == nullptr) return false;
	for (std::size_t k = 1; k <= 3; ++k) {
		const rGuildBattleEntry &e = GuildBattleEntries[k];
		if (e.GuildId != 0 && SameGuildName(e.GuildName, guild->GuildName)) return true;
	}
	return false;
}

// Draws entry 1 in the upper part and entries 2 and 3 below it. The entries are filled without
// gaps, so the first empty one ends the drawing, and a pale area with a picture fills the part
// that has nothing to show.
void TJarvo_EmotiomForm::DrawBattlePage()
{
	THobra_OrganManage *guild = TabGuild();
	if (guild == nullptr) return;
	// 70/17 reopens the page once; the buttons follow the war phase every frame.
	if (BattleRefreshPending != 0) {
		// Reset before the page is opened, so one request leads to one reopening.
		BattleRefreshPending = 0;
		ShowGuildPage(6);
	}
	SetupGuildBattleButtons();
	auto text = [this](std::int32_t x, std::int32_t y, std::int32_t w, std::string_view s) {
		UiTextBox(ScreenX() + x, ScreenY() + y, 0, kGuildPageWhite, 0, w, 16, s);
	};
	auto cut = [](const std::string &s) {
		std::string_view v = s;
		// Names come in fields of 14 bytes; the trailing blanks and control characters are cut for
		// display.
		while (!v.empty() && static_cast<unsigned char>(v.back()) <= 32)
			v.remove_suffix(1);
		return std::string(v);
	};
	auto emblem = [guild, this](std::uint32_t guildId, std::int32_t x, std::int32_t y) {
		const std::int32_t index = guild->IndexOfGuild(static_cast<std::int32_t>(guildId));
		// A guild that the manager does not know, or one without an emblem, is drawn without a
		// picture.
		if (index < 0 || !guild->HasGuildEmblem(index)) return;
		if (const rGuildRec *rec = guild->GetGuild(index)) DrawEmblem(rec->Emblem, ScreenX() + x, ScreenY() + y);
	};
	const UiSurface &screen = MainSurface();
	auto washBottom = [&] {
		// The size is written as right minus left and bottom minus top: 291 by 198 pixels.
		UiBlendRectHalf(screen, ScreenX() + 25, ScreenY() + 267, 316 - 25, 465 - 267, kGuildPageWhite);
		UiDrawPic(UiPicIndex("icon_NoDefense2"), ScreenX() + 95, ScreenY() + 362);
	};
	const rGuildBattleEntry &first = GuildBattleEntries[1];
	if (first.GuildId == 0) {
		UiBlendRectHalf(screen, ScreenX() + 25, ScreenY() + 103, 316 - 25, 242 - 103, kGuildPageWhite);
		UiDrawPic(UiPicIndex("icon_NoDefense1"), ScreenX() + 110, ScreenY() + 149);
		washBottom();
		return;
	}
	emblem(first.GuildId, 25, 131);
	text(60, 137, 150, cut(first.GuildName));
	text(90, 174, 150, cut(first.LeaderName));
	TAllianceInfoForm::DrawLevel(static_cast<std::uint8_t>(first.Level), ScreenX() + 30, ScreenY() + 195, true);
	text(275, 130, 150, std::to_string(first.Line1));
	text(275, 153, 176, std::to_string(first.Line2));
	text(275, 174, 150, std::to_string(first.Line3));
	if (GuildBattleEntries[2].GuildId == 0) {
		washBottom();
		return;
	}
	for (std::int32_t k = 2; k <= 3; ++k) {
		const rGuildBattleEntry &e = GuildBattleEntries[static_cast<std::size_t>(k)];
		if (e.GuildId == 0) break;
		// The offset counts from the upper block: entry 2 has d = 97 and its name at 206 + 97 =
		// 303, entry 3 has 194 and 400. The emblem has a base of its own for entry 2 and therefore
		// counts from k - 2.
		const std::int32_t d = 97 * (k - 1);
		emblem(e.GuildId, 34, 298 + 97 * (k - 2));
		text(60, 206 + d, 150, cut(e.GuildName));
		text(90, 242 + d, 150, cut(e.LeaderName));
		text(275, 195 + d, 150, std::to_string(e.Line1));
		text(275, 218 + d, 150, std::to_string(e.Line2));
		text(275, 241 + d, 150, std::to_string(e.Line3));
	}
}

// ---- The battle page's buttons, the guild-war schedule and the group mail.

void TJarvo_EmotiomForm::BuildBattleButtons()
{
	// Unlike the grey twins of the tab buttons, these panels get handlers: a click on a barred
	// button explains why it is barred or shows the schedule.
	auto grey = [this](std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
		auto *p = Make<TJarvo_panel>(this);
		p->Setup(picture, x, y, w, h);
		p->HoverHighlight = false;
		return p;
	};
	EnterBattleButton = TabButton(this, "Btn_EnterOrgBattle", 127, 470, 88, 25);
	EnterBattleButton->OnMouseUp = [this] { EnterGuildBattleClick(); };
	EnterBattleGrey = grey("Btn_EnterOrgBattle_g", 127, 470, 88, 25);
	EnterBattleGrey->OnMouseUp = [this] { ShowGuildWarSchedule(); };
	FortBuildButton = TabButton(this, "Btn_OrgBattleBuild", 182, 192, 88, 25);
	FortBuildButton->OnMouseUp = [] {
		if (SocialHost *host = GetSocialHost()) host->AskBuildFort();
	};
	FortBuildGrey = grey("Icon_GOrBtBuild", 182, 192, 88, 25);
	FortBuildGrey->OnMouseUp = [this] { GuildBuildBarredClick(); };
	MercButton = TabButton(this, "Btn_CallMerc_1", 171, 470, 88, 25);
	MercButton->OnMouseUp = [this] { CallMercenaryClick(); };
	MercGrey = grey("Icon_GrayCallMerc", 171, 470, 88, 25);
	MercGrey->OnMouseUp = [this] { GuildMercBarredClick(); };
	BattleMailIcon = grey("icon_mail_1", 100, 196, 20, 15);
	BattleMailIcon->OnMouseUp = [this] { MailBattleLeader(); };
	// Bound here through the table of tab buttons, which BuildGuildTab must have filled before it
	// calls this method.
	if (auto *b = dynamic_cast<TJarvo_FixedButton *>(GuildTabWidget("Btn_groupMail_1")))
		b->OnMouseUp = [this] { GuildGroupMailClick(); };
	ShowBattleButtons(false);
}

void TJarvo_EmotiomForm::ShowBattleButtons(bool shown)
{
	for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { EnterBattleButton, EnterBattleGrey,
	         FortBuildButton, FortBuildGrey, MercButton, MercGrey, BattleMailIcon })
		if (w != nullptr) w->Visible = shown;
}

// Hides all battle buttons and then shows the ones that fit, so it can be repeated at will. A
// guild in the list may build forts, a guild outside it may call mercenaries, each with the
// matching right.
void TJarvo_EmotiomForm::SetupGuildBattleButtons()
{
	ShowBattleButtons(false);
	BattleMailIcon->Visible = true;
	FortBuildRight = 0;
	const rGuildMemberRec *mine = OwnRecord();
	const std::uint8_t phase = CastleManage != nullptr ? CastleManage->WarPhase : 0;
	// Phase 2 counts as war but not yet as entering: building is barred from then on, while
	// entering and mercenaries open with phase 3. Without a castle manager the phase is 0 and both
	// are false.
	const bool war = phase >= 2 && phase <= 4, entering = phase == 3 || phase == 4;
	const bool listed = GuildBattleListsOwnGuild();
	// Rights 6 and 7 of the member record: building forts and calling mercenaries.
	if (listed && mine != nullptr && mine->Permissions[6] != 0) {
		FortBuildRight = 1;
		(war ? FortBuildGrey : static_cast<TJarvo_GrBasic *>(FortBuildButton))->Visible = true;
	}
	if (!listed && mine != nullptr && mine->Permissions[7] != 0)
		(entering ? static_cast<TJarvo_GrBasic *>(MercButton) : MercGrey)->Visible = true;
	// Depends on the mercenary buttons having been set just before. With one of them at x = 171
	// the entry button moves to 81 and ends at 169, beside it; alone it stands at 127.
	const std::int32_t enterLeft = MercButton->Visible || MercGrey->Visible ? 81 : 127;
	EnterBattleButton->Left = EnterBattleGrey->Left = enterLeft;
	(entering || listed ? static_cast<TJarvo_GrBasic *>(EnterBattleButton) : EnterBattleGrey)->Visible = true;
}

void TJarvo_EmotiomForm::MailBattleLeader()
{
	// The server pads the name with blanks: the name ends at the first two of them.
	const std::string &name = GuildBattleEntries[1].LeaderName;
	// Looks for two blanks in a row, so a single blank inside a name does no harm: for "Red Fox"
	// and padding the pair is at 7 and 8, i is 8 and the first 7 characters are taken. The limit
	// of 13 is the last index of the 14-byte field.
	for (std::size_t i = 1; i <= 13 && i < name.size(); ++i)
		if (name[i - 1] == ' ' && name[i] == ' ') {
			if (SocialHost *host = GetSocialHost()) host->WriteLetterTo(name.substr(0, i - 1));
			return;
		}
}

// The writing window gets a mode and no addressee: the ticked members are meant.
void TJarvo_EmotiomForm::GuildGroupMailClick()
{
	if (CheckedCount == 0) {
		TabNotice("Pick guildmate first", 2000);
		return;
	}
	if (Jarvo_SendMailForm == nullptr) return;
	Jarvo_SendMailForm->Mode = TJarvo_SendMailForm::kModeTickedMembers;
	Jarvo_SendMailForm->Show();
}

// Start is a clock time written as hours times 100 plus minutes, length a number of minutes. Day
// 6, start 2030 and length 90 give "620:30-22:00", with the day directly before the time.
std::string TJarvo_EmotiomForm::GuildWarScheduleText(std::uint8_t weekday, std::uint16_t start, std::uint16_t length)
{
	// Weekday 0 is no schedule at all; any other day outside 1..7 keeps its times.
	if (weekday == 0) return {};
	auto clock = [](std::int32_t t) {
		// Both numbers are cut to two digits, so the text takes six bytes with its end mark and
		// fits.
		char text[8];
		std::snprintf(text, sizeof text, "%02d:%02d", (t / 100) % 100, t % 100);
		return std::string(text);
	};
	// Hours and minutes of the length are added separately: 2030 + 100 + 30 = 2160. The minutes
	// have then reached 60, so the next line turns them into an hour and gives 2200. One carry is
	// enough, as two minute parts below 60 add up to less than 120.
	std::int32_t end = start + (length / 60) * 100 + length % 60;
	if (end % 100 >= 60) end = end - 60 + 100;
	return (weekday <= 7 ? std::to_string(weekday) : std::string()) + clock(start) + "-" + clock(end);
}

// Without a host or a planned war the notice still appears, just without times.
void TJarvo_EmotiomForm::ShowGuildWarSchedule()
{
	SocialHost *host = GetSocialHost();
	const std::optional<SocialGuildWarTimes> war = host != nullptr ? host->GuildWarActivity() : std::nullopt;
	const std::string times = war ? GuildWarScheduleText(war->weekday, war->start, war->length) : std::string();
	TabNotice("Guild War  \nEvery week " + times, 3000);
}

void TJarvo_EmotiomForm::GuildBuildBarredClick() { TabNotice("Can't build during Guild War", 1200); }

void TJarvo_EmotiomForm::CallMercenaryClick()
{
	if (SocialHost *host = GetSocialHost()) host->ToggleMercenaryWindow();
}

void TJarvo_EmotiomForm::GuildMercBarredClick() { TabNotice("Can use only on Guild War", 1200); }

// Checks that the player can go and asks him. A battle or a teleport block ends it without a
// notice, being there already ends it with one.
void TJarvo_EmotiomForm::EnterGuildBattleClick()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr || host->InBattle() || host->TeleportBlocked()) return;
	const bool listed = GuildBattleListsOwnGuild();
	const std::uint16_t map = host->PlayerMap();
	// A listed guild is stopped on this one map, any other guild on the three maps tested below,
	// so a listed player on 10065 or 10066 can still ask to enter.
	if (listed && map == 10068) {
		host->Notice("In Sanctuary", 2000);
		return;
	}
	if (!listed && (map == 10065 || map == 10066 || map == 10068)) {
		host->Notice("In Battlefield", 2000);
		return;
	}
	host->Ask(std::string("Want to join battle?") + (listed ? "Sanct" : "map") + "?", [this] { EnterGuildBattleConfirmed(); });
}

// Looks up host and list again, because the answer may come after the list has been replaced; the
// destination then follows the new list and not the wording of the question.
void TJarvo_EmotiomForm::EnterGuildBattleConfirmed()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	if (GuildBattleListsOwnGuild())
		host->Send(kGuildMsgKind, kEnterSanctuarySub, 0);
	else
		host->GoToGuildWarActivity();
}

// Writes the state of the tab as text: counts, the row states of the member page, the emblem
// painter and the filled battle entries. The row states are those of the last DrawMemberPage and
// end at the first empty row.
void TJarvo_EmotiomForm::DescribeGuildTab(std::string &out) const
{
	out += "guild-tab open " + std::to_string(GuildPageOpen) + " page " + std::to_string(GuildPageNo) + " members " + std::to_string(ListedCount) + " pages "
	    + std::to_string(MemberPageCount) + " checked " + std::to_string(CheckedCount) + "\n";
	if (GuildPageNo == 2) {
		out += "guild-member-states";
		for (std::int32_t r = 1; r <= kMemberRows && RowMember(r) != 0; ++r)
			out += " " + std::to_string(RowState[static_cast<std::size_t>(r)]);
		out += "\n";
	}
	out += "guild-emblem colour " + std::to_string(Painter.EmblemColour) + " tool " + std::to_string(Painter.EmblemTool)
	    + " history " + std::to_string(Painter.EmblemHistory.size()) + " strip";
	for (const std::string &name : Painter.EmblemNames)
		out += " " + name;
	out += "\n";
	for (std::size_t k = 1; k <= 3; ++k) {
		const rGuildBattleEntry &e = GuildBattleEntries[k];
		if (e.GuildId == 0) continue;
		out += "guild-battle " + std::to_string(k) + " guild " + std::to_string(e.GuildId) + " echo "
		    + std::to_string(e.EchoValue) + " level " + std::to_string(e.Level) + "\n";
	}
}

} // namespace orvel

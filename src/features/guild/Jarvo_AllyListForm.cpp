// The alliance list window.
#include "features/guild/Jarvo_AllyListForm.h"

#include <cstdio>

#include "features/guild/Hobra_Organ.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the alliance list and passes the leader's clicks on to the guild manager. FillList copies
// the manager's records into RowRecords and adds a text line for each, so a line number indexes
// both. Online marks and emblems are kept per visible row instead, where row r stands for line
// TopIndex + r; UpdateRowFacts recomputes them after a scroll, and Paint draws them. Refresh
// switches between the tall layout for the leader and a one-line layout for other members.
TJarvo_AllyListForm *Jarvo_AllyListForm = nullptr;

namespace {

// The leader's list is 180 high and shows 180 / 36 = 5 lines; the member's is 36 high and shows
// one.
constexpr std::int32_t kAllyLineHeight = 36;

// Fills up to width with spaces: "abc" at width 5 gets two behind it, or in front when right is
// true. Longer text is returned uncut and pushes later columns along. Width counts bytes, not
// characters.
std::string Padded(std::string_view text, std::size_t width, bool right = false)
{
	std::string s(text);
	if (s.size() >= width) return s;
	return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
}

} // namespace

std::string TJarvo_AllyListForm::RowText(const rAllyGuildRec &Rec, std::uint32_t OwnAllianceId)
{
	// The zero test comes first. Without it, a guild with no alliance would read as "Our ally"
	// whenever the player's own alliance id is 0 too.
	const char *status = Rec.AllianceId == 0 ? "No ally" : (Rec.AllianceId == OwnAllianceId ? "Our ally" : "Guild ally");
	return Padded(Rec.GuildName, 14) + " " + Padded(status, 10) + " " + Padded(std::to_string(Rec.SortKey), 3, true)
	    + " " + Padded(Rec.LeaderName, 14);
}

TJarvo_AllyListForm::TJarvo_AllyListForm()
{
	ClassText = "TJarvo_AllyListForm";
	SetupModuleFrame(*this, 100, 30, 506, 332);
	TitleIcon = UiPicIndex("icon_allies");
	auto *small = GuildButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17);
	small->FocusCandidate = false;
	small->ReleaseSound = true;
	small->OnMouseUp = [this] { Hide(); };
	CloseButton = GuildButton(this, "Btn_Close_1", (Width - 70) / 2, Height - 44, 70, 25);
	CloseButton->FocusCandidate = false;
	CloseButton->ReleaseSound = true;
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { Hide(); };
	ListPanel = Make<TJarvo_panel>(this);
	ListPanel->Setup("panel10", 14, 62, 462, 190, true, 0, 0, 50, 50);
	ListPanel->SetBorder(7, 7, 7, 7);
	ListPanel->HoverHighlight = false;
	AllyRows = Make<TJarvo_SelectText>(ListPanel);
	AllyRows->LineHeight = kAllyLineHeight;
	AllyRows->SetBounds(41, 7, 416, 180);
	AllyRows->FontColor = 0xFFFFFF;
	AllyRows->OnScroll = [this](TJarvo_SelectText &) { ListScroll(); };
	AllyScroll = Make<TJarvo_ScrollButton>(this);
	AllyScroll->Setup("rail_H3", ListPanel->GetRight(), ListPanel->Top, 15, ListPanel->Height, true, 0, 0, 15, 201);
	AllyScroll->SetThumbPicture("bar_H3", 0, 0, 12, 130);
	AllyScroll->SetCapSizes(10, 16);
	AllyScroll->FocusCandidate = false;
	AllyRows->ScrollBar = AllyScroll;
	// Buttons sit 4 below the panel: 62 + 190 + 4 = 256.
	const std::int32_t below = ListPanel->Top + 190 + 4;
	AllianceButton = GuildButton(this, "Btn_DisableAllyFunc", 20, below, 110, 25, 0);
	RefreshButton = GuildButton(this, "Btn_UpdateAllyInfo", 140, below, 80, 25, 1);
	RefreshButton->SrcW = 70;
	LeaveButton = GuildButton(this, "btn_LeaveAlly", 375, below, 80, 25, 2);
	LeaveButton->SrcW = 70;
	// The tags 0, 1 and 2 given at creation come back as t and select the action in ButtonClick.
	for (TJarvo_FixedButton *b : { AllianceButton, RefreshButton, LeaveButton })
		b->OnMouseUpTag = [this](std::int32_t t) { ButtonClick(t); };
	OnlineIcon = UiPicIndex("icon_online");
	OfflineIcon = UiPicIndex("icon_offline");
	HeadingPic = UiPicIndex("icon_AllyInfo");
	// One entry per row the list shows at its creation height (nine at the standard line height).
	const std::size_t rows = 180 / 20;
	RowOnline.assign(rows, 0);
	RowEmblems.assign(rows, EmblemSurface {});
	RowHasEmblem.assign(rows, 0);
}

TJarvo_AllyListForm::~TJarvo_AllyListForm()
{
	// The global is cleared only if it still points here, so destroying one form does not
	// disconnect another.
	if (Jarvo_AllyListForm == this) Jarvo_AllyListForm = nullptr;
}

void TJarvo_AllyListForm::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

void TJarvo_AllyListForm::Show()
{
	// The base call comes first because FillList stops before Refresh while the form is not
	// visible. The leader's request is answered later, so FillList shows the records held so far.
	TJarvo_Form::Show();
	THobra_OrganManage *m = GuildManager();
	if (m != nullptr && m->IsGuildLeader()) m->SendAllyListRequest();
	FillList();
}

void TJarvo_AllyListForm::FillList()
{
	// Records and text lines are cleared together, before the first return, so that their indexes
	// cannot drift apart.
	RowRecords.clear();
	AllyRows->Clear();
	THobra_OrganManage *m = GuildManager();
	if (m == nullptr) return;
	// A member without an alliance has nothing to see: the form says so and hides again. A leader
	// may still browse the list to find an ally.
	if (!m->IsGuildLeader() && m->KeepOwnAlliance() == 0) {
		if (GuildHost *h = GuildWindowHost()) h->Notice("No alliance", 5000);
		Hide();
		return;
	}
	for (const auto &rec : m->AllyList) {
		AllyRows->AddItem(RowText(*rec, m->OwnAlliance.AllianceId), {}, "0");
		RowRecords.push_back(*rec);
	}
	if (!Visible) return;
	Refresh();
	AllyRows->SetTopIndex(0);
}

void TJarvo_AllyListForm::UpdateRowFacts()
{
	GuildHost *h = GuildWindowHost();
	for (std::size_t r = 0; r < RowOnline.size(); ++r) {
		const std::size_t line = static_cast<std::size_t>(AllyRows->TopIndex) + r;
		if (line >= RowRecords.size()) break;
		// A guild counts as online when the host has a world record of its leader.
		RowOnline[r] = h != nullptr && h->WorldPlayer(RowRecords[line].LeaderId) ? 1 : 0;
	}
	RenderEmblems();
}

void TJarvo_AllyListForm::SetButtonPic(TJarvo_FixedButton &B, std::string_view Name)
{
	B.PicName = std::string(Name);
	B.PicIndex = UiPicIndex(B.PicName);
}

void TJarvo_AllyListForm::Refresh()
{
	THobra_OrganManage *m = GuildManager();
	if (m == nullptr) return;
	UpdateRowFacts();
	// The button shows the action on offer, not the current state: with the alliance switched off
	// it offers to enable it.
	SetButtonPic(*AllianceButton, m->AllianceOff != 0 ? "Btn_EnableAllyFunc" : "Btn_DisableAllyFunc");
	leaderLayout_ = m->IsGuildLeader();
	const std::int32_t height = leaderLayout_ ? 332 : 163;
	Height = height;
	ListPanel->Height = leaderLayout_ ? 190 : 46;
	AllyRows->SetBounds(AllyRows->Left, AllyRows->Top, AllyRows->Width, leaderLayout_ ? 180 : 36);
	// For other members an empty handler replaces the leader's, so a double click does nothing.
	AllyRows->OnDblClick = leaderLayout_ ? [this](std::int32_t i) { ListDblClick(i); } : TJarvo_SelectText::TIndexEvent {};
	AllyScroll->Visible = leaderLayout_;
	// The close button keeps its distance from the bottom edge: 332 - 44 = 288 for the leader, 163
	// - 44 = 119 otherwise.
	CloseButton->Top = height - 44;
	AllianceButton->Visible = RefreshButton->Visible = leaderLayout_;
	LeaveButton->Visible = leaderLayout_ && m->OwnAlliance.AllianceId != 0;
}

void TJarvo_AllyListForm::ButtonClick(std::int32_t Tag)
{
	THobra_OrganManage *m = GuildManager();
	if (m == nullptr) return;
	if (Tag == 0) m->ToggleAlliance();
	if (Tag == 1) m->SendAllyListRequest();
	if (Tag == 2) m->AskLeaveAlliance();
}

void TJarvo_AllyListForm::ListDblClick(std::int32_t Index)
{
	THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr || Index < 0 || static_cast<std::size_t>(Index) >= RowRecords.size()) return;
	const rAllyGuildRec &rec = RowRecords[static_cast<std::size_t>(Index)];
	// Joining is offered only when the other leader is known to the host's world and neither guild
	// has an alliance yet.
	if (h->WorldPlayer(rec.LeaderId) && rec.AllianceId == 0 && m->OwnAlliance.AllianceId == 0)
		m->AskJoinAlliance(rec.GuildId);
}

void TJarvo_AllyListForm::ListScroll() { UpdateRowFacts(); }

void TJarvo_AllyListForm::RenderEmblems()
{
	THobra_OrganManage *m = GuildManager();
	for (std::size_t r = 0; r < RowEmblems.size(); ++r) {
		const std::size_t line = static_cast<std::size_t>(AllyRows->TopIndex) + r;
		if (line >= RowRecords.size()) break;
		// The surface is filled before the lookup, so a row without an emblem record does not keep
		// the picture of the guild shown there earlier.
		RowEmblems[r].Fill();
		const rGuildRec *rec = m != nullptr ? m->FindEmblemRecord(static_cast<std::int32_t>(RowRecords[line].GuildId)) : nullptr;
		if (rec != nullptr) RowEmblems[r].Render(rec->Emblem);
		RowHasEmblem[r] = rec != nullptr ? 1 : 0;
	}
}

void TJarvo_AllyListForm::RestoreSurfaces()
{
	// This loop also reaches rows past the end of the records, where RenderEmblems stops.
	for (EmblemSurface &s : RowEmblems)
		s.Fill();
	RenderEmblems();
}

void TJarvo_AllyListForm::ClearEmblems()
{
	for (EmblemSurface &s : RowEmblems)
		s.Fill();
}

void TJarvo_AllyListForm::Draw()
{
	TJarvo_panel::Draw();
	UiDrawPic(HeadingPic, Left + 56, Top + 40);
}

void TJarvo_AllyListForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	if (!Visible) return;
	const TPoint list = AllyRows->GetScreenPos();
	// There are nine mark entries but fewer lines fit, so drawing stops at the visible count: 5
	// for the leader, 1 otherwise.
	const std::size_t shown = static_cast<std::size_t>(std::max(1, AllyRows->Height / kAllyLineHeight));
	for (std::size_t r = 0; r < RowOnline.size() && r < shown; ++r) {
		const std::size_t line = static_cast<std::size_t>(AllyRows->TopIndex) + r;
		if (line >= RowRecords.size()) break;
		// Row 2, for example, is drawn 72 below the first.
		const auto dy = static_cast<std::int32_t>(kAllyLineHeight * r);
		UiDrawPic(RowOnline[r] == 1 ? OnlineIcon : OfflineIcon, Left + 416, Top + ListPanel->Top + 8 + dy);
		if (RowHasEmblem[r] == 1) RowEmblems[r].DrawAt(list.X - 34, list.Y + 2 + dy);
	}
}

} // namespace orvel

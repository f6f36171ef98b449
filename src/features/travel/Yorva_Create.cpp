// The instance-creation window: the instances offered, ten to a page in order of level
// limit, the details of the row chosen or pointed at, and the creation request.
#include <algorithm>
#include <utility>

#include "base/ByteWriter.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Yorva_Menu.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Lists the instance groups of DupMisManage and asks the server for a room in the chosen one. The
// first Show fills AllInstances in the order InstanceOrder gives, and ShowPage copies one page of
// it into InstanceList. Chosen and Hovered are rows of that page, not of the full list. OkClick
// only opens the confirmation window EnterDupMsgForm; CreateRoom then checks again, builds
// RequestBody and sends 85/3. Show and Hide pass the position to and from DupMisForm, so the two
// windows look like one.
TCreateDupMisForm *CreateDupMisForm = nullptr;

namespace {

constexpr std::int32_t kInstancesPerPage = 10;
constexpr std::int32_t kListLeft = 35, kListTop = 116, kListWidth = 289, kRowHeight = 29;

// Characters below 33 off both ends.
std::string TrimRoomText(std::string_view text)
{
	// Bytes are compared as unsigned, so multi-byte characters are kept. Text of blanks alone
	// comes back empty.
	std::size_t a = 0, b = text.size();
	while (a < b && static_cast<unsigned char>(text[a]) < 33) ++a;
	while (b > a && static_cast<unsigned char>(text[b - 1]) < 33) --b;
	return std::string(text.substr(a, b - a));
}

} // namespace

TCreateDupMisForm::TCreateDupMisForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TCreateDupMisForm";
	// The room host's width is preferred, with the global one as fallback. The window starts 20
	// pixels right of the middle: a width of 1024 puts it at 532.
	const std::int32_t sw = TravelRooms() != nullptr ? TravelRooms()->ScreenWidth() : ScreenWidth;
	Setup("Form_CreateDupMis", sw / 2 + 20, 75, 395, 486);
	TravelButton(this, "Btn_ok_s", 126, 457, 67, 25, [this] { OkClick(); });
	TravelButton(this, "Btn_Close_2", 207, 457, 67, 25, [this] { CloseClick(); });
	TravelButton(this, "Btn_Close_s_1", 373, 23, 17, 17, [this] { CloseClick(); });
	TravelButton(this, "Btn_ArrowL_1", 77, 413, 17, 27, [this] { PrevPageClick(); });
	TravelButton(this, "Btn_ArrowR_1", 140, 413, 17, 27, [this] { NextPageClick(); });
	const char *tabs[] = { "Btn_DupInfo", "Btn_DupMember", "Btn_ChoseDup" };
	for (std::int32_t t = 1; t <= 3; ++t) {
		// The tabs start at 21, 87 and 153. The number t is captured by value, so each button
		// keeps its own after the loop.
		TJarvo_FixedButton *b = TravelButton(this, tabs[t - 1], 21 + 66 * (t - 1), 51, 66, 22, [this, t] { PageTabClick(t); });
		b->Tag = t;
		PageTabs[static_cast<std::size_t>(t - 1)] = b;
	}
	CreateTab = TravelButton(this, "Btn_CreateDup", 87, 51, 66, 22, {});
	CreateTab->Sticky = true; // this window's tabs, held down
	// Needs PageTabs and CreateTab filled, so it has to follow the buttons above.
	LayOutTabs(false);
	TravelButton(this, "Btn_Infomation_Tab", 141, 13, 86, 31, {})->Visible = false;
	TravelButton(this, "Btn_Mission_Tab", 141, 13, 86, 31, [this] {
		Hide();
		if (Faspo_StageForm == nullptr) return;
		Faspo_StageForm->SetPosition(Left, Top);
		Faspo_StageForm->Show();
		Faspo_StageForm->ShowMissionPage();
	});
	TravelButton(this, "Btn_Duplicate_Tab", 206, 13, 86, 31, {})->Sticky = true;
	Visible = false;
}

TCreateDupMisForm::~TCreateDupMisForm()
{
	if (CreateDupMisForm == this) CreateDupMisForm = nullptr;
}

bool TCreateDupMisForm::ConfirmShown() const { return EnterDupMsgForm != nullptr && EnterDupMsgForm->Visible; }

// Returns group numbers, counted from 1, by rising level limit. Each round takes the lowest group
// not yet taken. On equal levels the later group wins, since only a higher level is skipped:
// levels 30, 10, 10 give groups 3, 2, 1.
std::vector<int> TCreateDupMisForm::InstanceOrder()
{
	std::vector<int> order;
	if (DupMisManage == nullptr || TravelRooms() == nullptr) return order;
	const int n = DupMisManage->GroupCount;
	// One element more than there are groups, so group numbers index directly and 0 can mean none
	// found.
	std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
	std::vector<std::uint16_t> level(static_cast<std::size_t>(n) + 1, 0);
	for (int g = 1; g <= n; ++g)
		level[static_cast<std::size_t>(g)] = TravelRooms()->Scene(DupMisManage->Groups[static_cast<std::size_t>(g)].BaseMap).levelLimit;
	for (int k = 1; k <= n; ++k) {
		int best = 0;
		// A group with a level limit above 9999 can never be picked.
		std::uint16_t bound = 9999;
		for (int g = 1; g <= n; ++g) {
			const std::size_t i = static_cast<std::size_t>(g);
			if (taken[i] || level[i] > bound) continue;
			bound = level[i];
			best = g;
		}
		// A group of level 0 is never taken and stays the lowest: no position gets a group.
		if (best == 0 || level[static_cast<std::size_t>(best)] == 0) break;
		taken[static_cast<std::size_t>(best)] = true;
		order.push_back(best);
	}
	return order;
}

// Adds one row for a map and reports whether it did. Map 0 and the maps DupMisForm has marked are
// left out.
bool TCreateDupMisForm::AddInstance(std::vector<DupInstanceRow> &list, std::uint16_t Map)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Map == 0 || (DupMisForm != nullptr && DupMisForm->IsMarkedMap(Map))) return false;
	const RoomScene s = h->Scene(Map);
	DupInstanceRow r;
	r.Map = Map;
	r.Level = NumberOrNone(s.levelLimit);
	// A limit of 0 means no limit and is shown as a word instead of a time.
	r.TimeLimit = s.timeLimit == 0 ? std::string("None") : FormatMinutes(s.timeLimit);
	r.MaxPlayers = NumberOrNone(s.maxPlayers);
	r.ResetFlag = s.hourlyReset;
	// Mark words count from 1, with 0 for no mark, so word 501 looks up mark 500. Without a mark
	// the scene's name serves as both title and description.
	const RoomMark m = s.markWord != 0 ? h->Mark(static_cast<std::uint16_t>(s.markWord - 1)) : RoomMark {};
	r.Title = m.exists ? m.name : s.name;
	r.Description = m.exists ? m.text : s.name;
	// Takes every second word from 40033 to 40111, both ends included: 40035 counts, 40036 does
	// not.
	r.EventMark = s.markWord >= 40033 && s.markWord <= 40111 && (s.markWord - 40033) % 2 == 0 ? 1 : 0;
	list.push_back(std::move(r));
	return true;
}

void TCreateDupMisForm::FillLists()
{
	// Every fill starts afresh, so a refill after 85/20 leaves the withheld maps out.
	InstanceList.clear();
	AllInstances.clear();
	if (DupMisManage != nullptr)
		for (const int g : InstanceOrder()) AddInstance(AllInstances, DupMisManage->Groups[static_cast<std::size_t>(g)].BaseMap);
	Page = 1;
	// Rounds up: 23 instances give (23 + 9) / 10 = 3 pages, and an empty list still has one.
	PageCount = std::max<std::int32_t>(1, (static_cast<std::int32_t>(AllInstances.size()) + kInstancesPerPage - 1) / kInstancesPerPage);
	// Show fills the lists only while this is 0; a later change needs a direct call of FillLists.
	Filled = 1;
	ShowPage(1);
}

// Records which instances get the check picture. The index is the position in InstanceOrder
// counted from 1, not the group number, and everything starts at 0.
void TCreateDupMisForm::BuildOwnedMarks()
{
	TravelRoomHost *h = TravelRooms();
	OwnedMarks.assign(DupMisManage != nullptr ? static_cast<std::size_t>(DupMisManage->GroupCount) + 1 : 1, 0);
	if (DupMisManage == nullptr || h == nullptr) return;
	std::size_t k = 0;
	for (const int g : InstanceOrder()) {
		const RoomScene s = h->Scene(DupMisManage->Groups[static_cast<std::size_t>(g)].BaseMap);
		// A group without a mark is not taken: it is chosen again for every later position.
		if (s.markWord == 0) break;
		const RoomMark m = h->Mark(static_cast<std::uint16_t>(s.markWord - 1));
		// Needs a mark that exists, has a flag number and whose flag the player holds; a flag
		// number of 0 never counts.
		OwnedMarks[++k] = m.exists && m.flagNo != 0 && h->HasMarkFlag(m.flagNo) ? 1 : 0;
	}
}

void TCreateDupMisForm::ShowPage(std::int32_t APage)
{
	// The choice is a row of the page about to be replaced, so keeping it would point at another
	// instance.
	Chosen = -1;
	InstanceList.clear();
	TravelRoomHost *h = TravelRooms();
	// Page 1 starts at index 0 and page 3 at 20; the lower bound of 0 keeps a page number below 1
	// from becoming a huge unsigned index.
	for (std::size_t i = static_cast<std::size_t>(std::max(0, (APage - 1) * kInstancesPerPage));
	     i < AllInstances.size() && InstanceList.size() < kInstancesPerPage; ++i) {
		const DupInstanceRow &r = AllInstances[i];
		if (r.Map != 0 && h != nullptr && h->Scene(r.Map).exists) InstanceList.push_back(r);
	}
}

void TCreateDupMisForm::Show()
{
	TJarvo_Form::Show();
	if (Filled == 0) FillLists();
	// Rebuilt at every opening, unlike the lists, because the player's flags can change in
	// between.
	BuildOwnedMarks();
	if (DupMisForm != nullptr) SetPosition(DupMisForm->Left, DupMisForm->Top);
	if (EnterDupMsgForm != nullptr) EnterDupMsgForm->Hide();
}

void TCreateDupMisForm::Hide()
{
	TJarvo_Form::Hide();
	if (EnterDupMsgForm != nullptr) EnterDupMsgForm->Hide();
	// Hands the position back, so the instance window opens where the player left this one.
	if (DupMisForm != nullptr) DupMisForm->SetPosition(Left, Top);
}

void TCreateDupMisForm::ClearChoice() { Chosen = -1; }

void TCreateDupMisForm::CloseClick()
{
	ClearChoice();
	Hide();
}

// Rows cannot change while the confirmation window is up, nor can pages, so CreateRoom uses the
// instance the player confirmed.
void TCreateDupMisForm::ChooseRow(std::int32_t Index)
{
	if (ConfirmShown()) return;
	if (Index >= 0 && Index < static_cast<std::int32_t>(InstanceList.size())) Chosen = Index;
}

void TCreateDupMisForm::PrevPageClick()
{
	if (ConfirmShown() || Page <= 1) return;
	ShowPage(--Page);
}

void TCreateDupMisForm::NextPageClick()
{
	if (ConfirmShown() || Page >= PageCount) return;
	ShowPage(++Page);
}

void TCreateDupMisForm::PageTabClick(std::int32_t Tag)
{
	// Hide comes first because it moves DupMisForm to this window's place before that is shown.
	Hide();
	if (DupMisForm == nullptr) return;
	DupMisForm->SelectTab(Tag);
	DupMisForm->Show();
}

void TCreateDupMisForm::PlaceConfirmWindow()
{
	if (EnterDupMsgForm != nullptr) EnterDupMsgForm->SetPosition(Left + 60, Top + 285);
}

// Refuses without a choice, inside an instance or with team role 2; otherwise it opens the
// confirmation window and sends nothing itself.
void TCreateDupMisForm::OkClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	if (Chosen == -1) return h->Notice("Select instance to make", 1500);
	if (DupMisForm != nullptr && DupMisForm->DupState != 0) return h->Notice("Leave instance first", 1500);
	if (h->Player().teamRole == 2) return h->Notice("Player can't create", 1500);
	PlaceConfirmWindow();
	if (EnterDupMsgForm != nullptr) EnterDupMsgForm->Show();
}

// Checks the choice and the instance state again, since time has passed since OkClick. Each
// refusal returns early and keeps the typed message for correction.
void TCreateDupMisForm::CreateRoom()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	if (Chosen < 0 || Chosen >= static_cast<std::int32_t>(InstanceList.size()))
		return h->Notice("Select instance to make", 1500);
	if (DupMisForm != nullptr && DupMisForm->DupState != 0) return h->Notice("Leave instance first", 1500);
	const std::string message = TrimRoomText(EnterDupMsgForm != nullptr ? EnterDupMsgForm->TextBox->FullText : std::string {});
	// Counts bytes after trimming, which also keeps the length within the single byte it is sent
	// in.
	if (message.size() > 28) return h->Notice("Message too long", 1500);
	if (!message.empty() && !h->IsTextClean(message)) return h->Notice("Text contains illegal letters", 1000);
	// Map, message length, message: the text "hello" makes 2 + 1 + 5 = 8 bytes, and no message
	// makes 3.
	RequestBody = base::ByteWriter()
	                  .U16(InstanceList[static_cast<std::size_t>(Chosen)].Map)
	                  .U8(static_cast<std::uint8_t>(message.size()))
	                  .Bytes(message)
	                  .Take();
	h->Send(85, 3, 0);
	if (EnterDupMsgForm != nullptr) EnterDupMsgForm->TextBox->Clear(false);
	Hide();
}

// The tabs follow the player's room state: the room and member pages exist only in a room.
void TCreateDupMisForm::LayOutTabs(bool InRoom)
{
	TJarvo_FixedButton *info = PageTabs[0], *members = PageTabs[1], *list = PageTabs[2];
	info->Visible = InRoom;
	members->Visible = InRoom;
	// With tabs 66 wide, those in a room stand at 21, 87, 153 and 219. Outside one the list and
	// create tabs move up to 21 and 87, closing the gap.
	if (InRoom) {
		info->Left = 21;
		members->Left = info->Left + info->Width;
		list->Left = members->Left + members->Width;
		CreateTab->Left = 219;
	} else {
		list->Left = 21;
		CreateTab->Left = 87;
	}
}

std::int32_t TCreateDupMisForm::RowAt(std::int32_t X, std::int32_t Y) const
{
	const TPoint s = GetScreenPos();
	const std::int32_t lx = X - s.X - kListLeft, ly = Y - s.Y - kListTop;
	// The sign is tested before dividing, because -5 / 29 is 0 in C++ and a point just above the
	// list would hit the first row. A point 60 pixels down gives row 2.
	const std::int32_t row = ly >= 0 ? ly / kRowHeight : -1;
	return lx >= 0 && lx < kListWidth && row >= 0 && row < static_cast<std::int32_t>(InstanceList.size()) ? row : -1;
}

void TCreateDupMisForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseMove(Shift, X, Y);
	Hovered = RowAt(X, Y);
}

void TCreateDupMisForm::DblClick()
{
	TJarvo_Form::DblClick();
	// Acts on the row chosen earlier by MouseDown, not on the hovered one; without a choice
	// OkClick shows its notice.
	if (Hovered >= 0) OkClick();
}

void TCreateDupMisForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	// Refreshes Hovered for the pressed point, in case no move came before the press.
	MouseMove(Shift, X, Y);
	if (Hovered >= 0) ChooseRow(Hovered);
}

void TCreateDupMisForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// Runs before the base class paints, so the tabs are drawn in their new places in the same
	// frame.
	LayOutTabs(DupMisForm != nullptr && DupMisForm->DupState != 0);
	TJarvo_Form::Paint(Input);
	// Repeated each frame so the confirmation window follows this one when it is moved.
	if (ConfirmShown()) PlaceConfirmWindow();
	// The pointer may have left the window since its last move.
	Hovered = RowAt(Input.X, Input.Y);
	const TPoint s = GetScreenPos();
	const auto text = [](std::string_view t, std::int32_t x, std::int32_t y) { UiTextBox(x, y, 0, kRoomTextColour, 0, 145, 18, t); };
	for (std::size_t r = 0; r < InstanceList.size(); ++r) {
		const std::int32_t y = s.Y + kListTop + kRowHeight * static_cast<std::int32_t>(r);
		if (static_cast<std::int32_t>(r) == Chosen || static_cast<std::int32_t>(r) == Hovered)
			UiFillRectAlpha(MainSurface(), s.X + kListLeft, y, kListWidth, kRowHeight, 0xF0CAA6, 96);
		UiTextBox(s.X + kListLeft + 4, y + 6, 0, kRoomTextColour, 0, kListWidth, 18, InstanceList[r].Title);
		if (InstanceList[r].EventMark == 1)
			DrawEventMark(s.X + kListLeft + 4, y + 6 + 3, InstanceList[r].Title, false, kRoomTextColour, 0);
		const std::size_t pos = static_cast<std::size_t>((Page - 1) * kInstancesPerPage) + r + 1;
		if (pos < OwnedMarks.size() && OwnedMarks[pos] == 1)
			if (const std::int32_t pic = UiPicIndex("Icon_Check"); pic >= 0) UiDrawPic(pic, s.X + 38, s.Y + 123 + 29 * static_cast<std::int32_t>(r));
	}
	if (const std::int32_t pic = UiPicIndex("Icon_StartDupNum"); pic >= 0) UiDrawPic(pic, s.X + 288, s.Y + 52);
	text(DupMisForm != nullptr ? std::to_string(DupMisForm->StartedCount) : std::string("0"), s.X + 365, s.Y + 52);
	// A chosen row wins over the pointer, so the details stay put while the mouse moves over other
	// rows.
	const std::int32_t described = Chosen >= 0 ? Chosen : Hovered;
	if (described >= 0 && described < static_cast<std::int32_t>(InstanceList.size())) {
		const DupInstanceRow &r = InstanceList[static_cast<std::size_t>(described)];
		const std::string lines[] = { r.MaxPlayers, r.Level, "None", r.TimeLimit };
		std::int32_t y = s.Y + 92;
		for (const std::string &l : lines) {
			text(l, s.X + 295, y);
			y += 23;
		}
		// The four lines start at 92 and step by 23, which leaves y at 184 for this one.
		if (r.ResetFlag != 0) text("(Reset every hour)", s.X + 221, y);
		text(r.Description, s.X + 219, s.Y + 235);
	}
	DrawPageCounter(Page, PageCount, s.X + 104, s.Y + 420);
}

} // namespace orvel

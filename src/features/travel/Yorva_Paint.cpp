// What the instance window paints on its three pages, the objective list shared by the
// room page and the status overlay, and the room detail and confirmation windows.
#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include "features/sceneevents/Yorva_DupMis.h"
#include "features/social/SocialWidgets.h"
#include "features/travel/TravelHost.h"
#include "features/travel/Yorva_Menu.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"

namespace orvel {

// Both window pointers start null and are reset by the destructors below, so users test them
// before use, as OkClick does with CreateDupMisForm.
TDupDetailForm *DupDetailForm = nullptr;
TEnterDupMsgForm *EnterDupMsgForm = nullptr;

namespace {

// The window's text routine: a box 288 wide with 18-pixel lines, black second colour.
class ScreenCanvas final : public ObjectiveCanvas {
public:
	void Text(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t style, std::uint32_t colour) override
	{
		UiTextBox(x, y, style, colour, 0, 288, 18, text);
	}
	void Picture(std::string_view name, std::int32_t x, std::int32_t y) override
	{
		// A negative index means the picture is not found. The line then goes without its icon,
		// while its text is still drawn.
		if (const std::int32_t pic = UiPicIndex(name); pic >= 0) UiDrawPic(pic, x, y);
	}
};

std::string NpcName(std::uint16_t id) { return TravelRooms() != nullptr ? TravelRooms()->NpcName(id) : std::string {}; }

} // namespace

// Works in two passes: the goals are first turned into text lines, then laid out, so hidden goals
// leave no gaps. The room page calls it with Icons and without Progress, showing finished goals
// with a tick. The status overlay does the reverse, and finished goals drop out.
void DrawObjectives(ObjectiveCanvas &canvas, rDupRoomRec &room, std::uint8_t dupState, std::int32_t X, std::int32_t Y,
    std::int32_t Step, std::int32_t Style, std::uint32_t Colour, bool Progress, bool Icons)
{
	struct Line {
		std::string text;
		bool kill = false; // a target above 1
		bool done = false;
	};
	std::vector<Line> lines;
	for (std::size_t k = 1; k <= 11; ++k) {
		rDupGoalSlot &g = room.Goals[k];
		if (g.NpcId == 0) continue;
		// The clamp writes to the caller's record, so 7 done of 5 stays 5 after drawing. A target
		// of 0 is left out, since clamping to it would wipe the count.
		if (g.Target != 0 && g.Done > g.Target) g.Done = g.Target;
		// A goal with target 0 counts as finished here, because Done is at least 0. It is
		// therefore hidden with Progress, and drawn as a bare name without it.
		if (Progress && g.Done >= g.Target) continue;
		Line l;
		const std::string name = NpcName(g.NpcId);
		l.kill = g.Target > 1;
		l.done = g.Done >= g.Target;
		// Target 5 with 2 done gives the name and "2/5". For target 1 the word "Beat" is added in
		// the version without icons, as Icon_Beat stands beside the name otherwise.
		if (g.Target >= 2)
			l.text = name + " " + std::to_string(g.Done) + "/" + std::to_string(g.Target);
		else if (g.Target == 1 && !Icons)
			l.text = "Beat" + name;
		else
			l.text = name;
		lines.push_back(std::move(l));
	}
	// With icons the first column starts 12 pixels left of X, and the tick goes another 15 left of
	// that. With Progress the lines begin one Step below Y.
	std::int32_t x0 = Icons ? X - 12 : X;
	std::int32_t y = Progress ? Y + Step : Y;
	const std::int32_t second = X + 142;
	int placed = 0;
	// With icons, five lines fill the first column; `ahead` counts a line about to be drawn,
	// so after four objectives the boss heads the second column.
	const auto switchColumn = [&](int ahead) {
		// Seven goals with icons put five in the first column and two in the second. The test on
		// x0 lets the switch happen once; without it the sixth line would send y back to the top
		// and the seventh would be drawn over it.
		if (Icons && placed + ahead >= 5 && x0 != second) {
			x0 = second;
			y = Y;
		}
	};
	const auto draw = [&](const Line &l) {
		if (Icons) {
			canvas.Picture(l.kill ? "Icon_DupKillNum" : "Icon_Beat", x0, y);
			if (l.done) canvas.Picture("Icon_Pass_1", x0 - 15, y + 3);
			canvas.Text(l.text, x0 + 52, y + 2, Style, Colour);
			// Icon lines are 23 pixels apart whatever Step is; Step sets the spacing of the plain
			// text lines.
			y += 23;
		} else {
			canvas.Text(l.text, x0, y, Style, Colour);
			y += Step;
		}
		++placed;
		switchColumn(0);
	};
	for (const Line &l : lines) draw(l);
	// The boss comes after the goals and keeps kill false, so it gets Icon_Beat. With Progress a
	// beaten boss becomes a "Complete" line instead of vanishing, which also keeps placed above 0.
	if (room.Boss != 0) {
		Line boss;
		const std::string name = NpcName(room.Boss);
		boss.done = room.BossState != 0;
		if (Progress && boss.done)
			boss.text = "Complete";
		else
			boss.text = Icons ? name : "Beat" + name;
		// The boss is counted before it is drawn: with four goals, 4 + 1 reaches 5 and it moves to
		// the top of the second column. With three goals it stays in the first.
		switchColumn(1);
		draw(boss);
	}
	// Nothing was placed when there is no boss and no goal to show. With Progress that includes
	// the case where the goals are finished, hence "Complete". With neither flag set, nothing is
	// drawn.
	if (placed != 0) return;
	if (Progress) {
		canvas.Text("Objectives:", X, Y, Style, Colour);
		canvas.Text("Complete", X, Y + Step, Style, Colour);
	} else if (Icons) {
		canvas.Text(dupState == 1 ? "Not started" : "Haven't entered", X, Y, Style, Colour);
	}
}

void DrawPageCounter(std::int32_t page, std::int32_t count, std::int32_t x, std::int32_t y)
{
	const std::int32_t strip = UiPicIndex("Num_MainInfo");
	if (strip < 0) return;
	const std::int32_t w = UiPicWidth(strip), cell = UiPicHeight(strip) / 11;
	// Keeps the separator in place: page 3 draws its digit at x and the separator at x + w, while
	// page 12 starts at x - w and its separator is again at x + w.
	if (page >= 10) x -= w;
	const auto number = [&](std::int32_t n) {
		// The lambda moves x on by one cell per digit, so the separator and the count follow
		// directly. Digit 7 is cut from the strip at 7 * cell.
		for (const char d : std::to_string(n)) {
			UiDrawPicPart(strip, x, y, 0, (d - '0') * cell, w, cell);
			x += w;
		}
	};
	number(page);
	UiDrawPicPart(strip, x, y, 0, 10 * cell, w, cell);
	x += w;
	number(count);
}

RoomInfoPanel ShowInfoPanel(std::string_view creatorName, std::int32_t windowX, std::int32_t aLeft, std::int32_t aTop,
    std::int32_t aWidth)
{
	RoomInfoPanel p;
	p.lines.push_back(creatorName.empty() ? std::string("Creator has left") : "Creator:" + std::string(creatorName));
	// One line gives a height of 40: 20 for the line and 20 for the margins.
	p.height = 20 * static_cast<std::int32_t>(p.lines.size()) + 20;
	p.left = aLeft + aWidth;
	p.top = aTop;
	// The test adds windowX because left is relative to the window while 800 is a screen limit.
	// With windowX 300, aLeft 20 and aWidth 360 the right edge would be 876, so left becomes 20 -
	// 196 = -176, outside the window's left edge. A right edge of exactly 800 still fits.
	if (windowX + aLeft + aWidth + p.width > 800) p.left = aLeft - p.width;
	return p;
}

void TDupMisForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	if (!Visible) return;
	const TPoint w = GetScreenPos();
	if (Tab == 1) PaintRoomInfo();
	if (Tab == 2) {
		DrawPageCounter(MemberPage, MemberPageCount, w.X + 179, w.Y + 430);
		PaintMembers();
	}
	if (Tab == 3) {
		DrawPageCounter(RoomPage, RoomPageCount, w.X + 185, w.Y + 430);
		PaintRoomList(Input);
	}
	// The started count is drawn whichever tab is open.
	const TPoint s = GetScreenPos();
	if (const std::int32_t pic = UiPicIndex("Icon_StartDupNum"); pic >= 0) UiDrawPic(pic, s.X + 288, s.Y + 52);
	UiTextBox(s.X + 365, s.Y + 52, 0, kRoomTextColour, 0, 288, 18, std::to_string(StartedCount));
}

void TDupMisForm::PaintRoomInfo()
{
	const TPoint s = GetScreenPos();
	const std::int32_t x = s.X + 114, y = s.Y + 85;
	const auto text = [](std::string_view t, std::int32_t tx, std::int32_t ty) { UiTextBox(tx, ty, 0, kRoomTextColour, 0, 288, 18, t); };
	text(Room.Title, x, y);
	text(Room.TimeText, x, y + 17);
	text(std::to_string(Room.MemberCount) + "/" + Room.MaxPlayersText, x + 200, y - 10);
	// The remaining time is shown in state 2 alone; in other states the record's minutes are not
	// used here.
	text(DupState == 2 ? RemainText(Room) : std::string("Not started"), x, y + 36);
	text(Room.LevelText, x + 215, y + 34);
	ScreenCanvas canvas;
	DrawObjectives(canvas, Room, DupState, s.X + 46, s.Y + 159, 17, 0, kRoomTextColour, false, true);
	text(Room.Description, s.X + 44, s.Y + 318);
}

void TDupMisForm::PaintRoomList(const TJarvo_HInputDevice &Input)
{
	// The pop-up and join buttons are hidden first and shown again where needed. Otherwise a room
	// that left the list would keep its button, and the early return below would leave an old
	// pop-up open.
	InfoPanel->Visible = false;
	for (std::size_t i = 1; i <= 5; ++i) JoinButtons[i]->Visible = false;
	const TPoint l = RoomList->GetScreenPos();
	// At most five rows are drawn, matching join buttons 1..5. Row r counts from 0 and its button
	// is r + 1. The list's text vectors run in parallel, so they must keep the same length.
	const std::int32_t rows = std::min(RoomList->Count(), 5);
	for (std::int32_t r = 0; r < rows; ++r) {
		const std::size_t i = static_cast<std::size_t>(r);
		const std::int32_t x = l.X + 5, y = l.Y + 2 + 69 * r;
		UiTextBox(x, y, 0, kRoomTextColour, 0, 288, 18, RoomList->Titles[i]);
		UiTextBox(x + 150, y, 0, kRoomTextColour, 0, 288, 18, "Req. LV:");
		UiTextBox(x + 231, y, 0, kRoomTextColour, 0, 288, 18, RoomList->Levels[i]);
		UiTextBox(x, y + 18, 0, kRoomTextColour, 0, 288, 18, "Players:" + RoomList->Players[i]);
		UiTextBox(x + 150, y + 18, 0, kRoomTextColour, 0, 288, 18, "Restriction: No");
		UiTextBox(x, y + 36, 0, kRoomTextColour, 0, 288, 18, RoomList->Extras[i]);
		JoinButtons[i + 1]->Visible = true;
	}
	// The pop-up of the row under the pointer while the list itself is (a join button or a
	// window over it takes the pointer): its creator, or that the creator has left.
	const std::int32_t row = RoomList->RowAt(Input.X, Input.Y);
	if (RoomList->Hovered == 0 || row < 0) return;
	const TPoint w = GetScreenPos();
	// The pop-up follows its row: row 2 opens at Top - 3 + 138. Positions are relative to the
	// window, so w is added again for the box and text painted below.
	const RoomInfoPanel p = ShowInfoPanel(RoomList->Creators[static_cast<std::size_t>(row)], w.X, RoomList->Left,
	    RoomList->Top - 3 + 69 * row, RoomList->Width);
	InfoPanel->SetPosition(p.left, p.top);
	InfoPanel->SetSize(p.width, p.height);
	InfoPanel->Visible = true;
	UiFillRectAlpha(MainSurface(), w.X + p.left + 3, w.Y + p.top + 3, p.width - 6, p.height - 6, 0xE09B66,
	    static_cast<std::uint8_t>(InfoBoxAlpha - 50));
	// The yellow lines are shadowed in the window's own text colour.
	for (std::size_t i = 0; i < p.lines.size(); ++i)
		UiTextBox(w.X + p.left + 10, w.Y + p.top + 10 + 20 * static_cast<std::int32_t>(i), 2, 0x00FFFF, FontColor, 176,
		    20, p.lines[i]);
}

// Fills the member rows from MemberIds and leaves the models in MemberModels, where DblClick finds
// them. Icons and kick buttons are cleared first, so a row whose member has gone shows none.
void TDupMisForm::PaintMembers()
{
	TravelRoomHost *h = TravelRooms();
	TravelHost *travel = Travel();
	for (std::size_t i = 1; i <= 5; ++i) {
		JobIcons[i]->Visible = false;
		ElementIcons[i]->Visible = false;
		KickButtons[i]->Visible = false;
	}
	// MemberModels keeps its old entries, so this flag tells DblClick whether a row's model was
	// drawn in the latest paint.
	ModelShown.fill(false);
	if (h == nullptr || travel == nullptr) return;
	const TPoint s = GetScreenPos();
	UiTextBox(s.X + 33, s.Y + 79, 0, kRoomTextColour, 0, 288, 18, Room.Title);
	UiTextBox(s.X + 323, s.Y + 78, 0, kRoomTextColour, 0, 288, 18, std::to_string(Room.MemberCount) + "/" + Room.MaxPlayersText);
	static constexpr const char *kElementIcons[] { "Icon_Element_0_1", "Icon_Element_1_1", "Icon_Element_2_1",
		"Icon_Element_3_1", "Icon_Element_4_1" };
	const RoomPlayer me = h->Player();
	std::size_t slot = 0;
	for (const std::string &text : MemberIds) {
		// An id that cannot be placed still uses up its row.
		if (++slot > 5) break;
		std::int32_t id = 0;
		const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
		// The whole text must be a number: "12x" parses as 12 but stops early and is skipped, and
		// an empty text gives an error.
		if (error != std::errc {} || end != text.data() + text.size()) continue;
		TravelMember &model = MemberModels[slot];
		if (!travel->LoadMemberModel(slot, id, id == me.id, model)) continue;
		// Slots count from 1 and rows are 65 apart, so oy is s.Y + 140 for the first and s.Y + 205
		// for the second.
		const std::int32_t ox = s.X + 31, oy = s.Y + 75 + 65 * static_cast<std::int32_t>(slot);
		// The table has five pictures, so a higher element value must not index it.
		if (model.element <= 4) social_widgets::SetPanelPicture(ElementIcons[slot], kElementIcons[model.element]);
		ElementIcons[slot]->Visible = true;
		ModelShown[slot] = true;
		travel->DrawMemberModel(slot, ox + 28, oy - 13);
		travel->DrawLevelAt(model.level, ox + 198, oy - 37);
		UiTextBox(ox + 67, oy - 38, 0, kRoomTextColour, 0, 288, 18, model.name);
		travel->DrawRankIcon(model.rank, ox + 155, oy - 39);
		TJarvo_panel *job = JobIcons[slot];
		job->SetPosition(206, 100 + 65 * static_cast<std::int32_t>(slot - 1));
		// A job without an icon leaves the panel hidden, as set at the top.
		if (const social_widgets::CareerIcon *icon = social_widgets::CareerIconOf(model.job)) {
			social_widgets::SetPanelPicture(job, icon->picture);
			job->SetHint(icon->hint);
			job->Visible = true;
		}
		if (const std::int32_t nick = UiPicIndex("Icon_Nick"); nick >= 0) UiDrawPic(nick, ox + 65, oy - 18);
		UiTextBox(ox + 110, oy - 16, 0, kRoomTextColour, 0, 288, 18, model.nickname);
		// Kicking is offered to the room's creator, on rows other than the creator's own, and
		// while the state is 1, before the start.
		KickButtons[slot]->Visible = me.id == Room.CreatorId && id != Room.CreatorId && DupState == 1;
	}
}

std::int32_t TDupMisForm::MemberAt(std::int32_t X, std::int32_t Y) const
{
	const TPoint s = GetScreenPos();
	for (std::int32_t i = 1; i <= 5; ++i) {
		// The areas are 60 high and 65 apart, so the 5 pixels between two rows belong to neither
		// and give 0. Row 1 covers s.Y + 142 to 201, and row 2 starts at 207.
		const std::int32_t left = s.X + 33, top = s.Y + 142 + 65 * (i - 1);
		if (X >= left && X < left + 60 && Y >= top && Y < top + 60) return i;
	}
	return 0;
}

void TDupMisForm::DblClick()
{
	TravelHost *travel = Travel();
	TravelRoomHost *h = TravelRooms();
	if (Tab != 2 || travel == nullptr || h == nullptr) return;
	const std::int32_t row = MemberAt(travel->PointerX(), travel->PointerY());
	if (row == 0) return;
	const std::size_t i = static_cast<std::size_t>(row);
	const std::int32_t id = MemberModels[i].id;
	// Empty rows, the player's own row and rows not painted last time are ignored, so an old model
	// cannot become the target.
	if (id == 0 || id == h->Player().id || !ModelShown[i]) return;
	const std::uint8_t kind = IdKindOf(id);
	// Members of these three id kinds are not taken as whisper targets.
	if (kind == IdKindGm105 || kind == IdKindGm106 || kind == IdKindGm107) return;
	travel->SetWhisperTarget(static_cast<std::uint32_t>(id));
}

void TDupMisForm::DrawMissionStatus(std::int32_t X, std::int32_t Y)
{
	if (DupState != 2 || !OnInstanceMap()) return;
	const bool battle = TravelRooms() != nullptr && TravelRooms()->Player().inBattle;
	// Outside battle the time sits at a fixed 335, 10 while the objectives stay at X, Y. In battle
	// both use X, Y, so the objectives start 15 lower to clear the time line.
	const std::int32_t tx = battle ? X : 335, ty = battle ? Y : 10;
	UiTextBox(tx, ty, 2, kRoomTextColour, 0, 288, 18, " Time: ");
	UiTextBox(tx + 72, ty, 2, kRoomTextColour, 0, 288, 18, RemainText(Room));
	ScreenCanvas canvas;
	DrawObjectives(canvas, Room, DupState, X, battle ? Y + 15 : Y, 15, 2, kRoomTextColour, true, false);
}

TDupDetailForm::TDupDetailForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TDupDetailForm";
	Setup("Form_DupDetail", 447, 67, 298, 476);
	TravelButton(this, "Btn_Close_2", 157, 447, 67, 25, [this] { Hide(); });
	JoinButton = TravelButton(this, "Btn_Join", 76, 447, 67, 25, [this] { JoinClick(); });
	TravelButton(this, "Btn_Close_s_1", 276, 23, 17, 17, [this] { Hide(); });
	MemberList = new TJarvo_SelectText(this);
	MemberList->LineHeight = 24; // before the bounds, which count the rows shown
	MemberList->SetBounds(21, 323, 247, 113);
	MemberList->SetFontColor(kRoomTextColour);
	MemberBar = TravelListBar(MemberList, "Rail_H4", 270, 337, 13, 85);
	TravelButton(this, "Btn_ArrowUp_1", 271, 324, 11, 13, [this] { MemberList->ScrollUp(); });
	TravelButton(this, "Btn_ArrowDn_1", 271, 422, 11, 13, [this] { MemberList->ScrollDown(); });
	Visible = false;
}

TDupDetailForm::~TDupDetailForm()
{
	// The pointer is cleared only if it refers to this window, so destroying another instance
	// leaves it intact.
	if (DupDetailForm == this) DupDetailForm = nullptr;
}

void TDupDetailForm::SetDetail(std::uint16_t RoomMap, std::uint8_t Count)
{
	// For a map that is not an instance the previous detail stays whole, rather than mixing a new
	// map with old texts.
	if (DupMisManage == nullptr || !DupMisManage->IsInstanceMap(RoomMap)) return;
	Detail.RoomMap = RoomMap;
	Detail.MemberCount = Count;
	FillRoomTexts(Detail, RoomMap);
}

void TDupDetailForm::JoinClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	// The same-room test comes first, since a player in this very room also has a nonzero state
	// and would be told to leave. The test for 0 stops two empty records from counting as the same
	// room.
	if (DupMisForm != nullptr && DupMisForm->Room.RoomMap == Detail.RoomMap && Detail.RoomMap != 0)
		return h->Notice("Joined instance", 1500);
	if (DupMisForm != nullptr && DupMisForm->DupState != 0) return h->Notice("Leave instance first", 1500);
	h->Send(85, 5, 0);
}

void TDupDetailForm::AddMember(std::int32_t Id, std::uint8_t Count, std::uint16_t RoomMap)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || RoomMap != Detail.RoomMap) return;
	// A member already listed, or one whose name cannot be found, returns before the count is
	// changed.
	if (std::any_of(Members.begin(), Members.end(), [Id](const MemberLine &m) { return m.Id == Id; })) return;
	std::string name;
	if (Id == h->Player().id)
		name = h->Player().name;
	else if (!h->WorldPlayerName(Id, name))
		return;
	Detail.MemberCount = Count;
	Members.push_back({ name, Id });
	// Members and MemberList must grow in the same order, because RemoveMember uses the position
	// in one to delete from the other.
	MemberList->AddItem(name, {}, std::to_string(Id));
}

void TDupDetailForm::RemoveMember(std::int32_t Id, std::uint8_t Count, std::uint16_t RoomMap)
{
	if (RoomMap != Detail.RoomMap) return;
	const auto it = std::find_if(Members.begin(), Members.end(), [Id](const MemberLine &m) { return m.Id == Id; });
	if (it == Members.end()) return;
	Detail.MemberCount = Count;
	// The position is taken from the iterator before erase makes it invalid.
	MemberList->Delete(static_cast<std::int32_t>(it - Members.begin()));
	Members.erase(it);
}

void TDupDetailForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	if (!Visible) return;
	const TPoint s = GetScreenPos();
	const auto text = [&s](std::string_view t, std::int32_t x, std::int32_t y) {
		UiTextBox(s.X + x, s.Y + y, 0, kRoomTextColour, 0, 256, 18, t);
	};
	// Centres the title around x = 110 at 8 pixels per byte: 10 bytes start at 70, and 11 do too
	// because the half is rounded down.
	text(Detail.Title, 110 - static_cast<std::int32_t>(Detail.Title.size() / 2) * 8, 14);
	text("Level limit:" + Detail.LevelText, 23, 61);
	text("Players:" + std::to_string(Detail.MemberCount) + "/" + Detail.MaxPlayersText, 155, 61);
	text("Limit: None", 23, 79);
	text("Time:" + Detail.TimeText, 155, 79);
	text(Detail.Description, 24, 137);
}

TEnterDupMsgForm::TEnterDupMsgForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TEnterDupMsgForm";
	// Without a room host the width falls back to ScreenWidth. The window's left edge goes at half
	// the width, 400 on an 800-pixel screen.
	const std::int32_t sw = TravelRooms() != nullptr ? TravelRooms()->ScreenWidth() : ScreenWidth;
	Setup("Form_DupEnterMsg", sw / 2, 0, 262, 224);
	TravelButton(this, "Btn_Close_2", 135, 116, 67, 25, [this] { CloseClick(); });
	TravelButton(this, "Btn_OK_s", 54, 116, 67, 25, [this] { OkClick(); });
	TravelButton(this, "Btn_Close_s_1", 232, 7, 17, 17, [this] { CloseClick(); });
	TextBox = new TJarvo_Memo(this);
	TextBox->SetBounds(20, 54, 220, 54);
	TextBox->MaxChars = 28;
	Visible = false;
}

TEnterDupMsgForm::~TEnterDupMsgForm()
{
	if (EnterDupMsgForm == this) EnterDupMsgForm = nullptr;
}

void TEnterDupMsgForm::Show()
{
	TJarvo_Form::Show();
	// Focus goes to the text box once the window is shown, so the player can type at once.
	if (TravelRooms() != nullptr) TravelRooms()->GiveFocus(*TextBox);
}

// The creation window does the actual request; this window just closes after it. Unlike
// CloseClick, this method does not clear the text box itself.
void TEnterDupMsgForm::OkClick()
{
	if (CreateDupMisForm != nullptr) CreateDupMisForm->CreateRoom();
	Hide();
}

void TEnterDupMsgForm::CloseClick()
{
	Hide();
	TextBox->Clear(false);
}

} // namespace orvel

// The castle layout editor: the start refusals, the server's answers, the layout requests
// from the mouse, raised cells and the drag.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFightEnterInfo.h"
#include "data/TFightSceInfo.h"
#include "features/village/Drobi_CastleEdit.h"
#include "features/village/Drobi_CastleEditForms.h"
#include "net/BodyReader.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Input.h"
#include "world/WorldTestKit.h"

namespace orvel::test {
namespace {

// Runs a real TCastleEdit against a recording host and checks what it sends, asks and shows. Input
// reaches the editor as server bytes through Receive or as mouse calls, and its reactions land in
// the host's vectors, which the tests compare whole. The host and the editor point at each other,
// so both links must be set before a test acts. A second fixture puts the two castle windows with
// their own host on top of the same editor.
class FakeCastleHost final : public CastleEditHost {
public:
	std::uint32_t OwnGuildId() const override { return guild; }
	bool GuildOnGuildPage() const override { return listed; }
	bool HasBuildRight() const override { return right; }
	std::uint8_t GuildWarState() const override { return war; }
	bool InTeam() const override { return team; }
	std::uint16_t PlayerMap() const override { return map; }
	bool SceneReady() const override { return ready; }
	bool TeleportBlocked() override { return blocked; }
	void Notice(std::string_view Text, std::int32_t) override { notices.emplace_back(Text); }
	void Ask(std::string_view Text, std::function<void()> OnOk) override
	{
		// Only the latest question can be answered: a new one replaces the stored action. A test
		// plays the OK button by calling ok, which throws std::bad_function_call if nothing has
		// been asked yet.
		asked.emplace_back(Text);
		ok = std::move(OnOk);
	}
	void ChatLine(std::string_view Text) override { chat.emplace_back(Text); }
	// The call carries only the message numbers, so the body is read back from the editor at once:
	// the layout request for sub 11, otherwise one byte with the requested mode. Reading it later
	// would miss it, as Request() is empty again after a placement.
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		sent.push_back({ Kind, Sub, Sub == 11 ? editor->Request() : std::string(1, static_cast<char>(editor->RequestedMode())) });
	}
	std::uint32_t TickCount() const override { return tick; }
	void SetCursor(int Kind) override { cursor = Kind; }
	void PlaySound(std::string_view File) override { sounds.emplace_back(File); }
	void SetWalkOnEditMap(bool On) override { walk = On; }
	void ShowEditorWindows(std::uint8_t Mode) override { shownMode = Mode; }
	void HideEditorWindow() override { hidden = true; }
	// Records the flag and also empties the editor's hand, so that a drop the editor asks for
	// shows up in HeldKind().
	void DropHeld(bool Sound) override
	{
		drops.push_back(Sound);
		editor->Hold(0);
	}
	// With no scroll offset, screen and map points coincide, and PointOn can hand its results
	// straight to the mouse calls.
	ScreenPoint ViewOrigin() const override { return {}; }
	void DrawPicture(std::string_view, std::int32_t, std::int32_t) override { }

	struct Sent {
		int kind, sub;
		std::string body;
		// Lets the tests compare a whole vector of messages in one EXPECT_EQ.
		bool operator==(const Sent &) const = default;
	};
	TCastleEdit *editor = nullptr;
	std::uint32_t guild = 5;
	// The defaults describe a player who may start building; a refusal case changes just the
	// condition it is about.
	bool listed = true, right = true, team = false, ready = true, blocked = false, walk = true, hidden = false;
	std::uint8_t war = 0;
	std::uint16_t map = 10001;
	std::uint32_t tick = 1000;
	int cursor = 0;
	// No mode can be -1, since the parameter is unsigned, so this value means that no window was
	// shown.
	int shownMode = -1;
	std::vector<std::string> notices, asked, chat, sounds;
	std::function<void()> ok;
	std::vector<Sent> sent;
	std::vector<bool> drops;
};

// The three castle maps' battle entries and chips: every base cell usable on flat ground,
// one cell of another kind, and on map 1 a raised cell of height 2.
constexpr GridCell kRaised { 9, 50 };
// Added to the chips of each map with kind 4, where the base cells have kind 1.
constexpr GridCell kRough { 5, 5 };

class CastleEditTest : public testkit::WorldTest {
protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		std::vector<rFightEnterInfo> entries;
		std::vector<rFightSceInfo> chips;
		// An unlinked editor, needed only for its slot geometry: the fixture's cells come from the
		// same SlotToCell the tests use, so the two cannot drift apart.
		TCastleEdit layout;
		for (int m = 1; m <= 3; ++m) {
			rFightEnterInfo e;
			e.Key = CastleMap(m).EntryKey;
			// The scene number joins a battle entry to its chips. Map 2 gets 902 in both records.
			e.SceneNo = static_cast<std::uint16_t>(900 + m);
			entries.push_back(e);
			rFightSceInfo chip;
			chip.SceneNo = e.SceneNo;
			for (int c = 1; c <= CastleMap(m).Columns; ++c)
				for (int r = 1; r <= CastleMap(m).Rows; ++r) {
					const GridCell cell = layout.SlotToCell(m, c, r);
					// The third value is the cell kind and the last one the height; the tests see
					// them again through Usable() and Height().
					chip.Cells.push_back(
					    { static_cast<std::uint8_t>(cell.X), static_cast<std::uint8_t>(cell.Y), 1, 1, 0, 0, 0 });
				}
			chip.Cells.push_back({ static_cast<std::uint8_t>(kRough.X), static_cast<std::uint8_t>(kRough.Y), 4, 1, 0, 0, 0 });
			if (m == 1)
				chip.Cells.push_back(
				    { static_cast<std::uint8_t>(kRaised.X), static_cast<std::uint8_t>(kRaised.Y), 1, 1, 0, 0, 2 });
			chips.push_back(chip);
		}
		WriteTable(dir, TFightEnterInfo::Spec, entries);
		WriteChipFile(dir, chips);
		// The files must be written before this point. A failed load ends SetUp here, and gtest
		// then skips the test body.
		ASSERT_TRUE(enter.LoadEnterFile());
		ASSERT_TRUE(chipTable.LoadChipFile());
		host.editor = &edit;
		edit.SetLinks(&host, &enter, &chipTable, nullptr);
	}
	void Receive(const std::string &rest)
	{
		// The string has to stay alive during the call, because the reader only views it.
		// Receive({ 2 }) gives the bytes 70, 8, 2; the kind goes to the reader separately and the
		// view starts at the 8.
		const std::string body = std::string { 70, 8 } + rest;
		net::BodyReader reader(70, std::string_view(body).substr(1), 2);
		try {
			// An exception ends this one message. The test goes on with whatever the handler had
			// stored by then.
			edit.RevCastleEditMessage(reader);
		} catch (const std::exception &) { // the dispatcher's guard
		}
	}
	// Puts the player on the editing map first, then delivers the server's start answer: Enter(2,
	// 1) sends 1, 2, 1 after the header, and the editor is then in mode 2 on map 1. It overwrites
	// host.map, so a test that wants another map must set it afterwards.
	void Enter(int mode, int map)
	{
		host.map = 10504;
		Receive({ 1, static_cast<char>(mode), static_cast<char>(map) });
	}
	// A screen point inside a cell (the view is at the origin).
	static ScreenPoint PointOn(GridCell c)
	{
		const ScreenPoint p = CellToScreen(c.X, c.Y);
		// The point CellToScreen returns need not lie inside the cell, so three offsets are tried
		// until ScreenToCell gives the same cell back.
		for (const ScreenPoint d : { ScreenPoint { 50, 25 }, ScreenPoint { 0, 0 }, ScreenPoint { 25, 12 } })
			if (ScreenToCell(p.X + d.X, p.Y + d.Y) == c) return { p.X + d.X, p.Y + d.Y };
		// ADD_FAILURE marks the test as failed without returning, so it can be used in a function
		// that returns a value; the fatal macros cannot.
		ADD_FAILURE() << "no point on " << c.X << "," << c.Y;
		return p;
	}
	// Press and release share one point and one tick, so a click never reaches the 400 ms that
	// start a drag.
	void LeftClick(GridCell c)
	{
		const ScreenPoint p = PointOn(c);
		edit.MouseDown(0, p.X, p.Y);
		edit.MouseUp(0, p.X, p.Y);
	}
	void RightClick(GridCell c)
	{
		const ScreenPoint p = PointOn(c);
		edit.MouseDown(1, p.X, p.Y);
		edit.MouseUp(1, p.X, p.Y);
	}
	// Takes ints so that computed coordinates such as a.X can stand beside constants; in a braced
	// list of char they would be narrowing errors. Each value keeps its low 8 bits.
	std::string Bytes(std::initializer_list<int> v)
	{
		std::string s;
		for (int b : v)
			s.push_back(static_cast<char>(b));
		return s;
	}

	// The editor keeps pointers to the three members above it. Members are destroyed in reverse
	// order, so it goes first, while its links still exist.
	TFightEnterInfo enter;
	TFightSceInfo chipTable;
	FakeCastleHost host;
	TCastleEdit edit;
};

TEST_F(CastleEditTest, StartRefusalsInOrder)
{
	struct Case {
		const char *what;
		std::function<void(FakeCastleHost &)> set;
		// Mode 1 watches and mode 2 builds. The current mode is the one entered before the
		// request, with 0 for a player outside the editor.
		std::uint8_t requested, current;
		bool allowed;
		// A null notice means that no notice at all may appear, not that the text is left
		// unchecked.
		const char *notice;
	};
	const Case cases[] = {
		{ "no guild", [](FakeCastleHost &h) { h.guild = 0; }, 2, 0, false, nullptr },
		{ "guild not on the page", [](FakeCastleHost &h) { h.listed = false; }, 2, 0, false, nullptr },
		{ "guild war", [](FakeCastleHost &h) { h.war = 3; }, 2, 0, false, "Can't build during Guild War" },
		{ "no build right", [](FakeCastleHost &h) { h.right = false; }, 2, 0, false, nullptr },
		{ "watching needs no right", [](FakeCastleHost &h) { h.right = false; }, 1, 0, true, nullptr },
		{ "team", [](FakeCastleHost &h) { h.team = true; }, 2, 0, false, "Can't build in team" },
		{ "city map", [](FakeCastleHost &h) { h.map = 61001; }, 2, 0, false, "Can't teleport" },
		{ "other mode", [](FakeCastleHost &) {}, 3, 0, false, nullptr },
		{ "watching already", [](FakeCastleHost &h) { h.map = 10504; }, 1, 1, false, "Watching already" },
		{ "building already", [](FakeCastleHost &h) { h.map = 10504; }, 2, 2, false, "Building already" },
		{ "watch while building", [](FakeCastleHost &h) { h.map = 10504; }, 1, 2, false, "Building already" },
		{ "build while watching", [](FakeCastleHost &h) { h.map = 10504; }, 2, 1, true, nullptr },
		{ "scene not ready", [](FakeCastleHost &h) { h.ready = false; }, 2, 0, false, nullptr },
		{ "teleport gate", [](FakeCastleHost &h) { h.blocked = true; }, 2, 0, false, nullptr },
		{ "allowed", [](FakeCastleHost &) {}, 2, 0, true, nullptr },
	};
	for (const Case &c : cases) {
		host = FakeCastleHost {};
		// The assignment above also reset this pointer. The editor's own link to the host
		// survives, because the host object keeps its address.
		host.editor = &edit;
		// Clears the mode left by the case before. SetLinks is not repeated, so the links have to
		// outlast Reset().
		edit.Reset();
		if (c.current != 0) {
			Enter(c.current, 1);
			host.notices.clear();
		}
		// Must follow Enter, which would otherwise overwrite the map a case chooses.
		c.set(host);
		host.sent.clear();
		edit.AskBuildFort(c.requested, false);
		EXPECT_EQ(!host.sent.empty(), c.allowed) << c.what;
		if (c.notice != nullptr) {
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
		} else {
			EXPECT_TRUE(host.notices.empty()) << c.what;
		}
	}
}

TEST_F(CastleEditTest, GuildPageAsksBeforeTheStartRequest)
{
	edit.AskBuildFort(2, true);
	EXPECT_EQ(host.asked, std::vector<std::string> { "Construct Fort?" });
	EXPECT_TRUE(host.sent.empty());
	host.ok();
	// The start request is a single byte, the mode, and it leaves only after the OK.
	EXPECT_EQ(host.sent, (std::vector<FakeCastleHost::Sent> { { 70, 8, Bytes({ 2 }) } }));
}

TEST_F(CastleEditTest, EnteringBuildsTheGridAndShowsTheWindows)
{
	Enter(2, 1);
	EXPECT_EQ(edit.Mode(), 2);
	EXPECT_EQ(edit.Map(), 1);
	EXPECT_FALSE(host.walk);
	EXPECT_EQ(host.shownMode, 2);
	EXPECT_EQ(host.chat, (std::vector<std::string> { "Right-click to deselect", "Click on floor & drag to pan" }));
	EXPECT_TRUE(edit.IsBaseCell({ 7, 37 }));
	EXPECT_TRUE(edit.Usable({ 7, 37 }));
	EXPECT_FALSE(edit.Usable(kRough)) << "cell kind 4";
	// Slot and cell convert both ways: column 13, row 4 comes back unchanged, while column 14 is
	// past the edge of map 1 and yields kNone.
	EXPECT_EQ(edit.CellToSlot(1, edit.SlotToCell(1, 13, 4)), (std::pair { 13, 4 }));
	EXPECT_EQ(edit.SlotToCell(1, 14, 1).X, TCastleEdit::kNone);
	Enter(2, 1);
	EXPECT_EQ(host.chat.size(), 2u) << "the hints once a run";
	Receive({ 2 });
	EXPECT_EQ(edit.Mode(), 0);
	EXPECT_TRUE(host.hidden);
	Receive({ 3, 9 }); // no such castle map: the grid stays empty
	EXPECT_FALSE(edit.IsBaseCell({ 7, 37 }));
}

TEST_F(CastleEditTest, LayoutMessages)
{
	std::string whole { 6, 2 };
	// The layout has 26 columns of 4 rows. Counting up from 1 makes slot (c, r) hold (c - 1) * 4 +
	// r, so a mix-up of rows and columns shows: (2, 1) holds 5 and (26, 4) holds 104.
	for (int i = 0; i < 104; ++i)
		whole.push_back(static_cast<char>(i % 200 + 1));
	Receive(whole);
	EXPECT_EQ(edit.Slot(2, 1, 1), 1);
	EXPECT_EQ(edit.Slot(2, 1, 4), 4) << "column by column";
	EXPECT_EQ(edit.Slot(2, 2, 1), 5);
	EXPECT_EQ(edit.Slot(2, 26, 4), 104);
	// A short layout keeps the slots it read; the rest were cleared.
	Receive({ 6, 2, 9, 9, 9 });
	EXPECT_EQ(edit.Slot(2, 1, 3), 9);
	EXPECT_EQ(edit.Slot(2, 1, 4), 0);
	Receive({ 6, 4, 1, 1 }); // no castle map 4
	// One slot, with the building sound for a building.
	Receive({ 5, 1, 13, 4, 1 });
	EXPECT_EQ(edit.Slot(1, 13, 4), 1);
	EXPECT_EQ(host.sounds, std::vector<std::string> { "sound\\wav0200.wav" });
	// Neither this message nor the next adds a sound: column 14 does not exist on map 1, and value
	// 0 empties a slot.
	Receive({ 5, 1, 14, 1, 1 });
	Receive({ 5, 1, 13, 4, 0 });
	EXPECT_EQ(edit.Slot(1, 13, 4), 0);
	EXPECT_EQ(host.sounds.size(), 1u);
}

TEST_F(CastleEditTest, FailureNoticeNamesTheMissingResources)
{
	struct Case {
		int bits;
		std::string text;
	};
	// Bit 1 stands for wood, 2 for the gold mine and 4 for leather. The names are joined in that
	// order with a two-byte separator between them, then the fixed ending follows. The literal is
	// split before "Fiber" because F is a hex digit and would be read as part of the \x42 escape;
	// G is not one, so "Gold" needs no split.
	const Case cases[] = {
		{ 0, "Editing failure" },
		{ 1 | 4, "Wood\xA1\x42" "FiberLeather" "Editing failure" },
		{ 2, "Gold MineEditing failure" },
		{ 7, "Wood\xA1\x42Gold Mine\xA1\x42" "FiberLeather" "Editing failure" },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		Receive({ 7, static_cast<char>(c.bits) });
		EXPECT_EQ(host.notices, std::vector<std::string> { c.text }) << c.bits;
	}
	host.notices.clear();
	Receive({ 4 });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Go branch1 to build Fort" });
}

TEST_F(CastleEditTest, PlaceMoveAndDelete)
{
	Enter(2, 1);
	// Slots a and b stay free, while c gets a barricade through the slot message below.
	const GridCell a = edit.SlotToCell(1, 1, 1), b = edit.SlotToCell(1, 2, 1), c = edit.SlotToCell(1, 3, 2);
	Receive({ 5, 1, 3, 2, 1 });

	LeftClick(a); // nothing held
	EXPECT_TRUE(host.sent.empty());
	EXPECT_TRUE(host.notices.empty());
	edit.Hold(1);
	// A refused click keeps the barricade in hand: this one misses the base cells and the next
	// hits a taken slot, yet the click on a still places it.
	LeftClick({ 30, 10 });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Put base in blue square" });
	LeftClick(c); // taken
	EXPECT_TRUE(host.sent.empty());
	LeftClick(a);
	ASSERT_EQ(host.sent.size(), 1u);
	// A placement is operation 1, the map, the target cell and the kind held.
	EXPECT_EQ(host.sent[0], (FakeCastleHost::Sent { 70, 11, Bytes({ 1, 1, a.X, a.Y, 1 }) }));
	EXPECT_EQ(edit.HeldKind(), 0);
	EXPECT_TRUE(edit.Request().empty());

	// Right click selects the barricade; a left click on a free slot moves it.
	RightClick(c);
	EXPECT_TRUE(edit.Selected());
	EXPECT_EQ(host.chat.back(), "Right-click to delete build");
	LeftClick(b);
	ASSERT_EQ(host.sent.size(), 2u);
	// A move is operation 3, the map, the new cell and then the old one.
	EXPECT_EQ(host.sent[1], (FakeCastleHost::Sent { 70, 11, Bytes({ 3, 1, b.X, b.Y, c.X, c.Y }) }));
	EXPECT_FALSE(edit.Selected());

	// Right-clicking the selected one asks before the delete.
	RightClick(c);
	// The barricade can be selected at c again because the move was only a request: no slot
	// message followed, so the editor still has it there. This second click on the selected cell
	// raises the question.
	RightClick(c);
	EXPECT_EQ(host.asked, std::vector<std::string> { "Sure to delete?\xA9\xDA\xB0\xA8?" });
	host.ok();
	EXPECT_EQ(host.sent.back(), (FakeCastleHost::Sent { 70, 11, Bytes({ 2, 1, c.X, c.Y }) }));
	// The barricade was selected twice, but the hint came only the first time.
	EXPECT_EQ(std::count(host.chat.begin(), host.chat.end(), "Right-click to delete build"), 1);
}

TEST_F(CastleEditTest, RaisedCellIsPickedAbove)
{
	Enter(1, 1);
	EXPECT_EQ(edit.Height(kRaised), 2);
	// Each unit of height shifts a cell up by two rows on the screen, so the cell at row 50 with
	// height 2 is picked at row 46. Row 48 lies between and gives itself back.
	EXPECT_EQ(edit.PickRaisedCell({ kRaised.X, kRaised.Y - 4 }), kRaised);
	EXPECT_EQ(edit.PickRaisedCell({ kRaised.X, kRaised.Y - 2 }), (GridCell { kRaised.X, kRaised.Y - 2 }));
	EXPECT_EQ(edit.PickRaisedCell({ 30, 99 }), (GridCell { 30, 99 })) << "past the grid's last row";
	const ScreenPoint flat = edit.GetCellScreenPos({ kRaised.X, kRaised.Y - 4 });
	const ScreenPoint raised = edit.GetCellScreenPos(kRaised);
	EXPECT_EQ(raised.X, flat.X);
	EXPECT_EQ(raised.Y, flat.Y) << "drawn 100 pixels higher, where the cell 4 rows up lies";
}

TEST_F(CastleEditTest, DragStartsAfter400Ms)
{
	Enter(2, 1);
	edit.MouseDown(0, 300, 300);
	// The press was at tick 1000, so this is 399 ms later, one short of the limit.
	host.tick = 1399;
	edit.MouseMove(310, 300);
	EXPECT_FALSE(edit.Dragging());
	host.tick = 1400;
	edit.MouseMove(320, 300);
	EXPECT_TRUE(edit.Dragging());
	EXPECT_EQ(host.cursor, 18);
	edit.MouseMove(330, 305);
	// The move that started the drag set the first point. The next one shifts it to the previous
	// point, so the pair differs by the last step, 10 and 5.
	EXPECT_EQ(edit.PreviousDragPoint(), (ScreenPoint { 320, 300 }));
	EXPECT_EQ(edit.DragPoint(), (ScreenPoint { 330, 305 }));
	edit.MouseUp(0, 330, 305);
	EXPECT_FALSE(edit.Dragging());
	EXPECT_EQ(host.cursor, 0);
	EXPECT_EQ(edit.DragPoint(), ScreenPoint {});
}

// The windows talk to their own host interface, so their questions, messages and sounds are
// recorded apart from the editor's.
class FakeCastleWindowsHost final : public CastleWindowsHost {
public:
	bool OnCastleEditMap() const override { return onMap; }
	std::int32_t GuildStock(int) const override { return 0; }
	void Ask(std::string_view Text, std::function<void()> OnOk) override
	{
		asked.emplace_back(Text);
		ok = std::move(OnOk);
	}
	// Stored as text, for example "70/10". to_string turns the bytes into digits, where appending
	// them directly would add raw characters.
	void Send(std::uint8_t Kind, std::uint8_t Sub) override { sent.push_back(std::to_string(Kind) + "/" + std::to_string(Sub)); }
	void PlaySound(std::string_view File) override { sounds.emplace_back(File); }

	bool onMap = true;
	std::vector<std::string> asked, sent, sounds;
	std::function<void()> ok;
};

class CastleWindowsTest : public CastleEditTest {
protected:
	void SetUp() override
	{
		// Has to run first: it loads the tables and links the editor that both windows are given
		// here.
		CastleEditTest::SetUp();
		editor.SetLinks(&windows, &edit);
		resources.SetLinks(&windows, &edit);
	}

	FakeCastleWindowsHost windows;
	TDrobi_CastleEditForm editor;
	TDrobi_CastleResourceForm resources;
};

// Taking the barricade up shows its three costs; dropping it clears them and sounds only
// when something was held.
TEST_F(CastleWindowsTest, TheBuildingButtonHoldsTheBarricadeWithItsCosts)
{
	Enter(2, 1);
	editor.Show();
	EXPECT_TRUE(editor.BuildingButton->Visible);
	EXPECT_FALSE(editor.LargeFrame->Visible);
	editor.KindArrowClick(1);
	EXPECT_EQ(editor.ChosenKind, 1);
	// There is a single kind to choose, so both arrows leave it at 1.
	editor.KindArrowClick(2);
	EXPECT_EQ(editor.ChosenKind, 1);
	EXPECT_EQ(editor.BuildingButton->Tag, 1);
	EXPECT_EQ(editor.BuildingButton->Top, 10);

	editor.BuildingClick(1);
	// The window holds nothing itself; the click goes through to the shared editor, where the kind
	// can be read.
	EXPECT_EQ(edit.HeldKind(), 1);
	EXPECT_TRUE(editor.LargeFrame->Visible);
	EXPECT_EQ(editor.LargeFrame->Tag, 1);
	EXPECT_EQ(editor.Costs, (std::array<std::uint16_t, 3> { 100, 20, 30 }));
	editor.DropHeld(true);
	EXPECT_EQ(edit.HeldKind(), 0);
	EXPECT_EQ(editor.Costs, (std::array<std::uint16_t, 3> {}));
	EXPECT_FALSE(editor.LargeFrame->Visible);
	EXPECT_EQ(windows.sounds, std::vector<std::string> { "sound\\wav0154.wav" });
	editor.DropHeld(true);
	EXPECT_EQ(windows.sounds.size(), 1u) << "nothing held: no sound";
}

// The map arrows wrap round the three castle maps and ask before the switch is sent.
TEST_F(CastleWindowsTest, TheMapArrowsAskForTheNeighbouringMap)
{
	struct Case {
		int map, tag;
		const char *question;
	};
	// Tag 1 goes to the previous map and tag 2 to the next: from map 1 back to 3, from 3 on to 1.
	for (const Case &c : std::vector<Case> { { 1, 1, "OK to switch3map?" }, { 1, 2, "OK to switch2map?" },
	         { 3, 2, "OK to switch1map?" }, { 2, 1, "OK to switch1map?" } }) {
		Enter(1, c.map);
		windows.asked.clear();
		editor.MapArrowClick(c.tag);
		ASSERT_EQ(windows.asked, std::vector<std::string> { c.question }) << c.map << " " << c.tag;
	}
	// Answers the last case only, the switch from map 2 to 1. The single message below also shows
	// that asking alone sends nothing.
	windows.ok();
	EXPECT_EQ(windows.sent, std::vector<std::string> { "70/10" });
	EXPECT_EQ(editor.TargetMap, 1);
}

// Off the castle-editing map both windows hide at their next paint.
TEST_F(CastleWindowsTest, LeavingTheCastleMapHidesBothWindows)
{
	Enter(2, 1);
	editor.Show();
	resources.Show();
	ASSERT_TRUE(editor.Visible);
	ASSERT_TRUE(resources.Visible);
	// Showing both windows sends one message in total.
	EXPECT_EQ(windows.sent, std::vector<std::string> { "39/20" });
	windows.onMap = false;
	TJarvo_HInputDevice input;
	editor.Paint(input);
	resources.Paint(input);
	EXPECT_FALSE(editor.Visible);
	EXPECT_FALSE(resources.Visible);
}

} // namespace
} // namespace orvel::test

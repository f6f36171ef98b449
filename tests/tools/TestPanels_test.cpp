// The developer test panels against a recording host: the village build panel's buttons,
// route test and field limits, the castle panel's resource requests, team check and
// window openers, the drop-down list window, the minigame window, and the light and wave
// tuning window's edits on a fake battle weather and picture cache.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tools/BuildTestForm.h"
#include "tools/Drobi_DebugTestForm.h"
#include "tools/Drobi_SoftShowTest.h"
#include "tools/TestPanelsHost.h"
#include "tools/Yorva_TestForm1.h"
#include "tools/Zello_MiniGameDebugForm.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel::test {
namespace {

using Log = std::vector<std::string>;

// Stands in for the game behind the panels. Tests set the public fields as the game's state, press
// a button, and compare the log, where an operation leaves one line of text with its arguments.
// Comparing the whole log checks the order of calls and that nothing extra was called.
class RecordingPanelsHost final : public TestPanelsHost {
public:
	Log log;
	std::uint16_t map = 40;
	bool inBattle = false;
	int team = 1;
	bool fort = false;
	bool showCharacters = true;
	std::uint8_t layout = 0;
	std::optional<std::vector<TestRouteStep>> route;
	// The battle weather, with a light unless `noLight`.
	bool weather = true, noLight = false;
	std::int32_t spacing = 80, depth = 20, offsetX = 0, offsetY = 0, brightness = 8, twist = 1, ground = 40, cover = 10;
	TMAlphaLight light;
	// The picture cache: the names it holds; every name asked, in order.
	std::set<std::string> pictures;
	// Kept apart from the log, so picture lookups do not disturb the comparisons of operations.
	Log asked;
	// Whether the castle panel was shown when a window was toggled.
	const TJarvo_GrBasic *watched = nullptr;

	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		log.push_back("send " + std::to_string(kind) + "/" + std::to_string(sub) + " " + std::to_string(param));
	}
	void Notice(std::string_view text, std::int32_t ms) override
	{
		log.push_back("notice " + std::string(text) + " " + std::to_string(ms));
	}
	std::uint16_t PlayerMap() const override { return map; }
	bool PlayerInBattle() const override { return inBattle; }
	int TeamSize() const override { return team; }
	void ResumeStoredRoute(std::uint16_t step) override { log.push_back("route from " + std::to_string(step)); }
	void EnterCityNow() override { log.push_back("enter city"); }
	int QueuedCityTasks() const override { return 0; }
	void EndCityPlacement(std::uint8_t mode) override { log.push_back("end placement " + std::to_string(mode)); }
	// A question that is logged as well, so a test can tell a check that refused from a check that
	// was never made.
	bool FortAtLevel2() override
	{
		log.push_back("fort check");
		return fort;
	}
	void ApplyGuildWar() override { log.push_back("guild war"); }
	void SendCityTest() override { log.push_back("city test"); }
	// Returns the value after the flip, which is the state the panel has to show. It leaves no log
	// line; tests read the field instead.
	bool FlipShowCharacters() override { return showCharacters = !showCharacters; }
	void FlipStrategicManagement() override { log.push_back("management"); }
	void AddTownMessage(std::string_view text) override { log.push_back("town " + std::string(text)); }
	void StartCityTornado(std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty) override
	{
		log.push_back("tornado " + std::to_string(fx) + "," + std::to_string(fy) + " " + std::to_string(tx) + ","
		    + std::to_string(ty));
	}
	void PromptBuildCity(std::int32_t x, std::int32_t y) override
	{
		log.push_back("build prompt " + std::to_string(x) + "," + std::to_string(y));
	}
	std::uint8_t MainButtonLayout() const override { return layout; }
	// Stores the mode so that the next MainButtonLayout call returns it; two presses in a row
	// therefore build on each other.
	void ArrangeMainButtons(std::uint8_t mode) override { layout = mode; }
	void ShowWindow(TestPanelWindow window) override { log.push_back("show " + std::to_string(static_cast<int>(window))); }
	void ToggleWindow(TestPanelWindow window) override
	{
		// The panel's visibility is read at the moment of the call, which is what proves the order
		// of hiding and opening. With no watched window the line says hidden.
		log.push_back(std::string(watched != nullptr && watched->Visible ? "toggle shown " : "toggle hidden ")
		    + std::to_string(static_cast<int>(window)));
	}
	std::optional<std::vector<TestRouteStep>> FindSceneRoute(std::uint16_t from, std::uint16_t to) override
	{
		// The stored route is returned whatever scenes are asked for; the log line holds the pair
		// that was asked. An unset route means none was found.
		log.push_back("find " + std::to_string(from) + " " + std::to_string(to));
		return route;
	}
	void CastleWatchMode() override { log.push_back("watch mode"); }
	std::optional<TunedWeather> BattleWeather() override
	{
		if (!weather) return std::nullopt;
		// The tests read edits back from these very fields, so the result has to refer to them and
		// not hold copies. The light goes as a pointer, null when the weather has none.
		return TunedWeather { spacing, depth, offsetX, offsetY, brightness, twist, ground, cover, noLight ? nullptr : &light };
	}
	std::int32_t PicIndex(std::string_view name) override
	{
		// The name is noted before the lookup, so misses are recorded too. Any index of zero or
		// more would do for a held picture; -1 means there is none.
		asked.emplace_back(name);
		return pictures.contains(std::string(name)) ? 5 : -1;
	}
};

// The host is registered in SetUp and taken away in TearDown. Panels that are fixture members are
// built before SetUp and destroyed after TearDown, so their constructors and destructors run
// without this host; windows made inside a test body have it throughout.
class TestPanelsTest : public ::testing::Test {
protected:
	void SetUp() override { SetTestPanelsHost(&host); }
	void TearDown() override { SetTestPanelsHost(nullptr); }
	RecordingPanelsHost host;
};

// ---- The village build panel.

class BuildPanelTest : public TestPanelsTest {
protected:
	TBuildTestForm panel;
};

// Three outcomes: a number that fits 16 bits is the scene, spaces and line ends around it ignored;
// blank text or text that is not wholly a number falls back to 10142, so "5x" is not read as 5; a
// number outside the range, such as 70000 or -1, gives no scene at all.
TEST(BuildPanelRoute, TheTargetFieldNamesTheSceneOrFallsBackTo10142)
{
	struct Case {
		const char *field;
		std::optional<std::uint16_t> scene;
	};
	for (const Case &c : { Case { "1", 1 }, Case { " 57 ", 57 }, Case { "\t10002\r\n", 10002 }, Case { "", 10142 },
	         Case { "   ", 10142 }, Case { "abc", 10142 }, Case { "5x", 10142 }, Case { "70000", std::nullopt },
	         Case { "-1", std::nullopt } })
		EXPECT_EQ(BuildTestRouteTarget(c.field), c.scene) << '"' << c.field << '"';
}

TEST_F(BuildPanelTest, EachButtonReachesItsOperation)
{
	struct Case {
		TJarvo_Button *TBuildTestForm::*button;
		Log log;
	};
	using F = TBuildTestForm;
	// In the tax row the literal is split after \x5B because the digit 1 that follows would
	// otherwise be read as part of the hex escape.
	for (const Case &c : {
	         Case { &F::ToCityButton, { "enter city" } },
	         Case { &F::MapButton, { "show 0" } },
	         Case { &F::CloseCityButton, { "send 89/2 0" } },
	         Case { &F::AddResButton, { "send 92/202 0" } },
	         Case { &F::AddButton, { "send 92/203 0" } },
	         Case { &F::CompleteButton, { "send 92/205 0" } },
	         Case { &F::FiretestButton, { "send 92/206 0" } },
	         Case { &F::TestBenButton, { "send 92/207 0" } },
	         Case { &F::GrdTestButton, { "send 92/208 0" } },
	         Case { &F::IllTestButton, { "send 92/210 0" } },
	         Case { &F::RiotButton, { "send 92/211 0" } },
	         Case { &F::TestCoolButton, { "send 92/212 0" } },
	         Case { &F::UpgradeButton, { "send 92/213 0" } },
	         Case { &F::DelRoadButton, { "end placement 2" } },
	         Case { &F::TestButton, { "city test" } },
	         Case { &F::ManageButton, { "management" } },
	         Case { &F::DisasterButton, { "tornado 46,46 46,32" } },
	         Case { &F::TakeoverButton, { "build prompt 23,13" } },
	         Case { &F::TaxesButton, { "town Received tax\xBC\x57\xA5\x5B" "1gold" } },
	     }) {
		// Cleared for each button, so the comparison below also fails when a press does more than
		// its one operation.
		host.log.clear();
		(panel.*c.button)->OnMouseUp();
		EXPECT_EQ(host.log, c.log) << (panel.*c.button)->Caption;
	}
}

TEST_F(BuildPanelTest, TheGuildWarWaitsForTheFortCheck)
{
	// The first press finds the fort not ready and stops after the check; the second checks again,
	// so the answer is not remembered, and goes on to the war.
	panel.TestingButton->OnMouseUp();
	host.fort = true;
	panel.TestingButton->OnMouseUp();
	EXPECT_EQ(host.log, (Log { "fort check", "fort check", "guild war" }));
}

TEST_F(BuildPanelTest, ShowAndNextPressedTwiceComeBackToWhereTheyWere)
{
	// The caption follows the flag the host returns: "Show" while it is true, "Hide" while it is
	// false. It has to match the host's starting value before the first press.
	EXPECT_EQ(panel.ShowButton->Caption, "Show");
	panel.ShowButton->OnMouseUp();
	EXPECT_FALSE(host.showCharacters);
	EXPECT_EQ(panel.ShowButton->Caption, "Hide");
	panel.ShowButton->OnMouseUp();
	EXPECT_TRUE(host.showCharacters);
	EXPECT_EQ(panel.ShowButton->Caption, "Show");
	panel.NextButton->OnMouseUp();
	EXPECT_EQ(host.layout, 1);
	panel.NextButton->OnMouseUp();
	EXPECT_EQ(host.layout, 0);
}

// Each step's box waits for its OK while the frames go on; "Pass" only after the last.
TEST_F(BuildPanelTest, TheRouteTestShowsItsStepsOneAfterAnother)
{
	host.route = std::vector<TestRouteStep> { { 10142, 7, 30 }, { 10002, 40, 300 }, { 57, -1, 0 } };
	// The spaces are trimmed before the search, and the starting scene is the host's map, 40,
	// which gives "find 40 57".
	panel.RouteTargetEdit->SetText(" 57 ");
	panel.SendButton->OnMouseUp();
	EXPECT_EQ(host.log, (Log { "find 40 57" }));
	Log shown;
	while (panel.RouteDialog().Form().Visible()) {
		shown.push_back(panel.RouteDialog().Text());
		// The log still holds just the search while a box is up: no "Pass" may come before the
		// last step is confirmed.
		EXPECT_EQ(host.log.size(), 1u);
		// OK either puts the next step in the same dialog, which stays visible, or closes it after
		// the last one; that is what ends this loop.
		panel.RouteDialog().PressOk();
	}
	EXPECT_EQ(shown, (Log { "10142,7,30", "10002,40,300", "57,-1,0" }));
	EXPECT_EQ(host.log.back(), "notice Pass 1000");
}

TEST_F(BuildPanelTest, TheRouteTestFailsWithoutARouteAndReadsAClosedBoxAsOk)
{
	// Text that is no number still searches, with the fallback scene 10142. The failure comes from
	// the host having no route, unlike the 70000 case below, which fails without a search.
	panel.RouteTargetEdit->SetText("letters");
	panel.SendButton->OnMouseUp();
	EXPECT_EQ(host.log, (Log { "find 40 10142", "notice Failed 1000" }));
	// A scene number no scene can have searches nothing.
	host.log.clear();
	panel.RouteTargetEdit->SetText("70000");
	panel.SendButton->OnMouseUp();
	EXPECT_EQ(host.log, (Log { "notice Failed 1000" }));
	// A box closed is read as its OK: the next step shows, and "Pass" after the last.
	host.log.clear();
	// Of the 150 steps 100 are kept; the first is already in the box, so 99 are left waiting.
	host.route = std::vector<TestRouteStep>(150, TestRouteStep { 1, 2, 3 });
	panel.RouteTargetEdit->SetText("1");
	panel.SendButton->OnMouseUp();
	EXPECT_EQ(panel.RouteLinesLeft().size(), 99u); // the window shows at most 100 steps
	panel.RouteDialog().Form().PressCloseButton();
	EXPECT_TRUE(panel.RouteDialog().Form().Visible());
	EXPECT_EQ(panel.RouteLinesLeft().size(), 98u);
	// Starts at 1 for the close made above. The 99 further closes bring the count to 100, one for
	// each step kept.
	int closed = 1;
	for (; panel.RouteDialog().Form().Visible(); ++closed)
		panel.RouteDialog().Form().PressCloseButton();
	EXPECT_EQ(closed, 100);
	EXPECT_EQ(host.log, (Log { "find 40 1", "notice Pass 1000" }));
}

// Scene numbers such as 10142 fit both limited fields; the third has no limit.
TEST_F(BuildPanelTest, TheFirstAndRouteFieldsTakeFiveCharacters)
{
	for (TJarvo_Editor *field : { panel.FirstEdit, panel.RouteTargetEdit }) {
		field->SetText("");
		// Keys go in one at a time, as if typed, so the limit acts on each: the sixth character,
		// 9, is dropped and the first five stay.
		for (char c : std::string("101429")) field->KeyPress(static_cast<std::uint8_t>(c));
		EXPECT_EQ(field->Text, "10142");
	}
	EXPECT_EQ(panel.FirstEdit->Text.size(), 5u);
	panel.ThirdEdit->SetText("");
	for (char c : std::string("1234567")) panel.ThirdEdit->KeyPress(static_cast<std::uint8_t>(c));
	EXPECT_EQ(panel.ThirdEdit->Text, "1234567");
}

TEST_F(BuildPanelTest, OnlyTheCloseButtonHidesThePanel)
{
	// The panel starts hidden, and Escape is switched off for it, which leaves its own button as
	// the way to close it.
	EXPECT_FALSE(panel.Visible);
	EXPECT_FALSE(panel.EscapeCloses);
	panel.Show();
	panel.CloseButton->OnMouseUp();
	EXPECT_FALSE(panel.Visible);
}

// ---- The castle panel.

class CastlePanelTest : public TestPanelsTest {
protected:
	void SetUp() override
	{
		TestPanelsTest::SetUp();
		// Lets ToggleWindow report whether this panel was still shown. The base SetUp has to run
		// as well, or the buttons would have no host to reach.
		host.watched = &panel;
	}
	TDrobi_DebugTestForm panel;
};

TEST_F(CastlePanelTest, EachResourceButtonSendsItsOwnResource)
{
	struct Case {
		TJarvo_FixedButton *TDrobi_DebugTestForm::*button;
		std::uint8_t resource;
	};
	using F = TDrobi_DebugTestForm;
	// Ore comes again at the end to show that a later press replaces the resource chosen before,
	// here 3 by 2.
	for (const Case &c : { Case { &F::OreButton, 2 }, Case { &F::WoodButton, 1 }, Case { &F::LeatherButton, 3 },
	         Case { &F::OreButton, 2 } }) {
		host.log.clear();
		(panel.*c.button)->OnMouseUpTag((panel.*c.button)->Tag);
		EXPECT_EQ(panel.ResourceKind, c.resource);
		// The request is the same for all three resources and its parameter stays 0; the choice is
		// held in ResourceKind, so that field has to be set for the buttons to differ.
		EXPECT_EQ(host.log, (Log { "send 39/64 0" }));
	}
}

TEST_F(CastlePanelTest, ApplyNeedsATeamOfExactlyTwo)
{
	struct Case {
		int team;
		const char *log;
	};
	// Three is refused like one: the rule is exactly two, not at least two. A refusal gives a
	// notice and sends nothing.
	for (const Case &c : { Case { 1, "notice Have to team up 2 characters 1500" }, Case { 2, "send 28/12 0" },
	         Case { 3, "notice Have to team up 2 characters 1500" } }) {
		host.log.clear();
		host.team = c.team;
		panel.ApplyButton->OnMouseUp();
		EXPECT_EQ(host.log, (Log { c.log })) << c.team;
	}
}

TEST_F(CastlePanelTest, SummonedAsksOnlyInABattle)
{
	// Outside a battle the press is ignored silently, without even a notice.
	panel.SummonedButton->OnMouseUp();
	EXPECT_TRUE(host.log.empty());
	host.inBattle = true;
	panel.SummonedButton->OnMouseUp();
	EXPECT_EQ(host.log, (Log { "send 28/11 0" }));
}

// The four opening buttons hide the panel before the other window; "View" keeps it shown.
TEST_F(CastlePanelTest, OpeningAnotherWindowHidesThePanelFirst)
{
	struct Case {
		TJarvo_GrBasic *button;
		const char *log;
		bool stays;
	};
	for (const Case &c : { Case { panel.ViewButton, "watch mode", true },
	         Case { panel.MercButton, "toggle hidden 1", false }, Case { panel.SummonButton, "toggle hidden 2", false },
	         Case { panel.WeaponButton, "toggle hidden 3", false }, Case { panel.DepotButton, "toggle hidden 4", false } }) {
		host.log.clear();
		// Shown anew for each row, since the row before may have hidden it; otherwise "toggle
		// hidden" would prove nothing.
		panel.Show();
		c.button->OnMouseUp();
		EXPECT_EQ(host.log, (Log { c.log })) << c.button->Caption;
		EXPECT_EQ(panel.Visible, c.stays) << c.button->Caption;
	}
	EXPECT_FALSE(panel.EscapeCloses);
	panel.Show();
	panel.CloseButton->OnMouseUp();
	EXPECT_FALSE(panel.Visible);
}

// ---- The drop-down list window and the minigame window.

TEST_F(TestPanelsTest, TheListWindowHoldsItsFourSamplesOnceAndItsButtonsAct)
{
	TYorva_TestForm1 window;
	Log rows;
	// Comparing the full list of rows catches a sample added twice as well as one that is missing.
	for (const TListLine &line : window.ComboBox->List->GetLines()) rows.push_back(line.Text);
	EXPECT_EQ(rows, (Log { "asdasdasdasd", "zxczxczxczxc", "qweqweqweqwe", "Test" }));
	// This button reaches no host operation, so the log has to be empty before the next two are
	// pressed.
	window.ComputerButton->OnMouseUp();
	EXPECT_TRUE(host.log.empty());
	window.AddEnerButton->OnMouseUp();
	window.PowDownButton->OnMouseUp();
	EXPECT_EQ(host.log, (Log { "send 63/2 2", "route from 3" }));
	EXPECT_FALSE(window.EscapeCloses);
}

TEST_F(TestPanelsTest, TheMinigameWindowTakesDigitsAtTheScreensRightEdge)
{
	const std::uint16_t width = ScreenWidth;
	// The window takes its place from the global ScreenWidth while it is being built, so the width
	// is set just for the constructor and put back at once for the other tests. At 800 the left
	// edge is 577, which makes the window 223 wide.
	ScreenWidth = 800;
	TZello_MiniGameDebugForm window;
	ScreenWidth = width;
	EXPECT_EQ(window.Left, 577);
	EXPECT_EQ(window.Left + window.Width, 800);
	EXPECT_EQ(window.NumberEdit->Text, "0");
	window.NumberEdit->SetText("");
	// The letter and the minus sign are dropped as they are typed, so "4a2-" leaves "42" and no
	// negative number can be entered by key.
	for (char c : std::string("4a2-")) window.NumberEdit->KeyPress(static_cast<std::uint8_t>(c));
	EXPECT_EQ(window.NumberEdit->Text, "42");
	window.OkButton->OnMouseUp();
	EXPECT_FALSE(window.HiddenButton->Visible);
	EXPECT_TRUE(window.EscapeCloses);
	// Neither the typing nor the OK press calls a logged host operation.
	EXPECT_TRUE(host.log.empty());
}

// ---- The light and wave tuning window.

class TuningTest : public TestPanelsTest {
protected:
	void SetUp() override
	{
		TestPanelsTest::SetUp();
		// Every test begins with a running light under a known name, so a restart that loses the
		// name or keeps old offsets can be seen.
		host.light.Start("S10778", 1, 1, 70);
	}
	void Frames(std::string_view name, int count)
	{
		// Picture names are the light's name and a frame number of at least two digits, counted
		// from 1: 12 frames of "S20001" are S2000101 to S2000112.
		for (int n = 1; n <= count; ++n) host.pictures.insert(std::string(name) + (n < 10 ? "0" : "") + std::to_string(n));
	}
	TForm7 form;
};

TEST_F(TuningTest, WaveEditsStoreWithinTheirRanges)
{
	struct Case {
		platform::FormEdit &edit;
		const char *typed;
		std::int32_t &field;
		std::int32_t stored;
		const char *shown;
	};
	// The rows share one host without a reset, which works because each edits a field of its own.
	// Alphas are held to 0 to 250, the wave height stops at 0, and the X offset may be negative.
	// Text that is no number leaves the stored value, and the box then shows the value in force,
	// not what was typed.
	for (const Case &c : {
	         Case { form.HeatAlphaEdit, "300", host.brightness, 250, "250" },
	         Case { form.WaveDeepEdit, "a", host.depth, 20, "20" },
	         Case { form.ShowXEdit, "-40", host.offsetX, -40, "-40" },
	         Case { form.WaveHeightEdit, "-40", host.spacing, 0, "0" },
	         Case { form.HeatWaveSpeedEdit, "7", host.twist, 7, "7" },
	         Case { form.GroundAlphaEdit, "400", host.ground, 250, "250" },
	         Case { form.CoverAlphaEdit, "-3", host.cover, 0, "0" },
	     }) {
		c.edit.TypeText(c.typed);
		EXPECT_EQ(c.field, c.stored) << c.edit.Name();
		EXPECT_EQ(c.edit.Text(), c.shown) << c.edit.Name();
	}
	// The edits reach the running light as well as the weather: brightness 250 is its level, the X
	// offset its position, the spacing its half period and the twist its step.
	EXPECT_EQ(host.light.Level, 250);
	EXPECT_EQ(host.light.PosX, -40);
	EXPECT_EQ(host.light.WaveHalfPeriod, 0);
	EXPECT_EQ(host.light.WaveStep, 7);
}

TEST_F(TuningTest, TextsThatAreNoNumberStoreNothing)
{
	// An emptied box shows "0", but that zero is not stored: the spacing keeps its 80.
	form.WaveHeightEdit.TypeText("");
	EXPECT_EQ(form.WaveHeightEdit.Text(), "0");
	EXPECT_EQ(host.spacing, 80);
	// These are made of characters a number may contain, yet do not form one, so a message box
	// opens. It is dismissed each time, so that the next text has to open it again.
	for (const char *text : { "5-3", "-" }) {
		form.WaveDeepEdit.TypeText(text);
		EXPECT_EQ(host.depth, 20) << text;
		EXPECT_TRUE(form.Dialog().Form().Visible()) << text;
		form.Dialog().PressOk();
	}
	form.GroundAlphaEdit.TypeText("x");
	EXPECT_EQ(host.ground, 40);
	// Without a battle weather there is nothing to store into, so the typed text is left as it is.
	host.weather = false;
	form.WaveHeightEdit.TypeText("33");
	EXPECT_EQ(form.WaveHeightEdit.Text(), "33");
	EXPECT_EQ(host.spacing, 80);
}

TEST_F(TuningTest, LightEditsClampAndRestartTheLight)
{
	// An offset set by hand as a marker: its return to 0 shows that the edit restarted the light
	// and did not merely change the count.
	host.light.PosX = 12;
	form.LightNumsEdit.TypeText("999");
	EXPECT_EQ(host.light.FrameCount, 255);
	EXPECT_EQ(form.LightNumsEdit.Text(), "255");
	EXPECT_EQ(host.light.PosX, 0); // the restart clears the light's offsets
	EXPECT_EQ(host.light.Code, "S10778");
	// The start frame moves both the frame now shown and the first frame of the loop; were only
	// one changed, the light would show 3 once or not until it came round.
	form.LightStartEdit.TypeText("3");
	EXPECT_EQ(host.light.CurrentFrame, 3);
	EXPECT_EQ(host.light.FirstFrame, 3);
	// The light's start takes a 16-bit interval.
	form.LightGapTimeEdit.TypeText("70000");
	EXPECT_EQ(host.light.Interval, 65535);
	EXPECT_EQ(form.LightGapTimeEdit.Text(), "65535");
	form.LightGapTimeEdit.TypeText("q");
	EXPECT_EQ(form.LightGapTimeEdit.Text(), "65535");
	// With a weather but no light the edit changes nothing, so the count stays at the 255 stored
	// above.
	host.noLight = true;
	form.LightNumsEdit.TypeText("4");
	EXPECT_EQ(host.light.FrameCount, 255);
}

TEST_F(TuningTest, ANewLightNameCountsItsFramesUpToForty)
{
	struct Case {
		const char *name;
		int frames;
		std::uint8_t counted;
	};
	// Twelve pictures are counted as 12; with 41 the count stops at 40. Typing the name also
	// restarts the light at frame 1 and rewrites the count and start boxes.
	for (const Case &c : { Case { "S20001", 12, 12 }, Case { "S20002", 41, 40 } }) {
		Frames(c.name, c.frames);
		form.LightNameEdit.TypeText(c.name);
		EXPECT_EQ(form.LightFrameCount, c.counted) << c.name;
		EXPECT_EQ(host.light.Code, c.name);
		EXPECT_EQ(host.light.FrameCount, c.counted);
		EXPECT_EQ(host.light.CurrentFrame, 1);
		EXPECT_EQ(form.LightNumsEdit.Text(), std::to_string(c.counted));
		EXPECT_EQ(form.LightStartEdit.Text(), "1");
	}
	// Five characters are no name yet.
	host.asked.clear();
	// Not one picture is looked up and the light keeps the last full name, so a name can be typed
	// through without resetting it halfway.
	form.LightNameEdit.TypeText("S2000");
	EXPECT_TRUE(host.asked.empty());
	EXPECT_EQ(host.light.Code, "S20002");
}

// A name without pictures goes back to "S10778", and that name is looked at once even when
// it has no pictures either.
TEST_F(TuningTest, ANameWithoutPicturesResetsOnce)
{
	form.LightNameEdit.TypeText("S99999");
	EXPECT_EQ(form.LightNameEdit.Text(), "S10778");
	// The cache is empty here, so both lookups miss. There being just two shows that the fallback
	// name does not trigger a further reset, which would never end.
	EXPECT_EQ(host.asked, (Log { "S9999901", "S1077801" }));
	EXPECT_EQ(host.light.Code, "S10778");
}

TEST_F(TuningTest, TheArrowsStepToTheNextNameWithPictures)
{
	// The names typed have pictures, so typing them keeps them.
	host.pictures = { "S1000301", "S6000101", "S10005RD01", "S1000501" };
	form.LightNameEdit.TypeText("S10003");
	host.asked.clear();
	// S10004 has no pictures, so the search passes over it. At S10005 both the bare name and its
	// RD direction exist, and the bare one is taken.
	form.LightNameUpDown.PressArrow(true);
	EXPECT_EQ(form.LightNameEdit.Text(), "S10005"); // the name itself comes before its directions
	struct Case {
		const char *name;
		bool up;
		Log asked;
	};
	// The two ends of the search. Up from S60001 asks for nothing. Down from S10003 tries S10002,
	// bare and then with its eight directions, and stops there. In both cases the name stays.
	for (const Case &c : { Case { "S60001", true, {} },
	         Case { "S10003", false,
	             { "S1000201", "S10002U01", "S10002RU01", "S10002R01", "S10002RD01", "S10002D01", "S10002LD01",
	                 "S10002L01", "S10002LU01" } } }) {
		form.LightNameEdit.TypeText(c.name);
		// Typing the name looks up pictures itself, so the record is cleared after it and holds
		// the arrow's lookups alone.
		host.asked.clear();
		form.LightNameUpDown.PressArrow(c.up);
		EXPECT_EQ(host.asked, c.asked) << c.name;
		EXPECT_EQ(form.LightNameEdit.Text(), c.name);
	}
}

} // namespace
} // namespace orvel::test

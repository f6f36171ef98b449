// Scene elements from the ".swm" pack, structure elements' stages, doors, roads and health
// bars, fireworks and the title banner.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "WorldTestKit.h"
#include "world/EffectLight.h"
#include "world/Hobra_SetSceElement.h"
#include "world/Hobra_Swm.h"
#include "world/LightHost.h"
#include "world/Morla_Effect.h"

namespace orvel {
namespace {

// Loads scene elements from packed entry bytes, then checks how structure elements draw and change
// stage, and how fireworks and the title banner run. A test usually registers pictures in pics,
// builds entry bytes from Spec, loads them into a TSceElement and copies that into a
// TSetSceElement with Assign. Draw calls are recorded in pics.draws as text in the order they were
// made, so the expected lists check order as well as position. Time moves through Advance, which
// lets the tests set the gaps between frames exactly. Tests that listen for sounds install a local
// light host and take it off again at their end.
class SwmTest : public testkit::WorldTest {
protected:
	test::SwmSpec Spec(std::int32_t picture)
	{
		test::SwmSpec spec;
		spec.pictureNumber = picture;
		spec.footprint = { { 1, 0 }, { 0, 1 } };
		spec.columns = { 0, 50, 100 };
		return spec;
	}
};

// The five entries go in as a whole one, one cut short, one of another version, one with too many
// pairs and a whole one again. The last proves that the bad ones before it neither stop the
// loading nor shift the indices.
TEST_F(SwmTest, LoadsThePackInIndexOrderWithOptionalFieldsOnlyWhileBytesRemain)
{
	pics.Add("FM20460", 120, 90);
	test::SwmSpec cut = Spec(20461);
	cut.stopAfterFootprint = true;
	test::SwmSpec other = Spec(1);
	other.version = 3;
	test::SwmSpec wide = Spec(2);
	// One pair over the limit of 30, so this entry ends up with no footprint at all rather than
	// with the first 30.
	wide.footprint.assign(31, { 1, 1 });
	THobra_WmgData pack = WritePack("Data/Swm.dat",
	    { { "20460.swm", test::SwmEntryBytes(Spec(20460)) }, { "20461.swm", test::SwmEntryBytes(cut) },
	        { "1.swm", test::SwmEntryBytes(other) }, { "2.swm", test::SwmEntryBytes(wide) },
	        { "3.swm", test::SwmEntryBytes(Spec(3)) } });
	TSwmData data;
	data.LoadAll(pack);
	// Index 0 is held by the name "0", so the pack's nth entry sits at index n. That makes 0 the
	// answer for a number that is not there, as with 77 below.
	EXPECT_EQ(data.Names, (std::vector<std::string> { "0", "20460", "20461", "1", "2", "3" }));
	EXPECT_EQ(data.FindIndex(20460), 1);
	EXPECT_EQ(data.FindIndex(0), 0);
	EXPECT_EQ(data.FindIndex(77), 0);
	const TSceElement &full = *data.Element(1);
	EXPECT_EQ(full.PicName, "FM20460");
	EXPECT_EQ(full.Width, 120);
	EXPECT_EQ(full.FootprintCount, 2);
	EXPECT_EQ(full.ColumnCount, 3);
	// The file's columns are frames 1 to 3; frame 0 keeps the picture's left edge.
	EXPECT_EQ((std::array<int, 4> { full.Columns[0], full.Columns[1], full.Columns[2], full.Columns[3] }),
	    (std::array<int, 4> { 0, 0, 50, 100 }));
	// These values come from the entry's optional fields. The cut entry below shows what stands
	// when the reading never reaches them: 5 instead of 9, and 1, 1, 1 instead of 2, 2, 4.
	EXPECT_EQ(full.MaxValue, 9);
	EXPECT_EQ((std::array<int, 4> { full.SizeX, full.SizeY, full.ExtraD, full.Variant }),
	    (std::array<int, 4> { 2, 2, 4, 0 }));
	// Mid-pack the entry ends after its footprint: the next entry's bytes are not taken.
	const TSceElement &short_ = *data.Element(2);
	EXPECT_EQ(short_.FootprintCount, 2);
	EXPECT_EQ(short_.ColumnCount, 0);
	EXPECT_EQ(short_.MaxValue, 5);
	EXPECT_EQ((std::array<int, 4> { short_.SizeX, short_.SizeY, short_.ExtraD, short_.Variant }),
	    (std::array<int, 4> { 1, 1, 1, 0 }));
	EXPECT_EQ(data.Element(3)->PicName, ""); // another version is not loaded
	EXPECT_EQ(data.Element(4)->FootprintCount, 0); // more than 30 pairs end the reading
	EXPECT_EQ(data.Element(5)->MaxValue, 9);
}

TEST_F(SwmTest, APackOfMoreThan600EntriesLoadsTheFirst600)
{
	std::vector<test::PackMember> members;
	for (int i = 1; i <= 602; ++i)
		members.push_back({ std::to_string(i) + ".swm", test::SwmEntryBytes(Spec(i)) });
	THobra_WmgData pack = WritePack("Data/Swm.dat", members);
	TSwmData data;
	data.LoadAll(pack);
	// 600 entries and the name "0" at the front make 601. Entry 601 is therefore not found by
	// number and has no element, while index 600 is still valid.
	EXPECT_EQ(data.Names.size(), 601u);
	EXPECT_EQ(data.FindIndex(601), 0);
	EXPECT_EQ(data.Element(600)->PicName, "FM600");
	EXPECT_EQ(data.Element(601), nullptr);
}

TEST_F(SwmTest, PicturesOfAnElement)
{
	pics.Add("FM10", 70, 40);
	pics.Add("a_2x2", 70, 30);
	pics.Add("d_2x2", 70, 30);
	pics.Add("B10_01", 70, 40);
	// Variants 0 and 7 both take the base picture a_2x2, and 3 takes d_2x2.
	struct {
		std::uint8_t variant;
		bool second;
		const char *base, *damage1, *damage2;
	} const cases[] = {
		{ 0, false, "a_2x2", "B10_01", "B10_01" },
		{ 3, false, "d_2x2", "B10_01", "B10_01" },
		{ 7, true, "a_2x2", "B10_01", "B10_02" },
	};
	for (const auto &c : cases) {
		// The second damage picture is registered only from the last case on, so the first two
		// show stage 3 falling back on B10_01. The order of the cases matters, because a picture
		// once added stays for those after it.
		if (c.second) pics.Add("B10_02", 70, 40);
		test::SwmSpec spec = Spec(10);
		spec.variant = c.variant;
		TSceElement element;
		ASSERT_TRUE(element.LoadFromEntry("10", test::SwmEntryBytes(spec)));
		EXPECT_EQ(pics.GetPicName(element.BasePic), c.base);
		EXPECT_EQ(pics.GetPicName(element.StagePic[2]), c.damage1);
		EXPECT_EQ(pics.GetPicName(element.StagePic[3]), c.damage2);
	}
	TSceElement element;
	ASSERT_TRUE(element.LoadFromEntry("10", test::SwmEntryBytes(Spec(10))));
	pics.draws.clear();
	element.Columns[1] = 50; // 20 pixels before the right edge: a 20-pixel column
	// The column keeps its place within the picture: x is 5 + 50 = 55, and the source runs from 50
	// to the right edge at 70 over the full height of 40.
	element.DrawFrame(5, 6, 1);
	element.DrawFrame(5, 6, 31); // outside the table: nothing
	EXPECT_EQ(pics.draws, (std::vector<std::string> { "keyed FM10 (55,6) [50,0,70,40]" }));
	EXPECT_EQ(element.BaseOffsetX, 0);
	EXPECT_EQ(element.Number(), 10);
	EXPECT_EQ(element.GetData().Width, 70);
}

TEST_F(SwmTest, DamageStages)
{
	struct {
		std::uint16_t max, gate, damage;
		std::uint8_t stage;
	} const cases[] = { { 10, 1, 3, 1 }, { 10, 1, 4, 2 }, { 10, 1, 7, 3 }, { 10, 0, 9, 1 }, { 10, 11, 9, 1 } };
	// With a maximum of 10, damage 3 is still stage 1, 4 is stage 2 and 7 is stage 3. The last two
	// cases have damage 9 yet stay at stage 1, because a gate of 0, or of 11 when the maximum is
	// 10, keeps the damage from counting.
	for (const auto &c : cases) {
		TSetSceElement s;
		s.MaxValue = c.max;
		s.DamageGate = c.gate;
		s.Damage = c.damage;
		EXPECT_EQ(TSetSceElement::StageOf(s.DamagePercent()), c.stage) << c.damage;
	}
	// The full bar also divides by 3.01: 120 / 3.01 = 39.9, which reaches 40 only because the
	// result is rounded. Cutting off the fraction would leave a full bar one pixel short.
	EXPECT_EQ(TSetSceElement::HpFillWidth(3, 3), 40);
	EXPECT_EQ(TSetSceElement::HpFillWidth(2, 3), 27); // 80 / 3.01 = 26.6
}

TEST_F(SwmTest, Building21490CarriesTheSharedPictureOverItsFirstColumnOnly)
{
	host.sharedStructurePicture = pics.Add("shared", 100, 120);
	TSetSceElement s;
	// The edges given are those of frames 1 to 3, and frame 0 starts at 0. Each column drawn here
	// is 50 wide, so frame 0 covers 0 to 50 and frame 1 covers 20 to 70, overlapping it.
	SetUpColumns(s, "21490", 150, 90, { 20, 70, 120 });
	pics.draws.clear();
	s.DrawFrame(0, 0, 0);
	s.DrawFrame(0, 0, 1);
	s.DrawFrame(0, 0, 2);
	// The shared picture has to come directly after frame 0's own column, so that it lies on top
	// of it, and must not appear again after frames 1 and 2.
	EXPECT_EQ(pics.draws,
	    (std::vector<std::string> { "keyed FM21490 (0,0) [0,0,50,90]", "alpha shared (55,70) [49,88,80,105] 90",
	        "keyed FM21490 (20,0) [20,0,70,90]", "keyed FM21490 (70,0) [70,0,120,90]" }));
}

TEST_F(SwmTest, DoorsOpenWithOneSoundAndCloseUnlessHeld)
{
	testkit::RecordingLightHostForWorld lightHost;
	// The host is a local object behind a global pointer, so the pointer has to be cleared before
	// the test returns.
	SetLightHost(&lightHost);
	pics.Add("FM30", 50, 40);
	TSetSceElement door;
	TSceElement source;
	source.LoadFromEntry("30", test::SwmEntryBytes(Spec(30)));
	door.Assign(source);
	// State 2 is a door opening, 3 one that stands open, 4 one closing and 1 one that is closed.
	// The door is moved on by the draw calls themselves, so each pass advances the clock and then
	// draws.
	door.DoorState = 2;
	for (int i = 0; i < 6; ++i) {
		Advance(100);
		door.DrawDoor(0, 0, 0, 0);
	}
	EXPECT_EQ(door.DoorState, 3);
	EXPECT_EQ(lightHost.sounds, (std::vector<std::string> { "sound\\opendoor1.wav" }));
	door.DoorState = 4;
	// A held door that is told to close is open again after the next draw, without any time having
	// to pass.
	door.DoorHold = 1;
	door.DrawDoor(0, 0, 0, 0);
	EXPECT_EQ(door.DoorState, 3);
	SetLightHost(nullptr);
}

// A gate turned round within 100 ms of its last step does not jump to its end: it waits for
// its next step and runs its four pictures, the opening sound included.
TEST_F(SwmTest, ADoorTurnedRoundAtOnceStillRunsItsPictures)
{
	testkit::RecordingLightHostForWorld lightHost;
	SetLightHost(&lightHost);
	pics.Add("FM30", 50, 40);
	// One picture for each step of the gate. Opening shows them from 01 to 04 and closing from 04
	// to 01.
	for (int i = 1; i <= 4; ++i)
		pics.Add("M30_0" + std::to_string(i), 50, 40);
	TSetSceElement door;
	TSceElement source;
	source.LoadFromEntry("30", test::SwmEntryBytes(Spec(30)));
	door.Assign(source);
	// The picture the door's column is drawn from once the clock moved on by ms.
	const auto drawnAfter = [&](std::uint32_t ms) {
		Advance(ms);
		pics.draws.clear();
		door.DrawDoor(0, 0, 0, 1);
		// Nothing drawn gives an empty name; front() on an empty list would be undefined.
		if (pics.draws.empty()) return std::string();
		const std::string &line = pics.draws.front();
		// A recorded line reads "keyed M30_04 (0,0) ...", so the name lies between the first and
		// the second space: from position 6, six characters long.
		const std::size_t name = line.find(' ') + 1;
		return line.substr(name, line.find(' ', name) - name);
	};
	const auto run = [&] {
		std::vector<std::string> shown;
		for (int i = 0; i < 4; ++i)
			shown.push_back(drawnAfter(100));
		return shown;
	};
	door.DoorState = 2;
	// The bound of 8 passes makes a door that never opens fail at the assertion below instead of
	// looping forever.
	for (int i = 0; i < 8 && door.DoorState == 2; ++i)
		drawnAfter(100);
	ASSERT_EQ(door.DoorState, 3);
	door.DoorState = 4;
	// The door took its last step in the draw that ended the loop, so only 30 ms have gone by and
	// the new state has to wait.
	drawnAfter(30);
	EXPECT_EQ(door.DoorState, 4);
	// The first picture comes 130 ms after the last step. All four show, none skipped, and with
	// the last of them the door is closed.
	EXPECT_EQ(run(), (std::vector<std::string> { "M30_04", "M30_03", "M30_02", "M30_01" }));
	ASSERT_EQ(door.DoorState, 1);
	EXPECT_EQ(drawnAfter(10), "FM30"); // closed: its own picture
	door.DoorState = 2;
	// 10 + 10 = 20 ms after the last closing step, again too soon for a step.
	drawnAfter(10);
	EXPECT_EQ(door.DoorState, 2);
	EXPECT_EQ(run(), (std::vector<std::string> { "M30_01", "M30_02", "M30_03", "M30_04" }));
	EXPECT_EQ(door.DoorState, 3);
	// One sound for each of the two openings; the closing in between adds none.
	EXPECT_EQ(lightHost.sounds, (std::vector<std::string>(2, "sound\\opendoor1.wav")));
	SetLightHost(nullptr);
}

TEST_F(SwmTest, RoadsBreak)
{
	pics.Add("FM40", 50, 40);
	pics.Add("BrokenRoad", 50, 40, true);
	const std::int32_t destroyed = pics.Add("Destroyed", 50, 40);
	TSetSceElement road;
	TSceElement source;
	source.LoadFromEntry("40", test::SwmEntryBytes(Spec(40)));
	road.Assign(source);
	road.RoadDestroyedPic = destroyed;
	// Damage 0 and 1 both show the picture set in RoadDestroyedPic, and only 2 shows BrokenRoad.
	// The road's own FM40 is not drawn in any of the three.
	for (std::uint16_t damage : { 0, 1, 2 }) {
		road.Damage = damage;
		road.DrawRoad(0, 0, 0);
	}
	EXPECT_EQ(pics.draws,
	    (std::vector<std::string> { "keyed Destroyed (0,0) [0,0,50,40]", "keyed Destroyed (0,0) [0,0,50,40]",
	        "keyed BrokenRoad (0,0) [0,0,50,40]" }));
}

TEST_F(SwmTest, BuildingsOf20461AnimateFourStagesAMinute)
{
	pics.Add("FM20461", 50, 40);
	for (int i = 1; i <= 4; ++i)
		pics.Add("M20461_0" + std::to_string(i), 50, 40);
	TSceElement source;
	source.LoadFromEntry("20461", test::SwmEntryBytes(Spec(20461)));
	TSetSceElement building;
	building.Assign(source);
	// The four numbered pictures registered above give the four stages.
	EXPECT_EQ(building.StageCount, 4);
	EXPECT_EQ(building.StageInterval, 60000);
	std::vector<int> stages;
	for (int minute = 0; minute < 5; ++minute) {
		// The stage is read after the draw, since drawing is what moves it on. The first draw
		// gives 1 at minute 0, and the fifth, at minute 4, is back at 1.
		building.DrawFrame(0, 0, 0);
		stages.push_back(building.Stage);
		Advance(60000);
	}
	EXPECT_EQ(stages, (std::vector<int> { 1, 2, 3, 4, 1 }));
}

TEST_F(SwmTest, AStillBuildingDrawsTheStagePictureItsNamesGiveNow)
{
	pics.revision = 1;
	pics.Add("FM20470", 50, 40);
	pics.Add("FM20480", 50, 40);
	pics.Add("M20470_01", 50, 40);
	pics.Add("M20480_01", 50, 40);
	TSceElement first, second;
	first.LoadFromEntry("20470", test::SwmEntryBytes(Spec(20470)));
	second.LoadFromEntry("20480", test::SwmEntryBytes(Spec(20480)));
	TSetSceElement building;
	building.Assign(first);
	// With a single stage there is no step of the animation that would lead to a new picture, so a
	// change has to be noticed in another way.
	ASSERT_EQ(building.StageCount, 1);
	const auto drawn = [&] {
		pics.draws.clear();
		building.DrawFrame(0, 0, 0);
		return pics.draws.empty() ? std::string {} : pics.draws.front();
	};
	EXPECT_EQ(drawn(), "keyed M20470_01 (0,0) [0,0,50,40]");
	// The name registered again for another picture: the names moved on.
	pics.cached["M20470_01"] = pics.Add("M20470_01 again", 50, 40);
	// The revision goes up with both changes made to the cached names, here and at the end. The
	// next draw must then show what the name stands for now.
	++pics.revision;
	EXPECT_EQ(drawn(), "keyed M20470_01 again (0,0) [0,0,50,40]");
	// Another element in the same object: its own stage name.
	building.Assign(second);
	// The revision has not moved here, only the element. A picture remembered by revision alone
	// would still be that of 20470.
	EXPECT_EQ(drawn(), "keyed M20480_01 (0,0) [0,0,50,40]");
	// A name no longer found is looked for again, not kept.
	pics.cached.erase("M20480_01");
	++pics.revision;
	// With the stage picture's name gone, the building falls back on the element's own picture.
	EXPECT_EQ(drawn(), "keyed FM20480 (0,0) [0,0,50,40]");
}

TEST_F(SwmTest, HitNumbersArcAtMost83Pixels)
{
	std::int32_t highest = 0;
	THitNumber number;
	number.State = 1;
	// The stepping itself ends the number by changing State, so State has to be 1 beforehand for
	// the loop to run at all.
	while (number.State == 1) {
		TSetSceElement::StepHitNumber(number);
		// ArcHeight is an offset that gets smaller as the number climbs, starting from 35. The
		// peak of 83 is thus an ArcHeight of 35 - 83 = -48.
		highest = std::max(highest, 35 - number.ArcHeight);
	}
	EXPECT_EQ(highest, 83);
	EXPECT_EQ(TSetSceElement::HitArc(100, 0), 35);
}

// Slot 1's numbers by hit side and phase: where they go, their fading alpha in the arc,
// the rise's shifts, and the emptied slot once the damage number is done.
TEST_F(SwmTest, HitNumbersBySideAndPhase)
{
	struct Drawn {
		std::int32_t value;
		std::string font;
		std::int32_t x, y, alpha;
		bool operator==(const Drawn &) const = default;
	};
	// In the arc, x uses the counter after the step and the height the one before it: from 40,
	// side 1 gives 90 + 5 + 44 = 139 and side 2 gives 90 + 5 - 44 = 51, both with HitArc(40, 60).
	// In the rise the two numbers stand 30 to either side of 95, at 65 and 125, and the sides swap
	// them. The alpha never goes below 70 in the arc and is 255 in the rise.
	struct Case {
		const char *what;
		std::uint8_t side, phase;
		std::int32_t counter, second;
		bool hide;
		std::vector<Drawn> drawn;
	} cases[] = {
		// The numbers step first (counter 40 to 44), then draw: base x 10 + 100 - 20 = 90,
		// number x 5, the counter added (side 1) or taken off (side 2).
		{ "arc, side 1", 1, 0, 40, 7, false,
		    { { 12, "Num_YellowRed10_2", 139, 3 + TSetSceElement::HitArc(40, 60), 100 },
		        { 7, "Num_Blue10_1", 139, 3 + TSetSceElement::HitArc(40, 60), 100 } } },
		{ "arc, side 2 runs the other way", 2, 0, 40, 0, false,
		    { { 12, "Num_YellowRed10_2", 51, 3 + TSetSceElement::HitArc(40, 60), 100 } } },
		// 100 - (84 - 50) x 80 div 100.
		{ "arc fading past 50", 4, 0, 80, 0, false,
		    { { 12, "Num_YellowRed10_2", 179, 3 + TSetSceElement::HitArc(80, 60), 73 } } },
		{ "arc at its floor of 70", 0, 0, 100, 0, false,
		    { { 12, "Num_YellowRed10_2", 199, 3 + TSetSceElement::HitArc(100, 60), 70 } } },
		{ "arc hidden", 1, 0, 40, 0, true,
		    { { 12, "Num_YellowRed10_2", 139, 3 + TSetSceElement::HitArc(40, 60), 70 } } },
		{ "arc before 20", 1, 0, 10, 7, false, {} },
		{ "another side draws nothing", 3, 0, 40, 7, false, {} },
		// The rise moves 3 up per frame: y 80 - 3.
		{ "rise, side 1", 1, 1, 0, 7, false,
		    { { 12, "Num_YellowRed10_2", 65, 3 + 77, 255 }, { 7, "Num_Blue10_1", 125, 3 + 77, 255 } } },
		{ "rise, side 2", 2, 1, 0, 7, false,
		    { { 12, "Num_YellowRed10_2", 125, 3 + 77, 255 }, { 7, "Num_Blue10_1", 65, 3 + 77, 255 } } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TSetSceElement e;
		// Both numbers get the same state and place, so any difference between them in the result
		// comes from the drawing.
		for (THitNumber *n : { &e.HitSlots[1].Damage, &e.HitSlots[1].Second }) {
			n->State = 1;
			n->Phase = c.phase;
			n->X = 5;
			n->Y = 80;
			n->Rise = 20;
			n->Counter = c.counter;
		}
		e.HitSlots[1].Damage.Amount = 12;
		// An amount of 0 is not drawn, which is why the cases with a second of 0 expect one number
		// only.
		e.HitSlots[1].Second.Amount = c.second;
		std::vector<Drawn> drawn;
		e.DrawHitNumbers({ 10, 100, 20, 3, c.side, c.hide },
		    [&](std::int32_t v, std::string_view font, std::int32_t x, std::int32_t y, std::int32_t a) {
			    drawn.push_back({ v, std::string(font), x, y, a });
		    });
		EXPECT_EQ(drawn, c.drawn);
	}

	TSetSceElement done;
	// The 101 puts the damage number past the end of its arc, so this call is its last.
	done.HitSlots[1].Damage = { 12, 5, 80, 101, 0, 0, 1, 0 };
	done.HitSlots[1].Second.Amount = 7;
	int draws = 0;
	done.DrawHitNumbers({}, [&](std::int32_t, std::string_view, std::int32_t, std::int32_t, std::int32_t) { ++draws; });
	EXPECT_EQ(draws, 2); // its last frame still shows
	EXPECT_EQ(done.HitSlots[1].Second.Amount, 0); // past the arc: the slot is emptied
	EXPECT_EQ(done.HitSlots[1].Damage.State, 0);

	// The hit reaction waits half the skill motion's time (a half rounding to even).
	TSetSceElement hit;
	hit.StartHit(101, 5000);
	EXPECT_EQ(hit.HitDelay, 51);
	EXPECT_EQ(hit.HitStarted, 1);
	EXPECT_EQ(hit.HitStart, 5000);
	TSetSceElement none;
	// A motion time of -1 starts no reaction.
	none.StartHit(-1, 5000);
	EXPECT_EQ(none.HitStarted, 0);
}

TEST_F(SwmTest, FireworkBurstsMarkAZoneForOnePass)
{
	testkit::RecordingLightHostForWorld lightHost;
	SetLightHost(&lightHost);
	pics.Add("3794", 10, 10);
	pics.Add("S10682", 20, 17 * 20);
	TMap scene("", nullptr, nullptr);
	SetSceneMap(&scene);
	TMorla_EffectManage fireworks;
	fireworks.LaunchFirework(1, 100, 200, 100, 150);
	EXPECT_EQ(fireworks.ActiveCount, 1);
	int passes = 0;
	// The passes are bounded so that a firework that never bursts fails at the assertion instead
	// of hanging the test.
	while (fireworks.ZoneCount == 0 && passes < 200) {
		Advance(30);
		fireworks.Tick();
		++passes;
	}
	ASSERT_EQ(fireworks.ZoneCount, 1);
	EXPECT_EQ(lightHost.sounds, (std::vector<std::string> { "sound\\SEB0031.wav" }));
	// A copy, because the next Tick empties the zone list while the bounds are still being
	// compared.
	const TBlastZone zone = fireworks.Zones[0];
	EXPECT_EQ(zone.Right - zone.Left, 100);
	EXPECT_EQ(zone.Bottom - zone.Top, 60);
	// The zone carries the kind it was launched with. Its left and top edges belong to it, its
	// right edge does not, and a point outside gives 0.
	EXPECT_EQ(fireworks.ZoneKindAt(zone.Left, zone.Top), 1);
	EXPECT_EQ(fireworks.ZoneKindAt(zone.Right, zone.Top), 0);
	Advance(30);
	// A zone lasts from one Tick to the next, so whoever wants to act on it must read it in
	// between.
	fireworks.Tick();
	EXPECT_EQ(fireworks.ZoneCount, 0);
	// The burst plays out; the passes after it leave everything at rest until the next
	// launch, which flies and bursts as the first did.
	const auto atRest = [&fireworks] {
		return std::all_of(fireworks.Lights.begin(), fireworks.Lights.end(),
		    [](const TMorla_EffectLight &light) { return light.Done && light.Active == 0; });
	};
	for (passes = 0; !atRest() && passes < 200; ++passes) {
		Advance(30);
		fireworks.Tick();
	}
	ASSERT_TRUE(atRest());
	EXPECT_EQ(fireworks.ActiveCount, 0);
	// Idle passes must neither wake a finished light nor mark the zone a second time.
	for (int i = 0; i < 5; ++i) {
		Advance(30);
		fireworks.Tick();
		EXPECT_TRUE(atRest());
		EXPECT_EQ(fireworks.ZoneCount, 0);
	}
	fireworks.LaunchFirework(1, 100, 200, 100, 150);
	for (passes = 0; fireworks.ZoneCount == 0 && passes < 200; ++passes) {
		Advance(30);
		fireworks.Tick();
	}
	EXPECT_EQ(fireworks.ZoneCount, 1);
	EXPECT_EQ(lightHost.sounds.size(), 2u);
	// The 45 launches are more than the manager holds: the count stops at 40 and the surplus adds
	// nothing.
	for (int i = 0; i < 45; ++i)
		fireworks.LaunchFirework(2, 10, 100, 20, 20);
	EXPECT_EQ(fireworks.ActiveCount, 40);
	SetLightHost(nullptr);
}

TEST_F(SwmTest, TitleBannerPulses)
{
	pics.Add("T12", 200, 100);
	TEffectLight banner;
	banner.Start("T12", 400, 300);
	std::vector<int> levels;
	// Each draw raises the level by 10, so 25 frames end at 250.
	for (int frame = 0; frame < 25; ++frame) {
		banner.Draw();
		Advance(30);
	}
	EXPECT_EQ(banner.Level, 250);
	banner.Draw(); // the top: hold
	Advance(490);
	banner.Draw();
	EXPECT_EQ(banner.Level, 250);
	// The top is held for about half a second: after 490 ms the level is still 250, after 520 ms
	// it falls to 240.
	Advance(30);
	banner.Draw();
	EXPECT_EQ(banner.Level, 240);
	// The banner is centred on the point it was started at: 400 - 200 / 2 = 300 and 300 - 100 / 2
	// = 250.
	EXPECT_EQ(pics.draws.back(), "alpha T12 (300,250) 240");
	// No time passes between these draws, so the fall goes by draws and not by the clock. At 10 a
	// draw, 240 takes 24 of them.
	for (int frame = 0; frame < 30; ++frame)
		banner.Draw();
	EXPECT_EQ(banner.Count, 0);
	const std::size_t drawn = pics.draws.size();
	banner.Draw();
	EXPECT_EQ(pics.draws.size(), drawn);
}

} // namespace
} // namespace orvel

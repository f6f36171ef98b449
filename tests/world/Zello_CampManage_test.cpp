// The camp table: slots and their limits, the local player's ship and home numbers, the
// removal by owner and item, the recovery notice, shapes, asking to enter, and the camps'
// drawing (positions, pictures, bobbing, names).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/NeutralCampHost.h"
#include "world/Zello_CampManage.h"

namespace orvel {
namespace {

// LocalId answers kSelf, and kOther is the one id WorldPlayerTexts knows. Any other id, such as
// 43, stands for an owner without texts.
constexpr std::int32_t kSelf = 7;
constexpr std::int32_t kOther = 42;
constexpr std::uint16_t kTent = 36010;

// Notices, messages, window hiding and drawing all go into one log, so a test can compare their
// order in a single list. Tests clear the log after their setup steps to keep only what they
// check.
class FakeCampHost : public orvel::test::NeutralCampHost {
public:
	std::int32_t LocalId() const override { return kSelf; }
	std::string LocalName() const override { return "Me"; }
	std::string DoorplateText() const override { return doorplate; }
	std::uint16_t MapNumber() const override { return map; }
	bool InBattle() const override { return battle; }
	std::string_view BusyActivityNotice() const override { return busy; }
	bool WorldPlayerTexts(std::int32_t id, std::string &name, std::string &label) const override
	{
		// For an unknown id, name and label are left untouched; only the result tells the caller
		// not to use them.
		if (id != kOther) return false;
		name = "Bob";
		label = "Inn";
		return true;
	}
	std::uint16_t ItemSpritePicture(std::uint16_t item) const override { return item == kTent ? 700 : 800; }
	std::string ItemName(std::uint16_t item) const override { return itemNames.count(item) ? itemNames.at(item) : ""; }
	std::int32_t FirstFrameHeight(std::uint16_t) override { return frameHeight; }
	void HidePlacingWindows() override { log.push_back("hide"); }
	void ShowNotice(std::string_view text, std::uint32_t ms) override
	{
		log.push_back(std::string(text) + " " + std::to_string(ms));
	}
	void SendCampMessage(std::uint8_t sub) override { log.push_back("65/" + std::to_string(sub)); }
	// The origin is subtracted from a camp's place: the (300,200) used by Add appears at
	// (200,150), the base for most positions expected below.
	CampScreenPoint ViewOrigin() const override { return { 100, 50 }; }
	bool HumInfo9() const override { return humInfo9; }
	bool IsSkyMap() const override { return sky; }
	void DrawSprite(std::int32_t, std::int32_t pic, std::uint8_t motion, CampScreenPoint p) override
	{
		log.push_back("sprite " + std::to_string(pic) + " m" + std::to_string(motion) + " " + std::to_string(p.X) + ","
		    + std::to_string(p.Y));
	}
	void DrawShadow(CampScreenPoint p) override
	{
		log.push_back("shadow " + std::to_string(p.X) + "," + std::to_string(p.Y));
	}
	void DrawNameBox(CampScreenPoint p, std::string_view t) override { Text("box", p, t); }
	void DrawNameLine(CampScreenPoint p, std::string_view t) override { Text("line", p, t); }
	void DrawLabel(CampScreenPoint p, std::string_view t) override { Text("label", p, t); }
	// Time stands still until a test changes tick, so movement depends only on the steps the test
	// makes.
	std::uint32_t TickCount() const override { return tick; }

	void Text(const char *what, CampScreenPoint p, std::string_view t)
	{
		log.push_back(std::string(what) + " " + std::string(t) + " " + std::to_string(p.X) + "," + std::to_string(p.Y));
	}

	std::string doorplate, busy;
	std::uint16_t map = 10001;
	bool battle = false, humInfo9 = false, sky = false;
	std::int32_t frameHeight = 40;
	std::uint32_t tick = 5000;
	std::map<std::uint16_t, std::string> itemNames;
	std::vector<std::string> log;
};

class CampTest : public ::testing::Test {
protected:
	void SetUp() override { SetCampHost(&host); }
	void TearDown() override { SetCampHost(nullptr); }
	std::uint16_t Add(std::int32_t owner, std::uint16_t item, std::uint8_t a = 0, std::uint8_t b = 0)
	{
		// The closing 0 names no slot and lets the table choose the first free one; a number from
		// 1 to 300 asks for that slot. The result is the slot taken, or 0 when the camp was
		// refused.
		return camps.AddCamp(owner, item, 300, 200, a, b, 0);
	}

	FakeCampHost host;
	TZello_CampManage camps;
};

// Shapes outside a set, and sets other than the two here, give picture 0. Pictures do not follow
// the shape by a fixed step: in set 1, shapes 1 to 11 run from 9001 to 9036, which is 35 over ten
// steps.
TEST(HouseShapePictureTest, ShapesOfEachSetAndTheEdges)
{
	struct Case {
		std::uint8_t shape, set;
		std::uint16_t picture;
	} cases[] = {
		{ 1, 1, 9001 },
		{ 11, 1, 9036 },
		{ 12, 1, 0 },
		{ 2, 2, 9039 },
		{ 18, 2, 9109 },
		{ 19, 2, 0 },
		{ 0, 1, 0 },
		{ 1, 3, 0 },
	};
	// The casts make the failure message show numbers; a uint8_t would be streamed as a character.
	for (const Case &c : cases)
		EXPECT_EQ(HouseShapePicture(c.shape, c.set), c.picture) << int(c.shape) << "/" << int(c.set);
}

TEST_F(CampTest, SlotsFillInOrderAndRefuseTakenOrOutOfRangeSlots)
{
	EXPECT_EQ(Add(kOther, kTent), 1);
	EXPECT_EQ(camps.At(1)->MapObjectCode, 4960);
	EXPECT_EQ(camps.At(1)->NameHeight, 40);
	EXPECT_EQ(camps.AddCamp(kOther, kTent, 0, 0, 0, 0, 1), 0); // taken
	EXPECT_EQ(camps.AddCamp(kOther, kTent, 0, 0, 0, 0, 301), 0);
	// Asking for the last slot leaves 2 to 299 empty, so the next search for a free one still
	// answers 2.
	EXPECT_EQ(camps.AddCamp(kOther, kTent, 0, 0, 0, 0, 300), 300);
	EXPECT_EQ(camps.FirstFreeSlot(0), 2);
	EXPECT_EQ(camps.FirstFreeSlot(301), 0);
	// Adds 298 camps, filling slots 2 to 299; with 1 and 300 already taken the table holds exactly
	// 300.
	for (int i = 2; i < 300; ++i)
		Add(kOther, kTent);
	EXPECT_EQ(camps.Count, 300);
	EXPECT_EQ(Add(kOther, kTent), 0); // a 301st camp is not added
	camps.Clear();
	EXPECT_EQ(camps.Count, 0);
	EXPECT_EQ(camps.At(1), nullptr);
}

TEST_F(CampTest, ANegativeFrameHeightCountsAsZero)
{
	host.frameHeight = -5;
	Add(kOther, kTent);
	EXPECT_EQ(camps.At(1)->NameHeight, 0);
}

// Three camps are added but only two "hide" entries are expected: another player's home neither
// changes the local numbers nor closes the windows.
TEST_F(CampTest, OwnShipAndHomeRecordTheMapAndHideTheWindows)
{
	host.map = 10050;
	Add(kSelf, kBattleshipItem);
	Add(kSelf, kHomeItem);
	Add(kOther, kHomeItem);
	EXPECT_EQ(host.Homes().ShipMap, 10050);
	EXPECT_EQ(host.Homes().ShipItem, kBattleshipItem);
	EXPECT_EQ(host.Homes().HomeMap, 10050);
	EXPECT_EQ(host.Homes().HomeItem, kHomeItem);
	EXPECT_EQ(host.log, (std::vector<std::string> { "hide", "hide" }));
}

TEST_F(CampTest, TheListStopsAtTheFirstCampThatCannotBeAdded)
{
	// Leaves just slot 300 free. The first record takes it, the second finds no room, and the
	// count stays at 300.
	for (int i = 1; i < 300; ++i)
		Add(kOther, kTent);
	const CampRecord records[] = { { 1, kTent, 0, 0, 0, 0 }, { 2, kTent, 0, 0, 0, 0 }, { 3, kTent, 0, 0, 0, 0 } };
	camps.ReceiveCampList(records);
	EXPECT_EQ(camps.Count, 300);
	EXPECT_EQ(camps.At(300)->OwnerId, 1);
}

TEST_F(CampTest, AnotherOwnersRemovalTakesTheirFirstCampWhateverTheItem)
{
	Add(kOther, kTent);
	Add(kOther, kBattleshipItem);
	Add(kOther, kTent);
	// Naming the battleship in slot 2 still takes the tent in slot 1, one per message.
	camps.ReceiveRemove(kOther, kBattleshipItem);
	EXPECT_EQ(camps.At(1), nullptr);
	EXPECT_NE(camps.At(2), nullptr);
	EXPECT_NE(camps.At(3), nullptr);
	// No camp here has item 1, yet the owner's next camp goes. The rest keep their slots: after
	// both messages only slot 3 is filled.
	camps.ReceiveRemove(kOther, 1);
	EXPECT_EQ(camps.At(2), nullptr);
	EXPECT_NE(camps.At(3), nullptr);
	EXPECT_EQ(camps.Count, 1);
}

TEST_F(CampTest, OwnRemovalRecoversAndAnnouncesTheItemName)
{
	host.itemNames[kBattleshipItem] = "Great Warship III"; // 17 + " recovered" cut to 22
	Add(kSelf, kBattleshipItem);
	// Drops the "hide" that adding the own ship logged, so that the notice is the only entry left
	// to compare.
	host.log.clear();
	camps.AnnounceRecover = true;
	camps.ReceiveRemove(kSelf, kBattleshipItem);
	EXPECT_EQ(camps.Count, 0);
	EXPECT_EQ(host.log, (std::vector<std::string> { "Great Warship III reco 1500" }));
	EXPECT_EQ(host.Homes().ShipMap, 0);
	EXPECT_EQ(host.Homes().ShipItem, 0);
	EXPECT_FALSE(camps.AnnounceRecover);
}

TEST_F(CampTest, OwnRemovalCutsBeforeATwoByteCharacterThatWouldNotFit)
{
	// The "b" is a literal of its own because it is also a hex digit: written straight after \x41
	// it would become part of that escape. The name is 11 + 2 + 1 = 14 bytes, which leaves 8 of
	// the 22 for " recover".
	host.itemNames[kHomeItem] = std::string(11, 'a') + "\xA7\x41" + "b";
	// The fields are the ship's map and item, then the home's. 9999 differs from the host's map
	// 10001, and the removal then clears the home numbers and shows the notice although no camp is
	// in the table.
	host.Homes() = { 0, 0, 9999, kHomeItem }; // placed on another map: nothing to remove here
	camps.AnnounceRecover = true;
	camps.ReceiveRemove(kSelf, kHomeItem);
	EXPECT_EQ(host.log, (std::vector<std::string> { std::string(11, 'a') + "\xA7\x41" + "b recover 1500" }));
	EXPECT_EQ(host.Homes().HomeMap, 0);
}

TEST_F(CampTest, OwnRemovalOfACampNotInTheTableKeepsTheNumbers)
{
	// Here the recorded map is the one the host reports, so the missing camp matters: the numbers
	// stay, no notice appears and AnnounceRecover remains set for a later message.
	host.Homes() = { 10001, kBattleshipItem, 0, 0 };
	camps.AnnounceRecover = true;
	camps.ReceiveRemove(kSelf, kBattleshipItem);
	EXPECT_EQ(host.Homes().ShipMap, 10001);
	EXPECT_TRUE(camps.AnnounceRecover);
	EXPECT_TRUE(host.log.empty());
}

TEST_F(CampTest, ShapesChangeEveryCampOfTheOwner)
{
	Add(kSelf, kHomeItem);
	Add(kOther, kHomeItem);
	host.log.clear();
	camps.ReceiveShapes(kSelf, 3, 4);
	EXPECT_EQ(camps.At(1)->ShapeB, 4);
	EXPECT_EQ(camps.At(2)->ShapeB, 0);
	EXPECT_EQ(host.log, (std::vector<std::string> { "House design changed 1500" }));
	// Another owner's shapes change as well but bring no notice, so the log still holds the single
	// line from the own change.
	camps.ReceiveShapes(kOther, 1, 2);
	EXPECT_EQ(camps.At(2)->ShapeA, 1);
	EXPECT_EQ(host.log.size(), 1u);
}

// A non-empty busy text refuses the request: it is shown for 2000 ms, nothing is sent and no owner
// is pending. Once it is empty, message 65/1 goes out and the owner and item are remembered.
TEST_F(CampTest, EnteringIsRefusedWhileBusyElseAsksTheServer)
{
	host.busy = "Fishing now";
	camps.RequestEnter(kOther, kTent);
	EXPECT_EQ(camps.PendingOwnerId, 0);
	host.busy.clear();
	camps.RequestEnter(kOther, kTent);
	EXPECT_EQ(host.log, (std::vector<std::string> { "Fishing now 2000", "65/1" }));
	EXPECT_EQ(camps.PendingOwnerId, kOther);
	EXPECT_EQ(camps.PendingItemId, kTent);
}

TEST_F(CampTest, DrawingPlacesEachKindOfCamp)
{
	struct Case {
		const char *what;
		std::int32_t owner;
		std::uint16_t item;
		std::uint8_t shapeA, shapeB;
		bool humInfo9;
		std::string sprite; // empty: nothing drawn
	} cases[] = {
		{ "another's battleship is never drawn", kOther, kBattleshipItem, 0, 0, true, "" },
		{ "own home without ShapeB 70 lower", kSelf, kHomeItem, 2, 0, false, "sprite 9018 m0 200,220" },
		{ "own home with ShapeB at its point", kSelf, kHomeItem, 0, 2, false, "sprite 9039 m0 200,150" },
		{ "another's shaped house 70 lower, the next picture", kOther, kTent, 1, 0, false, "sprite 9002 m0 200,220" },
		{ "another's plain tent as the common picture", kOther, kTent, 0, 0, false, "sprite 9083 m0 200,150" },
		{ "another's tent with HumInfo9 as its item", kOther, kTent, 0, 0, true, "sprite 700 m0 200,150" },
		{ "own battleship as 9001", kSelf, kBattleshipItem, 0, 0, false, "sprite 9001 m0 200,150" },
	};
	for (const Case &c : cases) {
		// Emptying the table puts each case's camp in slot 1 again.
		camps.Clear();
		host.log.clear();
		host.humInfo9 = c.humInfo9;
		Add(c.owner, c.item, c.shapeA, c.shapeB);
		host.log.clear();
		camps.At(1)->Draw();
		// Only the first entry is compared, as the sprite comes before anything else a camp draws.
		// The places are (200,150), or (200,220) for the kinds drawn 70 lower.
		const std::string first = host.log.empty() ? "" : host.log.front();
		EXPECT_EQ(first, c.sprite) << c.what;
	}
	// Slot 1 still holds the own battleship from the last case, which was drawn a moment ago, so
	// an empty log here comes from the battle alone.
	host.battle = true;
	host.log.clear();
	camps.At(1)->Draw();
	EXPECT_TRUE(host.log.empty());
}

TEST_F(CampTest, ACampBobsTenPixelsDownAndUpWithAStillShadow)
{
	Add(kSelf, kBattleshipItem);
	TZello_Camp &camp = *camps.At(1);
	std::vector<std::int32_t> offsets;
	for (int i = 0; i < 24; ++i) {
		// A full 100 ms passes before each draw, enough for one step. Ten draws bring the offset
		// from 0 to 10, the eleventh stays there to turn, and ten more bring it back to 0.
		host.tick += 100;
		camp.Draw();
		offsets.push_back(camp.BobOffset);
	}
	EXPECT_EQ(offsets[9], 10);
	EXPECT_EQ(camp.Y, 200 + offsets.back());
	EXPECT_EQ(offsets[10], 10); // turns at the bottom
	EXPECT_EQ(offsets[20], 0);
	// A draw within 100 ms of the last step does not move it.
	const std::int32_t y = camp.Y;
	camp.Draw();
	EXPECT_EQ(camp.Y, y);
	// Searched for in the whole log because sprites and shadows alternate. The point is 47 left of
	// and 18 above the camp's resting place (200,150).
	EXPECT_NE(std::find(host.log.begin(), host.log.end(), "shadow 153,132"), host.log.end());
}

// Text starts 4 pixels left of the camp for each character: "Bob" at 200 - 12 = 188, "Battleship"
// at 200 - 40 = 160. The own home's name sits 32 further right, at 192, and its text ends in a
// space. A plain name's top is 150 - 40 (frame height) - 30 = 80, and a label lies 16 above its
// name.
TEST_F(CampTest, NamesAndLabelsOverTheCamps)
{
	host.frameHeight = 40;
	host.doorplate = "Welcome";
	Add(kSelf, kHomeItem, 0, 1); // at its point (200, 150)
	Add(kOther, kTent);
	Add(kSelf, kBattleshipItem);
	camps.At(1)->Draw();
	camps.At(2)->Draw();
	camps.At(3)->Draw();
	host.log.clear();
	camps.At(1)->DrawName();
	camps.At(2)->DrawName();
	camps.At(3)->DrawName();
	EXPECT_EQ(host.log,
	    (std::vector<std::string> {
	        "line Me's Home  192,80",
	        "label Welcome 172,64",
	        // HumInfo9 clear: 77 + 40 lower than the plain place.
	        "line Bob 188,197",
	        "label Inn 188,181",
	        "line Battleship 160,80",
	    }));
	// The same camp's name goes up from 197 to 197 - 117 = 80 without another Draw, so DrawName
	// asks for HumInfo9 itself.
	host.humInfo9 = true;
	host.log.clear();
	camps.At(2)->DrawName();
	EXPECT_EQ(host.log.front(), "line Bob 188,80");
}

TEST_F(CampTest, OnATiltedMapTheScaleAndTheNameLiftGoToTheNearestHalfToEven)
{
	host.sky = true;
	struct Case {
		std::int32_t screenY, frameHeight;
		std::uint8_t scale;
		std::int32_t nameTop;
	} const cases[] = {
		{ 600, 40, 77, 539 }, // 106.9 - 30; 77 x 40 / 100 = 30.8
		{ 374, 75, 50, 306 }, // 80.02 - 30; 37.5 goes up to the even 38
		{ 374, 73, 50, 308 }, // 36.5 goes down to the even 36
	};
	for (const Case &c : cases) {
		camps.Clear();
		host.frameHeight = c.frameHeight;
		// Adding 50 undoes the view origin's Y, so the camp lands exactly on screenY.
		camps.AddCamp(kSelf, kBattleshipItem, 300, c.screenY + 50, 0, 0, 0);
		// Draw has to come before DrawName, which lifts the name by the frame height scaled with
		// DrawScaleByte. For the first case the lift is 31, giving 600 - 31 - 30 = 539; for the
		// second it is 38, giving 374 - 38 - 30 = 306.
		camps.At(1)->Draw();
		EXPECT_EQ(camps.At(1)->DrawScaleByte, c.scale) << c.screenY;
		host.log.clear();
		camps.At(1)->DrawName();
		ASSERT_FALSE(host.log.empty());
		EXPECT_EQ(host.log.front(), "line Battleship 160," + std::to_string(c.nameTop)) << c.screenY;
	}
}

TEST_F(CampTest, NoNameForAnOwnerTheRegistryDoesNotKnow)
{
	// Owner 43 is neither the local player nor the one WorldPlayerTexts knows, so there is no text
	// to draw, and not even an empty line may be logged.
	Add(43, kTent);
	camps.At(1)->DrawName();
	EXPECT_TRUE(host.log.empty());
}

} // namespace
} // namespace orvel

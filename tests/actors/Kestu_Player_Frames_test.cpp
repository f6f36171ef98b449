// Whole frames of players drawn by their map drawing onto one back buffer, the sprites and
// the pictures together: the local player driving a vehicle with a passenger, another
// player on its riding pet with its active partner beside it, another riding its partner,
// emotes on foot and in vehicle seats, a stall picture behind or in front of its keeper,
// and a light show. Every sprite and picture has a colour of its own,
// read back at chosen pixels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "gfx/DigitFonts.h"
#include "gfx/PicCacheTestKit.h"
#include "support/FixtureTables.h"
#include "world/FrameClock.h"
#include "world/Kestu_Light.h"

namespace orvel::test {
namespace {

constexpr std::int32_t kFrameSize = 200;

// The colours of the frame's parts; none black, pure green or the untouched value.
constexpr Rgb kBodyColour { 200, 64, 40 }; // "004" 4001: the drivers' and riders' bodies
constexpr Rgb kPassengerColour { 40, 200, 64 }; // "004" 4012: the passenger's figure
constexpr Rgb kVehicleColour { 64, 64, 200 }; // "001" 1005: the cart
constexpr Rgb kSceneBoatColour { 40, 160, 200 }; // "001" 6027: a boat's look on its own scene class
constexpr Rgb kPetColour { 160, 120, 40 }; // "001" 1006: the riding pet
constexpr Rgb kPartnerColour { 120, 40, 160 }; // "001" 1007: the active partner
constexpr Rgb kStallColour { 240, 200, 80 };
constexpr Rgb kLightColour { 248, 248, 160 };

class FrameWorld : public RecordingWorld {
public:
	SurfaceView BackBuffer() override { return { bits, kFrameSize, kFrameSize, kFrameSize * 2 }; }
	std::int32_t RandomBelow(std::int32_t) const override { return 0; }
	std::uint16_t *bits = nullptr;
};

class PlayerFrameTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		frames.bits = pics.Bits();
		SetActorWorld(&frames);
		FrameClock = clock.TickCount();

		FixtureSpriteSet bodies;
		bodies.Actions.resize(13);
		bodies.Actions[1] = FrameFigure(kBodyColour, 10, 30);
		bodies.Actions[12] = FrameFigure(kPassengerColour, 10, 30);
		WriteSpriteFiles(dir, "004", bodies);
		FixtureSpriteSet base;
		base.Actions.resize(28);
		base.Actions[5] = FrameFigure(kVehicleColour, 60, 20);
		base.Actions[27] = FrameFigure(kSceneBoatColour, 60, 20);
		base.Actions[6] = FrameFigure(kPetColour, 40, 16);
		base.Actions[7] = FrameFigure(kPartnerColour, 12, 12);
		WriteSpriteFiles(dir, "001", base);
		MakeCatalogue();

		rNpcRec pet;
		pet.Id = 13006;
		pet.PicWord = 1006;
		rNpcRec partner;
		partner.Id = 13007;
		partner.PicWord = 1007;
		WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { pet, partner });
		ASSERT_TRUE(npcs.ReadFile());
		FNpc = &npcs;

		player->Id = 1;
		player->MoveMode = 1; // figures at their full size
		Stand(*player, 100, 120);
		other = &Players.Make(4);
		other->Id = 44;
		HumManage->PlayerCount = 5;
		Stand(*other, 100, 120);
		ClearFrame();
	}
	void TearDown() override
	{
		FNpc = nullptr;
		FrameClock = 0;
		SetPicCache(nullptr);
		ActorsTest::TearDown();
	}
	static void Stand(TBasePlayer &p, std::int32_t x, std::int32_t y)
	{
		p.Kind = &p == Player ? KindLocalPlayer : KindOtherPlayer;
		p.BodyType = 3;
		p.FigureNo = 1;
		p.MapX = p.ScreenX = x;
		p.MapY = p.ScreenY = y;
		p.Motion = 12;
		p.Standing = 1;
		p.ShadowOn = 0;
	}
	void ClearFrame() { std::fill(control.screen.begin(), control.screen.end(), testkit::Untouched); }
	std::uint16_t At(std::int32_t x, std::int32_t y) const
	{
		return control.screen[static_cast<std::size_t>(y) * kFrameSize + static_cast<std::size_t>(x)];
	}
	// Loads a picture of one colour into the cache under its name.
	// The table's one NPC 13006 (look 1006) by the record, and a map NPC of it standing at
	// (100, 120) facing the viewer.
	void PlaceNpc(THuman &npc, rNpcRec record)
	{
		record.Id = 13006;
		record.PicWord = 1006;
		WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { record });
		ASSERT_TRUE(npcs.ReadFile());
		npc.Kind = KindMapNpc;
		npc.Id = 13006;
		npc.ScreenX = 100;
		npc.ScreenY = 120;
		npc.Motion = 12;
	}
	// The character manager's shadow pictures, each of its own colour.
	void AddShadows()
	{
		AddPicture("Shadow_B", 100, 110, { 60, 60, 60 });
		AddPicture("shadow3_b", 20, 10, { 90, 90, 90 });
		AddPicture("Monster_Shadow", 94, 36, { 70, 90, 110 });
		AddPicture("Robot_Shadow", 94, 20, { 110, 70, 90 });
		HumManage->PicShadowB = cache.GetPicIndex("Shadow_B");
		HumManage->PicShadow3B = cache.GetPicIndex("shadow3_b");
		HumManage->PicMonsterShadow = cache.GetPicIndex("Monster_Shadow");
		HumManage->PicRobotShadow = cache.GetPicIndex("Robot_Shadow");
	}
	void AddPicture(const std::string &name, int width, int height, Rgb colour)
	{
		dir.Write("pic/" + name + ".bmp", testkit::SolidBmp(width, height, colour));
		cache.LoadPicFile("pic\\", name, 0, true);
	}
	// Seats the local player as the driver of a vehicle of its own, drawn with "001" 1005.
	void DriveOwnVehicle(std::uint8_t kind, std::uint8_t seats)
	{
		player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
		Fivra_TTrafficTool &v = *player->Vehicle;
		v.VehicleKind = kind;
		v.VehicleSeats = seats;
		v.VehicleSprite = 1005;
		v.VehicleOwnerId = player->Id;
		player->VehicleState = 2;
		player->TeamPosition = 1;
	}
	// The other player's shown partner in slot 1 ("001" 1007).
	TFollowNpc &OthersPartner()
	{
		other->PartnerSlot[1] = std::make_unique<TFollowNpc>(0, 4);
		TFollowNpc &partner = *other->PartnerSlot[1];
		partner.Id = 13007;
		partner.Kind = KindFollower;
		partner.OwnerId = other->Id;
		partner.PartnerInUse = 1;
		partner.Shown = 1;
		return partner;
	}
	struct Probe {
		const char *what;
		std::int32_t x, y;
		Rgb colour;
	};
	void ExpectPixels(std::initializer_list<Probe> probes) const
	{
		for (const Probe &p : probes)
			EXPECT_EQ(At(p.x, p.y), FrameRgb565(p.colour)) << p.what << " at " << p.x << ", " << p.y;
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	FrameWorld frames;
	ScreenCache pics { kFrameSize, kFrameSize };
	testkit::FakeDrawControl &control = pics.control;
	TJarvo_CachePicDB &cache = pics.cache;
	TFNpc npcs;
	TPlayers *other = nullptr;
};

// The ground shadow under a drawn layer: a player's, but none in minigame 4 and none
// outside a battle on a map with scene effect 3 or 4; in a battle a large NPC casts the
// battle shadow, centred under it, instead of its own.
TEST_F(PlayerFrameTest, ShadowsByTheGameTheMapAndTheBattle)
{
	AddShadows();
	Trole_show &set = *FindSpriteSet("001");
	std::uint8_t count = 0, frame = 0;
	// The cart (1005) covers rows 100..119; the shadows lie below it.
	const auto drawn = [&](THuman &h, std::int32_t x, std::int32_t y) {
		ClearFrame();
		h.ShadowOn = 1;
		set.Draw(1005, 12, count, frame, h, 1, 255, 1, 255, 0, false, 0, 0);
		return At(x, y) != testkit::Untouched;
	};
	struct Case {
		const char *what;
		std::uint8_t fight, effect, minigame;
		bool shadow;
	};
	for (const Case c : { Case { "on the map", 0, 0, 0, true }, Case { "minigame 4", 0, 0, 4, false },
	         Case { "another minigame", 0, 0, 3, true }, Case { "scene effect 3", 0, 3, 0, false },
	         Case { "scene effect 4", 0, 4, 0, false }, Case { "scene effect 3 in a battle", 1, 3, 0, true } }) {
		player->FightState = c.fight;
		frames.sceneEffect = c.effect;
		frames.minigameNo = c.minigame;
		EXPECT_EQ(drawn(*player, 100, 128), c.shadow) << c.what;
	}
	frames.sceneEffect = frames.minigameNo = 0;
	// An NPC of footprint 3: its own shadow on the map, the battle shadow in a battle.
	rNpcRec large;
	large.Byte109 = 3;
	THuman npc { 1501 };
	PlaceNpc(npc, large);
	player->FightState = 0;
	EXPECT_TRUE(drawn(npc, 100, 130)) << "its own shadow, reaching lower";
	player->FightState = 1;
	EXPECT_FALSE(drawn(npc, 100, 130));
	EXPECT_TRUE(drawn(npc, 100, 122)) << "the battle shadow, centred on its foot";
	EXPECT_EQ(At(111, 122), testkit::Untouched) << "20 pixels wide";
	player->FightState = 0;
}

// An NPC's own shadow by its record: the player's shadow part just under its foot, the
// monster shadow wide across it, the robot shadow further down, and none for a raised
// figure.
TEST_F(PlayerFrameTest, AnNpcCastsTheShadowItsRecordNames)
{
	AddShadows();
	Trole_show &set = *FindSpriteSet("001");
	std::uint8_t count = 0, frame = 0;
	struct Case {
		std::uint8_t shadow, raised;
		bool under, wide, low; // (100,125), (60,130), (60,170) for an NPC standing at (100,120)
	};
	const Case cases[] = { { 0, 0, true, false, false }, { 1, 0, true, true, false }, { 2, 0, false, false, true },
		{ 3, 0, false, false, false }, { 0, 1, false, false, false }, { 1, 1, false, false, false } };
	for (const Case &c : cases) {
		rNpcRec r;
		r.Shadow = c.shadow;
		r.Byte56 = c.raised;
		THuman npc { 1501 };
		PlaceNpc(npc, r);
		if (HasFatalFailure()) return;
		npc.ShadowOn = 1;
		ClearFrame();
		set.Draw(1005, 12, count, frame, npc, 1, 255, 1, 255, 0, false, 0, 0);
		const int kind = c.shadow, raised = c.raised;
		EXPECT_EQ(At(100, 125) != testkit::Untouched, c.under) << kind << " " << raised;
		EXPECT_EQ(At(60, 130) != testkit::Untouched, c.wide) << kind << " " << raised;
		EXPECT_EQ(At(60, 170) != testkit::Untouched, c.low) << kind << " " << raised;
	}
}

// A vehicle's shadow by its item's vehicle kind: the player's shadow part under it, or the
// monster shadow wide across it, drawn 42 pixels higher for a kind-17 vehicle in state 1.
TEST_F(PlayerFrameTest, AVehicleCastsTheShadowOfItsKind)
{
	AddShadows();
	Trole_show &set = *FindSpriteSet("001");
	std::uint8_t count = 0, frame = 0;
	struct Case {
		const char *what;
		std::uint32_t item;
		std::uint8_t vehicleKind, state;
		bool under, wide, raised; // (100,125), (60,130), (60,70) for a vehicle at (100,120)
	} const cases[] = {
		{ "kind 5: the player's part", 48003, 0, 0, true, false, false },
		{ "kind 6: the monster shadow", 48001, 0, 0, true, true, false },
		{ "kind 17 standing", 48018, 17, 0, true, true, false },
		{ "kind 17 in state 1: higher", 48018, 17, 1, false, false, true },
	};
	for (const Case &c : cases) {
		THuman vehicle { 1501 };
		vehicle.Kind = KindVehicle;
		vehicle.VehicleItem = c.item;
		vehicle.VehicleKind = c.vehicleKind;
		vehicle.VehicleState = c.state;
		vehicle.ScreenX = vehicle.MapX = 100;
		vehicle.ScreenY = vehicle.MapY = 120;
		vehicle.Motion = 12;
		vehicle.ShadowOn = 1;
		ClearFrame();
		set.Draw(1005, 12, count, frame, vehicle, 1, 255, 1, 255, 0, false, 0, 0);
		EXPECT_EQ(At(100, 125) != testkit::Untouched, c.under) << c.what;
		EXPECT_EQ(At(60, 130) != testkit::Untouched, c.wide) << c.what;
		EXPECT_EQ(At(60, 70) != testkit::Untouched, c.raised) << c.what;
	}
}

// The local player leads its team in a two-seated cart; its member rides in the second
// seat. The cart lies under both, and each figure stands where its seat puts it.
TEST_F(PlayerFrameTest, TheLocalPlayerDrivesAVehicleWithAPassenger)
{
	TPlayers &member = Players.Make(5);
	member.Id = 55;
	Stand(member, 100, 120);
	member.FigureNo = 12;
	member.TeamState = 2;
	member.TeamPosition = 2;
	member.VehicleState = 2;
	member.TeamLeaderId = player->Id;
	DriveOwnVehicle(3, 2);
	player->VehicleItem = 48001;
	player->TeamState = 1;
	player->TeamLeaderId = player->Id;
	player->TeamMember[0] = { 55, 5 };
	player->Motion = 46; // seated, facing the member's side
	player->Standing = 1;

	player->DrawOnMap();
	const std::vector<std::uint16_t> drawn = { FrameRgb565(kVehicleColour), FrameRgb565(kBodyColour),
		FrameRgb565(kPassengerColour) };
	for (std::uint16_t colour : drawn) {
		int count = 0;
		for (std::uint16_t px : control.screen)
			count += px == colour ? 1 : 0;
		EXPECT_GT(count, 0) << std::hex << colour;
	}
	// The cart covers 70..129 by 82..101; the driver sits left (80..89), the passenger
	// right (110..119), both from 92 down to 121 and over the cart.
	ExpectPixels({
	    { "the cart between its riders", 100, 90, kVehicleColour },
	    { "the cart's left end", 72, 85, kVehicleColour },
	    { "the cart's right end", 127, 100, kVehicleColour },
	    { "the driver over the cart", 85, 95, kBodyColour },
	    { "the driver below it", 85, 115, kBodyColour },
	    { "the passenger over the cart", 115, 95, kPassengerColour },
	    { "the passenger below it", 115, 115, kPassengerColour },
	});
}

// A kind-16 vehicle takes the look of picture 6027 on a map of scene class 14 and its own
// sprite elsewhere; another kind keeps its own sprite there too.
TEST_F(PlayerFrameTest, AKind16VehicleTakesItsSceneLookOnClass14Maps)
{
	rSceneRec plain, class14;
	plain.Id = 5001;
	class14.Id = 5014;
	class14.Class = 14;
	WriteTable(dir, TFSceneData::Spec, std::vector<rSceneRec> { plain, class14 });
	TFSceneData scenes;
	ASSERT_TRUE(scenes.ReadFile());
	FSceneData = &scenes;
	struct Case {
		std::int32_t map;
		std::uint8_t kind;
		Rgb colour;
	} const cases[] = {
		{ 5014, 16, kSceneBoatColour },
		{ 5001, 16, kVehicleColour },
		{ 5014, 10, kVehicleColour },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << "map " << c.map << " kind " << int(c.kind));
		player->MapNo = c.map;
		DriveOwnVehicle(c.kind, 4);
		player->Motion = 46;
		ClearFrame();
		player->DrawOnMap();
		// The hull covers 70..129 by 82..101; its ends stay clear of the driver.
		ExpectPixels({
		    { "the hull's left end", 72, 84, c.colour },
		    { "the hull's right end", 127, 99, c.colour },
		});
	}
	FSceneData = nullptr;
}

// Another player rides its riding pet with its active partner walking beside it: the pet
// under the rider, the rider on the pet, the partner at its own place.
TEST_F(PlayerFrameTest, AnotherPlayerOnItsRidingPetWithItsActivePartner)
{
	other->RidePet = std::make_unique<TFollowNpc>(0, 4);
	TFollowNpc &pet = *other->RidePet;
	pet.Id = 13006;
	pet.Ridden = 1;
	pet.OnRidePet = 2;
	pet.MapX = other->MapX;
	pet.MapY = other->MapY;
	other->OnRidePet = 1;
	other->RideMode = 1;
	TFollowNpc &partner = OthersPartner();
	partner.MapX = partner.ScreenX = 150;
	partner.MapY = partner.ScreenY = 130;
	other->ActivePartner = 1;

	other->DrawOnMap();
	partner.DrawPartner();
	// The pet covers 80..119 by 86..101 under the rider (95..104 by 68..97, raised by its
	// seat); the partner stands at its own feet point (150, 130).
	ExpectPixels({
	    { "the pet's left flank", 82, 95, kPetColour },
	    { "the pet's right flank", 117, 100, kPetColour },
	    { "the rider over the pet", 100, 90, kBodyColour },
	    { "the rider above the pet", 100, 75, kBodyColour },
	    { "the partner", 150, 105, kPartnerColour },
	});
	EXPECT_EQ(pet.ScreenX, other->ScreenX);
	EXPECT_EQ(other->ShadowOn, 0); // the pet casts the shadow
}

// Another player riding its own partner: the partner drawn under the rider at the rider's
// feet, the rider over it.
TEST_F(PlayerFrameTest, AnotherPlayerRidingItsPartner)
{
	TFollowNpc &partner = OthersPartner();
	other->MountPartner(13007);
	ASSERT_NE(other->Horse, nullptr);

	other->DrawOnMap();
	// Both stand on the riding lift's feet row 101: the partner covers 94..105 by 90..101,
	// the rider 95..104 by 72..101.
	ExpectPixels({
	    { "the partner's left edge", 94, 95, kPartnerColour },
	    { "the partner's right edge", 105, 100, kPartnerColour },
	    { "the rider over the partner", 100, 95, kBodyColour },
	    { "the rider above the partner", 100, 80, kBodyColour },
	});
	EXPECT_EQ(partner.ScreenX, other->ScreenX);
	EXPECT_EQ(partner.ScreenY, other->ScreenY);
}

// An emote sits over the head; in a vehicle it follows the seat's rider offset (the
// kind-3 cart's driver sits 15 pixels left, its first passenger 15 right, both 20 down),
// and a seat past the second stays at the feet.
TEST_F(PlayerFrameTest, AnEmoteOverTheHeadAndOverAVehicleSeat)
{
	constexpr Rgb kEmote { 250, 150, 0 };
	AddPicture("E101", 32, 32, kEmote);
	struct Case {
		const char *what;
		std::uint8_t vehicleState, seat;
		std::int32_t left, top; // the icon's corner: feet + (-12 + 30, -20 - 5), seat moved
	} cases[] = {
		{ "on foot", 0, 0, 118, 95 },
		{ "the driver", 2, 1, 103, 115 },
		{ "the first passenger", 2, 2, 133, 115 },
		{ "a later passenger", 2, 3, 118, 95 },
	};
	for (const Case &c : cases) {
		ClearFrame();
		player->Vehicle = std::make_unique<Fivra_TTrafficTool>(0);
		player->Vehicle->VehicleKind = 3;
		player->VehicleState = c.vehicleState;
		player->TeamPosition = c.seat;
		player->Motion = 46;
		player->ShowEmote(101);
		player->DrawEmote(nullptr);
		EXPECT_EQ(At(c.left, c.top), FrameRgb565(kEmote)) << c.what;
		EXPECT_EQ(At(c.left + 31, c.top + 31), FrameRgb565(kEmote)) << c.what;
		EXPECT_EQ(At(c.left - 1, c.top), testkit::Untouched) << c.what;
		EXPECT_EQ(At(c.left, c.top - 1), testkit::Untouched) << c.what;
	}
}

// An item stall's picture lies in front of its keeper, a pet stall's behind it.
TEST_F(PlayerFrameTest, AStallPictureInFrontOfOrBehindItsKeeper)
{
	AddPicture("Icon_ThingStall_L_1", 60, 60, kStallColour);
	AddPicture("Icon_PetStall_L_1", 60, 60, kStallColour);
	struct Case {
		const char *what;
		void (*open)(TPlayers &);
		Rgb centre;
	} cases[] = {
		{ "an item stall in front", [](TPlayers &p) { p.OpenStall("Goods", 1); }, kStallColour },
		{ "a pet stall behind", [](TPlayers &p) { p.OpenStallC("Pets", 1); }, kBodyColour },
	};
	for (const Case &c : cases) {
		other->CloseStall();
		other->PetStallOpen = 0;
		ClearFrame();
		c.open(*other);
		ASSERT_NE(other->StallPicture, -1) << c.what;
		other->DrawOnMap();
			// The picture is centred on the feet point (100, 120): 70..129 by 90..149; the
		// figure stands over it from 72 down to 101.
		ExpectPixels({
		    { c.what, 100, 95, c.centre },
		    { "the picture's left edge", 72, 95, kStallColour },
		    { "the picture below the feet", 100, 140, kStallColour },
		    { "the figure's head", 100, 75, kBodyColour },
		});
	}
}

// Three lights of the show start beside the player, 50 pixels apart, and play their first
// frames below their points.
TEST_F(PlayerFrameTest, ALightShowBesideThePlayer)
{
	AddPicture("L10251", 10, 120, kLightColour); // 20 frames of 6 rows
	for (std::size_t slot = 1; slot <= 3; ++slot)
		other->StartLightShow(slot, 2);
	other->DrawOnMap();
	// Slot i's point is (100 + (i - 2) x 50, 140); the frame's bottom edge 30 below it.
	ExpectPixels({
	    { "slot 1's light", 50, 166, kLightColour },
	    { "slot 2's light", 100, 166, kLightColour },
	    { "slot 3's light", 150, 166, kLightColour },
	    { "the figure", 100, 90, kBodyColour },
	});
	EXPECT_EQ(At(100, 160), testkit::Untouched); // between the figure and the light
}

// The player is made before the skin folder's pictures are known; its HP bar still shows
// once they are.
TEST_F(PlayerFrameTest, AnHpBarFoundAfterTheFigureWasMade)
{
	constexpr Rgb kRail { 30, 30, 30 };
	constexpr Rgb kFill { 230, 30, 30 };
	AddPicture("icon_rail2", 44, 6, kRail);
	AddPicture("icon_HP2", 40, 4, kFill);
	player->Hp = 50;
	player->MaxHp = 100;
	player->DrawHpBar(0, 0, control.screen.data());
	// The bar's left end lies 18 pixels left of the figure's foot, on the foot's row.
	ExpectPixels({ { "the filled half", 83, 121, kFill }, { "the rail past the fill", 110, 121, kRail } });
}

// The rising word is drawn in the pink picture letters: 24 pixels a letter at four tenths of
// the strip's size, a follower's 16 at three tenths; a word without a number is centred on
// the figure, one with a number starts half the cells of both to its left.
TEST_F(PlayerFrameTest, TheRisingWordInThePinkPictureLetters)
{
	constexpr Rgb kWordColour { 232, 80, 160 };
	AddPicture("Word_Pink_55L", 20, 26 * 10, kWordColour); // letters 20 by 10
	AddPicture("Word_Pink_55U", 20, 26 * 10, kWordColour);
	InitWordFonts(&cache);
	TFollowNpc &partner = OthersPartner();
	partner.ScreenX = 100;
	partner.ScreenY = 120;
	struct Case {
		const char *what;
		THuman *who;
		std::int32_t value;
		std::vector<std::int32_t> drawn, untouched; // columns of the word's top row
	} cases[] = {
		{ "a player's word: 8 pixels a letter from 100 - 24", other, 0, { 76, 83, 100, 107 }, { 75, 84, 99, 108 } },
		{ "a follower's: 6 pixels from 100 - 16", &partner, 0, { 84, 89, 100, 105 }, { 83, 90, 106 } },
		{ "with a number: from 100 - 3 x 25 / 2", other, 7, { 63, 70, 87, 94 }, { 62, 71, 86 } },
	};
	for (const Case &c : cases) {
		ClearFrame();
		c.who->FigureHeight = 90;
		c.who->StartEffect("ab", c.value);
		c.who->DrawFloatingNumber();
		for (const std::int32_t x : c.drawn)
			EXPECT_EQ(At(x, 30), FrameRgb565(kWordColour)) << c.what << " at " << x;
		for (const std::int32_t x : c.untouched)
			EXPECT_EQ(At(x, 30), testkit::Untouched) << c.what << " at " << x;
		c.who->StartEffect("", 0);
	}
	WordFonts = {};
}

} // namespace
} // namespace orvel::test

// A house session against the scripted server: the client enters a house map, the server
// loads the house with three pieces, places a fourth, moves, stores and removes pieces and
// starts an order that it completes on the first keep-alive; the client's requests (the
// recycle from the bag, the hourglass, the suspend, the abort, the visit switch and the
// uses that name the house owner) reach the server with their bytes.
#include <algorithm>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/crafting/BalanceForm.h"
#include "features/crafting/MakingHost.h"
#include "features/housing/TUseApronForm.h"
#include "features/social/PotoBookForm.h"
#include "features/travel/Elko_Vehicles.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_MainBtnForm.h"
#include "features/travel/Fivra_StarSystem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Gd_Utensil.h"
#include "support/FixtureJpeg.h"
#include "shell/WorldScene.h"
#include "world/Kestu_Map.h"
#include "sound/Pulvi_sound.h"
#include "features/housing/Zello_Furniture.h"
#include "features/housing/Cirva_BuyitemFOrm.h"
#include "features/housing/HousingHost.h"
#include "platform/Audio.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Kestu_PillarManage.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "world/Kestu_Map.h"
#include "shell/WorldScene.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSound.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "support/HeardEffects.h"

namespace orvel {
namespace {

constexpr std::uint16_t kChest = 39401, kHouseOven = 39125, kStew = 2100, kHouseHerb = 2001, kScrap = 11031;
constexpr std::uint16_t kPhotoBook = 39408, kWideTv = 39113, kTelescope = 39072, kSkyChart = 39055;
constexpr std::uint16_t kVideoPlayer = 39071, kTelevision = 39051;

rItemRec SessionItem(std::uint16_t id, const char *name)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Class = 29;
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	r.HouseSize = { 1, 1, 1 };
	r.FurniturePic = 8000;
	return r;
}

// A received body: kind, sub-code, then the fields.
std::string Message(std::uint8_t kind, std::uint8_t sub, const base::ByteWriter &fields)
{
	base::ByteWriter w = fields;
	return std::string { static_cast<char>(kind), static_cast<char>(sub) } + w.Take();
}

std::string Piece(std::uint16_t number, std::uint16_t item, std::int32_t x, std::int32_t y)
{
	base::ByteWriter w;
	w.U16(number).U16(item).I32(x).I32(y).I32(1);
	std::string r = w.Take();
	r.resize(2 + 57, '\0');
	return r;
}

class HouseSessionTest : public test::WorldWindowTest {
protected:
	~HouseSessionTest() override { net::MaySend = 0; }
	// Signs in on house map 63501, the own house, whose 62/4 body is given.
	void EnterOwnHouse(const std::string &pieces, std::vector<std::string> after = {})
	{
		dir.Write("Data/Ground.MMG",
		    test::PackFile(std::vector<test::PackMember> { { "63501.Map", test::MapEntryBytes(houseMap) } }));
		Create(&loader);
		sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
		self.map = 63501;
		const std::string house = std::string("\x3E\x04", 2) + test::Hex("01 00 00 00") + pieces;
		ASSERT_TRUE(houseServer.Start()) << houseServer.ErrorText();
		std::vector<std::string> bodies { sample::SampleServerInfoBody(1001, "Sample server"),
			sample::PlayerRecordBody(3, self), house };
		bodies.insert(bodies.end(), after.begin(), after.end());
		houseServer.Answer(scripted::Kind(63), bodies);
		houseServer.Answer(scripted::Kind(201), { "\xC9" });
		form->Connection().Socket().Open("127.0.0.1", houseServer.Port());
		ASSERT_TRUE(test::PumpUntil(
		    [this] { headless.GetLoop().RunPending(); }, [this] { return form->Connection().Socket().Connected(); }));
		net::MaySend = 1;
		form->Hobra_AddSedQueue(std::string("\x3F\x01", 2) + "account");
	}
	// Runs frames until the house body has placed the piece: an earlier session's pieces
	// stay in the utensil manager until then, and it follows the own record.
	void WaitForPiece(std::uint16_t number, std::uint16_t item)
	{
		TUtensilManage &u = Utensils();
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u, number, item] {
			return Player != nullptr && Player->MapNo == 63501 && u.IndexOfId(number) != 0
			    && u.Utensil(u.IndexOfId(number)).ItemId == item;
		}));
	}
	TStartupLoader loader;
	scripted::ScriptedServer houseServer;
	test::MapEntrySpec houseMap;
};

TEST_F(HouseSessionTest, LoadPlaceMoveStoreRemoveAndAnOrderToItsEnd)
{
	test::WriteTable<rItemRec>(dir, TFItem::Spec,
	    std::vector<rItemRec> { SessionItem(kChest, "Chest"), SessionItem(kHouseOven, "Oven"),
	        SessionItem(kStew, "Stew"), SessionItem(kHouseHerb, "Herb"), SessionItem(kScrap, "Scrap") });
	rCompound2Rec stew;
	stew.MainId = kStew;
	stew.Yield = 1;
	stew.Minutes = 1;
	test::WriteTable<rCompound2Rec>(dir, TFCompound2::Spec, std::vector<rCompound2Rec> { stew });
	dir.Write(
	    "Data/Ground.MMG", test::PackFile(std::vector<test::PackMember> { { "63501.Map", test::MapEntryBytes({}) } }));
	Create(&loader);

	sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
	self.map = 63501;
	const std::string owner = test::Hex("01 00 00 00");
	const std::string house = std::string("\x3E\x04", 2) + owner + Piece(1, kChest, 30, 40) + Piece(2, kChest, 32, 40)
	    + Piece(3, kHouseOven, 34, 40);
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	server.Answer(scripted::Kind(63),
	    { sample::SampleServerInfoBody(1001, "Sample server"), sample::PlayerRecordBody(3, self), house,
	        "\x3E\x01" + Piece(4, kChest, 36, 42), test::Hex("3E 03 02 00 21 00 00 00 28 00 00 00 01 00 00 00 00"),
	        test::Hex("3E 10 03 00 01"), test::Hex("3E 02 01 00"), test::Hex("40 01 01 34 08 D5 98 00 00 00 00 01"),
	        test::Hex("40 02 01") });
	server.Answer(scripted::Kind(201), { "\xC9" });
	// The newest rule answers first: the first keep-alive completes the order.
	server.Answer(scripted::Kind(201), { test::Hex("40 04 01") }, 1);
	form->Connection().Socket().Open("127.0.0.1", server.Port());
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.GetLoop().RunPending(); }, [this] { return form->Connection().Socket().Connected(); }));
	net::MaySend = 1;
	form->Hobra_AddSedQueue(std::string("\x3F\x01", 2) + "account");
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.FindCraftEntry(0) == 1; }));

	EXPECT_EQ(u.OwnerId, 1);
	EXPECT_EQ(u.PlacedCount, 2); // four placed, one stored, one removed
	EXPECT_EQ(u.IndexOfId(1), 0);
	EXPECT_EQ(u.IndexOfId(3), 0);
	EXPECT_EQ(u.Furniture().Record(3).Stored(), 1);
	EXPECT_EQ(u.Furniture().Record(2).X(), 33);
	EXPECT_EQ(u.Utensil(u.IndexOfId(4)).ItemId, kChest);
	EXPECT_EQ(u.CraftEntries[1].ProductId, kStew);

	// The requests, each with its fields.
	Items().Lists().Bag(1).AddItem(FItem, &Items().Host(), 0, kHouseHerb, 2, {});
	Items().Lists().RefreshCells();
	u.RecycleSource = 0;
	u.RecycleSlot = 1;
	u.RecycleCount = 2;
	u.RequestNumber = 4;
	u.RecycleItem();
	u.HourglassMachine = 2;
	u.UseHourglass();
	u.MachineIndex = u.IndexOfId(2);
	u.AllowVisits();
	u.AskStopCrafting("Moving will stop crafting");
	u.SuspendCraft();
	u.AbortCraft();
	// The bath's start, a leave and the blackboard carry the house owner's id; a seat taken
	// sends its piece and seat.
	u.Host().Send(23, 55, 4);
	u.Host().Send(23, 56, 0);
	u.Host().Send(72, 1, 0);
	Player->UtensilInUse = 4;
	Player->UtensilSeat = 2;
	u.Host().Send(23, 71, 0);
	for (const char *body : { "3E 05 01 02 04 00", "3E 35 01 02", "41 03 02 00", "40 03 01", "40 04 01",
	         "17 37 01 00 00 00 04 00", "17 38 01 00 00 00 00 00", "48 01 01 00 00 00", "17 47 04 00 02" }) {
		const std::string bytes = test::Hex(body);
		EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    return server.WaitForBody([&](std::string_view b) { return b == bytes; }, scripted::Millis(1))
			        .has_value();
		    }))
		    << body;
	}
	// The keep-alive brought the order's end.
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.AllCraftEntriesFree(); }));
}

// Pieces used in place in the own house through the running client: the photo book opens
// with the status window hidden, the wide television offers its introduction videos in the
// dialogue box, the telescope under a sky chart opens the star sky.
TEST_F(HouseSessionTest, ThePhotoBookTheVideosAndTheStarSkyOpenFromTheirPieces)
{
	test::WriteTable<rItemRec>(dir, TFItem::Spec,
	    std::vector<rItemRec> { SessionItem(kPhotoBook, "Photo Book"), SessionItem(kWideTv, "Wide TV"),
	        SessionItem(kTelescope, "Telescope"), SessionItem(kSkyChart, "Sky Chart") });
	std::string chart = Piece(4, kSkyChart, 34, 41);
	chart[2 + 2 + 8] = 3; // two layers above the telescope's
	ASSERT_NO_FATAL_FAILURE(
	    EnterOwnHouse(Piece(1, kPhotoBook, 30, 40) + Piece(2, kWideTv, 32, 40) + Piece(3, kTelescope, 34, 40) + chart));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.IndexOfId(3) != 0; }));
	const auto use = [&u](std::uint16_t number) {
		TGdUtensil &piece = u.Utensil(u.IndexOfId(number));
		Player->MapX = piece.PosX;
		Player->MapY = piece.PosY;
		u.UseInPlace(piece);
	};

	ASSERT_NE(PotoBookForm, nullptr);
	use(1);
	EXPECT_TRUE(PotoBookForm->Visible);
	EXPECT_EQ(PotoBookForm->SkipNextClick, 1) << "the click that used the piece starts no story";
	PotoBookForm->Hide();

	// The server window's own choice box.
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(box, nullptr);
	box->OnChoose = nullptr;
	use(2);
	EXPECT_TRUE(box->Visible);
	EXPECT_TRUE(box->OnChoose) << "the videos offered";

	ASSERT_NE(StarSystem, nullptr);
	use(3);
	EXPECT_EQ(StarSystem->Phase, 4);
	EXPECT_EQ(StarSystem->SkyOnly, 1);
}

// A bed's broadcast use lays the character by the piece's picture: picture 8001 is odd, so
// seat mode 1 takes the odd offsets and the odd lying motion.
TEST_F(HouseSessionTest, ABedUseLaysTheCharacterByThePiecesPicture)
{
	constexpr std::uint16_t kBed = 39024;
	rItemRec bed = SessionItem(kBed, "Bed");
	bed.FurniturePic = 8001;
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { bed });
	dir.Write("menu/skins/default/8001.bmp", test::BmpFile24(40, 30, test::SolidPixels(40, 30, { 90, 60, 30 })));
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kBed, 30, 40)));
	TUtensilManage &u = Utensils();
	ASSERT_NO_FATAL_FAILURE(WaitForPiece(1, kBed));
	const TGdUtensil &placed = u.Utensil(u.IndexOfId(1));
	net::FConnect->ReceiveMessage(23, test::Hex("49 01 00 00 00 01 00 01"));
	EXPECT_EQ(Player->UtensilInUse, 1);
	EXPECT_EQ(Player->MapX, placed.PosX + 0 + 20);
	EXPECT_EQ(Player->MapY, placed.PosY + 15 - 15);
	EXPECT_EQ(Player->Motion, 69);
	EXPECT_EQ(Player->PoseLetter, 66);
	EXPECT_EQ(Player->UsingUtensil, 1);
}

// The house owner's helper figure at its furniture, as the running client's house scene
// poses it at the placed pieces: the bath and the couch take the owner's active partner,
// the training piece the figure itself, each at its offset by the parity of the piece's
// picture number and in its pose; an owner who is no one in the house poses nothing.
TEST_F(HouseSessionTest, TheOwnersFigureIsPosedAtItsPieceByThePicturesParity)
{
	constexpr std::uint16_t kBath = 39024, kTub = 39470, kCouch = 39132, kTraining = 39105;
	std::vector<rItemRec> items;
	for (const auto &[id, picture] : { std::pair { kBath, 8002 }, std::pair { kTub, 8001 },
	         std::pair { kCouch, 8002 }, std::pair { kTraining, 8001 } }) {
		rItemRec r = SessionItem(id, "Piece");
		r.HouseSize = { 2, 2, 1 };
		r.FurniturePic = static_cast<std::uint16_t>(picture);
		items.push_back(r);
	}
	test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
	for (const char *picture : { "8001", "8002" })
		dir.Write(std::string("menu/skins/default/") + picture + ".bmp",
		    test::BmpFile24(40, 30, test::SolidPixels(40, 30, { 90, 60, 30 })));
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kBath, 30, 40) + Piece(2, kTub, 33, 40) + Piece(3, kCouch, 36, 40)
	    + Piece(4, kTraining, 39, 44)));
	TUtensilManage &u = Utensils();
	ASSERT_NO_FATAL_FAILURE(WaitForPiece(4, kTraining));
	ASSERT_NE(HumManage, nullptr);
	// A visitor's view: the house is another player's, standing in the same room.
	TPlayers &owner = Players.Make(1, 11);
	HumManage->PlayerCount = std::max(HumManage->PlayerCount, 1);
	u.OwnerId = 11;
	owner.HouseArea = Player->HouseArea;
	owner.AuxFigure = std::make_unique<THuman>(0);
	owner.PartnerSlot[1] = std::make_unique<TFollowNpc>(0, 4);
	owner.PartnerSlot[1]->Id = 13007;
	owner.ActivePartner = 1;
	owner.ActivePartnerId = 13007;
	THuman &figure = *owner.AuxFigure;
	struct Case {
		const char *what;
		std::uint16_t piece;
		bool inUse; // else sitting at it
		std::int32_t dx, dy;
		std::uint8_t pose;
		std::uint32_t id; // the partner copied in, or the figure's own
		std::uint8_t bathing;
	} const cases[] = {
		{ "bath, even picture", 1, false, 35, 30, 67, 13007, 1 },
		{ "bath, odd picture", 2, false, -35, 30, 73, 13007, 1 },
		{ "couch, even picture", 3, true, 10, 20, 27, 13007, 0 },
		{ "training, odd picture", 4, true, 16, 8, 1, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		figure.Id = 0;
		figure.Motion = 0;
		figure.Bathing = 0;
		figure.PlaceAt(0, 0);
		owner.UtensilMark = c.inUse ? 0 : c.piece;
		owner.UtensilInUse = c.inUse ? c.piece : 0;
		HumManage->DrawScene();
		const TGdUtensil &placed = u.Utensil(u.IndexOfId(c.piece));
		EXPECT_EQ(figure.MapX, placed.PosX + c.dx);
		EXPECT_EQ(figure.MapY, placed.PosY + c.dy);
		EXPECT_EQ(figure.Motion, c.pose);
		EXPECT_EQ(figure.Id, c.id);
		EXPECT_EQ(figure.Bathing, c.bathing);
	}
	// The owner's id names no one here: the figure stays as it was.
	u.OwnerId = 12;
	figure.PlaceAt(5, 5);
	figure.Motion = 0;
	HumManage->DrawScene();
	EXPECT_EQ(figure.MapX, 5);
	EXPECT_EQ(figure.Motion, 0);
	Players.Free(1);
	// In the own bath the figure bathes where it stands, and not while the player is in a team.
	u.OwnerId = Player->Id;
	Player->AuxFigure = std::make_unique<THuman>(0);
	Player->AuxFigure->PlaceAt(5, 5);
	Player->ActivePartner = 1;
	Player->UtensilMark = 1;
	for (const std::uint8_t team : { 1, 0 }) {
		Player->TeamState = team;
		HumManage->DrawScene();
		EXPECT_EQ(Player->AuxFigure->Bathing, team == 0 ? 1 : 0);
		EXPECT_EQ(Player->AuxFigure->MapX, 5);
	}
}

// The big house's rooms as the running client sets its scene up: the part of the house
// under the player's cell (its leader's for a team member, moved on behind a blocked
// passage) is kept for the furniture, the room's grid edge and picture follow it and the
// map takes the picture's size; a room picture that cannot be loaded stops the frame
// before the passage door is noted; the step into the upper room moves the view; the pose
// held at a spot of the house sounds, not again at once.
TEST_F(HouseSessionTest, TheRoomsOfTheBigHouseFollowThePlayersCell)
{
	platform::SilentAudioDevice device;
	dir.Write("sound/wav0056.wav", test::PcmWaveFile(2, 44100, std::vector<std::int16_t>(4410 * 2, 1000)));
	audio = &device;
	houseMap.placements = { { 10003, 0, 0 } };
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { SessionItem(kChest, "Chest") });
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kChest, 30, 40)));
	TUtensilManage &u = Utensils();
	ASSERT_NO_FATAL_FAILURE(WaitForPiece(1, kChest));
	ASSERT_NE(HumManage, nullptr);
	ASSERT_NE(SceneMap(), nullptr);
	SceneMap()->ChangeMap(63501, 400, 300); // the house map's room pictures
	ASSERT_FALSE(SceneMap()->BackPics.empty());
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	for (const auto &[name, width] : { std::pair { "10191", 64 }, std::pair { "10193", 128 }, std::pair { "10196", 192 } })
		cache->LoadJpgFromStream(test::JpegFile(width, 32, std::vector<test::Rgb>(width * 32, { 90, 90, 90 })), name);
	HousingContext &housing = HousingWindows();
	ASSERT_NE(housing.Host, nullptr);
	TZello_FurnitureMng &furniture = u.Furniture();
	const auto standAt = [&furniture](THuman &c, std::int32_t column, std::int32_t row) {
		const GridPoint p = furniture.CellToPixel(column, row);
		c.MapX = p.X;
		c.MapY = p.Y;
		ASSERT_EQ(furniture.HouseCellOfPixel(p.X, p.Y), (GridPoint { column, row }));
	};
	TPlayers &leader = Players.Make(2, 21);
	HumManage->PlayerCount = std::max(HumManage->PlayerCount, 2);
	housing.Host->SetHouseFloor(5);
	leader.HouseArea = 5;
	struct Case {
		const char *what;
		std::int32_t row;
		std::uint32_t leaderId;
		std::uint8_t part; // under the cell the rules look at
		int edge; // the layout rectangle given to part 5
		std::int32_t room, width;
	} const cases[] = {
		{ "the lower room off row 39", 45, 0, 4, 4, 10191, 64 },
		{ "row 39 behind the blocked passage", 39, 0, 5, 5, 10193, 128 },
		{ "the middle room", 30, 0, 5, 5, 10193, 128 },
		{ "row 27 behind the blocked passage", 27, 0, 6, 6, 10196, 192 },
		{ "a team member in the lower room, its leader in the middle", 45, 21, 5, 5, 10193, 128 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_NO_FATAL_FAILURE(standAt(*Player, 35, c.row));
		ASSERT_NO_FATAL_FAILURE(standAt(leader, 35, 30));
		Player->TeamLeaderId = c.leaderId;
		furniture.SetFloorRect(GetHouseAreaRect(1), 5);
		HumManage->DrawScene();
		EXPECT_EQ(furniture.PlayerArea, c.part);
		EXPECT_EQ(furniture.FloorRect(5), GetHouseAreaRect(c.edge));
		EXPECT_EQ(SceneMap()->BackPics[0].PicNo, c.room);
		EXPECT_EQ(SceneMap()->Width, c.width);
	}
	Player->TeamLeaderId = 0;

	// The upper floor draws the rooms below over picture 10003, which the archives lack.
	housing.Host->SetHouseFloor(6);
	ASSERT_NO_FATAL_FAILURE(standAt(*Player, 30, 28));
	Player->UpperRoomPending = 1;
	SceneMap()->SetViewPos(600, 500);
	furniture.ViewOpen = 9;
	HumManage->DrawScene();
	EXPECT_EQ(furniture.ViewOpen, 9) << "the frame stopped before the door";
	EXPECT_EQ(SceneMap()->BackPics[0].PicNo, 10193);
	EXPECT_EQ((std::pair { SceneMap()->ViewLeft, SceneMap()->ViewTop }), (std::pair { 600 - 173, 500 - 139 }));
	EXPECT_EQ(Player->UpperRoomPending, 0);
	cache->LoadJpgFromStream(test::JpegFile(256, 32, std::vector<test::Rgb>(256 * 32, { 90, 90, 90 })), "10003");
	HumManage->DrawScene();
	EXPECT_EQ(furniture.ViewOpen, 0);
	EXPECT_EQ(SceneMap()->BackPics[0].PicNo, 10003);
	EXPECT_EQ(SceneMap()->Width, 256);
	EXPECT_EQ((std::pair { SceneMap()->ViewLeft, SceneMap()->ViewTop }), (std::pair { 600 - 173, 500 - 139 }));

	// The pose held at a spot of the house.
	ASSERT_NE(SoundPlayer, nullptr);
	const auto heard = test::TakeHeardEffects;
	heard();
	Player->HousePoseFlag = 1;
	HumManage->DrawScene();
	EXPECT_EQ(heard(), std::vector<std::string> { "sound\\wav0056.wav" });
	HumManage->DrawScene();
	EXPECT_TRUE(heard().empty()) << "not again within 2,500 ms";
	Player->HousePoseFlag = 0;
	Players.Free(2);
}

// The transfusion piece opens the transfusion window as furniture: the request it sends
// then says so (source 0), also after the tool had opened the window.
TEST_F(HouseSessionTest, TheTransfusionPieceOpensItsWindowAsFurniture)
{
	constexpr std::uint16_t kTransfusion = 39348, kRedBottle = 34284, kBlueBottle = 34286;
	test::WriteTable<rItemRec>(dir, TFItem::Spec,
	    std::vector<rItemRec> { SessionItem(kTransfusion, "Transfusion"), SessionItem(kRedBottle, "Red Bottle"),
	        SessionItem(kBlueBottle, "Blue Bottle") });
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(7, kTransfusion, 30, 40)));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.IndexOfId(7) != 0; }));
	// The bag outlives one test: what an earlier one left is taken out first.
	Items().Lists().Bag(1).Clear();
	Items().Lists().Bag(2).Clear();
	Items().Lists().Bag(1).AddItem(FItem, &Items().Host(), 0, kRedBottle, 1, {});
	Items().Lists().Bag(2).AddItem(FItem, &Items().Host(), 0, kBlueBottle, 1, {});
	Items().Lists().RefreshCells();
	ASSERT_NE(BalanceForm, nullptr);
	BalanceForm->OpenWithTool();
	ASSERT_EQ(BalanceForm->Source, 1);

	TGdUtensil &piece = u.Utensil(u.IndexOfId(7));
	Player->MapX = piece.PosX;
	Player->MapY = piece.PosY;
	u.SelectedSlot = static_cast<std::uint16_t>(u.IndexOfId(7));
	u.UseInPlace(piece);
	EXPECT_TRUE(BalanceForm->Visible);
	EXPECT_EQ(BalanceForm->Source, 0);
	EXPECT_EQ(BalanceForm->UtensilNo, 7);
}

// The video player used in place by a television: 23/80 names the player's piece and the
// television found by it.
TEST_F(HouseSessionTest, TheVideoPlayerNamesItselfAndTheTelevisionBesideIt)
{
	test::WriteTable<rItemRec>(dir, TFItem::Spec,
	    std::vector<rItemRec> { SessionItem(kVideoPlayer, "Video Player"), SessionItem(kTelevision, "TV") });
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kVideoPlayer, 30, 40) + Piece(2, kTelevision, 31, 41)));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&u] { return u.IndexOfId(2) != 0 && u.Utensil(u.IndexOfId(2)).ItemId == kTelevision; }));
	TGdUtensil &piece = u.Utensil(u.IndexOfId(1));
	Player->MapX = piece.PosX;
	Player->MapY = piece.PosY;
	u.SelectedSlot = static_cast<std::uint16_t>(u.IndexOfId(1));
	u.UseInPlace(piece);
	const std::string bytes = test::Hex("17 50 01 8B 98 02");
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] {
		    return houseServer.WaitForBody([&](std::string_view b) { return b == bytes; }, scripted::Millis(1))
		        .has_value();
	    }));
}

// The installed floors-and-walls pass reads the wallpaper preview from the client's own drag
// item: the wall cell, the wall side, the snap and the dragged piece's item, and lets go of
// it with the snap or the drag's end. The scene change into the house looks up the fixed decoration pictures.
TEST_F(HouseSessionTest, TheWallPreviewFollowsTheDragItemAndTheDecorIsPreloaded)
{
	rItemRec decor = SessionItem(39033, "Decor");
	decor.FurniturePic = 8033;
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { SessionItem(kChest, "Chest"), decor });
	// Walking in again: the scene change asks the cache for the fixed decoration pictures.
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kChest, 30, 40), { sample::SampleMapChangeBody(63501, 600, 800) }));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&u] { return u.IndexOfId(1) != 0 && u.Utensil(u.IndexOfId(1)).ItemId == kChest; }));

	TJarvo_DragItem &drag = Items().Drag(0);
	drag.Source = &u.Utensil(u.IndexOfId(1));
	drag.SnapFlag = 1;
	drag.PillarCell.X = 5;
	drag.PillarCell.Y = 3;
	drag.WallSide = 1;
	DrawHouseFloorsAndWalls();
	EXPECT_TRUE(u.Preview.On);
	EXPECT_EQ(u.Preview.X, 5);
	EXPECT_EQ(u.Preview.Y, 3);
	EXPECT_EQ(u.Preview.ItemId, kChest);
	EXPECT_EQ(u.Preview.Side, 1);
	drag.SnapFlag = 0;
	DrawHouseFloorsAndWalls();
	EXPECT_FALSE(u.Preview.On);
	// An ended drag snaps no more: the next drag starts unsnapped until its picture is drawn.
	drag.SnapFlag = 1;
	drag.Clear();
	DrawHouseFloorsAndWalls();
	EXPECT_FALSE(u.Preview.On);
	drag.Source = &u.Utensil(u.IndexOfId(1));
	drag.PillarCell.X = 5;
	drag.PillarCell.Y = 3;
	// The house pass looks for the pointed wall pillar whatever is dragged: the chest is no
	// wall piece, and the stale pillar of an earlier frame goes.
	drag.Visible = true;
	PreviewHouseDrag();
	EXPECT_EQ(drag.PillarCell.X, 0);
	EXPECT_EQ(drag.PillarCell.Y, 0);
	drag.Clear();
	// The sample folder has no such picture: the cache notes it as asked for.
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] {
		    const std::vector<std::string> missed = GetPicCache()->PicsNeverFound();
		    return std::find(missed.begin(), missed.end(), "8033") != missed.end();
	    }));
}

// The house windows follow the server through the running client: a vehicle for the display
// stand stays out of the garage window, the own exhibit closes the display window, the lease
// lines are the system's, an unknown id ends the doorplates, the piece the player uses stays
// where it is, and the depot button of the own house does not show in another's house.
// Goods a sales machine offers, under the pointer: their own drawing hands them to the
// item information box, which names the goods' item and shows itself.
TEST_F(HouseSessionTest, HoveredGoodsFillTheItemInformationBox)
{
	constexpr std::uint16_t kMachine = 39060;
	rItemRec machine = SessionItem(kMachine, "Machine");
	machine.SubKind = 110; // a sales machine: N grade 1
	machine.Grade = 1;
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { machine, SessionItem(kHouseHerb, "Herb") });
	base::ByteWriter offer; // seller, goods 1 on piece 1 at place 1, no bag slot, 3 for 250
	offer.I32(999).U16(1).U16(1).U8(1).U8(0).U8(3).I32(250);
	offer.U8(0).U16(kHouseHerb).U8(3).Zeros(46);
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kMachine, 30, 40), { Message(62, 21, offer) }));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.SaleGoods[1]->ItemId == kHouseHerb; }));
	ASSERT_NE(PopInfoForm, nullptr);
	PopInfoForm->Hide();
	TStallInFurItem &goods = *u.SaleGoods[1];
	goods.Hover = 1;
	goods.DrawLabel(0, 0);
	EXPECT_TRUE(PopInfoForm->Visible);
	EXPECT_EQ(PopInfoForm->CurrentGoods, &goods);
	ASSERT_FALSE(PopInfoForm->Lines.empty());
	EXPECT_NE(PopInfoForm->Lines.front().find("Herb"), std::string::npos) << PopInfoForm->Lines.front();
	goods.Hover = 0;
}

// The purchase window for another player's exhibit goods, opened by a click on the goods:
// goods that fit no free bag cell are refused with "Inv. is full" and nothing is sent; goods
// that fit go out as 62/23 and the window closes; off a house map the open window goes by itself.
TEST_F(HouseSessionTest, APurchaseNeedsRoomInTheBagAndTheHouseFloor)
{
	constexpr std::uint16_t kMachine = 39060, kCrate = 2002;
	rItemRec machine = SessionItem(kMachine, "Machine");
	machine.SubKind = 110; // exhibit furniture: N grade 1
	machine.Grade = 1;
	rItemRec crate = SessionItem(kCrate, "Crate");
	crate.BagCellsAcross = crate.BagCellsDown = 20; // wider than the bag
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { machine, SessionItem(kHouseHerb, "Herb"), crate });
	const auto offer = [](std::uint16_t goods, std::uint8_t place, std::uint16_t item) {
		base::ByteWriter w; // seller, goods on piece 1 at the place, no bag slot, 3 for 0
		w.I32(999).U16(goods).U16(1).U8(place).U8(0).U8(3).I32(0);
		w.U8(0).U16(item).U8(3).Zeros(46);
		return Message(62, 21, w);
	};
	ASSERT_NO_FATAL_FAILURE(
	    EnterOwnHouse(Piece(1, kMachine, 30, 40), { offer(1, 1, kCrate), offer(2, 2, kHouseHerb) }));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.SaleGoods[2]->ItemId == kHouseHerb; }));
	u.OwnerId = 5; // another player's house: its goods are for sale
	ASSERT_NE(Cirva_BuyitemFOrm, nullptr);
	TCirva_BuyitemFOrm &buy = *Cirva_BuyitemFOrm;
	const auto noticed = [](std::string_view text) {
		if (TalkBoxes().Notice != nullptr)
			for (const std::string &line : TalkBoxes().Notice->Lines)
				if (line == text) return true;
		return false;
	};

	u.SaleGoods[1]->Click();
	ASSERT_TRUE(buy.Visible);
	EXPECT_EQ(buy.Mode, 0);
	buy.Quantity->SetText("1");
	buy.OkClick();
	EXPECT_TRUE(noticed("Inv. is full"));
	EXPECT_TRUE(buy.Visible) << "a refusal keeps the window";

	u.SaleGoods[2]->Click();
	buy.Quantity->SetText("1");
	buy.OkClick();
	EXPECT_FALSE(buy.Visible);
	const std::string bought = test::Hex("3E 17 05 00 00 00 02 00 01 D1 07 00 00 00 00");
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] { return houseServer.WaitForBody([&](std::string_view b) { return b == bought; }, scripted::Millis(1)).has_value(); }));
	EXPECT_FALSE(houseServer.WaitForBody([](std::string_view b) { return b.substr(0, 2) == "\x3E\x17" && b[6] == 1; },
	    scripted::Millis(1)).has_value()) << "the crate never went out";

	u.SaleGoods[2]->Click();
	buy.Draw();
	EXPECT_TRUE(buy.Visible) << "on the house floor the window stays";
	const std::uint16_t houseMapNo = LocalPlayer().MapNo;
	LocalPlayer().MapNo = 10001;
	buy.Draw();
	EXPECT_FALSE(buy.Visible);
	LocalPlayer().MapNo = houseMapNo;
}

TEST_F(HouseSessionTest, TheHouseWindowsFollowTheServer)
{
	constexpr std::uint16_t kGarage = 39069, kStand = 39001;
	test::WriteTable<rItemRec>(dir, TFItem::Spec,
	    std::vector<rItemRec> { SessionItem(kChest, "Chest"), SessionItem(kGarage, "Garage"), SessionItem(kStand, "Stand") });
	const auto vehicle = [](std::uint16_t number, std::uint8_t record, std::uint8_t count) {
		base::ByteWriter w;
		w.U16(number).U8(1).U8(record);
		w.U8(0).U16(kChest).U8(count).Zeros(46);
		return Message(62, 47, w);
	};
	base::ByteWriter store;
	store.U16(3).U8(1);
	base::ByteWriter lease;
	lease.U8(1).U16(kChest);
	base::ByteWriter open;
	open.U8(0);
	base::ByteWriter shown;
	shown.I32(1).I32(kChest).U16(2).U16(kChest);
	base::ByteWriter plates;
	plates.I32(1).U8(3).Bytes("Ann").I32(999).U8(3).Bytes("Bob").I32(1).U8(3).Bytes("Zed");
	base::ByteWriter added;
	added.U16(1).U8(1).U16(kChest).U8(0);
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kGarage, 30, 40) + Piece(2, kStand, 34, 40) + Piece(3, kChest, 38, 40),
	    { Message(62, 16, store), Message(62, 56, lease), Message(62, 54, open), vehicle(1, 2, 7), vehicle(2, 1, 5),
	        Message(62, 55, shown), Message(62, 52, added), Message(62, 46, plates) }));
	ASSERT_NE(UseCarCaseForm, nullptr);
	ASSERT_NE(UseApronForm, nullptr);
	UseCarCaseForm->UtensilNo = 1;
	UseApronForm->CaseUtensil = 2;
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return !LocalPlayer().DoorplateText.empty(); }));

	// The stand's vehicle came last: the garage window keeps the garage's.
	EXPECT_EQ(UseCarCaseForm->Cells[1]->Count, 7);
	EXPECT_EQ(UseApronForm->Places[1]->Count, 5);
	EXPECT_FALSE(UseApronForm->Visible) << "the own exhibit closes the display window";
	EXPECT_EQ(u.DisplayItem.StandFlag, 1);
	const auto chatHas = [](std::string_view text) {
		for (const TChatEntry &e : HudWindows().TalkMsgForm->Pane->Store)
			if (e.Text == text) return true;
		return false;
	};
	EXPECT_TRUE(chatHas("(System):LeasedChest, valid 30 days"));
	EXPECT_TRUE(chatHas("Furniture in House pickup")) << "the pickup hint is the player's own line";
	EXPECT_EQ(LocalPlayer().DoorplateText, "Ann");
	ASSERT_NE(HudWindows().MainBtnForm, nullptr);
	EXPECT_TRUE(HudWindows().MainBtnForm->PickupButton->Visible) << "the own house keeps the chest";
	EXPECT_EQ(u.Furniture().Record(1).ItemId(), kGarage) << "a taken number waits while the depot is in use";

	// The interruption prompt and the resume question close with the abort button.
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	u.AskStopCrafting("Moving will stop crafting");
	EXPECT_EQ(box->CloseButton->PicName, "btn_Abort_1");
	box->ShowMessage3("Plain", false, [] {}, [] {}, [] {});
	EXPECT_NE(box->CloseButton->PicName, "btn_Abort_1");
	ASSERT_NE(MakingHostOf(), nullptr);
	MakingHostOf()->AskResume("Resume Stew? ");
	EXPECT_EQ(box->CloseButton->PicName, "btn_Abort_1");
	box->Hide();

	// The server takes away the piece the player sits on: it stays, and the player is told.
	base::ByteWriter removed;
	removed.U16(1);
	houseServer.Answer(scripted::KindSub(65, 3), { Message(62, 2, removed) }, 1);
	LocalPlayer().UtensilInUse = 1;
	u.MachineIndex = u.IndexOfId(1);
	u.AllowVisits();
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] {
		    if (TalkBoxes().Notice != nullptr)
			    for (const std::string &line : TalkBoxes().Notice->Lines)
				    if (line.find("Currently in use") != std::string::npos) return true;
		    return false;
	    }));
	EXPECT_NE(u.IndexOfId(1), 0);
	LocalPlayer().UtensilInUse = 0;

	// Another player's house: its stored piece shows no depot button.
	base::ByteWriter other;
	other.I32(5);
	std::string kept = Piece(1, kChest, 30, 40);
	kept[2 + 48] = 1;
	base::ByteWriter storeSecond;
	storeSecond.U16(2).U8(1);
	houseServer.Answer(scripted::KindSub(65, 4),
	    { Message(62, 4, other) + kept + Piece(2, kChest, 34, 40), Message(62, 16, storeSecond) }, 1);
	u.ForbidVisits();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.OwnerId == 5; }));
	headless.RunFrames(2);
	EXPECT_FALSE(HudWindows().MainBtnForm->PickupButton->Visible);
}

// The rooms of a house's upper layouts are drawn by the house's background picture, each
// covered by the plain floor while it has no covering of its own; the main floor's own
// plain covering draws nothing. Read back from the running client's frame buffer.
TEST_F(HouseSessionTest, TheRoomsDrawnFollowTheHousesBackground)
{
	rItemRec plain = SessionItem(39062, "Plain floor");
	plain.FurniturePic = 8062;
	rItemRec carpet = plain;
	carpet.Id = 39070; // the same picture under another covering
	test::WriteTable<rItemRec>(
	    dir, TFItem::Spec, std::vector<rItemRec> { SessionItem(kChest, "Chest"), plain, carpet });
	dir.Write("menu/skins/default/8062.bmp", test::BmpFile24(30, 30, test::SolidPixels(30, 30, { 200, 100, 40 })));
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kChest, 30, 40)));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.IndexOfId(1) != 0; }));
	TJarvo_CachePicDB &pics = *GetPicCache();
	const test::Rgb grey[4] = { { 90, 90, 90 }, { 90, 90, 90 }, { 90, 90, 90 }, { 90, 90, 90 } };
	for (const char *name : { "10191", "10196", "10003", "10005" })
		pics.LoadJpgFromStream(test::JpegFile(2, 2, grey), name);
	TMap *map = SceneMap();
	ASSERT_NE(map, nullptr);
	const std::int32_t keptBackground = map->BackPicIndex[0];
	const std::uint8_t keptArea = LocalPlayer().HouseArea;
	const std::uint16_t tile = static_cast<std::uint16_t>((200 >> 3) << 11 | (100 >> 2) << 5 | (40 >> 3));
	const auto back = [this](int x, int y) { return form->BackBuffer[static_cast<std::size_t>(y) * 800 + x]; };
	const MapPoint keptView = MapView();
	struct Case {
		const char *background;
		bool rooms[4];
	} cases[] = { { "10191", { true, false, false, false } }, { "10196", { true, true, true, false } },
		{ "10003", { true, false, false, true } }, { "10005", { true, true, false, false } } };
	// A map cell of each room that no other room covers (rooms 2 and 4 overlap, 3 and 4 too).
	constexpr std::pair<int, int> kOwnCell[] = { { 36, 45 }, { 40, 32 }, { 36, 18 }, { 28, 30 } };
	LocalPlayer().HouseArea = 5;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.background);
		map->BackPicIndex[0] = pics.FindJpgPic(c.background);
		ASSERT_GE(map->BackPicIndex[0], 0);
		for (std::size_t room = 0; room < 4; ++room) {
			// The view puts the room's own cell in the middle of the screen; a room's tiles
			// stand 15 lower than their cells' points.
			const HousePoint at = u.Furniture().CellToPixel(kOwnCell[room].first, kOwnCell[room].second, 1);
			map->ViewLeft = at.X - 400;
			map->ViewTop = at.Y - 300;
			std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), std::uint16_t { 0 });
			DrawHouseFloorsAndWalls();
			EXPECT_EQ(back(400, 315) == tile, c.rooms[room]) << "room " << room + 1;
		}
	}
	// The main floor's plain covering is no covering at all; another with its picture shows.
	LocalPlayer().HouseArea = 1;
	map->ViewLeft = keptView.X;
	map->ViewTop = keptView.Y;
	for (const auto &[covering, shown] : { std::pair { std::uint16_t { 39070 }, true }, { std::uint16_t { 39062 }, false } }) {
		u.FloorItems[0] = covering;
		std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), std::uint16_t { 0 });
		DrawHouseFloorsAndWalls();
		EXPECT_EQ(std::count(form->BackBuffer.begin(), form->BackBuffer.end(), tile) > 0, shown) << covering;
	}
	map->BackPicIndex[0] = keptBackground;
	LocalPlayer().HouseArea = keptArea;
}

// A wall piece dragged to hang on the top wall takes the picture its record names for that
// wall, looked up in the running client's picture cache.
TEST_F(HouseSessionTest, AWallPieceTurnedToTheTopWallTakesItsOtherWallPicture)
{
	constexpr std::uint16_t kShelf = 39034;
	rItemRec shelf = SessionItem(kShelf, "Shelf");
	shelf.FurnitureFlags = 4; // a wall piece
	shelf.FurniturePic = 8040;
	shelf.TurnedPic = 8041;
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { SessionItem(kChest, "Chest"), shelf });
	dir.Write("menu/skins/default/8041.bmp", test::BmpFile24(30, 300, test::SolidPixels(30, 300, { 90, 60, 30 })));
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kChest, 30, 40)));
	TUtensilManage &u = Utensils();
	ASSERT_NO_FATAL_FAILURE(WaitForPiece(1, kChest));
	ASSERT_NE(u.Pillars(), nullptr);
	TPillarManage &pillars = *u.Pillars();

	// The shelf dragged from the bag.
	TJarvo_DragItem &drag = Items().Drag(0);
	TJarvo_ItemImage icon;
	drag.Source = &icon;
	drag.ItemId = kShelf;
	const HousePoint cell = u.Furniture().CellToPixel(33, 25, 1), view = pillars.ViewOrigin();
	drag.SetPosition(cell.X - view.X - 1, cell.Y - view.Y + 14);
	drag.SetSize(2, 2);
	// A free position on the room's left wall line hangs the piece on the top wall.
	const HouseRect room = pillars.RoomOfPlayer();
	drag.PillarCell.X = room.Left - 27;
	drag.PillarCell.Y = room.Top - 15 + 3;
	drag.SnapToHouse(pillars, 0);
	EXPECT_EQ(drag.WallSide, 1);
	const std::int32_t turned = GetPicCache()->GetPicIndex("8041");
	EXPECT_GE(turned, 0);
	EXPECT_EQ(drag.OtherWallPic, turned);
	// Off the wall line the piece keeps its own picture.
	drag.PillarCell = {};
	drag.SnapToHouse(pillars, 0);
	EXPECT_EQ(drag.WallSide, 0);
	EXPECT_EQ(drag.OtherWallPic, -1);
	drag.Clear();
}

// The house's crafting speed-up mask (62/53 with 2: entry 1 sped up, the hourglass on) is
// the one every crafting time reads: the making windows, the home computer and the panel
// over the player.
TEST_F(HouseSessionTest, TheHousesSpeedUpMaskReachesEveryCraftingTime)
{
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { SessionItem(kChest, "Chest") });
	base::ByteWriter mask;
	mask.U8(2).U8(32 | 1);
	ASSERT_NO_FATAL_FAILURE(EnterOwnHouse(Piece(1, kChest, 30, 40), { Message(62, 53, mask) }));
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.Player().HouseEffectFlags == 33; }));
	ASSERT_NE(MakingHostOf(), nullptr);
	EXPECT_EQ(MakingHostOf()->SpeedUpMask(), 33);
	ASSERT_NE(HousingWindows().Host, nullptr);
	EXPECT_EQ(HousingWindows().Host->CraftFacts().FastMask, 33);
	EXPECT_EQ(ActorsWorld().Crafting().SpeedUpMask, 33);
}

} // namespace
} // namespace orvel

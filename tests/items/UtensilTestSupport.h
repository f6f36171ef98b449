// Shared pieces of the utensil tests: a furniture item table (a sales machine, a cupboard,
// a bed of two places, a table and a vase that stands on it, a wallpaper with its border,
// a floor covering, an animated oven, a switch lamp, a pair of kinds), a recipe table, a
// house fake that records what is drawn, asked and played, and 57-byte record builders.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ItemTestSupport.h"
#include "data/TFCompound2.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "items/Zello_ItemGrid.h"

namespace orvel::test {

enum HouseItem : std::uint16_t {
	Vending = 39210, // sales machine (N grade 1), pictures 5001 / 5002
	Wardrobe = 39211, // cupboard (M grade)
	Cot = 39212, // bed of 2 places (L grade 2)
	Table = 39078, // a carrier: 25 pixels for what stands on it
	Vase = 39213, // stands on another piece (flag 2)
	Tray = 39232, // stands on another piece, 2 wide
	Paper = 39214, // wallpaper: top strip 6001, left strip 6002, border 39215
	Border = 39215, // picture 6003
	Carpet = 39216, // floor covering 2 wide, 3 deep, picture 6010
	Oven = 39125, // animated; crafting pictures for recipes with a furniture item
	SwitchLamp = 39509, // switch utensil
	Bench1 = 39146, // a pair of kinds
	Bench2 = 39147,
	Stew = 2100, // the product of the recipe
	Herb = 1001, // stackable
	Plain = 39062, // the plain floor
	GarageUtensil = 39069,
	EggBox = 2200, // does not stack
	Shelf = 39217, // wall-mounted
	Sofa = 39480, // two seats
	Door = 39224,
	WallExtension = 39218,
	Cabinet = 39114, // the multi-use cabinet
	Barrier = 39367, // blocks a door of its direction
	VisitSign = 39052,
	Wardrobe2 = 39229, // hands out an item: needs a free bag slot
	Bath = 39177, // a bath by its number
	PillarWall = 39041, // the wall pictures wall pieces are pointed through: 6101 top, 6102 left
	VideoPlayer = 39071, // plays on a television by it
	Television = 39051,
	WideTelevision = 39113,
	GameMachine = 39094, // its minigames on a television by it
	Rug = 39231, // has no turned picture
	CarCase = 39001, // the car display case
	MaidPiece = 39096, // the maid's piece
	EggMachine = 39057,
	Blackboard = 39073, // a board by its grade
	SalesMachine = 39058, // a sales machine by its number
	FishBowl = 39099,
	PhotoBook = 39408,
	Transfusion = 39348, // needs both empty bottles
	Piano = 39110,
	Telescope = 39072, // the star sky under a sky chart
	SkyChart = 39055,
	Recycler = 38055, // a recycling machine
	Lantern = 39111, // released on recycling, never recycled on a machine
	Overlaid = 39025, // shows an overlay picture named after its main one
	Statue = 39240, // grade 2 with a recycle word: recycled into scrap
	Timer = 39176, // a timed machine that runs once
};

inline rItemRec FurnitureRecord(
    std::uint16_t id, const char *name, std::uint16_t pic, std::uint8_t width = 1, std::uint8_t depth = 1)
{
	rItemRec r = TestRecord(id, name, 0);
	r.Class = 29;
	r.FurniturePic = pic;
	r.TurnedPic = static_cast<std::uint16_t>(pic + 1);
	r.HouseSize = { depth, width, 1 };
	return r;
}

class HouseTables {
public:
	HouseTables()
	{
		std::vector<rItemRec> items {
			FurnitureRecord(Vending, "Vending", 5001),
			FurnitureRecord(Wardrobe, "Wardrobe", 5011),
			FurnitureRecord(Cot, "Cot", 5021),
			FurnitureRecord(Table, "Table", 5031, 2, 1),
			FurnitureRecord(Vase, "Vase", 5041),
			FurnitureRecord(Tray, "Tray", 5045, 1, 2),
			FurnitureRecord(Paper, "Paper", 6001),
			FurnitureRecord(Border, "Border", 6003),
			FurnitureRecord(Carpet, "Carpet", 6010, 2, 3),
			FurnitureRecord(Oven, "Oven", 7000),
			FurnitureRecord(SwitchLamp, "Lamp", 7100),
			FurnitureRecord(Bench1, "Bench", 5051),
			FurnitureRecord(Bench2, "Bench", 5061),
			FurnitureRecord(Plain, "Plain floor", 6020),
			FurnitureRecord(GarageUtensil, "Garage", 5071),
			FurnitureRecord(Shelf, "Shelf", 5081),
			FurnitureRecord(PillarWall, "Pillar wall", 6101),
			FurnitureRecord(Sofa, "Sofa", 5091),
			FurnitureRecord(Door, "Door", 5101, 1, 2), // opens at its side
			FurnitureRecord(WallExtension, "Extension", 5111, 2, 1),
			FurnitureRecord(Cabinet, "Cabinet", 5121),
			FurnitureRecord(Barrier, "Barrier", 5131),
			FurnitureRecord(VisitSign, "Sign", 5141),
			FurnitureRecord(Wardrobe2, "Gift Box", 5151),
			FurnitureRecord(Bath, "Bath", 5161),
			FurnitureRecord(VideoPlayer, "Video Player", 5171),
			FurnitureRecord(Television, "Television", 5181),
			FurnitureRecord(WideTelevision, "Wide Television", 5191),
			FurnitureRecord(GameMachine, "Game Machine", 5201),
			FurnitureRecord(Rug, "Rug", 5211),
			FurnitureRecord(CarCase, "Car Case", 5221),
			FurnitureRecord(MaidPiece, "Maid", 5231),
			FurnitureRecord(EggMachine, "Egg Machine", 5241),
			FurnitureRecord(Blackboard, "Blackboard", 5251),
			FurnitureRecord(SalesMachine, "Sales Machine", 5261),
			FurnitureRecord(FishBowl, "Fish Bowl", 5271),
			FurnitureRecord(PhotoBook, "Photo Book", 5281),
			FurnitureRecord(Transfusion, "Transfusion", 5291),
			FurnitureRecord(Piano, "Piano", 5301),
			FurnitureRecord(Telescope, "Telescope", 5311),
			FurnitureRecord(SkyChart, "Sky Chart", 5321),
			FurnitureRecord(Recycler, "Recycler", 5331),
			FurnitureRecord(Lantern, "Lantern", 5341),
			FurnitureRecord(Statue, "Statue", 5351),
			FurnitureRecord(Timer, "Timer", 5361),
			FurnitureRecord(Overlaid, "Overlaid", 5371),
			TestRecord(Stew, "Fish Stew", 0),
			TestRecord(Herb, "Herb", 0),
			TestRecord(11031, "Scrap", 0),
			TestRecord(EggBox, "Egg Box", 3),
		};
		// Pieces known only by their numbers: windows of the house.
		std::uint16_t pic = 5400;
		for (const std::uint16_t id : { 39023, 39219, 39030, 39065, 39179, 39002, 39121, 39448, 39008, 39115, 39054,
		         39020, 39056, 39488, 39092 })
			items.push_back(FurnitureRecord(id, "Piece", pic += 10));
		for (rItemRec &r : items) {
			if (r.Id == Vending) r.SubKind = 110, r.Grade = 1;
			if (r.Id == Wardrobe) r.SubKind = 109, r.Grade = 1;
			if (r.Id == Cot) r.SubKind = 108, r.Grade = 2;
			if (r.Id == Table) r.FurnitureFlags = 1;
			if (r.Id == Vase || r.Id == Tray) r.FurnitureFlags = 2;
			if (r.Id == Shelf) r.FurnitureFlags = 4;
			if (r.Id == Rug) r.TurnedPic = 0;
			if (r.Id == Paper) r.LinkedItem = Border;
			if (r.Id == Oven) r.CraftAnim = 2;
			if (r.Id == Blackboard) r.Grade = 1;
			if (r.Id == Statue) r.Grade = 2, r.MaterialWord = 11031;
		}
		WriteTable<rItemRec>(dir_, TFItem::Spec, items);
		rCompound2Rec stew;
		stew.MainId = Stew;
		stew.Yield = 2;
		stew.Minutes = 90;
		stew.UpgradeId = Oven;
		WriteTable<rCompound2Rec>(dir_, TFCompound2::Spec, std::vector<rCompound2Rec> { stew });
		ScopedGameFolder scope(dir_.Path());
		items_.ReadFile();
		recipes_.ReadFile();
	}
	const TFItem *Items() const { return &items_; }
	const TFCompound2 *Recipes() const { return &recipes_; }

private:
	TempDir dir_;
	TFItem items_;
	TFCompound2 recipes_;
};

struct Drawn {
	std::int32_t pic, x, y;
	bool add;
	int alpha = 255;
	bool operator==(const Drawn &) const = default;
};

class FakeHouse : public UtensilHost {
public:
	std::int32_t PlayerId() const override { return playerId; }
	bool InHouseMap() const override { return inHouse; }
	std::uint8_t HouseArea() const override { return area; }
	bool InBattle() const override { return false; }
	std::uint16_t OwnPieceInUse() const override { return inUse; }
	bool OtherPieceInUse(std::int32_t id, std::uint16_t &piece) const override
	{
		const auto it = othersInUse.find(id);
		if (it == othersInUse.end()) return false;
		piece = it->second;
		return true;
	}
	std::uint16_t SeatedUtensil() const override { return 0; }
	int PlayerAction() const override { return action; }
	void StartPlayerAction(int code) override { action = code; }
	void FacePlayerTo(std::int32_t, std::int32_t) override { }
	bool FigureRaceIsOne() const override { return false; }
	bool SetDoorplate(std::int32_t id, std::string_view text) override
	{
		if (id != playerId && !known.count(id)) return false;
		doorplates[id] = std::string(text);
		return true;
	}
	std::int32_t FindPicture(std::string_view name) override
	{
		const auto it = pictures.find(std::string(name));
		return it == pictures.end() ? -1 : it->second;
	}
	std::int32_t LoadPicture(std::string_view name, int) override
	{
		loaded.emplace_back(name);
		const auto it = pictures.find(std::string(name));
		return it != pictures.end() ? it->second : pictures.emplace(std::string(name), next++).first->second;
	}
	std::pair<std::int32_t, std::int32_t> PictureSize(std::int32_t) override { return { 60, 30 }; }
	void DrawPicture(std::int32_t pic, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back({ pic, x, y, false });
	}
	void DrawPictureAlpha(std::int32_t pic, std::int32_t x, std::int32_t y, int alpha) override
	{
		drawn.push_back({ pic, x, y, false, alpha });
	}
	void DrawPictureAdd(std::int32_t pic, std::int32_t x, std::int32_t y, int) override
	{
		drawn.push_back({ pic, x, y, true });
	}
	std::int32_t ViewLeft() const override { return 0; }
	std::int32_t ViewTop() const override { return 0; }
	std::int32_t MapBackground() const override { return background; }
	std::int32_t FindJpgPicture(std::string_view name) override
	{
		const auto it = jpgs.find(std::string(name));
		return it == jpgs.end() ? -1 : it->second;
	}
	bool SetMapBackground(std::uint16_t no) override
	{
		backgrounds.push_back(no);
		return true;
	}
	void AskFour(std::string_view text, std::function<void()> ok, std::function<void()>, std::function<void()> complete,
	    std::function<void()> close) override
	{
		asked.emplace_back(text);
		onOk = std::move(ok);
		onComplete = std::move(complete);
		onClose = std::move(close);
	}
	void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok) override
	{
		timedAsks.emplace_back(std::string(text), ms);
		onOk = std::move(ok);
	}
	std::vector<std::pair<std::string, std::int32_t>> timedAsks;
	void AskPieceMenu(std::string_view text, std::function<void()> turn, std::function<void()> gather) override
	{
		pieceMenus.emplace_back(text);
		onTurn = std::move(turn);
		onGather = std::move(gather);
	}
	void AskPlayerChoice(std::string_view text, std::string_view, std::function<void(int)> chosen) override
	{
		askedAsPlayer.emplace_back(text);
		onChoice = std::move(chosen);
	}
	void StopMusic() override { music.emplace_back("stop"); }
	void PlayMusic(std::string_view file) override { music.emplace_back(file); }
	bool GameFileExists(std::string_view file) const override { return files.count(std::string(file)) != 0; }
	std::optional<std::string> ReadGameFile(std::string_view file) const override
	{
		const auto it = files.find(std::string(file));
		if (it == files.end()) return std::nullopt;
		return it->second;
	}
	std::vector<std::string> MusicTracks() const override { return tracks; }
	std::vector<std::int32_t> musicAnswers;
	void MusicAnswered(std::int32_t track) override { musicAnswers.push_back(track); }
	void HideMakingWindows(bool) override { ++makingHidden; }
	int crafterChoices = 0;
	void ShowCrafterChoice() override { ++crafterChoices; }
	void RefreshMakingMaterials() override { ++materialRefreshes; }
	std::int32_t MakingOutputBonus(std::uint16_t) const override { return outputBonus; }
	void ItemFinderClear() override { finder.clear(); }
	bool ItemFinderAdd(const ItemFinderEntry &e) override
	{
		finder.push_back(e);
		return finderTakes;
	}
	bool finderTakes = true;
	void ItemFinderRemove(std::uint16_t itemId, std::uint8_t amount) override { removed.emplace_back(itemId, amount); }
	void ItemFinderRemoveAt(std::uint8_t cell, std::uint8_t amount) override { removed.emplace_back(cell, amount); }
	int ItemFinderFilled() const override { return static_cast<int>(finder.size()); }
	void ShowItemFinder() override { }
	const TZello_ItemGrid *ItemFinderGrid() const override { return nullptr; }
	void HouseWindowPart(std::uint8_t sub, std::string_view) override { windowParts.push_back(sub); }
	void ScanHouseThingKinds() override { ++houseScans; }
	int houseScans = 0;
	void EndPartnerWork(std::int32_t id, bool standUp) override
	{
		partnerWork.push_back((standUp ? "stand " : "end ") + std::to_string(id));
	}
	void SendPartnerToWork(std::int32_t id) override { partnerWork.push_back("work " + std::to_string(id)); }
	std::vector<std::string> partnerWork;
	void PartnerLeavesBed(std::uint8_t slot, const BedPartner &partner) override
	{
		bedPartners.emplace_back(slot, partner);
	}
	std::vector<std::pair<std::uint8_t, BedPartner>> bedPartners;
	bool BuyWindowShows(std::uint16_t number, std::uint8_t position) const override
	{
		return buyWindow == std::pair<std::uint16_t, std::uint8_t> { number, position };
	}
	void HideBuyWindow() override { buyWindow = {}; }
	void StopWalkingAndAutoPlay() override { ++walkStops; }
	int walkStops = 0;
	void RefreshFurnitureDepot(bool ownHouse) override
	{
		++depotRefreshes;
		depotInOwnHouse = ownHouse;
	}
	bool depotInOwnHouse = false;
	bool FurnitureDepotInUse() const override { return depotInUse; }
	bool depotInUse = false;
	void SetApronStopRequest(std::uint16_t exhibitNo) override { apronStops.push_back(exhibitNo); }
	int depotRefreshes = 0;
	void ShowGoodsWindow(bool stallCase, const GoodsWindowFill &fill) override
	{
		goodsWindows.emplace_back(stallCase, fill);
	}
	std::vector<std::pair<bool, GoodsWindowFill>> goodsWindows;

	std::int32_t playerId = 77;
	bool inHouse = true;
	std::uint8_t area = 1;
	std::uint16_t inUse = 0;
	std::map<std::int32_t, std::uint16_t> othersInUse; // players on the map and their piece
	int action = 0;
	std::map<std::int32_t, bool> known;
	std::map<std::int32_t, std::string> doorplates;
	std::map<std::string, std::int32_t> pictures { { "5001", 101 }, { "5002", 102 }, { "6001", 201 }, { "6002", 202 },
		{ "6003", 203 }, { "6010", 210 }, { "6020", 220 }, { "7100", 300 }, { "7101", 301 }, { "7147", 347 },
		{ "7145", 345 }, { "7144", 344 } };
	std::map<std::string, std::int32_t> jpgs { { "10191", 1 }, { "10003", 2 }, { "10196", 3 } };
	std::int32_t background = 0;
	std::int32_t next = 900;
	std::vector<std::string> loaded, asked, music;
	std::vector<std::string> askedAsPlayer; // the house's question box, the player speaking
	std::vector<std::uint16_t> backgrounds;
	std::vector<Drawn> drawn;
	std::function<void()> onOk, onComplete, onClose;
	std::function<void(int)> onChoice;
	std::vector<std::string> pieceMenus;
	std::function<void()> onTurn, onGather;
	std::map<std::string, std::string> files;
	std::vector<std::string> tracks { "Rain", "Harbour" };
	int makingHidden = 0;
	int materialRefreshes = 0;
	std::int32_t outputBonus = 0;
	std::vector<std::uint16_t> apronStops;
	std::vector<ItemFinderEntry> finder;
	std::vector<std::pair<int, int>> removed;
	std::vector<std::uint8_t> windowParts;
	std::pair<std::uint16_t, std::uint8_t> buyWindow {};
};

// A 57-byte placed-furniture record.
inline rPlacedFurnitureRec Piece(std::uint16_t item, std::int32_t x, std::int32_t y, std::int32_t layer = 1,
    std::uint8_t facing = 0, std::uint8_t layout = 1)
{
	rPlacedFurnitureRec r;
	r.SetItemId(item);
	r.SetCell(x, y, layer);
	r.SetFacing(facing);
	r.SetFloor(layout);
	return r;
}

inline Body &Bytes(Body &body, const rPlacedFurnitureRec &r)
{
	for (const std::uint8_t b : r.Bytes)
		body.U8(b);
	return body;
}

struct HouseWorld {
	HouseTables tables;
	FakeHost host;
	FakeHouse house;
	FakePlayer player;
	TPlayerItems lists;
	TUtensilManage u { tables.Items(), host, house };

	HouseWorld()
	{
		lists.Bind(tables.Items(), &host, &player);
		u.SetRecipes(tables.Recipes());
		u.SetBag(&lists);
	}
	void Receive(Body &body)
	{
		net::BodyReader &reader = body.Reader();
		if (reader.Kind() == 62) u.RevUtensilMessage(reader);
		if (reader.Kind() == 64) u.RevCrafting(reader);
		if (reader.Kind() == 65 && reader.SubCode() == 7) u.RevHouseAccess(reader);
		if (reader.Kind() == 65 && reader.SubCode() == 12) u.RevHouseLayout(reader);
	}
	// 62/4 of the player's own house with these pieces, numbered from 1.
	void LoadHouse(const std::vector<rPlacedFurnitureRec> &pieces, std::int32_t owner = 77)
	{
		Body body(62, 4);
		body.I32(owner);
		std::uint16_t number = 0;
		for (const rPlacedFurnitureRec &r : pieces)
			Bytes(body.U16(++number), r);
		Receive(body);
	}
	TGdUtensil &Of(std::uint16_t number) { return u.Utensil(u.IndexOfId(number)); }
};

} // namespace orvel::test

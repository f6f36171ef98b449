// The house utensils (item model): `TUtensilManage`, the house the client shows with its
// placed pieces as drawable utensils, the goods on sales furniture, the items kept in
// cupboards and the garage, partners in beds, eggs in machines, the floor coverings and
// wallpapers, and the crafting orders and machine requests. The server's kinds 62, 64 and
// 65/7, 65/12 are applied here; nothing changes before a reply arrives.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/Gd_Utensil.h"
#include "features/housing/Zello_Furniture.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TFItem;
struct rItemRec;
class TFCompound2;
class TPlayerItems;

constexpr bool IsOrdinaryArea(int area) { return area == 0 || area == 1 || area == 5 || area == 6; }
class ItemHost;
class UtensilHost;
class UtensilPerson;
class TPillarManage;
class TJarvo_DragItem;
class TJarvo_HInputDevice;
class TJarvo_GrBasic;

// The music centre's choice file of a player: the one line of its track number.
std::string MusicChoiceFile(std::int32_t playerId);

// One stall-case entry of the local player as 62/58 carries it (9 bytes).
struct TStallEntryRec {
	std::uint8_t UtensilId = 0;
	std::uint8_t Place = 0;
	std::uint16_t ItemNo = 0; // 0: free
	std::uint8_t Count = 0;
	std::int32_t UnitPrice = 0;
};

// One ice-box place: item number (0 empty) and count.
struct rIceBoxEntry {
	std::uint16_t ItemNo = 0;
	std::uint8_t Count = 0;
};

// The local player's house and crafting state the utensil manager keeps.
struct HousePlayerState {
	std::int32_t CraftWorkerKind = 0; // 0 the player works the machine
	std::int32_t CraftWorkerId = 0;
	std::uint8_t CraftWorkArea = 250;
	std::int32_t CraftWorkX = 0, CraftWorkY = 0;
	std::int32_t CurrentCraftEntry = 0;
	double CraftStartTime = 0;
	std::int32_t CraftTimeShown = 0;
	std::int32_t CraftRemainSeconds = 0;
	std::uint8_t ComputerQueueOn = 0;
	std::array<std::uint8_t, 6> ComputerSlotTimers {}; // 1..5
	std::uint8_t CraftRequestPending = 0;
	std::uint8_t ActionLock = 0;
	std::uint8_t HouseAccess = 0; // 0 open, 1 forbidden
	std::uint8_t HouseEffectFlags = 0;
	std::uint8_t HouseEffectAny = 0;
	std::array<std::uint8_t, 2> HouseScan {};
	std::int32_t MusicTrack = 0;
	std::uint8_t ItemFinderFull = 0;
	// The player's own copy of the house.
	std::array<rPlacedFurnitureRec, TZello_FurnitureMng::kPieces + 1> OwnHouse {};
	std::uint16_t OwnHouseCount = 0;
	// A piece taken out of the extra store needs a free record in the own house.
	bool OwnHouseRecordFree() const
	{
		for (std::size_t n = 1; n < OwnHouse.size(); ++n)
			if (OwnHouse[n].ItemId() == 0) return true;
		return false;
	}
	std::array<rIceBoxEntry, 11> IceBoxContents {}; // places 1..10
	std::array<TStallEntryRec, 5> StallEntries {}; // entries 0..4
};

class TUtensilManage {
public:
	static constexpr int kSlots = 130;
	static constexpr std::uint16_t kNoBorder = 39300;

	TUtensilManage(const TFItem *items, ItemHost &host, UtensilHost &house);
	virtual ~TUtensilManage();
	TUtensilManage(const TUtensilManage &) = delete;
	TUtensilManage &operator=(const TUtensilManage &) = delete;

	void SetItemTable(const TFItem *items);
	void SetRecipes(const TFCompound2 *recipes) { recipes_ = recipes; }
	// A recipe makes the product at the machine piece of that item.
	bool RecipeAtPiece(std::uint16_t product, std::uint16_t pieceItem) const;
	// The local player's bag: its slots' furniture-sale marks and the recycling test.
	void SetBag(TPlayerItems *bag) { bag_ = bag; }
	static constexpr std::size_t kFurnitureSaleMark = 1;

	// Look-ups.
	std::uint16_t IndexOfId(std::uint16_t number) const;
	std::uint16_t FirstFreeUtensil() const;
	std::uint16_t NthPlacedUtensil(std::uint16_t n) const;
	std::uint16_t FindCraftingUtensil(std::uint16_t itemId) const;
	std::uint16_t NthUtensilOfKind(std::uint16_t itemId, std::uint8_t n) const;
	bool CupboardHasRoom() const;
	std::uint8_t EffectUtensilPresent(std::uint8_t mode) const;

	// Placing and taking pieces.
	std::uint16_t AddUtensil(const rPlacedFurnitureRec &record, std::uint16_t number, std::uint16_t slot);
	// A piece in use stays put; in the own house the player reads "Currently in use".
	bool RemoveUtensil(std::uint16_t number);
	bool MoveUtensil(std::uint16_t number, const rPlacedFurnitureRec &record);
	void LayoutUtensil(std::uint16_t slot);
	void RelayoutAll();
	bool PlaceGoodsOnFurniture(std::uint16_t number, std::uint8_t position, const rStoredItemRec &item, int goods);
	bool PlaceMachineGoods(int goods, std::string_view record);
	bool PlaceDisplayItem(std::uint16_t number, std::uint8_t position, const rStoredItemRec &item);
	void ClearGoodsLinks();

	// Resets.
	void ResetHouse();
	void ResetAll();
	void ClearRecycleRequest();
	void ClearCraftEntries();

	// Received messages: kind 62 whole, kind 64 whole, 65/7 and 65/12.
	void RevUtensilMessage(net::BodyReader &body);
	void RevCrafting(net::BodyReader &body);
	void RevHouseAccess(net::BodyReader &body);
	// Floor 5 after a house load: the front room's grid edge and its background.
	void SetupMobileFloor();
	void RevHouseLayout(net::BodyReader &body);

	// Crafting.
	std::uint8_t FindCraftEntry(std::uint32_t key) const;
	std::uint8_t FindFreeCraftEntry() const;
	bool AllCraftEntriesFree() const;
	void LoadCraftPictures(std::uint16_t slot, int mode);
	// The interruption prompt of moving, taking the house back or pausing: in the own
	// house, while the player works a running order, unless a confirmation is open.
	bool CraftBlocksAction() const;
	void AskStopCrafting(std::string_view text);
	void SuspendCraft();
	void AskAbortCraft();
	void AbortCraft();
	void KeepCraft() { PendingConfirm = 0; }
	// The resume question's OK: the crafter choice, unless another order is current.
	void ResumeCraft();
	void AskInstantFinish();
	void InstantFinish();

	// Machine requests (the OK handlers of the furniture questions).
	void RecycleItem();
	void RecyclePlacedUtensil();
	void UseHourglass();
	void ChooseMinigame(int choice);
	// The game machine's choice of minigames on the television found by it.
	void OfferTvGames(const TGdUtensil &machine, int tv);
	void ChooseAtmService(int choice);
	void AllowVisits();
	void ForbidVisits();

	// Floors and walls.
	void SetFloorItem(std::uint16_t itemId, std::uint8_t place);
	void SetWallItem(std::uint16_t itemId, std::uint8_t place);
	std::uint16_t BorderItemOf(std::uint16_t itemId) const;
	// Each frame: the preview taken from the drag item (when one is set), then the floors and walls.
	void DrawFloorsAndWalls();
	void TakeDragPreview(const TJarvo_DragItem &drag);
	void PreloadDecorPictures();

	// The drop of a dragged utensil: recycling on a machine, a use in place or a move (62/3).
	virtual void DropItem(TJarvo_DragItem &drag, TJarvo_GrBasic *target);
	// Use of a piece in place (the release where it was pressed).
	void UseInPlace(TGdUtensil &u);
	// 23/72: the investment question of the house; its OK answer sends 23/69.
	void RevInvestPrompt();
	void ConfirmInvest();
	// The player, the pillars and the drag item the utensils' mouse work uses.
	void SetPerson(UtensilPerson *person) { person_ = person; }
	UtensilPerson *Person() const { return person_; }
	void SetPillars(TPillarManage *pillars) { pillars_ = pillars; }
	TPillarManage *Pillars() const { return pillars_; }
	TJarvo_DragItem *Drag = nullptr;
	bool InOwnHouse() const { return OwnHouse(); }
	UtensilHost &House() { return house_; }
	const TFItem *ItemTable() const { return items_; }
	ItemHost &Host() { return host_; }
	std::string ItemNameOf(std::uint16_t itemId) const { return ItemName(itemId); }

	// The request fields of a move (62/3) and of the investment answer (23/69).
	std::int32_t MoveX = 0, MoveY = 0, MoveLayer = 0;
	std::uint8_t MoveDir = 0;
	std::uint16_t SelectedSlot = 0;
	std::string RequestText;
	std::uint16_t InvestWord = 0;

	bool HasFurniture() const { return furniture_ != nullptr; }
	TZello_FurnitureMng &Furniture() { return *furniture_; }
	const TZello_FurnitureMng &Furniture() const { return *furniture_; }
	// Entering the world: a fresh furniture manager with the fixed house set-up.
	void NewFurnitureManager();
	// The house cell under the pointer (layer 1 is the caller's).
	HousePoint PointedCell() const;
	HousePlayerState &Player() { return player_; }
	const HousePlayerState &Player() const { return player_; }
	TGdUtensil &Utensil(int slot) { return *Utensils[static_cast<std::size_t>(slot)]; }
	const TGdUtensil &Utensil(int slot) const { return *Utensils[static_cast<std::size_t>(slot)]; }
	// The wallpaper preview of a dragged item (0 none): its cell and size in cells.
	struct WallPreview {
		bool On = false;
		std::int32_t X = 0, Y = 0;
		std::uint16_t ItemId = 0;
		std::uint8_t Side = 0;
	};
	WallPreview Preview;

	// The goods a piece shows: Goods50 objects of its goods slots 1..5 on sales furniture
	// of grade 1, Goods4 objects of slots 1..2 on grade 3.
	std::vector<TStallInFurItem *> GoodsOn(const TGdUtensil &u);
	// The goods the pointer pass tries on a piece: the sales goods of positions 1..5 of any
	// piece without a counter grade (item 39057 aside), then the stall case's of 1..2.
	std::vector<TStallInFurItem *> PointerGoodsOn(const TGdUtensil &u);
	std::vector<TStallInFurItem *> GoodsOf(const TGdUtensil &u, bool pointerRule);
	// The one hover mark of the house each frame, front to back: an object's pass places it
	// at the view and hit-tests the pointer. Goods under a window take no pointer.
	void ResolveHover(TJarvo_HInputDevice &input, std::int32_t viewX, std::int32_t viewY, bool goodsCovered);
	// The information pop-up of hovered goods, rebuilt every frame they stay hovered.
	std::function<void(const TStallInFurItem &)> GoodsHovered;
	// The piece menu's actions on the selected piece (the adjust window's).
	std::function<void()> GatherSelected, RotateSelected;

	std::int32_t OwnerId = 0;
	std::array<std::unique_ptr<TGdUtensil>, kSlots + 1> Utensils;
	std::array<std::unique_ptr<TStallInFurItem>, 51> SaleGoods;
	std::array<std::unique_ptr<TStallInFurItem>, 21> CounterGoods;
	TExhibitFurItem DisplayItem;
	std::array<std::unique_ptr<TStallInFurItem>, 5> MachineGoods;
	std::array<rBedRec, 7> Beds {};
	std::array<rStoredItemSlot, 51> Cupboard {};
	std::array<rStoredItemSlot, 5> GarageSlots {};
	std::uint16_t PlacedCount = 0;
	std::array<rMachineEntry, 61> MachineEntries {};
	std::array<std::uint8_t, kSlots + 1> NumberToIndex {};
	// The house-layout bytes of areas 0, 1, 5 and 6, which 62/4 sets to 1, 1, 6 and 7 and the
	// pillars' sparse tables read back for the grid edges.
	std::array<std::uint8_t, 4> HouseLayouts { 1, 1, 6, 7 };
	// The layout byte of an area (0, 1, 5, 6); 0 for any other.
	std::uint8_t HouseLayoutOf(int area) const
	{
		return area == 0 ? HouseLayouts[0]
		    : area == 1  ? HouseLayouts[1]
		    : area == 5  ? HouseLayouts[2]
		    : area == 6  ? HouseLayouts[3]
		                 : 0;
	}
	std::array<std::uint16_t, 5> FloorItems {};
	std::array<std::uint16_t, 5> WallItems {};
	std::array<std::uint16_t, 5> BorderItems {};
	std::int32_t LeftWallPicture = -1, TopWallPicture = -1, BorderPicture = -1, FloorPicture = -1;
	std::array<std::array<std::int32_t, 6>, 4> DecorPreloads {};
	std::uint16_t MachineIndex = 0;
	std::uint16_t TvIndex = 0;
	std::uint8_t PendingConfirm = 0;
	std::array<rCraftEntry, 6> CraftEntries {};
	// Where the tool of the next crafting request lies (1 bag, 2 bank, 3 bookcase, 4 book
	// desk) and its slot: the home computer's sequence sets them.
	std::uint8_t CraftToolSource = 0, CraftToolSlot = 0;
	// The home computer's part of the replies while its sequence runs: an entry ended
	// (64/4 to 64/8), the running one suspended (64/3), a partner assigned (64/10).
	std::function<void(std::uint8_t entry)> ComputerEntryEnded;
	// ComputerSuspended resets the computer's slots; ComputerQueueStopped clears its busy byte
	// and slot texts; ComputerPartnerAssigned takes a partner's call, false while busy.
	std::function<void()> ComputerSuspended, ComputerQueueStopped;
	std::function<bool()> ComputerPartnerAssigned;
	std::uint8_t BathRidePet = 0; // the riding pet's slot when the bath was entered riding it
	// The adjust window's decoration mode (0, 1), its counter (1 to 4, shown as the counter
	// button's caption) and the counter's in-use byte.
	static constexpr std::array<std::uint8_t, 3> kAdjustStart { 0, 1, 0 };
	std::array<std::uint8_t, 3> AdjustState = kAdjustStart;
	rPlacedFurnitureRec RecycleRecord;
	std::uint16_t RecycleSlot = 0, RequestNumber = 0, RecycleCount = 0;
	std::uint16_t RecycleSource = 0;
	std::uint8_t HourglassMachine = 0;
	std::uint8_t HourglassUse = 0;
	std::uint8_t MinigameNumber = 0;
	double LastMusicSwitch = 0; // milliseconds
	std::string InstantFinishArg;
	std::string InstantFinishText;
	std::uint8_t DropFlag = 0;
	// The item finder window's kept number (62/7) and its furniture number.
	std::uint16_t ItemFinderNumber = 0;

private:
	friend struct UtensilMessages;
	friend struct UseInPlaceRows;
	bool OwnHouse() const;
	bool InUseBy(std::uint16_t number);
	void DropOnRecycler(const TGdUtensil &piece, const TGdUtensil &machine);
	bool ClosesLastPassage(const rPlacedFurnitureRec &record, std::int32_t toRow) const;
	const rItemRec *ItemRecord(std::uint16_t itemId) const;
	std::string ItemName(std::uint16_t itemId) const;
	std::int32_t PictureOfWord(std::uint16_t word);
	void LayoutGoods(TGdUtensil &u, TStallInFurItem &goods, bool stallCase);
	bool IsFirstOrientation(const TGdUtensil &u, bool &known);
	bool SetGoodsPicture(TFurGoodsPicture &goods, std::uint16_t itemId);
	void RetainedListRefresh();
	void MaterialsRefresh();
	// The working partner's binding ends; on 64/9 it also stands up.
	void ReleasePartner(bool standUp = false);
	void EndOrder(std::uint8_t entry);
	void CraftNotice(std::string_view text);
	void RevMusicCentre(net::BodyReader &body);
	void RevLeaseMessage(net::BodyReader &body);
	void RevStoreUtensil(net::BodyReader &body);
	void RevTakeOutUtensil(net::BodyReader &body);
	void RevHouseInventoryAdd(net::BodyReader &body);
	void RevMachineStage(net::BodyReader &body);
	void RevHouseThingKinds(net::BodyReader &body);
	void RevRingUtensil(net::BodyReader &body);
	void RevKnockUtensil(net::BodyReader &body);
	void RevSwitchUtensil(net::BodyReader &body);
	void RevHouseLoaded(net::BodyReader &body);
	void RevStorageMessage(std::uint8_t sub, net::BodyReader &body);
	// The storage messages by group.
	void RevItemFinder(std::uint8_t sub, net::BodyReader &body);
	void RevFurnitureSale(std::uint8_t sub, net::BodyReader &body);
	void RevMachineGoods(std::uint8_t sub, net::BodyReader &body);
	void RevStoredPieces(std::uint8_t sub, net::BodyReader &body);
	// The placed piece of a furniture number, nullptr when none; the grade of its L, M, N or
	// O sub-kind (0 without a piece).
	TGdUtensil *PieceOf(std::uint16_t FurnitureNo);
	std::uint8_t PieceGrade(const TGdUtensil *u, char which) const;
	void NoteItemFinderFull();
	void MarkFurnitureSale(std::uint8_t slot, bool on);
	void DrawRect(const HouseRect &r, std::uint16_t floor, std::uint16_t wall, int dy, bool rooms);

	const TFItem *items_;
	const TFCompound2 *recipes_ = nullptr;
	TPlayerItems *bag_ = nullptr;
	UtensilPerson *person_ = nullptr;
	TPillarManage *pillars_ = nullptr;
	ItemHost &host_;
	UtensilHost &house_;
	// What the furniture manager asks of the player and the house, answered from here.
	class FurnitureAnswers final : public FurnitureHost {
	public:
		explicit FurnitureAnswers(TUtensilManage &m)
		    : m_(m)
		{
		}
		std::uint8_t PlayerFloor() const override;
		GridPoint PlayerPixel() const override;
		std::uint16_t PieceInUse() const override;
		std::uint8_t OpenHouseArea(int floor) const override;
		void CraftingStationsChanged() override;

	private:
		TUtensilManage &m_;
	};
	FurnitureAnswers furnitureAnswers_ { *this };
	std::unique_ptr<TZello_FurnitureMng> furniture_;
	HousePlayerState player_;
};

} // namespace orvel

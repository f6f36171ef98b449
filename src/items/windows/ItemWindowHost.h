// What the item windows need of the rest of the client (item windows): the notice boxes,
// the dialogue box, the send builder, the facts of the local player and the character the
// status window shows, and the windows items are handed to. The shell answers them from
// the other subsystems' own objects.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class TEquip;
class TFItem;
class TThingManage;
class TEquipManage;
class TPlayerItems;
class TJarvo_DragItem;
class TJarvo_GrBasic;
class TUtensilManage;

// Where the player's own portable house stands: its map and item, 0 when not placed.
struct PlacedHouse {
	std::uint16_t Map = 0;
	std::uint16_t Item = 0;
};

// The local player's facts the item rules test; a fresh player outside every special
// state answers the defaults.
struct ItemWindowPlayer {
	std::int32_t Id = 0;
	std::uint16_t MapNo = 0;
	std::uint8_t FightState = 0; // 0 none, 4 spectating, others fighting
	bool InBattle = false;
	bool BattleFieldExists = false;
	bool FighterSealed = false; // the commanding fighter carries status 182
	bool RemoteControl = false;
	bool InVehicle = false;
	std::uint16_t RiddenVehicle = 0; // the vehicle item driven, 0 when not driving
	bool RidingRobot = false; // the riding pet carries the player as a robot (riding state 2)
	std::uint8_t CursorKind = 0; // the main window's cursor kind (15: placing a hot-key item)
	int InfoWindowPartnerNo = 0; // the partner the shown status information window shows, 0 else
	int Level = 0;
	bool OnlineTime = false; // 25/44: online long enough
	std::int32_t BattlePartnerId = 0; // the partner that fights beside the player, 0 none
	bool InterServer = false; // signed in through the inter-server link
	bool CityAttacked = false; // 92/31: the player's city is under attack
	// The partner number of the fighter whose command is chosen: 0 when it is no partner of
	// the player, -1 without such a fighter.
	int CommandingPartnerNo = -1;
	std::int32_t CellKindHere = 0; // the map cell kind under the player (0 and 8 allow a stop)
	std::array<PlacedHouse, 2> Houses {}; // the battleship 36002 and the home 36003
	bool InTeam = false;
	bool StallOpen = false;
	bool AutoTeachRunning = false; // 104/25: an auto-teach voucher runs
	bool Fishing = false;
	std::uint8_t WorkSlot = 0; // the bag slot of the running work tool
	bool Collecting = false;
	bool Mining = false;
	bool Working = false;
	bool BusyAction = false;
	bool ActionLocked = false; // the player's action state is not idle
	bool RewardFlag = false;
	bool Married = false;
	bool MinigameRunning = false;
	bool EventRunning = false;
	bool HouseMap = false;
	bool HouseOwner = false;
	bool CityMap = false;
	bool CastleMap = false; // a castle city's map, where the guild war runs
	bool SkyMap = false;
	bool SpecialMapGroup = false; // the maps 34028 may not be used on
	bool MapGroup10004OrNoInteraction = false;
	bool RestrictedMap = false;
	std::uint8_t SceneClass = 0;
	std::uint8_t SceneFlags = 0; // the scene record's rule byte (64: no field house)
	std::uint8_t BackpackLevel = 1;
	// No server message sets the pack's withdraw-only state (searched: the player's records,
	// 5/34, 23/136 and the kind-68 replies), so the pack always takes deposits.
	bool PackDepositAllowed = true;
	std::int32_t CraftingValue = 0;
	int PartnerCount = 0;
	int FreePoints = 0;
	std::array<int, 6> Attributes {}; // 1..5 STR, CON, INT, WIS, AGI
	int PotentialLevel = 0;
	std::uint8_t Career = 0;
	std::array<std::uint32_t, 8> ScrollBits {}; // the scrolls used, groups by hundreds of the value
};

// The battle field as the battle items 34165 and 34166 test it: its kind byte, whether the
// commanding fighter has acted, whether a fighter is another player in a battle of his own,
// and what the first of fighters 1..100 that stops the victory medal stops it with (1 that
// busy player, 2 the team leader at 0 HP; 0 none).
struct BattleItemView {
	std::uint8_t FieldKind = 0;
	bool Acted = false;
	bool OtherPlayerBusy = false;
	std::uint8_t MedalStop = 0;
};

// The character the status window shows.
struct ShownCharacter {
	bool IsPlayer = true; // kind 1
	bool IsPartner = false; // a partner or pet object
	std::string Name;
	int Level = 0;
	std::int32_t Hp = 0, MaxHp = 0;
	std::int32_t Sp = 0, MaxSp = 0;
	double ExpRatio = 0; // 0..1
	std::uint32_t ExpReached = 0, ExpNeed = 0; // EXP above the level's base, the next level's need
	int Power = 0; // 0..200
	int Lives = 1;
	std::array<int, 6> Attributes {}; // 1..5
	std::array<int, 6> Combat {}; // 1..5 Attack, Defense, Magic Attack, Magic Def., Speed
	std::array<int, 6> CombatExtra {}; // 1..5 the player's timed bonuses, included in Combat
	// 1..5: the player's boost of the row stands at level 1, and its value shows in yellow.
	std::array<bool, 6> CombatBoosted {};
	std::uint8_t Rank = 0; // 1..11, 0 none
	std::int32_t RankValue = 0;
	std::uint8_t Career = 0;
	std::int32_t Id = 0; // the character's id (a partner's NPC id)
	// A partner's NPC record: whether it exists, its name and five base stats (1..5); and
	// the bond bytes 1..12 of its pet kind (0 for a partner that is no pet).
	bool NpcKnown = false;
	std::string NpcName;
	std::array<int, 6> NpcBaseStats {};
	std::array<int, 13> PetStats {};
	bool Mercenary = false;
	bool Pet = false; // a partner of a pet kind
	std::uint8_t Element = 0;
	std::uint8_t WeaponClass = 0; // byte 144 of a partner's NPC record
	int Potential = 0; // 0..10
	bool Caged = false;
	// The value beside a partner's lives: 100 for the 14272 group, four times the player's
	// skill 14047 for the first fixed list; -1 "--" for others, -2 nothing (a pet).
	int PartnerValue = -1;
	// A riding pet's EXP may be converted into it (its NPC kind, tradeable, not done yet).
	bool ExpConvertible = false;
	// A partner whose NPC (type 11 or 12, no replacement word) stands as its NPC picture,
	// and whether it wears another NPC's figure.
	bool SpriteFigure = false;
	bool Transformed = false;
	// Neither transformed nor in another form, and of the courier NPC group: the express
	// button stands for it.
	bool PlainForm = true;
	bool CourierNpc = false;
	// A partner of the second fixed NPC list: the player's level of skill 14048, capped,
	// which its rows show in place of bond bonuses; -1 for others.
	int CareBonus = -1;
};

// The windows and managers of other subsystems an item is handed to. Each takes the
// slot (or item number) and a mode and shows itself.
enum class ItemHandOff : std::uint8_t {
	GodFeather,
	PhotoBook,
	CityAction,
	CityCommand,
	VillageCard,
	Purse,
	PetGift,
	Forage,
	VehicleDeploy, // a vehicle used from the bag: the vehicle manager deploys it (15/9)
	VehicleBoard, // a deployed one: the vehicle manager takes slot and item for the 15/10
	BagExpand,
	EnhanceRecover,
	PotentialRecover,
	Plier,
	NoteBook,
	RobotStyle,
	Dye,
	Packing,
	Blueprint,
	CastleBuilding,
	BattleItemAsk,
	// The leave-fight items wait in the player's slot memories: value 1 the first (34164,
	// 34464: 77/0 on yes), 2 the second (33030: 23/136); the answer hands the memory (value)
	// with slot 1 for yes, 0 for no.
	LeaveFightSlot,
	LeaveFightAnswer,
	BattleChooseItem,
	WorkTool,
	WorkToolStop, // the running work tool ends
	RemoteControlItem,
	MagicSpar,
	TargetItem, // slot -1: a press on a cell raises the item windows; 1..50: the target cursor of variant value
	Copy,
	Restore,
	Reset,
	SewingKit,
	Potential,
	Enhance,
	Gps,
	WorldMap,
	GiftExchange,
	Magnet,
	Divorce,
	PartnerSummon,
	PetCage,
	TacticsBag, // a tactics bag used from a bag cell: the manager sends 99/5 with the cell
	WornTacticsBag, // a press on a worn tactics bag's equipment icon (slot: the icon's Tag 7..19)
	WornTacticsBagHide, // the window of the tactics bag worn at equipment slot 7..11 hides
	StatusButtonBlinkStop, // the main bar's status button, while it blinks, stops
	VictoryMedal,
	HotKeyItem,
	HotKeyPlace,
	RightMenu,
	ShareButtons,
	PuppetButtons,
	MallLinkedItem,
	MagicBottleRefill,
	MemoryDriveRefill,
	BagWindow,
	ChangeSet,
	ChangeSetPack, // a pack cell dropped on the set window (pack slot, icon Tag)
	ExtraStore,
	PackWindow,
	Compound,
	Emotion,
	Express, // the express delivery window (value 1: with the partner of number slot as its courier)
	AutoPlayCell, // a bag cell activated: auto-play's remote control and bottle kinds
	SummonInFront, // each paint of the status window: the partner summon window, when shown, kept active
	RenameCard, // the rename window keeps the card's slot for its request
	EggMachinePlace, // a bag stack dropped on a furniture window's cell (value: the cell)
	IceBoxCell,
	StallCaseCell,
	CarCaseCell, // an inventory item dropped on a car case cell
	PackingPlace, // an inventory item dropped on the packing window's item place (holder kind 40)
	VehicleRepairPlace, // an inventory item dropped on the vehicle repair window's place (holder kind 21)
	SewingKitPlace, // an inventory item dropped on a sewing kit icon (holder kind 28; value: the icon)
	MagicSparPlace, // an inventory item dropped on the magic spar window's equipment place (holder kind 46)
	ElementChangePlace, // an inventory item dropped on a forging transfer icon (holder kind 53; value: the icon)
	EquipRestorePlace, // an inventory item dropped on the equipment restore window's place (holder kind 49)
	CupboardSlot, // a bag item dropped on a cupboard, bookcase or book desk icon (value: the icon)
	BookCaseSlot,
	BookDeskSlot,
	ParkingPlace, // a vehicle dropped on a parking place (value: the place)
	BrewIngredient, // a bag item dropped on an oven (value 42) or beer barrel (33) cell
	StorageFull, // asked first for the egg machine (value 12), a cupboard (13), the car case (16) or the parking (19): true, after its notice, when full
	CampTakeBack, // the camp manager takes the bag slot (1..75) of a placed house back (65/2)
	PotentialFor, // the potential window in its mode 2 on the shown character (slot: partner number)
	EnhanceTab, // the forging window shown on its page 3
	RideExpConvert, // the riding-pet EXP window for the partner of number slot
	FigureHotKey, // the pending hot-key item or skill applied to the figure (slot: the partner number, 0 the player)
	Transfusion, // the transfusion window opened by its item, used from a bag
};

// What the furniture sale window is filled with when a bag item goes on sale in stall
// furniture or a vending machine: the piece, the item, its bag cell and count, the chosen
// sale position and the window's mode (-1: left as the window has them).
struct FurnitureSaleFill {
	std::uint16_t FurnitureNo = 0;
	std::int32_t ItemId = 0;
	int Slot = 0;
	int Count = 0;
	int Position = -1;
	int Mode = -1;
};

class ItemWindowHost {
public:
	virtual ~ItemWindowHost() = default;
	// The program-wide notice box, and the short-notice dialogue box.
	virtual void Notice(std::string_view text, int ms) = 0;
	virtual void ShortNotice(std::string_view text, int ms) = 0;
	virtual void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) = 0;
	// The same question in the program-wide notice box.
	virtual void AskInNotice(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) = 0;
	// The same in the second dialogue box, holding the rest of the screen until answered.
	virtual void AskInSecondBox(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel)
	    = 0;
	// The same question shown for ms milliseconds; its lapse answers neither handler.
	virtual void AskTimed(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel)
	    = 0;
	// The same in the item services' confirmation box, so a question there leaves the main
	// box's talk standing.
	virtual void Confirm(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel)
	    = 0;
	// The same in the confirmation box without a display time, holding the rest of the screen
	// until answered.
	virtual void AskInConfirmBox(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel)
	    = 0;
	// Lines separated by line feeds; the chosen handler gets the 0-based line.
	virtual void Choose(
	    std::string_view text, std::string_view lines, std::function<void(int)> chosen, std::function<void()> closed)
	    = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual ItemWindowPlayer Player() const = 0;
	virtual void SetFreePoints(int points) = 0;
	// The player (0) or the partner with that number; false when there is no such partner.
	virtual bool Character(int partnerNo, ShownCharacter &out) const = 0;
	// The worn place 0..6 and equipment slot 0..12 of the player (0) or a partner number.
	virtual const TEquip *Worn(int partnerNo, int position) const = 0;
	virtual const TEquip *EquipSlot(int partnerNo, int slot) const = 0;
	// Hands an item to another window; false when that window does not take it.
	virtual bool HandTo(ItemHandOff target, int slot, int value) = 0;
	// A bag item dropped on an element of a window outside the item windows (auto-play's
	// keys and slots); false when that element takes no item.
	virtual bool DropOnElement(const TJarvo_GrBasic &target, int bagSlot, std::uint16_t itemId) = 0;
	// The furniture sale window filled and shown.
	virtual void ShowFurnitureSale(const FurnitureSaleFill &fill) = 0;
	// The pointer's screen position and the Ctrl state of the button press.
	virtual int PointerX() const = 0;
	virtual int PointerY() const = 0;
	virtual bool CtrlDrag() const = 0;
	// The main window's picture memory mode: 0 full, 1 half, 2 short (pictures may be let go).
	virtual std::uint8_t PictureMemoryMode() const = 0;
	// The stack a quantity prompt's mode takes from, for the stores the item windows do not
	// own (garage 9, pack 12 and 14, stall 7, bag windows 36..43); 0 when there is none.
	virtual int StoreStack(int mode, int slot, int holder) const = 0;
	// The count of a stall purchase entry sold only as a whole stack (kind 2); 0 for any other.
	virtual int StallWholeStack(int record) const = 0;
	// The amount of a quantity prompt for an operation another window owns.
	virtual void QuantityChosen(int mode, int slot, int holder, int amount) = 0;
	// The partner number of the victory medal's exception (ids 54 and 55 in the client).
	virtual bool MedalMapException(std::int32_t playerId) const = 0;
	// The battle field as the battle items test it; all zero without a field.
	virtual BattleItemView BattleItems() const = 0;
	// The commanding fighter's turn ends with its battle item: its command from its own
	// cell (50/2), the command bar hidden, the pointer back and the next fighter chosen.
	virtual void EndBattleItemTurn() = 0;
	// The head window of the shown character beside the window at (left, top, width), veiled
	// when the character has no lives left; drawn in this frame.
	virtual void ShowFigureHead(int partnerNo, std::int32_t left, std::int32_t top, std::int32_t width, bool dim) = 0;
	// The shown character's figures with their feet about the window's screen point + (110,
	// 205): its body or robot, then the dressed figure, grey when it has no lives. True when
	// the pointer lies on the figure.
	virtual bool DrawFigures(int partnerNo, std::int32_t x, std::int32_t y) = 0;
	// The status bar's level digits, rank icon (with its hover text) and gauge of a value
	// out of 100, at screen points.
	virtual void DrawLevelAt(int level, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawRankIcon(int rank, std::int32_t rankValue, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawGauge(int value, std::int32_t x, std::int32_t y) = 0;
};

// What every item window works on, set once at start-up (tests set their fakes).
struct ItemWindowContext {
	ItemWindowHost *Host = nullptr;
	const TFItem *Items = nullptr;
	TThingManage *Things = nullptr;
	TEquipManage *Equip = nullptr;
	TPlayerItems *Lists = nullptr;
	TJarvo_DragItem *Drag = nullptr;
	TUtensilManage *Utensils = nullptr;
};

void SetItemWindowContext(const ItemWindowContext &context);
const ItemWindowContext &ItemWindows();

} // namespace orvel

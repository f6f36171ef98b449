// Item messages of the inventory, the item bags, the equipment of the player and
// the partners, the tactics bag, the hot keys, items and gold on the ground, and
// the items held while bathing, fishing and collecting (kind 23; server
// protocol): the sub-codes of kind 23, body encoders, and the client state their
// builder reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/MessageKinds.h"

namespace orvel::net {

class SendRandom;

// Every sub-code of kind 23 that sends; the others (and any above 190) send
// nothing.
enum class ItemSub : std::uint8_t {
	QueueEmpty = 1,
	PickUp = 2,
	Drop = 3,
	DebugCreate = 4,
	Swap = 8,
	MoveSplit = 10,
	Equip = 11,
	TakeOff = 12,
	DropEquip = 13,
	Compound = 14,
	Use = 15,
	DropGold = 16,
	PartnerEquip = 17,
	PartnerTakeOff = 18,
	PartnerDropEquip = 19,
	HotKeyUse = 20,
	StallNoTicket = 28,
	StallSecondList = 29,
	OpenItemStall = 30,
	CancelItemStall = 31,
	OpenOtherItemStall = 32,
	BuyFromItemStall = 33,
	WareStore = 34,
	WareTake = 35,
	Dye = 38,
	SaleCells = 40,
	SaleSecondCells = 41,
	SaleThird = 42,
	SaleNet = 43,
	SaleFourth = 44,
	BathEnter = 51,
	BathLeave = 52,
	StartFishing = 53,
	StopWork = 54,
	UtensilStart = 55,
	UtensilStop = 56,
	RenameItemStall = 57,
	OpenPetStall = 60,
	ClosePetStall = 61,
	OpenOtherPetStall = 62,
	BuyPets = 63,
	OpenUtensilStall = 65,
	CloseUtensilStall = 66,
	OpenOtherUtensilStall = 67,
	BuyUtensils = 68,
	UtensilBuy = 69,
	UtensilClick = 71,
	TrainingUtensil = 72,
	Collect = 73,
	UseFreeSlot = 74,
	UseWithChoice = 75,
	RemoteControl = 76,
	ChatSettingsLoaded = 77,
	AutoPlayStart = 78,
	AutoPlayStop = 79,
	RecycleUtensil = 80,
	AutoPotionMissing = 81,
	UseConfirmed = 82,
	UseOneChoice = 83,
	Repair = 84,
	UseTwoChoices = 85,
	RemoveGem = 86,
	Forage = 88,
	MagicMap = 89,
	Magnet = 90,
	ForageDone = 91,
	Park = 92,
	Unpark = 93,
	ChangeCamp = 94,
	RepairVehicle = 95,
	PlayerOnlyUse = 96,
	FishBox = 97,
	FishBoxRequest = 98,
	UtensilValue = 99,
	UtensilAfterClick = 100,
	ReferMaterial = 103,
	SewingKit = 105,
	FightTest = 106,
	UseKind107 = 107,
	UseKind108 = 108,
	Exchange = 109,
	ToggleItem = 110,
	RobotEquip = 111,
	RobotTakeOff = 112,
	RobotDropEquip = 113,
	TacticsPut = 114,
	PartnerTacticsPut = 115,
	TacticsTake = 116,
	PartnerRobotEquip = 117,
	PartnerRobotTakeOff = 118,
	PartnerRobotDropEquip = 119,
	PartnerTacticsTake = 120,
	RobotStyle = 121,
	Mine = 122,
	UseKind123 = 123,
	DestroyConfirm = 124,
	DestroyEquip = 125,
	PartnerDestroyEquip = 126,
	RobotDestroyEquip = 127,
	PartnerRobotDestroyEquip = 128,
	SkillBookWindow = 129,
	Brewing = 130,
	PetPotential = 131,
	MapState = 132,
	SavingsBox = 133,
	BookUse = 134,
	Enhance = 135,
	BattleItem = 136,
	SkillBookUse = 137,
	PartnerClass = 138,
	SkillTree = 139,
	Purse = 140,
	Bag1 = 141,
	Bag2 = 142,
	Bag3 = 143,
	UseAtPointer = 144,
	SkillStudy = 146,
	StructChangeInfo = 147,
	UtensilSet = 148,
	NpcSkillStudy = 149,
	DyeSecond = 150,
	StructChange = 151,
	MakeFromFormula = 152,
	EnhanceSmall = 153,
	Maid = 154,
	GameMenu = 155,
	EnterMessage = 156,
	GiftPacking = 157,
	Spray = 158,
	EnhanceRecover = 159,
	BodyChanger = 160,
	GpsRequest = 161,
	NpcExpCard = 162,
	PotentialRestore = 163,
	Oven = 164,
	Washer = 165,
	StageVictory = 168,
	Transfusion = 169,
	ExpPotionYes = 170,
	UseQuestionYes = 171,
	PuppetBox = 172,
	ShareCard = 173,
	GoldItem = 174,
	DivorceItem = 176,
	Copy = 177,
	Restore = 178,
	BodyPartExchange = 179,
	ExpPotionSecond = 180,
	RenameItem = 181,
	GiftExchangeCard = 190,
};

// A drop of an inventory slot's items on the floor, or their destruction.
struct ItemDrop {
	std::uint8_t slot = 0;
	std::uint8_t count = 0;
	bool destroy = false;
	std::uint16_t itemNo = 0; // the discard list's item number of a destroy
};

struct ItemMove {
	std::uint8_t from = 0;
	std::uint8_t count = 0;
	std::uint8_t to = 0;
};

// TThingManage's use fields.
struct ItemUse {
	std::uint8_t slot = 0;
	std::uint8_t target = 0;
	std::uint8_t partner = 0;
	std::uint8_t extra = 0;
};

// The equipment window's use fields.
struct EquipFormUse {
	std::uint8_t useSlot = 0;
	std::uint8_t choice1 = 0;
	std::uint8_t choice2 = 0;
};

// An item used at the map point under the pointer: the view origin of the map
// plus the pointer's position on the screen.
struct PointerUse {
	std::uint8_t slot = 0;
	std::int32_t viewX = 0;
	std::int32_t viewY = 0;
	std::int32_t pointerX = 0;
	std::int32_t pointerY = 0;
};

// TEquipManage's request fields; owner 0 is the player, else a partner slot.
struct EquipRequest {
	std::uint8_t owner = 0;
	std::uint8_t itemSlot = 0;
	std::uint8_t position = 0;
	std::uint8_t takeOffBattle = 0;
	std::uint8_t bagCell = 0;
	std::uint8_t bagTarget = 0;
};

// The hot-key bar's pending item and its chosen target.
struct HotKeyTarget {
	std::uint8_t slot = 0;
	std::uint16_t itemNo = 0; // 65535 for a skill key
	std::uint8_t partnerNo = 0;
	std::uint8_t targetKind = 0;
	std::uint8_t targetIndex = 0;
	std::int32_t targetId = 0;
};

struct WorkItem {
	std::uint8_t slot = 0;
	std::uint8_t code = 0;
};

// The game-master item creation window's editors and mode.
struct DebugItemRequest {
	std::string itemText;
	std::string countText;
	std::uint8_t mode = 0;
	std::string highText; // the attribute's high four bits
	std::string lowText; // the attribute's low four bits
};

std::string EncodeItemHeader(ItemSub sub);
// The header and a text a window prepared, to the end of the body.
std::string EncodeItemText(ItemSub sub, std::string_view text);
std::string EncodePickUp(std::uint16_t groundIndex);
// A drop always carries destroy 0 and item number 0, whatever a destroy before
// it left behind.
std::string EncodeItemDrop(const ItemDrop &drop);
std::string EncodeDestroyConfirm(std::uint8_t slot, std::uint8_t count);
std::string EncodeItemSwap(std::uint8_t from, std::uint8_t to);
std::string EncodeItemSplit(const ItemMove &move);
std::string EncodeItemUse(const ItemUse &use);
std::string EncodeItemUseConfirmed(const ItemUse &use, std::uint16_t itemNo);
std::string EncodeItemUseOneChoice(const ItemUse &use, std::uint8_t choice);
std::string EncodeItemUseTwoChoices(const ItemUse &use, std::uint8_t choice1, std::uint8_t choice2);
std::string EncodeDropGold(std::int32_t amount);
// Bags 1 to 3 are sub-codes 141 to 143; the operation byte, then the bag's text.
std::string EncodeItemBag(int bag, std::uint8_t operation, std::string_view bagRequest);
std::string EncodeUseAtPointer(std::uint8_t slot, std::uint16_t mapX, std::uint16_t mapY);
// The header and one slot byte (the single-slot uses of every kind-23 family).
std::string EncodeItemSlot(ItemSub sub, std::uint8_t slot);
std::string EncodeItemSlotChoice(std::uint8_t slot, std::uint8_t choice);
// The equipment pairs: the partner sub-code of a pair carries the owner byte.
std::string EncodeEquipment(ItemSub sub, const EquipRequest &request);
std::string EncodeHotKeyUse(const HotKeyTarget &use);
std::string EncodeStartFishing(const WorkItem &work);
std::string EncodeCollect(std::uint8_t code);
std::string EncodeGameChoice(std::uint8_t gameCode);
std::string EncodeDebugCreateItem(std::uint16_t itemNo, std::uint16_t count, std::uint8_t mode, std::uint8_t attribute);
// The whole 23/4 from the window's fields; a text that is not a number from 0 to 65535 raises.
std::string ItemsDebugCreateBody(const DebugItemRequest &request, SendRandom &random);

// A bag window's three-byte request text: the bag cell, the other cell and a count.
std::string BuildBagRequest(std::uint8_t bagCell, std::uint8_t otherCell, std::uint8_t count);
// One attribute value as four bits: 0 to 7 as they are, -1 to -7 as 8 plus the
// magnitude, anything else 0.
std::uint8_t DebugAttributeNibble(int value);
std::uint8_t DebugItemAttribute(int high, int low);

// The minigames that the player's marks unlock, in the order of their menu.
struct GameMenuEntry {
	std::int32_t mark;
	const char *line;
	std::uint8_t gameCode;
};
// The menu lines whose mark the player holds; the chosen line's code is sent.
std::vector<GameMenuEntry> GameMenuFor(const std::function<bool(std::int32_t mark)> &holdsMark);

class ItemSendState {
public:
	virtual ~ItemSendState() = default;
	virtual std::uint16_t GroundPickIndex() = 0; // the picked ground item's index
	// The drop or destroy the player confirmed last (TThingManage's drop fields).
	virtual ItemDrop DropRequest() = 0;
	virtual ItemMove MoveRequest() = 0; // TThingManage's move fields
	virtual ItemUse UseRequest() = 0;
	virtual std::uint16_t InventoryItemNo(std::uint8_t slot) = 0; // 0 for an empty slot
	virtual EquipFormUse EquipFormUseFields() = 0; // TJarvo_EquipForm2
	virtual std::string DropGoldText() = 0; // THobra_ThrowMoenyMenu's amount editor
	virtual std::string BagRequest(int bag) = 0; // TSarni_Form.BagRequest of bag 1 to 3
	// The pointer use with TThingManage.UseSlot, which is cleared after the call.
	virtual PointerUse TakePointerUseRequest() = 0;
	virtual EquipRequest EquipFields() = 0; // TEquipManage
	// EquipFields for the tactics bag; its BagCell is cleared after the call, and
	// BagTarget too after a take-out.
	virtual EquipRequest TakeTacticsBagRequest(bool takeOut) = 0;
	virtual HotKeyTarget HotKeyRequest() = 0; // TJarvo_HotKeyForm
	virtual std::uint8_t RemoteSlot() = 0; // TPlayer.RemoteSlot
	virtual std::int32_t TakeDivorceSlot() = 0; // TPlayer.DivorceSlot, cleared after the call
	virtual WorkItem FishingWork() = 0; // TPlayer.WorkSlot and WorkCode
	virtual std::uint8_t CollectCode() = 0; // TPlayer.CollectCode
	virtual std::string GameCode() = 0; // TThingManage.GameCode (one byte)
	virtual DebugItemRequest DebugGetItem() = 0; // THobra_DebugGetItem
};

} // namespace orvel::net

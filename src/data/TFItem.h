// The item table `TFItem` (data tables subsystem): the records of "Data\Item.Dat" with
// an index from item number to record, and the item look-ups and per-item tests the
// rest of the program asks. Every look-up answers 0, false, an empty text or the blank
// record 0 for an id the table does not hold, unless its comment says otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ItemRecord.h"
#include "data/TableFile.h"

namespace orvel {

class TablePictures;
class TablePlayer;
class TFRobot;

// Size in bytes of "Data\Item.Dat" when the item table was read; 0 when it could not be
// opened. The login requests carry it.
extern std::int32_t ItemFileSize;

// One effect of an item record.
struct TItemEffect {
	std::uint16_t Kind = 0;
	std::uint8_t Byte = 0;
	std::int32_t Value = 0; // the stored value minus 100
};

// What the dye window takes from a dye item.
struct TColorChange {
	int Mode = 0; // 1..3
	bool PetMode = false;
};

class TFItem {
public:
	static constexpr data::TableFileSpec Spec { "Item", "Data\\Item.Dat", 451, 9000 };

	// Reads the table whole; a missing or short file leaves it empty (logged).
	bool ReadFile();
	// Links used by the icon, robot and local-player rules; any may be null.
	void SetLinks(const TablePictures *pictures, const TablePlayer *player, const TFRobot *robots);

	std::uint16_t IndexOfId(std::uint16_t id) const { return table_.Find(id); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	// From byte 114 of the header record.
	std::uint8_t Version() const { return static_cast<std::uint8_t>(table_.Header().Price & 0xFF); }
	// The record at a table index; the blank record 0 outside 1..RecordCount.
	const rItemRec &RecordAt(int index) const { return table_.At(index); }
	// The record of an id; the blank record 0 for a missing id.
	const rItemRec &GetItemRecord(std::uint16_t id) const { return table_.ById(id); }

	// Fields.
	std::string GetItemName(std::uint16_t id) const { return GetItemRecord(id).Name; }
	std::uint8_t GetItemClass(std::uint16_t id) const { return GetItemRecord(id).Class; }
	std::uint8_t GetItemKind(std::uint16_t id) const { return GetItemRecord(id).Kind; }
	std::uint8_t GetItemSubKind(std::uint16_t id) const { return GetItemRecord(id).SubKind; }
	std::uint16_t GetItemFlags(std::uint16_t id) const { return GetItemRecord(id).Flags; }
	std::uint8_t GetItemReqLevel(std::uint16_t id) const { return GetItemRecord(id).ReqLevel; }
	std::uint16_t GetItemWord429(std::uint16_t id) const { return GetItemRecord(id).Word429; }
	std::uint16_t GetItemSkillId(std::uint16_t id) const { return GetItemRecord(id).SkillWord; }
	std::uint16_t GetLinkedItemId(std::uint16_t id) const { return GetItemRecord(id).LinkedItem; }
	// Word 26 for K 1, word 28 for K 2, 0 for another K.
	std::uint16_t GetItemWord26Or28(std::uint16_t id, int k) const;
	// Effect K (1 or 2) of the record at a table index; zeros for another K.
	TItemEffect GetItemEffect(int recordIndex, int k) const;
	// Word 421 for kinds 1..7, else 0.
	std::uint16_t GetMaxForgeLevel(std::uint16_t id) const;
	std::uint16_t GetTimeLimit(std::uint16_t id) const { return GetMaxForgeLevel(id); }
	bool HasUseCount(std::uint16_t id) const { return GetItemRecord(id).UseCount != 0; }
	// Byte 418 for robot parts (kinds 11..18), else 255.
	std::uint8_t GetRobotPartByte(std::uint16_t id) const;
	std::uint16_t GetContainedItemId(std::uint16_t id) const;

	// Icons. The icon number of a record for a body type (0: the local player's): word 22,
	// or for body types 2 and 4 word 431 when that is not 0.
	std::uint16_t IconNumber(int recordIndex, int bodyType) const;
	// Picture-cache index of the item's icon; the picture "1000" for a missing id or a
	// missing picture (-1 without a picture cache).
	int GetItemPicIndex(std::uint16_t id) const;

	// Built at load: the item that performs a skill (class 24 or item 30000 records naming
	// a skill, at most 100 pairs), and the second index from a look number to an item.
	std::uint16_t ItemIdOfSkill(std::uint16_t skillId) const;
	std::uint16_t GetSecondIndex(std::uint16_t code) const { return secondIndex_.Find(code); }

	// Kind and class tests.
	bool IsEquipment(std::uint16_t id) const;
	bool IsRobotPart(std::uint16_t id) const;
	bool IsRobotBody(std::uint16_t id) const { return GetItemKind(id) == 18; }
	bool IsFirearm(std::uint16_t id) const { return GetItemClass(id) == 11; }
	bool IsClass24OrItem30000(std::uint16_t id) const { return id == 30000 || GetItemClass(id) == 24; }
	bool IsClass26Item(std::uint16_t id) const { return GetItemClass(id) == 26; }
	bool IsClass27(std::uint16_t id) const { return GetItemClass(id) == 27; }
	bool IsPart(std::uint16_t id) const { return GetItemClass(id) == 28; }
	bool IsToolOrFurniture(std::uint16_t id) const;
	bool IsOversized(std::uint16_t id) const { return GetItemClass(id) == 39; }
	bool IsTransport(std::uint16_t id) const { return GetItemClass(id) == 40; }
	bool IsClass52Or54(std::uint16_t id) const;
	// The vehicle's record names the item as its fuel (the values of its two effects); the
	// grid's use and the hot keys refuse other fuel by it.
	bool IsFuelOf(std::uint16_t vehicle, std::uint16_t fuel) const;
	bool IsClass53(std::uint16_t id) const { return GetItemClass(id) == 53; }

	// Sub-kind tests; the letters name sub-kinds from 100 ('d') upward.
	bool IsSubKindD(std::uint16_t id) const { return GetItemSubKind(id) == 100; }
	bool IsSubKindE(std::uint16_t id) const { return GetItemSubKind(id) == 101; }
	bool IsSubKindG(std::uint16_t id) const { return GetItemSubKind(id) == 103; }
	bool IsSubKindH(std::uint16_t id) const { return GetItemSubKind(id) == 104; }
	bool IsSubKindI(std::uint16_t id) const { return GetItemSubKind(id) == 105; }
	bool IsSubKindU(std::uint16_t id) const { return GetItemSubKind(id) == 117; }
	bool IsSubKindY(std::uint16_t id) const { return GetItemSubKind(id) == 121; }
	bool IsSubKind136(std::uint16_t id) const { return GetItemSubKind(id) == 136; }
	bool IsSubKind142(std::uint16_t id) const { return GetItemSubKind(id) == 142; }
	bool IsSubKind152(std::uint16_t id) const { return GetItemSubKind(id) == 152; }
	bool IsSubKind153(std::uint16_t id) const { return GetItemSubKind(id) == 153; }
	bool IsSubKind179(std::uint16_t id) const { return GetItemSubKind(id) == 179; }
	bool IsSubKind180(std::uint16_t id) const { return GetItemSubKind(id) == 180; }
	// 1 for sub-kind 161, 2 for 127, else 0.
	std::uint8_t GetSubKind161Or127(std::uint16_t id) const;

	// Grades (byte 45) of sub-kind families, 0 for other items.
	std::uint8_t GetSubKind141Grade(std::uint16_t id) const { return SubKindGrade(id, 141); }
	// True for a book (sub-kind 141), also one of grade 0, with its grade.
	bool GetSubKind141Grade(std::uint16_t id, std::uint8_t &grade) const;
	std::uint8_t GetSubKindKGrade(std::uint16_t id) const { return SubKindGrade(id, 107); }
	std::uint8_t GetSubKindLGrade(std::uint16_t id) const { return SubKindGrade(id, 108); }
	std::uint8_t GetSubKindMGrade(std::uint16_t id) const { return SubKindGrade(id, 109); }
	std::uint8_t GetSubKindNGrade(std::uint16_t id) const { return SubKindGrade(id, 110); }
	// Item 39058 answers 1.
	std::uint8_t GetSubKindOGrade(std::uint16_t id) const;
	// Item 39177 answers 1.
	std::uint8_t GetSubKindPGrade(std::uint16_t id) const;
	// 0 for 34237, byte 45 for 34356..34365, 255 for any other id.
	std::uint8_t GetItem34237Grade(std::uint16_t id) const;
	std::uint8_t GetItem39073Grade(std::uint16_t id) const;
	// 1 when sub-kind 138, else 0.
	std::uint8_t GetKind138Slot(std::uint16_t id) const { return GetItemSubKind(id) == 138 ? 1 : 0; }
	// Kind 9 items: 1 for 34059, 2 for 34194, 255 for the others; 0 for other kinds.
	std::uint8_t GetKind9Variant(std::uint16_t id) const;

	// Magic bottles (sub-kind 154): kind 1 HP (effect-1 kind 25), 2 SP (26), else 0;
	// value: the effect-1 value of a bottle, else 0.
	std::uint8_t GetMagicBottleKind(std::uint16_t id) const;
	std::int32_t GetMagicBottleValue(std::uint16_t id) const;

	// Placement and bag rules.
	bool IsMultiCell(std::uint16_t id) const;
	bool IsStackable(std::uint16_t id) const;
	// 0 house item, 1 ordinary bag item, 2 tools-bag tool, 3 single-cell part, 255 none.
	std::uint8_t GetBagKind(std::uint16_t id) const;
	// 1..4 for wall items (furniture flag 4): 4, 3, 2, 1 for byte 403 equal to 1..4; else 0.
	std::uint8_t GetFurnitureFacing(std::uint16_t id) const;
	// Not 0: the item may not go into the recycler.
	std::uint8_t GetFlagRule4(std::uint16_t id) const;
	// Gem-insert class 0..4 or 255.
	std::uint8_t GetInsertClass(std::uint16_t id) const;
	bool IsFlaggedLookEquip(std::uint16_t id) const;
	// Dye items: fills the dye window's mode and pet flag; false for other items.
	bool PrepareColorChange(std::uint16_t id, TColorChange &change) const;
	// Sale to NPCs: -1 refused, 1 flag value 16, 0 allowed (two rule sets).
	int NpcSaleRuleA(std::uint16_t id) const;
	int NpcSaleRuleB(std::uint16_t id) const;
	// Stalls: 1 "Can't trade this", -1 "Can't sell it on stall", 0 allowed.
	int StallSaleRule(std::uint16_t id) const;

	// Robot parts (class 55): true when the robot table gives the item's look word no
	// model, or Model is 0, or it is that model.
	bool FitsRobotModel(std::uint32_t model, std::uint16_t id) const;
	// Job suits 21191..21194 that do not match the local player's job byte (8, 7, 9, 10).
	bool IsUnmatchedJobSuit(std::uint16_t id) const;
	bool CanUseElementItem(std::uint16_t id) const { return IsUnmatchedJobSuit(id); }
	// Charge capacity of the charge-holding items.
	std::int32_t GetItem34206Amount(std::uint16_t id) const;
	// Ids 22154..22163 and 22166..22179 unless the lock byte is 1.
	bool IsItem22154Group(std::uint16_t id) const;

	// Fixed item-number tables (no record needed).
	static bool IsTacticsBag(std::uint16_t id);
	static std::uint8_t GetTacticsBagSize(std::uint16_t id);
	static std::uint8_t GetItem25075No(std::uint16_t id);
	static std::uint8_t GetMapItemNo(std::uint16_t id);
	static std::uint8_t GetUtensilSlotNo(std::uint16_t id);
	static std::uint8_t GetSpecialItemLevel(std::uint16_t id);
	static std::uint8_t GetUtensilFlagBits(std::uint16_t id);
	static std::int16_t GetItem34004Link(std::uint16_t id);
	static std::uint8_t GetItem34494No(std::uint16_t id);
	static std::uint8_t GetItem25175Variant(std::uint16_t id);
	static std::uint8_t GetItem30275Variant(std::uint16_t id);
	static std::uint8_t GetItem30562Value(std::uint16_t id);
	static std::uint8_t GetItem34089Value(std::uint16_t id);
	static std::uint8_t GetItem34104Value(std::uint16_t id);
	static std::uint8_t GetItem34245Variant(std::uint16_t id);
	static std::uint8_t GetItem34284Variant(std::uint16_t id);
	static std::uint8_t GetItem34408Variant(std::uint16_t id);
	static std::int32_t GetItem34518Value(std::uint16_t id);
	static std::uint8_t GetItem34594No(std::uint16_t id);
	static std::uint8_t GetItem48013Variant(std::uint16_t id);
	static std::uint16_t LinkedIdOf30045Group(std::uint16_t id);
	static std::uint16_t GetUtensilGroupCId(std::uint16_t id);
	static std::uint8_t MaidItemSlot(std::uint16_t id);
	static std::uint16_t MaidNpcOfItem(std::uint16_t id);
	static std::uint16_t UtensilIdOfNo(int no);
	static bool IsUtensilGroupA(std::uint16_t id);
	static bool IsUtensilGroupB(std::uint16_t id);
	static bool IsUtensilGroupD(std::uint16_t id);
	static bool IsUtensilGroupE(std::uint16_t id);
	static bool IsUtensilGroupF(std::uint16_t id);
	// The robot style parts of the 5 x 6 style table.
	static bool IsInSetTable(std::uint16_t id);
	static bool IsItem22152Group(std::uint16_t id);
	static bool IsItem25043Group(std::uint16_t id);
	static bool IsItem30045Group(std::uint16_t id);
	static bool IsItem34206Group(std::uint16_t id);
	static bool IsItem34237Group(std::uint16_t id);
	static bool IsItem34278Group(std::uint16_t id);

	// Single item numbers.
	static bool IsItem19043Or19009(std::uint16_t id) { return id == 19043 || id == 19009; }
	static bool IsItem20044Or20045(std::uint16_t id) { return id == 20044 || id == 20045; }
	static bool IsItem22127Or24093(std::uint16_t id) { return id == 22127 || id == 24093; }
	static bool IsItem25074Or25115(std::uint16_t id) { return id == 25074 || id == 25115; }
	static bool IsItem34006Or34195(std::uint16_t id) { return id == 34006 || id == 34195; }
	static bool IsItem34026Or34029(std::uint16_t id) { return id == 34026 || id == 34029; }
	static bool IsItem34031(std::uint16_t id) { return id == 34031; }
	static bool IsItem34106(std::uint16_t id) { return id == 34106; }
	static bool IsItem34164Or34464(std::uint16_t id) { return id == 34164 || id == 34464; }
	static bool IsItem34168(std::uint16_t id) { return id == 34168; }
	static bool IsItem34289(std::uint16_t id) { return id == 34289; }
	static bool IsItem34397(std::uint16_t id) { return id == 34397; }
	static bool IsItem39001(std::uint16_t id) { return id == 39001; }
	static bool IsItem39008(std::uint16_t id) { return id == 39008; }
	static bool IsItem39019(std::uint16_t id) { return id == 39019; }
	static bool IsItem39020(std::uint16_t id) { return id == 39020; }
	static bool IsItem39046(std::uint16_t id) { return id == 39046; }
	static bool IsItem39051(std::uint16_t id) { return id == 39051; }
	static bool IsItem39054(std::uint16_t id) { return id == 39054; }
	static bool IsItem39056Or39488(std::uint16_t id) { return id == 39056 || id == 39488; }
	static bool IsItem39057(std::uint16_t id) { return id == 39057; }
	static bool IsItem39060(std::uint16_t id) { return id == 39060; }
	static bool IsItem39069(std::uint16_t id) { return id == 39069; }
	static bool IsItem39071(std::uint16_t id) { return id == 39071; }
	static bool IsItem39072(std::uint16_t id) { return id == 39072; }
	static bool IsItem39074Or39097(std::uint16_t id) { return id == 39074 || id == 39097; }
	static bool IsItem39092(std::uint16_t id) { return id == 39092; }
	static bool IsItem39094(std::uint16_t id) { return id == 39094; }
	static bool IsItem39099(std::uint16_t id) { return id == 39099; }
	static bool IsItem39100(std::uint16_t id) { return id == 39100; }
	static bool IsItem39105(std::uint16_t id) { return id == 39105; }
	static bool IsItem39110(std::uint16_t id) { return id == 39110; }
	static bool IsItem39113(std::uint16_t id) { return id == 39113; }
	static bool IsItem39114(std::uint16_t id) { return id == 39114; }
	static bool IsItem39115(std::uint16_t id) { return id == 39115; }
	static bool IsItem39190Or39427(std::uint16_t id) { return id == 39190 || id == 39427; }
	static bool IsItem39229(std::uint16_t id) { return id == 39229; }
	static bool IsItem48008(std::uint16_t id) { return id == 48008; }
	static bool IsItem48014(std::uint16_t id) { return id == 48014; }

private:
	std::uint8_t SubKindGrade(std::uint16_t id, std::uint8_t subKind) const;
	void BuildSideTables();

	data::FixedTable<rItemRec> table_;
	data::IdIndex secondIndex_;
	std::vector<std::pair<std::uint16_t, std::uint16_t>> skillItems_; // (skill, item), at most 100
	const TablePictures *pictures_ = nullptr;
	const TablePlayer *player_ = nullptr;
	const TFRobot *robots_ = nullptr;
};

} // namespace orvel

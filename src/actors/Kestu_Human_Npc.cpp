// Dressing a character as an NPC of the NPC table: name, figure, heights, colour digits
// and look items (characters subsystem).
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Human.h"
#include "actors/MovingHost.h"
#include "actors/NpcFigure.h"
#include "actors/NpcLookClasses.h"
#include "actors/SceneHost.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Sprite_Palette.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"

namespace orvel {

namespace {

// Dresses a character from an NPC record: SetNpc finds the record by id, copies its fields,
// derives the look number from the picture and measures the picture's first frame for lifts and
// heights. It then lets SetNpcLookItems fill look and equip slots from two fixed tables. An id
// without a record leads to the notice about a missing expansion instead. This flag outlives the
// characters and holds that notice back after the first miss, until ResetMissingExpansionNotice
// clears it.
bool MissingExpansionShown = false;

using LookRow = std::array<std::uint16_t, 6>;

// The row index is the look class, so row 0 stays empty and the row order must not change.
// Unfilled cells are 0, and SetNpcLookItems skips them.
constexpr std::array<LookRow, 28> LookClassRows { {
	{},
	{ 21000, 24000, 23003 },
	{ 21080, 23070, 24074 },
	{ 21081, 23070, 24074 },
	{ 21082, 23071, 24075 },
	{ 21083, 23071, 24075 },
	{ 21080, 23070, 24074, 25010 },
	{ 21081, 23070, 24074, 25010 },
	{ 21082, 23071, 24075, 25010 },
	{ 21083, 23071, 24075, 25010 },
	{ 21089, 23073, 24082, 25010 },
	{ 21091, 23074, 24083 },
	{ 21092, 24075 },
	{ 21093, 24074 },
	{ 21095, 24075 },
	{ 21094, 24074 },
	{ 21096, 24074, 25015 },
	{ 21016, 24016, 23004 },
	{ 21109, 23075, 24096, 25010 },
	{ 21113, 23080, 24100, 25010 },
	{ 21114, 23081, 24101, 25010 },
	{ 21115, 23082, 24102, 25010 },
	{ 21116, 23083, 24103, 25010 },
	{ 11064 },
	{ 21161, 24142 },
	{ 21225, 23161, 22200, 24188 },
	{ 20058 },
	{ 11077 },
} };

// Runs parallel to SpecialRows: position 3 pairs NPC 12015 with items 19040 and 20503, so a new
// entry has to go into both at the same place.
constexpr std::array<std::uint16_t, 6> SpecialNpcs { 12002, 12004, 12017, 12015, 12007, 12064 };
constexpr std::array<LookRow, 6> SpecialRows { {
	{ 19010, 20502 },
	{ 19011, 10500 },
	{ 19013 },
	{ 19040, 20503 },
	{ 19041, 20506 },
	{ 0, 0, 0, 21503 },
} };

bool NpcPictureListed(std::int32_t picture, std::initializer_list<std::int32_t> list)
{
	for (std::int32_t p : list)
		if (p == picture) return true;
	return false;
}

std::int32_t FirstPicOf(const char *set)
{
	const Trole_show *found = FindSpriteSet(set);
	return found != nullptr ? found->FirstPicNo : 0;
}

} // namespace

std::span<const std::uint16_t> NpcLookClassItems(std::uint8_t LookClass)
{
	if (LookClass < 1 || LookClass > 27) return {};
	return LookClassRows[LookClass];
}

void ResetMissingExpansionNotice() { MissingExpansionShown = false; }
bool MissingExpansionNoticeShown() { return MissingExpansionShown; }

int MissingExpansion()
{
	const MovingHost &host = MovingHosts();
	// None of the three flags gives 1, flag 1 alone gives 2, and flag 2 without flag 3 gives 3.
	// Flag 3 alone is enough for 0.
	if (!host.ContentFlag(1) && !host.ContentFlag(2) && !host.ContentFlag(3)) return 1;
	if (!host.ContentFlag(2) && !host.ContentFlag(3)) return 2;
	return host.ContentFlag(3) ? 0 : 3;
}

void ShowMissingExpansionNotice(std::int32_t newestMs)
{
	const int missing = MissingExpansion();
	if (missing == 0) return;
	const std::string text = std::string(MovingHosts().ExpansionTitle(missing)) + " expansion not installed!";
	ActorsWorld().ShowNotice(text.c_str(), missing == 3 ? newestMs : 3000);
}

std::int32_t THuman::SetNpc(std::uint32_t n)
{
	// The range test comes before the cast, since 65537 would otherwise wrap to id 1 and find a
	// wrong record. Index 0 means no record.
	const std::uint16_t index = FNpc != nullptr && n <= 65535 ? FNpc->IndexOfId(static_cast<std::uint16_t>(n)) : 0;
	if (index == 0) {
		// Shown once while the program runs.
		if (!MissingExpansionShown) {
			MissingExpansionShown = true;
			ShowMissingExpansionNotice(5000);
		}
		return 0;
	}
	const rNpcRec &npc = FNpc->RecordAt(index);
	PartnerInUse = 1;
	Id = npc.Id;
	NpcTableIndex = index;
	Name = npc.Name.substr(0, 16);
	NpcType = npc.Type;
	NpcLookA = static_cast<std::uint16_t>(npc.PicWord2 % 1000);
	NpcLookByte = 0;
	const std::int32_t picture = npc.PicWord;
	LookNo = static_cast<std::uint16_t>(picture % 1000);
	// These tests run in order and a later match overwrites an earlier one. Picture 3995 first
	// gives 995, then 15 (3995 % 3980) if set "003j" starts at or below it.
	if (picture >= FirstPicOf("003") && picture < 3500) LookNo = static_cast<std::uint16_t>(picture % 3400);
	if (picture >= FirstPicOf("003j") && picture < 3999) LookNo = static_cast<std::uint16_t>(picture % 3980);
	if (picture >= FirstPicOf("003_d01") && picture < 3600) LookNo = static_cast<std::uint16_t>(picture % 3491);
	if (picture == 3484) LookNo = 0;
	Element = npc.Element;
	NpcLookB = npc.PosePic1;
	PartColour2.fill(4);
	NpcLookC = npc.WeaponPic;
	Trole_show *set = RoleShowForPicNo(picture, "001");
	if (set == nullptr) set = FindSpriteSet("001");
	RiderLift = 0;
	if (picture != 0 && set != nullptr && set->ReadFrame(picture, 0, 0)) {
		const std::int32_t canvas = set->CurrentFrame.CanvasHeight;
		const std::int32_t top = set->CurrentFrame.Top;
		const std::int32_t height
		    = set->CurrentFrame.Height > 65000 ? 0 : static_cast<std::int32_t>(set->CurrentFrame.Height);
		// Canvas 200 and top 20 give a lift of 148; a result of 0 or less leaves the old value in
		// place.
		if (canvas - top - 32 > 0) FigureLift = static_cast<std::uint16_t>(canvas - top - 32);
		if (NpcPictureListed(picture, { 2071, 2128, 2133, 2210, 2213, 2215, 7129, 7394 })) FigureLift = 150;
		const SceneHost &castle = Scene();
		auto figureHeight = [&](std::uint16_t &field) {
			// A top of 30 gives 76 in the first case and 136 in the second. The castle defence
			// test runs last, so it wins over the city guard's 146. Byte pairs outside the three
			// cases leave the field unchanged.
			if (npc.Byte56 == 0 && npc.Byte93 == 0) {
				if (106 - top > 0) field = static_cast<std::uint16_t>(106 - top);
			} else if (npc.Byte56 == 0 && npc.Byte93 == 1) {
				if (166 - top > 0) field = static_cast<std::uint16_t>(166 - top);
				// The castles' guards and defenders stand at fixed heights.
				if (castle.IsCityGuardNpc(npc.Id)) field = 146;
				if (castle.IsCastleDefenceNpc(npc.Id)) field = castle.IsCastleGateNpc(npc.Id) ? 96 : 126;
			} else if (npc.Byte56 == 1) {
				field = static_cast<std::uint16_t>(2 * height);
			}
		};
		figureHeight(FigureHeight);
		if (set->StepFrameCount(picture, 8, true, 0) != 0) figureHeight(StandHeight);
	}
	if (Kind != 1 && Kind != 2 && Kind != 4 && Kind != 14 && Kind != 24) SetNpcLookItems(n);
	for (std::uint8_t part = 1; part <= 4; ++part)
		SeparateLookDigits(PartColour2, npc.LookCodes[part - 1u], part, part);
	return 0;
}

void THuman::SetNpcLookItems(std::uint32_t n)
{
	if (FNpc == nullptr || n > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(n)) == 0) return;
	const rNpcRec &npc = FNpc->GetNpcRecord(static_cast<std::uint16_t>(n));
	const std::uint8_t lookClass = static_cast<std::uint8_t>(npc.Dword136 & 0xFF);
	auto kindOf = [](std::uint16_t item) -> int {
		// Unknown items and the zero padding of the rows both give -1, which matches no slot
		// below.
		if (item == 0 || FItem == nullptr || FItem->IndexOfId(item) == 0) return -1;
		return FItem->GetItemKind(item);
	};
	if (lookClass >= 1 && lookClass <= 27) {
		for (std::uint16_t item : LookClassRows[lookClass]) {
			const int k = kindOf(item);
			if (k >= 1 && k <= 6) {
				LookSlotAt(static_cast<std::size_t>(k)).ItemId = item;
				LookSlotAt(static_cast<std::size_t>(k)).ModelItemId = 0;
			}
		}
	}
	for (std::size_t j = 0; j < SpecialNpcs.size(); ++j) {
		if (SpecialNpcs[j] != n) continue;
		for (std::uint16_t item : SpecialRows[j]) {
			const int k = kindOf(item);
			TEquip *slot = nullptr;
			// Kinds 11 to 16 map to equip slots 1 to 6, so kind 13 goes to slot 3, and kind 18
			// goes to slot 12. Kind 17 has no slot of its own: it takes the first empty one, or is
			// dropped if there is none.
			if (k >= 11 && k <= 16)
				slot = &EquipSlotAt(static_cast<std::size_t>(k - 10));
			else if (k == 18)
				slot = &EquipSlotAt(12);
			else if (k == 17) {
				for (std::size_t e = 0; e <= 11 && slot == nullptr; ++e)
					if (EquipSlotAt(e).ItemId == 0) slot = &EquipSlotAt(e);
			}
			if (slot != nullptr) {
				slot->ItemId = item;
				slot->ModelItemId = 0;
			}
		}
		return;
	}
	// Reached only by NPCs outside SpecialNpcs, because a match above returns. An item already in
	// slot 12 is kept.
	if (lookClass >= 1 && lookClass <= 27 && EquipSlotAt(12).ItemId == 0) EquipSlotAt(12).ItemId = 19014;
}

} // namespace orvel

// Player stalls on the map and the pet capture notices (characters subsystem).
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "text/Big5Cut.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// The SubKind an item's record must have before CheckCapture says anything about it.
constexpr std::uint8_t kCaptureSubKind = 140;
// A limit in bytes, not characters: a double-byte Big5 character takes two, so at most seven of
// them fit.
constexpr std::size_t kStallTitleBytes = 14;

// The stall windows' picture tables: odd entries the left-facing designs, even the right;
// entry 0 is never filled.
std::int32_t StallPictureOf(bool pet, std::uint8_t entry)
{
	const std::uint8_t last = pet ? 4 : 6;
	if (entry == 0 || entry > last) return -1;
	// Entries pair up on one number: 3 and 4 both give 2, so item entry 3 is Icon_ThingStall_L_2
	// and entry 4 is Icon_ThingStall_R_2.
	const std::string name = std::string(pet ? "Icon_PetStall_" : "Icon_ThingStall_") + (entry % 2 != 0 ? "L_" : "R_")
	    + std::to_string((entry + 1) / 2);
	return UiPicIndex(name);
}

} // namespace

// A design outside its table stops the opening at the table: what was set before stays set.
void TBasePlayer::OpenStall(const std::string &title, std::uint8_t kind)
{
	ItemStallOpen = 1;
	StallTitle = CutBig5(title, kStallTitleBytes);
	if (kind > 6) return;
	StallPicture = StallPictureOf(false, kind);
	StallKind = kind;
	StallSign = 1;
	ActorsWorld().StallSignChanged(*this);
}

void TBasePlayer::OpenStallC(const std::string &title, std::uint8_t kind)
{
	StallTitle = CutBig5(title, kStallTitleBytes);
	if (kind > 4) return;
	StallPicture = StallPictureOf(true, kind);
	StallKind = kind;
	StallSign = 1;
	ActorsWorld().StallSignChanged(*this);
	// Raised only after the kind check and the world's notification, unlike ItemStallOpen in
	// OpenStall: a kind above 4 leaves it as it was.
	PetStallOpen = 1;
}

void TBasePlayer::OpenStallB(const std::string &title, std::uint8_t n)
{
	UtensilStallOpen = 1;
	StallTitle = CutBig5(title, kStallTitleBytes);
	if (n < 1 || n > 3) return;
	// Maps 1, 2, 3 to entries 1, 3, 5 of the item stall table, so a utensil stall gets left-facing
	// designs only.
	StallKind = static_cast<std::uint8_t>(2 * n - 1);
	StallPicture = StallPictureOf(false, StallKind);
	StallSign = 1;
	ActorsWorld().StallSignChanged(*this);
}

void TBasePlayer::CloseStall()
{
	ItemStallOpen = 0;
	StallTitle.clear();
	// -1 means no picture, the value DrawStallPicture tests for; 0 would pass as a picture index.
	StallPicture = -1;
	StallKind = 0;
	StallSign = 0;
	ActorsWorld().StallSignChanged(*this);
}

void TBasePlayer::CloseStallC() { TBasePlayer::CloseStall(); }

void TBasePlayer::CloseStallB()
{
	UtensilStallOpen = 0;
	StallTitle.clear();
	StallPicture = -1;
	StallKind = 0;
	StallSign = 0;
	ActorsWorld().StallSignChanged(*this);
}

void TBasePlayer::DrawStallPicture(bool beforeFigure) const
{
	// Tests the local player's fight, not this character's: while it lasts, nobody's stall is
	// drawn.
	if (Player != nullptr && Player->FightState != 0) return;
	if (StallPicture == -1) return;
	const bool itemOrUtensil = ItemStallOpen != 0 || UtensilStallOpen != 0;
	// A pet stall qualifies only in the pass before the figure. An item or utensil stall qualifies
	// in the other pass, and with kind 3 in the earlier one too.
	const bool draw = beforeFigure ? (itemOrUtensil && StallKind == 3) || PetStallOpen == 1 : itemOrUtensil;
	if (!draw) return;
	UiDrawPic(StallPicture, ScreenX - UiPicWidth(StallPicture) / 2, ScreenY - UiPicHeight(StallPicture) / 2);
}

// Only shows notices: nothing is returned, so a caller can't learn the outcome from here.
void TBasePlayer::CheckCapture(std::uint8_t mode, std::uint8_t target)
{
	ActorWorld &world = ActorsWorld();
	const std::int32_t item = world.ActingFighterCaptureItem();
	if (FItem == nullptr || item <= 0 || item > 65535 || FItem->IndexOfId(static_cast<std::uint16_t>(item)) == 0
	    || FItem->GetItemRecord(static_cast<std::uint16_t>(item)).SubKind != kCaptureSubKind)
		return;
	if (mode == 1) {
		if (target > 100) return;
		const std::int64_t id = world.FighterIdAt(target);
		// Checked before narrowing to 16 bits; otherwise an id such as 65537 would be looked up as
		// NPC 1.
		if (id < 0 || id > 65535) return;
		const auto npc = static_cast<std::uint16_t>(id);
		if (FNpc != nullptr && FNpc->GetNpcRecord(npc).Byte34 != 0)
			world.ShowNotice("Can't capture", 3000);
		else if (PartnerSlotById(npc) != 0)
			world.ShowNotice("Capture failed. Same pet in team!", 3000);
		return;
	}
	if (FreePartnerSlot() == 0) world.ShowNotice("Team is full, can't capture", 3000);
}

} // namespace orvel

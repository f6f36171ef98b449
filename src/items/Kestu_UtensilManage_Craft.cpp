// Crafting orders on the house machines (kind 64): the server's replies, the machine's
// animation, the player's motion and the suspend, abort and instant-completion requests.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Keeps the client's side of the crafting orders, held in entries 1 to 5 of CraftEntries, where 0
// stands for no entry. The request methods send 64/3, 64/4 or 23/148 and leave the entries alone;
// RevCrafting changes them when the reply comes and moves the player, the partner and the
// machine's animation along with them. An order is loaded by 64/1, started by 64/2, paused by 64/3
// and removed by 64/4 or 64/5, while 64/6 to 64/8 keep it. The machine animates on 64/2 only if
// MachineIndex already names its slot.
constexpr int kCraftMotion = 46, kStandMotion = 8;

std::string CutTo(std::string text, std::size_t n)
{
	if (text.size() > n) text.resize(n);
	return text;
}

} // namespace

// Only a started order matches: one loaded by 64/1 stays unfound until 64/2 sets Running. The
// callers here pass key 0.
std::uint8_t TUtensilManage::FindCraftEntry(std::uint32_t key) const
{
	for (std::uint8_t e = 1; e <= 5; ++e) {
		const rCraftEntry &c = CraftEntries[e];
		if (c.ProductId != 0 && c.Running != 0 && c.Key == key) return e;
	}
	return 0;
}

std::uint8_t TUtensilManage::FindFreeCraftEntry() const
{
	for (std::uint8_t e = 1; e <= 5; ++e)
		if (CraftEntries[e].ProductId == 0) return e;
	return 0;
}

bool TUtensilManage::AllCraftEntriesFree() const
{
	return std::all_of(
	    CraftEntries.begin() + 1, CraftEntries.end(), [](const rCraftEntry &c) { return c.ProductId == 0; });
}

// Zeroing PendingConfirm as well lets AskStopCrafting prompt again.
void TUtensilManage::ClearCraftEntries()
{
	PendingConfirm = 0;
	CraftEntries = {};
}

// Mode 1 loads pictures 1 to 3, mode 2 loads 4 to 6 and mode 3 all six. With FurniturePic 5200,
// facing 0 and mode 2 the names are 5200-04 to 5200-06. The furniture manager must exist by now.
void TUtensilManage::LoadCraftPictures(std::uint16_t slot, int mode)
{
	if (slot < 1 || slot > kSlots || mode < 1 || mode > 3) return;
	TGdUtensil &u = Utensil(slot);
	const rItemRec *item = ItemRecord(static_cast<std::uint16_t>(u.ItemId));
	const std::uint8_t facing = furniture_->Record(u.FurnitureNo).Facing();
	// A piece facing neither way has no base picture.
	if (item == nullptr || facing > 1) return;
	const std::string base = std::to_string(facing == 0 ? item->FurniturePic : item->TurnedPic);
	const int first = mode == 2 ? 4 : 1, last = mode == 1 ? 3 : 6;
	for (int i = first; i <= last; ++i)
		u.CraftPictures[static_cast<std::size_t>(i)] = house_.LoadPicture(base + "-0" + std::to_string(i), 0);
}

void TUtensilManage::CraftNotice(std::string_view text) { host_.Notice(text, 1500); }

// The host needs the old worker id, so it is told before the fields are zeroed. Kind 0 afterwards
// means the player works the machine.
void TUtensilManage::ReleasePartner(bool standUp)
{
	house_.EndPartnerWork(player_.CraftWorkerId, standUp);
	player_.CraftWorkerKind = 0;
	player_.CraftWorkerId = 0;
}

// The order is over for the player: the making windows go, the computer's queue moves on
// or the partner is released.
void TUtensilManage::EndOrder(std::uint8_t entry)
{
	house_.HideMakingWindows(false);
	player_.CurrentCraftEntry = player_.CraftRemainSeconds = player_.CraftTimeShown = 0;
	// With the computer's queue on, the partner stays bound for the entries still to come.
	if (player_.ComputerQueueOn == 0) return ReleasePartner();
	player_.ComputerSlotTimers[entry] = 0;
	if (ComputerEntryEnded) ComputerEntryEnded(entry);
}

void TUtensilManage::RevCrafting(net::BodyReader &body)
{
	const std::uint8_t sub = body.SubCode();
	if (sub == 9) {
		ReleasePartner(true);
		return;
	}
	if (sub == 10) {
		const std::uint8_t kind = body.U8(2);
		const std::int32_t id = body.I32(3);
		// The old partner goes first, because ReleasePartner zeroes the two fields filled next;
		// kind and id are therefore read into locals.
		ReleasePartner(true);
		player_.CraftWorkerKind = kind;
		player_.CraftWorkerId = id;
		// With the computer's queue on, only a computer not already calling a partner sends one.
		if (player_.ComputerQueueOn == 0 || (ComputerPartnerAssigned && ComputerPartnerAssigned()))
			house_.SendPartnerToWork(id);
		return;
	}
	if (sub == 11) {
		player_.CraftRequestPending = 0;
		return;
	}
	if (sub == 1) {
		// After the two leading bytes each order takes 10: entry, product, machine item, elapsed
		// milliseconds and count mode. A body of 22 bytes holds two.
		const std::size_t count = (body.Length() - 2) / 10;
		for (std::size_t i = 0; i < count; ++i) {
			const std::size_t at = 2 + i * 10;
			const std::uint8_t e = body.U8(at);
			if (e > 5) return;
			rCraftEntry &c = CraftEntries[e];
			// An occupied entry keeps its own progress; the list fills free ones only.
			if (c.ProductId != 0) continue;
			c.ProductId = body.U16(at + 1);
			c.MachineItemId = body.U16(at + 3);
			c.ElapsedMs = body.U32(at + 5);
			c.CountMode = body.U8(at + 9);
		}
		return;
	}
	if (sub < 2 || sub > 8) return;
	const std::uint8_t e = body.U8(2);
	if (e > 5) return;
	rCraftEntry &c = CraftEntries[e];
	// Name and recipe are copied now, since some cases clear the entry before they are done with
	// them.
	const std::string name = ItemName(c.ProductId);
	const rCompound2Rec recipe = recipes_ != nullptr ? recipes_->GetRecipe(c.ProductId) : rCompound2Rec {};
	const bool selfWorks = player_.CraftWorkerKind == 0;
	// A seated player does not count as crafting, so the replies that test this leave the sitting
	// motion alone.
	const bool crafting = house_.PlayerAction() == kCraftMotion && house_.SeatedUtensil() == 0;
	const double now = host_.Now();
	switch (sub) {
	case 2: {
		c.Running = 1;
		const bool validMachine = MachineIndex >= 1 && MachineIndex <= kSlots;
		if (selfWorks) {
			house_.StopWalkingAndAutoPlay();
			const std::uint16_t seat = IndexOfId(house_.SeatedUtensil());
			const std::int32_t seatItem = seat != 0 ? Utensil(seat).ItemId : 0;
			// On these two seats the player stays as he sits, without a new motion or a turn to
			// the machine. No seat gives 0 and starts the motion.
			if (seatItem != 39105 && seatItem != 39100) {
				house_.StartPlayerAction(house_.FigureRaceIsOne() ? kStandMotion : kCraftMotion);
				if (validMachine) house_.FacePlayerTo(Utensil(MachineIndex).PosX, Utensil(MachineIndex).PosY);
			}
		} else if (recipe.Minutes > 0 && validMachine) {
			player_.CraftWorkArea = house_.HouseArea();
			player_.CraftWorkX = Utensil(MachineIndex).PosX;
			player_.CraftWorkY = Utensil(MachineIndex).PosY;
		} else {
			// Puts back the field's starting value, so no place of an earlier order lingers.
			player_.CraftWorkArea = 250;
		}
		if (validMachine) {
			TGdUtensil &machine = Utensil(MachineIndex);
			const rItemRec *item = ItemRecord(static_cast<std::uint16_t>(machine.ItemId));
			// CraftAnim 1 animates plain recipes, 2 upgrades and 3 both. An upgrade on a machine
			// with 1 leaves mode 0, and nothing moves.
			const std::uint8_t k = item != nullptr ? item->CraftAnim : 0;
			int mode = 0;
			if (recipe.UpgradeId == 0 && (k == 1 || k == 3)) mode = 1;
			if (recipe.UpgradeId != 0 && (k == 2 || k == 3)) mode = 2;
			if (mode != 0) {
				machine.Animating = 1;
				machine.AnimMode = mode;
				// An upgrade runs a third of the recipe time plus 5 seconds: 3 minutes give 180000
				// / 3 + 5000 = 65000 ms.
				machine.AnimDuration = mode == 1
				    ? 300
				    : static_cast<std::int32_t>(static_cast<std::uint32_t>(recipe.Minutes) * 1000u * 60u / 3u + 5000u);
				LoadCraftPictures(MachineIndex, mode);
			}
		}
		player_.CurrentCraftEntry = e;
		player_.CraftStartTime = now;
		player_.CraftRemainSeconds = 0;
		player_.CraftTimeShown = 0;
		CraftNotice(CutTo("Crafting " + name, 22));
		if (recipe.Minutes > 0) house_.HideMakingWindows(false);
		player_.CraftRequestPending = 0;
		return;
	}
	case 3: {
		if (selfWorks && crafting) house_.StartPlayerAction(kStandMotion);
		CraftNotice(CutTo("Suspended " + name, 22));
		c.Running = 0;
		// A started millisecond counts whole; a suspend with no start on record (or a clock
		// gone back) adds nothing, and the total stops at the counter's top.
		const double ran = std::ceil((now - player_.CraftStartTime) * 86400000.0 - 1e-6);
		// With 4294967000 ms on the entry the room is 295, so a longer run adds just 295 and the
		// counter cannot wrap to a small value.
		const double room = static_cast<double>(std::numeric_limits<std::uint32_t>::max() - c.ElapsedMs);
		if (player_.CraftStartTime > 0 && ran > 0) c.ElapsedMs += static_cast<std::uint32_t>(std::min(ran, room));
		player_.CurrentCraftEntry = player_.CraftRemainSeconds = player_.CraftTimeShown = 0;
		if (ComputerSuspended) ComputerSuspended();
		ReleasePartner();
		if (MachineIndex >= 1 && MachineIndex <= kSlots) Utensil(MachineIndex).Animating = 0;
		if (const std::uint16_t other = FindCraftingUtensil(recipe.UpgradeId)) Utensil(other).Animating = 0;
		return;
	}
	case 4: {
		// Both look-up keys must be taken before the entry is cleared below.
		const std::uint16_t product = c.ProductId;
		const std::uint16_t machine = FindCraftingUtensil(c.MachineItemId);
		if (selfWorks && crafting) house_.StartPlayerAction(kStandMotion);
		player_.ActionLock = 0;
		if (c.CountMode == 1) {
			CraftNotice(CutTo(CutTo("Craft " + name, 18) + " done.", 22));
		} else {
			// A yield of 2 with a bonus of 1 and CountMode 3 reports 9 pieces.
			const int count = (recipe.Yield + house_.MakingOutputBonus(product)) * c.CountMode;
			CraftNotice(CutTo("Craft " + name, 18) + std::to_string(count) + "pcs " + "Complete");
		}
		c = {};
		EndOrder(e);
		if (machine != 0) {
			Utensil(machine).Animating = 0;
			Utensil(machine).AnimMode = 0;
		}
		if (const std::uint16_t made = FindCraftingUtensil(product)) Utensil(made).Animating = 0;
		return;
	}
	case 5: {
		// Abandoning an order that is not the current one leaves the motion, the timers shown and
		// the partner as they are.
		const bool current = player_.CurrentCraftEntry == e;
		if (current && crafting) house_.StartPlayerAction(kStandMotion);
		CraftNotice(CutTo("Abandon" + name, 22));
		c = {};
		if (current) player_.CurrentCraftEntry = player_.CraftRemainSeconds = player_.CraftTimeShown = 0;
		if (player_.ComputerQueueOn != 0) {
			player_.ComputerSlotTimers[e] = 0;
			if (ComputerEntryEnded) ComputerEntryEnded(e);
		} else if (current) {
			ReleasePartner();
		}
		return;
	}
	default: {
		house_.StartPlayerAction(kStandMotion);
		const char *reason = sub == 6 ? "Not enough space" : sub == 7 ? "No house space" : "Funiture limit";
		host_.Notice(std::string(reason) + ", " + "Make" + name + "Can't finish", 2500);
		// The order stays in its entry with its full time credited, 600000 ms for 10 minutes, but
		// no longer running.
		c.ElapsedMs = static_cast<std::uint32_t>(recipe.Minutes) * 60000u;
		c.Running = 0;
		EndOrder(e);
		return;
	}
	}
}

bool TUtensilManage::CraftBlocksAction() const
{
	return OwnHouse() && player_.CraftWorkerKind == 0 && FindCraftEntry(0) != 0;
}

void TUtensilManage::AskStopCrafting(std::string_view text)
{
	if (PendingConfirm != 0) return;
	RequestNumber = FindCraftEntry(0);
	house_.AskFour(
	    text, [this] { SuspendCraft(); }, [] {}, [this] { AskInstantFinish(); }, [this] { AskAbortCraft(); });
}

// Without a running entry the slot with the smallest non-zero timer is chosen, the lower slot on a
// tie: 0, 5, 3, 3, 0 gives slot 3.
void TUtensilManage::SuspendCraft()
{
	if (RequestNumber == 0) {
		int best = 0;
		for (int s = 1; s <= 5; ++s) {
			const std::uint8_t t = player_.ComputerSlotTimers[static_cast<std::size_t>(s)];
			if (t != 0 && (best == 0 || t < player_.ComputerSlotTimers[static_cast<std::size_t>(best)])) best = s;
		}
		RequestNumber = static_cast<std::uint16_t>(best);
	}
	host_.Send(64, 3, 0);
	// The queue stops at once, not on the reply, so a reply arriving later takes the path without
	// a queue.
	if (player_.ComputerQueueOn != 0) {
		player_.ComputerQueueOn = 0;
		player_.ComputerSlotTimers = {};
		if (ComputerQueueStopped) ComputerQueueStopped();
	}
}

void TUtensilManage::AskAbortCraft()
{
	// Stops at 255, as a wrap to 0 would read as no confirmation open.
	if (PendingConfirm < 255) ++PendingConfirm;
	host_.Ask(
	    "Aborting craft will terminate materials. Sure?", [this] { AbortCraft(); }, [this] { KeepCraft(); });
	house_.HideMakingWindows(true);
}

void TUtensilManage::ResumeCraft()
{
	// The scan is asked for even when the resume is then refused.
	if (player_.HouseScan[1] == 0) house_.ScanHouseThingKinds();
	if (player_.CurrentCraftEntry != 0) return host_.Notice("Only 1 item a time!", 2000);
	house_.ShowCrafterChoice();
}

// The entry survives until 64/5 answers; a received 64/4 means completion instead.
void TUtensilManage::AbortCraft()
{
	PendingConfirm = 0;
	host_.Send(64, 4, 0);
	house_.HideMakingWindows(true);
}

void TUtensilManage::AskInstantFinish()
{
	if (player_.CurrentCraftEntry == 0 || player_.CraftTimeShown == 0) return;
	const std::int32_t seconds = player_.CraftRemainSeconds;
	// Begun minutes count whole: 60 seconds cost 1 point, 61 cost 2.
	const std::int32_t points = seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
	host_.Ask(
	    "Instant completion require " + std::to_string(points) + "Points. Sure?", [this] { InstantFinish(); }, [] {});
}

void TUtensilManage::InstantFinish()
{
	InstantFinishArg = std::to_string(player_.CurrentCraftEntry % 10);
	host_.Send(23, 148, 0);
	InstantFinishText.clear();
}

// Product 0 marks an empty entry, so it never matches; without a recipe table the answer is false.
bool TUtensilManage::RecipeAtPiece(std::uint16_t product, std::uint16_t pieceItem) const
{
	return recipes_ != nullptr && product != 0 && recipes_->FindRecipe(product, pieceItem) != 0;
}

} // namespace orvel

// Small handlers of the local player and the item use queue.
#include "rules/PlayerSmallHandlers.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/WalkingHost.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "rules/RulesLinks.h"
#include "rules/SkillUseCheck.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// The seven attributes an equipment change is compared with: max HP, max SP and the five
// combat values.
constexpr std::array<std::uint8_t, 7> kSavedAttrCodes { 205, 206, 41, 42, 43, 44, 45 };

} // namespace

TPlayerSmall &PlayerSmall()
{
	static TPlayerSmall small;
	return small;
}

void TPlayerSmall::RevSaveAttrs(net::BodyReader &body)
{
	// Bytes 2 to 5 hold the id and byte 6 the mode. Mode 1 takes the player whatever the id says;
	// mode 2 looks for a partner with that id.
	if (!body.Has(2, 5) || Player == nullptr) return;
	const std::int32_t id = body.I32(2);
	const std::uint8_t mode = body.U8(6);
	const THuman *from = nullptr;
	if (mode == 1) from = Player;
	// The mode sits in the loop condition, so other modes skip the search, and the first match
	// ends it.
	for (std::size_t slot = 1; mode == 2 && slot <= 10 && from == nullptr; ++slot) {
		const TFollowNpc *partner = Player->PartnerSlot[slot].get();
		if (partner != nullptr && static_cast<std::int32_t>(partner->Id) == id) from = partner;
	}
	// With no match the earlier snapshot stays whole.
	if (from == nullptr) return;
	for (std::size_t i = 0; i < kSavedAttrCodes.size(); ++i)
		SavedAttrs[i] = from->GetAttr(kSavedAttrCodes[i]);
}

// Shared by the bookcase and the desk, which differ in the array passed and the flag given to the
// callback. The place number from the body is used directly as the index, so entry 0 of the arrays
// stays unused.
void TPlayerSmall::RevBookItem(net::BodyReader &body, std::array<std::uint16_t, BookPlaces + 1> &places, bool desk)
{
	if (!body.Has(2, 3)) return;
	const std::uint8_t n = body.U8(2);
	const std::uint16_t id = body.U16(3);
	if (n < 1 || n > BookPlaces) return;
	// Id 0 empties the place and needs no item check; another id needs the item table loaded and
	// the right sub-kind.
	if (id != 0 && (FItem == nullptr || !FItem->IsSubKindG(id))) return;
	places[n] = id;
	// Called after the store, so a callback that reads the array sees the new item.
	if (BookItemSet) BookItemSet(desk, n, id);
}

void TPlayerSmall::RevBookCaseItem(net::BodyReader &body) { RevBookItem(body, BookCaseItems, false); }

void TPlayerSmall::RevBookDeskItem(net::BodyReader &body) { RevBookItem(body, BookDeskItems, true); }

namespace {

// Target 2 is the character of the id, 4 its active partner (another player's shown one is
// its partner 1).
THuman *PotentialHolder(std::uint32_t id, std::uint8_t target)
{
	TBasePlayer *owner = PlayerOnMapById(id);
	if (owner == nullptr) return nullptr;
	if (target == 2) return owner;
	if (target != 4) return nullptr;
	const std::size_t slot = owner == Player ? Player->ActivePartner : 1;
	// The bound test guards the index, since the active partner number is used as it stands.
	TFollowNpc *partner = slot < owner->PartnerSlot.size() ? owner->PartnerSlot[slot].get() : nullptr;
	return partner != nullptr && partner->Id != 0 ? partner : nullptr;
}

} // namespace

void TPlayerSmall::RevPotential(net::BodyReader &body)
{
	// Byte 2 is the mode, 3 to 6 the id, 7 the value and 8 the target. Mode 1 sets PotentialValue
	// and mode 2 sets Potential.
	if (!body.Has(2, 7)) return;
	const std::uint8_t mode = body.U8(2);
	if (mode != 1 && mode != 2) return;
	THuman *holder = PotentialHolder(body.U32(3), body.U8(8));
	if (holder == nullptr) return;
	if (mode == 1)
		holder->PotentialValue = body.U8(7);
	else
		holder->Potential = body.U8(7);
}

void TPlayerSmall::RevPropUse(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	if (mode == 5) {
		RuleNotice("Can't teleport from here", 4000);
	} else if (mode == 6 && body.Has(3, 2)) {
		PropInUse = body.U8(3);
		if (body.U8(4) == 1) RuleNotice("Use prop success", 2000);
	}
}

std::int32_t WorldAttrValue(const net::BodyReader &body)
{
	// Negated without overflow: the lowest value stays itself.
	const std::uint32_t raw = body.U32(8);
	// With sign byte 2 a raw 5 becomes -5; another sign byte leaves the value as sent.
	return static_cast<std::int32_t>(body.U8(7) == 2 ? 0u - raw : raw);
}

void TPlayerSmall::RevWorldAttr(net::BodyReader &body)
{
	// Asks for bytes 2 to 15, although the last field read here ends at byte 11.
	if (!body.Has(2, 14) || WHumManage == nullptr) return;
	const std::int32_t id = body.I32(2);
	const std::uint8_t code = body.U8(6);
	const std::int32_t value = WorldAttrValue(body);
	// In a battle, HP and SP (codes 25 and 26) of a player on the local side would also be
	// copied into per-fighter tables of the battle interface; nothing there reads such
	// tables (its fighters read their own attributes), so none are kept.
	if (TWorldPlayer *w = WHumManage->FindById(id); w != nullptr && !w->SetAttribute(code, value))
		throw net::RangeError("world attribute out of its field's range");
}

void TPlayerSmall::RevBodyLook(net::BodyReader &body)
{
	if (!body.Has(2, 5)) return;
	const std::int32_t id = body.I32(2);
	std::uint8_t bodyType = 0;
	std::uint8_t look = 0;
	// A negative result means an unknown code, and leaving here keeps the current body and look.
	if (BodyAndLookOfCode(body.U8(6), bodyType, look) < 0) return;
	THuman *who = nullptr;
	if (Player != nullptr && static_cast<std::int32_t>(Player->Id) == id)
		who = Player;
	else if (HumManage != nullptr)
		who = HumManage->WorldPlayerOnMap(id);
	if (who != nullptr) {
		who->BodyType = bodyType;
		who->NpcLookByte = look;
	}
	// The world record is separate from the character on the map, so it is updated even when no
	// such character was found. It takes the body type alone.
	if (WHumManage != nullptr)
		if (TWorldPlayer *w = WHumManage->FindById(id)) w->BodyType = bodyType;
	// The status window shows the own body's pictures.
	if (who != nullptr && who == Player) WalkingHosts().RefreshPlayerWindows();
}

void TPlayerSmall::RevCityAttack(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	// Reduced to 0 or 1 by comparison: a plain cast to a byte would turn 256 into 0.
	CityAttacked = body.U16(2) != 0 ? 1 : 0;
	const std::string_view text = CityAttacked != 0 ? "City attacked" : "Attack is over";
	RuleChatLine(text);
	RuleMidNotice(text, 1500);
}

// Entries count from 1 and item id 0 marks a free one. StepItemUse closes the gap when it removes
// an entry, so the first free place is also the end of the queue.
bool TPlayerSmall::QueueItemUse(std::uint16_t itemId, std::uint16_t count)
{
	for (int i = 1; i <= UseQueueSize; ++i) {
		if (UseQueueItems[static_cast<std::size_t>(i)] != 0) continue;
		UseQueueItems[static_cast<std::size_t>(i)] = itemId;
		UseQueueCounts[static_cast<std::size_t>(i)] = count;
		return true;
	}
	return false;
}

bool TPlayerSmall::StepItemUse()
{
	// Since the entries stay packed, an empty first one means the whole queue is empty.
	if (UseQueueItems[1] == 0) {
		if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 1, 0);
		return false;
	}
	// The test keeps a count of 0 from wrapping to 65535; such an entry is dropped on its first
	// step. A count of 3 takes three calls, the third of which removes it.
	if (UseQueueCounts[1] > 0) --UseQueueCounts[1];
	if (UseQueueCounts[1] > 0) return true;
	// Moves the rest down one place. The last entry must then be cleared, or a full queue would
	// hold its final item twice.
	for (int i = 1; i < UseQueueSize; ++i) {
		UseQueueItems[static_cast<std::size_t>(i)] = UseQueueItems[static_cast<std::size_t>(i + 1)];
		UseQueueCounts[static_cast<std::size_t>(i)] = UseQueueCounts[static_cast<std::size_t>(i + 1)];
	}
	UseQueueItems[UseQueueSize] = 0;
	UseQueueCounts[UseQueueSize] = 0;
	return true;
}

} // namespace orvel

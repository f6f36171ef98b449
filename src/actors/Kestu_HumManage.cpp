// The character manager: the character tables, id look-ups, the map object codes of the
// pointed and chosen targets, clicks on the map and the per-frame update pass (characters
// subsystem).
#include "actors/Kestu_HumManage.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define ORVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVEL_ASAN 1
#endif
#endif
#ifdef ORVEL_ASAN
#include <sanitizer/asan_interface.h>
#endif

#include "gfx/Kilpa_texmgr.h"
#include "world/Kestu_Light.h"

namespace orvel {

// Keeps the shared tables of other players and map NPCs, finds players by id, and sets up the
// manager's common pictures, lights and scratch figure. Player storage is recycled: a freed player
// is destroyed but its memory waits in a spare list for the next one. A hash index maps ids to
// slots; changes that cannot be entered cheaply only mark it stale, and the next look-up rebuilds
// it. Slot 0 is valid storage but stays out of the index, so SlotOfId can use 0 for not found.
TPlayer *Player = nullptr;
THumManage *HumManage = nullptr;
THuman *PerspectiveScratch = nullptr;
PlayerTable Players;
MapNpcTable MapNpc;

std::uint8_t LocalFightState() { return Player != nullptr ? Player->FightState : 0; }
bool LocalPlayerBusy() { return Player != nullptr && (Player->WorkState != 0 || Player->FightState != 0); }

namespace {

// Both ends are valid, so slot 0 and the last slot pass; anything else throws before an array is
// touched.
void CheckTableSlot(std::int32_t slot, std::int32_t last, const char *what)
{
	if (slot < 0 || slot > last) throw std::out_of_range(std::string(what) + " slot " + std::to_string(slot));
}

// Spare storage stays poisoned in the sanitizer builds, so a pointer kept to a freed player
// is still caught there.
void HideSpare([[maybe_unused]] void *storage)
{
#ifdef ORVEL_ASAN
	ASAN_POISON_MEMORY_REGION(storage, sizeof(TPlayers));
#endif
}

void ShowSpare([[maybe_unused]] void *storage)
{
#ifdef ORVEL_ASAN
	ASAN_UNPOISON_MEMORY_REGION(storage, sizeof(TPlayers));
#endif
}

} // namespace

// Storage comes from plain operator new, which promises no more than this alignment.
static_assert(alignof(TPlayers) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

// The object was built by placement new in raw storage, so it is destroyed and its storage
// released in two separate steps.
void PlayerTable::Release::operator()(TPlayers *player) const
{
	player->~TPlayers();
	::operator delete(player);
}

// Every storage is a slot's or spare, so the spare list never outgrows the slots.
PlayerTable::PlayerTable() { spare_.reserve(slots_.size()); }

PlayerTable::~PlayerTable()
{
	for (auto &entry : slots_)
		entry.reset();
	// Spare blocks hold no living object, so only their memory is given back, after the poisoning
	// is lifted.
	for (void *storage : spare_) {
		ShowSpare(storage);
		::operator delete(storage);
	}
}

// Prefers a spare block to new memory. The caller owns the entry and must put it in a slot.
PlayerTable::Entry PlayerTable::NewPlayer(std::int32_t slot)
{
	void *storage = nullptr;
	if (spare_.empty()) {
		storage = ::operator new(sizeof(TPlayers));
	} else {
		storage = spare_.back();
		spare_.pop_back();
		ShowSpare(storage);
	}
	try {
		return Entry(new (storage) TPlayers(slot));
	} catch (...) {
		// If the constructor throws, the block goes to the spare list and is not lost. The
		// reserved capacity means that push_back need not allocate here.
		HideSpare(storage);
		spare_.push_back(storage);
		throw;
	}
}

void PlayerTable::Retire(Entry &entry)
{
	if (!entry) return;
	// release gives up ownership without running the deleter, which would free the memory meant
	// for reuse. Poisoning comes after the destructor, which still needs the object.
	TPlayers *player = entry.release();
	player->~TPlayers();
	HideSpare(player);
	spare_.push_back(player);
}

TPlayers *PlayerTable::At(std::int32_t slot) const
{
	CheckTableSlot(slot, MaxOtherPlayers, "player");
	return slots_[static_cast<std::size_t>(slot)].get();
}

TPlayers &PlayerTable::Make(std::int32_t slot)
{
	CheckTableSlot(slot, MaxOtherPlayers, "player");
	auto &entry = slots_[static_cast<std::size_t>(slot)];
	if (!entry) entry = NewPlayer(slot);
	// The caller may set the id next.
	stale_ = true;
	++changes_;
	return *entry;
}

// Knows the id in advance and can therefore keep the index current in the common case of filling
// an empty slot, without a rebuild.
TPlayers &PlayerTable::Make(std::int32_t slot, std::uint32_t id)
{
	CheckTableSlot(slot, MaxOtherPlayers, "player");
	auto &entry = slots_[static_cast<std::size_t>(slot)];
	// An existing player getting another id leaves its old id in the index, so the index is marked
	// for rebuilding.
	if (entry && entry->Id != id) {
		stale_ = true;
	} else if (!entry && slot != 0 && !stale_) {
		IdCell &cell = IdCellOf(id);
		if (cell.slot == 0) {
			cell = { id, slot };
			++idCount_;
		} else {
			// Two slots now hold this id. The cell keeps the lower one, the same answer that
			// Reindex gives by walking the slots upwards.
			shared_ = true;
			cell.slot = std::min(cell.slot, slot);
		}
	}
	if (!entry) entry = NewPlayer(slot);
	entry->Id = id;
	++changes_;
	return *entry;
}

void PlayerTable::Free(std::int32_t slot)
{
	CheckTableSlot(slot, MaxOtherPlayers, "player");
	auto &entry = slots_[static_cast<std::size_t>(slot)];
	if (entry && slot != 0 && !stale_) {
		// When an id is shared, a cell names only one of its holders. Erasing it would lose the
		// other, so the index is rebuilt later instead.
		if (shared_) {
			stale_ = true;
		} else if (IdCell &cell = IdCellOf(entry->Id); cell.slot == slot) {
			EraseIdCell(cell);
		}
	}
	// Retiring comes last because the id needed for the index is read from the player.
	Retire(entry);
	++changes_;
}

void PlayerTable::FreeAll()
{
	for (auto &entry : slots_)
		Retire(entry);
	ClearIds();
	stale_ = shared_ = false;
	++changes_;
}

// Searches forward from the id's home cell, wrapping at the end, and returns either the cell with
// the id or the empty cell where it would go. A slot of 0 marks an empty cell.
PlayerTable::IdCell &PlayerTable::IdCellOf(std::uint32_t id) const
{
	static_assert(kIdCells >= 2 * MaxOtherPlayers && (kIdCells & (kIdCells - 1)) == 0 && kIdCells == 1U << (32 - 20));
	std::size_t at = IdHome(id);
	// The table is never full (more cells than slots), so an empty cell ends every search.
	while (byId_[at].slot != 0 && byId_[at].id != id)
		at = (at + 1) & (kIdCells - 1);
	return byId_[at];
}

void PlayerTable::EraseIdCell(IdCell &cell) const
{
	// The cells after it in its run move back where their search would otherwise stop
	// at the hole.
	std::size_t hole = static_cast<std::size_t>(&cell - byId_.data());
	// With the hole at 5, an entry in cell 6 whose home is 5 moves back, and 6 becomes the new
	// hole; one whose home is 6 stays. The second form of the test covers runs that wrap from the
	// last cell to cell 0.
	for (std::size_t at = (hole + 1) & (kIdCells - 1); byId_[at].slot != 0; at = (at + 1) & (kIdCells - 1)) {
		const std::size_t home = IdHome(byId_[at].id);
		// Whether home lies cyclically in (hole, at]: then the cell stays.
		const bool stays = hole < at ? home > hole && home <= at : home > hole || home <= at;
		if (stays) continue;
		byId_[hole] = byId_[at];
		hole = at;
	}
	byId_[hole] = {};
	--idCount_;
}

void PlayerTable::ClearIds() const
{
	// The fill is skipped for an index that is already empty.
	if (idCount_ != 0) byId_.fill({});
	idCount_ = 0;
}

void PlayerTable::Reindex() const
{
	ClearIds();
	shared_ = false;
	for (std::int32_t slot = 1; slot <= MaxOtherPlayers; ++slot)
		if (const TPlayers *p = slots_[static_cast<std::size_t>(slot)].get()) {
			IdCell &cell = IdCellOf(p->Id);
			// Slots are visited upwards, so the lowest slot with an id keeps the cell and later
			// ones only set the shared flag.
			if (cell.slot != 0) {
				shared_ = true;
			} else {
				cell = { p->Id, slot };
				++idCount_;
			}
		}
	stale_ = false;
	++changes_;
}

// Gives 0 for an unknown id. The hit is compared with the player's present id before it is
// trusted.
std::int32_t PlayerTable::SlotOfId(std::uint32_t id) const
{
	if (stale_) Reindex();
	const IdCell *cell = &IdCellOf(id);
	if (cell->slot == 0) return 0;
	// An id written over outside Make: the index is made again.
	if (const TPlayers *p = slots_[static_cast<std::size_t>(cell->slot)].get(); p == nullptr || p->Id != id) {
		Reindex();
		cell = &IdCellOf(id);
		if (cell->slot == 0) return 0;
	}
	return cell->slot;
}

// Slot 0 is not looked at, so 0 means that slots 1 and up are empty.
std::int32_t PlayerTable::Highest() const
{
	for (std::int32_t slot = MaxOtherPlayers; slot >= 1; --slot)
		if (slots_[static_cast<std::size_t>(slot)]) return slot;
	return 0;
}

TMapNpc *MapNpcTable::At(std::int32_t slot) const
{
	CheckTableSlot(slot, MaxMapNpcs, "map NPC");
	return slots_[static_cast<std::size_t>(slot)].get();
}

TMapNpc &MapNpcTable::Make(std::int32_t slot)
{
	CheckTableSlot(slot, MaxMapNpcs, "map NPC");
	auto &entry = slots_[static_cast<std::size_t>(slot)];
	// Map NPC codes start after the 1500 player codes: slot 3 gets 1503.
	if (!entry) entry = std::make_unique<TMapNpc>(1500 + slot);
	return *entry;
}

// Count is left alone here; only FreeAll sets it back to 0.
void MapNpcTable::Free(std::int32_t slot)
{
	CheckTableSlot(slot, MaxMapNpcs, "map NPC");
	slots_[static_cast<std::size_t>(slot)].reset();
}

void MapNpcTable::FreeAll()
{
	for (auto &entry : slots_)
		entry.reset();
	Count = 0;
}

THumManage::THumManage()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	auto find = [cache](const std::string &name) { return cache != nullptr ? cache->GetPicIndex(name) : -1; };
	// Loads from the archives only when the cache lacks the picture. The index stays negative if
	// that fails, which the size reads below test for.
	auto findOrLoad = [cache, &find](const std::string &name) {
		std::int32_t index = find(name);
		if (index < 0 && cache != nullptr) {
			cache->LoadPicFromArchives(name, 0, 0, false);
			index = find(name);
		}
		return index;
	};
	PicShadowB = findOrLoad("Shadow_B");
	PicMonsterShadow = findOrLoad("Monster_Shadow");
	PicRobotShadow = findOrLoad("Robot_Shadow");
	PicKillEmyNum = findOrLoad("icon_KillEmyNum");
	PicShadow3B = findOrLoad("shadow3_b");
	PicDeadMan = findOrLoad("icon_DeadMan");
	PicBanner = findOrLoad("Banner");
	if (PicBanner >= 0 && cache != nullptr) {
		BannerWidth = cache->GetPicWidth(PicBanner);
		// The banner picture holds six frames one above the other, so one frame is a sixth of its
		// height.
		BannerFrameHeight = cache->GetPicHeight(PicBanner) / 6;
	}
	PicFan = find("icon_Fan");
	if (PicFan >= 0 && cache != nullptr) {
		FanWidth = cache->GetPicWidth(PicFan);
		FanHeight = cache->GetPicHeight(PicFan);
	}
	PicHum = find("Hum1");
	for (std::size_t i = 0; i < PicF00.size(); ++i) {
		PicF00[i] = find("f00" + std::to_string(i + 1));
		PicSf00[i] = find("sf00" + std::to_string(i + 1));
	}
	for (std::size_t i = 0; i < PicHead.size(); ++i)
		PicHead[i] = find("head" + std::to_string(i + 1));
	CampLight = std::make_unique<TLight>();
	// The light starts at an offset from the player's place, or from the map origin when there is
	// no player yet.
	const std::int32_t x = Player != nullptr ? Player->MapX - 10 : -10;
	const std::int32_t y = Player != nullptr ? Player->MapY + 40 : 40;
	CampLight->Start("Camp", 60, 1, 1, 1, 0, x, y, 255, true, 0, 0, 0, 0.36);
	SceneLight = std::make_unique<TLight>();
	PicGuestWar = find("icon_GuestWar");
	Scratch = std::make_unique<THuman>(-1);
	PerspectiveScratch = Scratch.get();
}

THumManage::~THumManage()
{
	// Figures are removed one by one from the back, so the last added goes first.
	while (!OwnedFigures.empty())
		OwnedFigures.pop_back();
	// Scratch is freed after this body, so the global pointer is cleared now, but only if it still
	// points to this manager's figure.
	if (PerspectiveScratch == Scratch.get()) PerspectiveScratch = nullptr;
}

} // namespace orvel

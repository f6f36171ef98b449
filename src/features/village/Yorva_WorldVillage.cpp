// The world village manager: the model, its look-ups and the player's requests.
#include "features/village/Yorva_WorldVillage.h"

#include "base/ByteWriter.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"

namespace orvel {

// Keeps the client's picture of the world's villages and turns the player's choices into kind-90
// requests. Look-ups read the public arrays, where index 0 stands for "none", and one cached
// search maps an owner to a village. A request runs its checks, writes its fields to OutBody and
// then calls SendOut with a sub-code, so the body has to be complete before that call. Questions
// such as building or colonizing first park their cell in a member or on the map, and the OK
// callback reads it back later. Host, city and map are plain pointers that may be null.
TWorldVillageManage *WorldVillageManage = nullptr;

TWorldVillageManage::TWorldVillageManage() = default;

// Without a host the notice is dropped, so callers may report a refusal without testing host_
// first. It returns void, which is what lets requests write "return Say(...)" to report and leave
// in one step.
void TWorldVillageManage::Say(std::string_view Text, std::int32_t Ms) const
{
	if (host_ != nullptr) host_->Notice(Text, Ms);
}

void TWorldVillageManage::Say2(std::string_view Text, std::int32_t Ms) const
{
	if (host_ != nullptr) host_->Notice2(Text, Ms);
}

// Passes only the kind and sub-code, with 0 as the last argument; the body is not a parameter
// here.
void TWorldVillageManage::SendOut(std::uint8_t Sub) const
{
	if (host_ != nullptr) host_->Send(kVillageKind, Sub, 0);
}

void TWorldVillageManage::Reset()
{
	Villages.fill({});
	// Emptying the records also removes their owners, so the cached owner look-up has to be
	// invalidated.
	OwnersChanged();
	for (int x = 1; x <= kWorldCells; ++x)
		for (int y = 1; y <= kWorldCells; ++y)
			CityGrid[x][y] = 0;
}

std::int32_t TWorldVillageManage::GetOwnerId(int N) const { return IsValidVillage(N) ? Villages[N].OwnerId : 0; }

int TWorldVillageManage::VillageOfOwner(std::int32_t OwnerId) const
{
	// A hit needs both the same owner and an unchanged revision. The cache starts at revision 0
	// while the counter starts at 1, so the first call walks the villages. A result of 0 is cached
	// too, which spares repeated walks for a player without a village.
	if (ownerLookUp_.revision == ownersRevision_ && ownerLookUp_.ownerId == OwnerId) return ownerLookUp_.village;
	int found = 0;
	for (int n = 1; n <= kMaxVillages && found == 0; ++n)
		if (Villages[n].OwnerId == OwnerId) found = n;
	ownerLookUp_ = { ownersRevision_, OwnerId, found };
	return found;
}

std::string TWorldVillageManage::GetOwnerName(std::int32_t OwnerId) const
{
	const int v = VillageOfOwner(OwnerId);
	return v != 0 ? OwnerNames[v] : std::string();
}

std::uint16_t TWorldVillageManage::GetInfoNumber(int N) const
{
	// The conditional covers the whole && chain: an invalid number or a village without an owner
	// gives 0, even if a number is still stored.
	return IsValidVillage(N) && Villages[N].OwnerId != 0 ? Villages[N].InfoNumber : 0;
}

// Off-map cells count as taken, so a build request there is refused. That test comes first because
// it also protects the grid index.
bool TWorldVillageManage::IsCellTaken(int X, int Y) const { return !IsOnMap(X, Y) || CityGrid[X][Y] != 0; }

bool TWorldVillageManage::IsAlliedVillage(int A, int B) const
{
	// Guild 0 means no guild, so both villages need one. Only B's guild is then compared with the
	// three ids the host reports.
	if (!IsValidVillage(A) || !IsValidVillage(B) || GuildIds[A] == 0 || GuildIds[B] == 0 || host_ == nullptr)
		return false;
	for (int k = 1; k <= 3; ++k)
		if (GuildIds[B] == host_->AllianceGuildId(k)) return true;
	return false;
}

std::uint8_t TWorldVillageManage::CountGuildVillages(std::uint32_t GuildId) const
{
	if (GuildId == 0) return 0;
	std::uint8_t n = 0;
	for (int v = 1; v <= kMaxVillages; ++v)
		if (GuildIds[v] == GuildId) ++n;
	return n;
}

int TWorldVillageManage::FindVillageByOwnerName(std::string_view Name) const
{
	// Walks downwards, so when several villages carry the same owner name the highest number is
	// returned, unlike the owner id look-up, which returns the lowest.
	for (int v = kMaxVillages; v >= 1; --v)
		if (OwnerNames[v] == Name) return v;
	return 0;
}

int TWorldVillageManage::OwnVillage(bool Last) const
{
	if (host_ == nullptr) return 0;
	const std::int32_t me = host_->PlayerId();
	int found = 0;
	// The test for a non-zero player id keeps a player id of 0 from matching villages without an
	// owner, whose OwnerId is also 0. With villages 12 and 40 owned, the result is 12, or 40 when
	// Last is set.
	for (int v = 1; v <= kMaxVillages; ++v)
		if (Villages[v].OwnerId == me && me != 0) {
			found = v;
			if (!Last) break;
		}
	return found;
}

void TWorldVillageManage::ShowVillagePosition(int N)
{
	if (!IsValidVillage(N)) return;
	Say("X:" + std::to_string(Villages[N].X) + ",Y:" + std::to_string(Villages[N].Y));
	if (map_ != nullptr) map_->CentreOnVillage(N);
}

// Accepts 0 because received messages may carry village 0; that entry is blanked but has no
// attackers on the map to reset. It leaves CityGrid and VillageCount alone, so a caller that needs
// them updated must do so from the old record before calling.
void TWorldVillageManage::ClearVillage(int N)
{
	if (N < 0 || N > kMaxVillages) return;
	Villages[N] = {};
	OwnersChanged();
	OwnerNames[N].clear();
	GuildNames[N].clear();
	GuildIds[N] = 0;
	if (map_ != nullptr && N >= 1) map_->ResetVillageAttackers(N);
}

void TWorldVillageManage::SetBuiltByOwner(std::int32_t OwnerId, std::uint8_t Flag)
{
	// Stops at the first village of the owner, so further ones keep their flag. The marker is
	// placed again after the flag is stored.
	for (int v = 1; v <= kMaxVillages; ++v)
		if (Villages[v].OwnerId == OwnerId) {
			Built[v] = Flag;
			if (map_ != nullptr) map_->PlaceMarker(v);
			return;
		}
}

void TWorldVillageManage::SetLandReservation(
    int X, int Y, std::string_view Name, std::uint8_t Kind, std::int32_t ReserverId)
{
	if (!IsOnMap(X, Y)) return;
	rLandReserveRec &r = LandReservations[X][Y];
	r.ReserverId = ReserverId;
	r.Kind = Kind;
	// substr shortens the name to at most 17 bytes and accepts shorter or empty names, since
	// position 0 is always valid.
	r.ReserverName = std::string(Name.substr(0, 17));
	// Cells are 80 by 64 pixels, and the small map divides by 16. Cell (3,4) gives pixel (160,192)
	// and small-map position (14,12).
	r.PixelX = (X - 1) * 80;
	r.PixelY = (Y - 1) * 64;
	r.MiniX = X * 80 / 16 - 1;
	r.MiniY = (Y - 1) * 64 / 16;
	// The player's own mark follows only reservations under the player's id whose kind is not 2;
	// other entries change the land record alone.
	if (Kind != 2 && host_ != nullptr && ReserverId == host_->PlayerId()) {
		Marks.HasReservation = 1;
		Marks.ReservationX = static_cast<std::uint8_t>(X);
		Marks.ReservationY = static_cast<std::uint8_t>(Y);
	}
}

void TWorldVillageManage::UpdateCanEnterFlag()
{
	// Recomputed from the three army slots instead of being cleared directly, so finishing one
	// entry keeps the flag while another slot is still marked. Call it after the slot has changed.
	std::uint8_t any = 0;
	if (map_ != nullptr)
		for (int k = 1; k <= 3; ++k)
			if (map_->Armies[k].EntryMark != 0) any = 1;
	Marks.MayEnter = any;
}

void TWorldVillageManage::ClearNpcBases()
{
	NpcBaseCount = 0;
	NpcBases.fill({});
}

void TWorldVillageManage::UpdateNpcBaseMarker(int Base)
{
	if (Base < 1 || Base > kNpcBases || map_ == nullptr) return;
	TMapVillage &m = map_->NpcBaseMarkers[Base];
	m.PicName = NpcBases[Base].Broken() != 0 ? "Icon_NpcBaseBroken" : "Icon_NpcTownBase";
	m.Width = 79;
	// One pixel less each way than the 80 by 64 cell used for land reservations.
	m.Height = 63;
	m.SetCell(NpcBases[Base].X(), NpcBases[Base].Y());
}

// ---- Requests.

int TWorldVillageManage::FortLevel() const { return city_ != nullptr ? city_->FortLevel() : 0; }

bool TWorldVillageManage::Established() const { return city_ != nullptr && city_->IsEstablished(); }

void TWorldVillageManage::RequestBuildCity(int X, int Y)
{
	if (X == 0 || Y == 0) return;
	if (FortLevel() == 0) return Say("Can't add City, Fort LV low");
	if (Established()) Say("Already have one");
	if (map_ == nullptr || map_->IsBlocked(X, Y)) return Say("Can't build on obstacle");
	if (IsCellTaken(X, Y)) return Say("Taken by another City");
	// The coordinates travel as 16-bit values here, X first; the colonize and rob requests use one
	// byte for each.
	OutBody = base::ByteWriter().U16(static_cast<std::uint16_t>(X)).U16(static_cast<std::uint16_t>(Y)).Take();
	SendOut(2);
	map_->AddVillageMode = 0;
	map_->CardPlacing = 0;
}

// A further city on free land (90/5) or, for mall points, on an obstacle cell (90/35).
void TWorldVillageManage::FoundCity(int X, int Y, int Slot, int Kind, bool OnObstacle)
{
	// Only kind 100 is accepted, the same number that AskBuildCity stores as PlaceKind and looks
	// up in the city.
	if (X == 0 || Y == 0 || Slot == 0 || Kind != 100) return;
	if (FortLevel() == 0) return Say("Can't add City, Fort LV low");
	if (Established()) Say("City already established");
	const bool blocked = map_ == nullptr || map_->IsBlocked(X, Y);
	if (!OnObstacle && blocked) return Say("Can't build on obstacle");
	// The obstacle request is valid only on a blocked cell. On a free one it ends without a
	// notice.
	if (OnObstacle && !blocked) return;
	if (IsCellTaken(X, Y)) return Say("Taken by another City");
	OutBody = base::ByteWriter()
	              .U16(static_cast<std::uint16_t>(X))
	              .U16(static_cast<std::uint16_t>(Y))
	              .U16(static_cast<std::uint16_t>(Kind))
	              .U8(static_cast<std::uint8_t>(Slot))
	              .I32(host_ != nullptr ? host_->PlayerId() : 0)
	              .Take();
	SendOut(OnObstacle ? 35 : 5);
	map_->PlacingCity = map_->AddVillageMode = map_->CardPlacing = 0;
}

void TWorldVillageManage::RequestFoundCity(int X, int Y, int Slot, int Kind) { FoundCity(X, Y, Slot, Kind, false); }

void TWorldVillageManage::RequestFoundCityOnObstacle(int X, int Y, int Slot, int Kind)
{
	FoundCity(X, Y, Slot, Kind, true);
}

// Runs when the build question is confirmed. It takes the cell, slot and kind from the map, where
// they were stored before the question opened, so a newer question replaces the older one's cell.
void TWorldVillageManage::AnswerBuildQuestion(bool Obstacle)
{
	if (map_ == nullptr) return;
	const int x = map_->PendingCellX, y = map_->PendingCellY;
	// The first city needs a fort above level 1 and no village of the player's yet.
	if (FortLevel() > 1 && host_ != nullptr && GetOwnerName(host_->PlayerId()).empty())
		RequestBuildCity(x, y);
	else
		FoundCity(x, y, map_->PlaceSlot, map_->PlaceKind, Obstacle);
}

// Shared by both move requests. The comma operator shows the notice and then yields false. A
// missing city refuses the move, while a missing map only skips the map's own check.
bool TWorldVillageManage::MoveChecks() const
{
	if (city_ == nullptr || !city_->CheckFortLevel2(true)) return false;
	if (city_->InBattle != 0) return Say("Can't do while in battle"), false;
	if (city_->UnderAttack != 0) return Say("First cancel attack"), false;
	if (map_ != nullptr && map_->CityUnderAttack != 0) return Say("City is about to be attacked"), false;
	return true;
}

void TWorldVillageManage::RequestMoveCity(int X, int Y, int Village)
{
	if (!MoveChecks()) return;
	OutBody = base::ByteWriter()
	              .U16(static_cast<std::uint16_t>(X))
	              .U16(static_cast<std::uint16_t>(Y))
	              .U16(static_cast<std::uint16_t>(Village))
	              .Take();
	SendOut(34);
}

void TWorldVillageManage::RequestMoveCityByItem(int X, int Y, int Village, int BagSlot)
{
	// The bag slot must be 1 to 50 and hold item 34349 at the moment of the request. This is
	// tested before MoveChecks, so a wrong slot causes no notice.
	if (BagSlot < 1 || BagSlot > 50 || host_ == nullptr || host_->BagItem(BagSlot) != 34349) return;
	if (!MoveChecks()) return;
	// The field order differs from the plain move: here the village comes before X and Y, and the
	// bag slot follows. The two bodies cannot be swapped.
	OutBody = base::ByteWriter()
	              .U16(static_cast<std::uint16_t>(Village))
	              .U16(static_cast<std::uint16_t>(X))
	              .U16(static_cast<std::uint16_t>(Y))
	              .U8(static_cast<std::uint8_t>(BagSlot))
	              .Take();
	SendOut(36);
}

void TWorldVillageManage::RequestDestroyCity(int Village)
{
	if (!IsValidVillage(Village) || Villages[Village].OwnerId == 0) return;
	const rWorldVillageRec &v = Villages[Village];
	// The stored coordinates are 16-bit, so they are bounded before they index the 51 by 51 grid.
	// The cell must also be marked as occupied.
	if (v.X > kWorldCells || v.Y > kWorldCells || CityGrid[v.X][v.Y] == 0) return;
	OutBody = base::ByteWriter().U16(static_cast<std::uint16_t>(Village)).Take();
	SendOut(3);
}

void TWorldVillageManage::AppendTroops(std::string &Out) const
{
	std::uint8_t total = 0, rows = 0;
	// The totals stand before the rows in the body but are known only after the walk, so the rows
	// gather in their own writer. Rows with counts 5 and 3 give total 8, row count 2 and two
	// 3-byte entries, 8 bytes altogether. Without a host, just the two zero bytes are appended.
	base::ByteWriter entries;
	if (host_ != nullptr)
		for (const TroopRow &r : host_->ChosenTroops()) {
			if (r.Count == 0) continue;
			total = static_cast<std::uint8_t>(total + r.Count);
			++rows;
			entries.U16(r.SoldierId).U8(r.Count);
		}
	Out += base::ByteWriter().U8(total).U8(rows).Take();
	Out += entries.Take();
}

void TWorldVillageManage::SendTroops(int Origin, int Target, int Kind, int ArmySlot, bool ToBase)
{
	if (Origin == 0 || Target == 0) return;
	OutBody = base::ByteWriter()
	              .U16(static_cast<std::uint16_t>(Origin))
	              .U16(static_cast<std::uint16_t>(Target))
	              .U8(static_cast<std::uint8_t>(Kind))
	              .U8(static_cast<std::uint8_t>(ArmySlot))
	              .Take();
	AppendTroops(OutBody);
	// Both forms share one body layout; the sub-code tells whether Target is a base (6) or a
	// village (4).
	SendOut(ToBase ? 6 : 4);
}

void TWorldVillageManage::SendRobTroops(int Origin, int X, int Y, int Kind, int ArmySlot)
{
	if (Origin == 0 || !IsOnMap(X, Y) || !Established()) return;
	const rLandReserveRec &r = LandReservations[X][Y];
	// Only a cell reserved with kind 2 by someone can be a target here. IsOnMap above keeps the
	// index valid and guarantees that X and Y fit in one byte.
	if (r.ReserverId == 0 || r.Kind != 2) return;
	OutBody = base::ByteWriter()
	              .U16(static_cast<std::uint16_t>(Origin))
	              .U8(static_cast<std::uint8_t>(X))
	              .U8(static_cast<std::uint8_t>(Y))
	              .U8(static_cast<std::uint8_t>(Kind))
	              .U8(static_cast<std::uint8_t>(ArmySlot))
	              .Take();
	AppendTroops(OutBody);
	SendOut(18);
}

void TWorldVillageManage::RequestVisitCity(int Village)
{
	// Takes a village number but sends its owner's id, which is why a village without an owner is
	// refused.
	if (!IsValidVillage(Village) || Villages[Village].OwnerId == 0) return;
	OutBody = base::ByteWriter().I32(Villages[Village].OwnerId).Take();
	SendOut(32);
}

void TWorldVillageManage::SendCancelArmy(int Slot)
{
	if (Slot < 0 || Slot > 3) return;
	OutBody = base::ByteWriter().U8(static_cast<std::uint8_t>(Slot)).Take();
	SendOut(9);
}

void TWorldVillageManage::AskBuildCity(int X, int Y)
{
	if (!IsOnMap(X, Y) || map_ == nullptr) return;
	// The pending cell is stored before CanPlaceCity runs, so it changes even when no question
	// follows.
	map_->PendingCellX = static_cast<std::uint16_t>(X);
	map_->PendingCellY = static_cast<std::uint16_t>(Y);
	if (!map_->CanPlaceCity(X, Y)) return;
	map_->PlaceKind = 100;
	const int pos = city_ != nullptr ? city_->FindStructPos(100) : 0;
	if (pos == 0 || host_ == nullptr) return;
	map_->PlaceSlot = static_cast<std::uint8_t>(pos);
	// The cancel callback captures the map pointer itself, so a later SetMap does not redirect it.
	// The map has to outlive the open question.
	TVillageStrategicMap *m = map_;
	host_->Ask("At coord (" + std::to_string(X) + "," + std::to_string(Y) + ") " + "Build city?",
	    [this] { AnswerBuildQuestion(false); }, [m] { m->CloseTargetMenu(); });
	// city_ cannot be null here, because without a city pos would be 0 and the method would have
	// returned.
	host_->PointBuildingWindowsAt(city_->SlotOfPos(pos));
}

void TWorldVillageManage::AskColonize(int X, int Y)
{
	if (!IsOnMap(X, Y) || !Established() || host_ == nullptr) return;
	ColonizeX = static_cast<std::uint8_t>(X);
	ColonizeY = static_cast<std::uint8_t>(Y);
	host_->Ask("Take this place (" + std::to_string(X) + "," + std::to_string(Y) + ") " + "Colonize?",
	    [this] { SendColonize(); }, nullptr);
}

void TWorldVillageManage::SendColonize()
{
	// The cell and the city are tested again because time passes between the question and its OK,
	// and the stored cell may have changed meanwhile.
	if (!IsOnMap(ColonizeX, ColonizeY) || !Established()) return;
	OutBody = base::ByteWriter().U8(ColonizeX).U8(ColonizeY).Take();
	SendOut(17);
}

void TWorldVillageManage::SendRansomAnswer(std::uint8_t Answer)
{
	// Answers count only while the ransom window is marked open. The mark stays set after sending;
	// a later message from the server clears it.
	if (Marks.RansomOpen == 0 || host_ == nullptr) return;
	host_->Send(kVillageKind, 103, Answer);
}

void TWorldVillageManage::AskLaunchEntry(int Slot)
{
	if (Slot < 1 || Slot > 3) return;
	if (Marks.MayEnter == 0) return Say2("Too late to enter");
	CurrentEntry = static_cast<std::uint8_t>(Slot);
	if (map_ == nullptr || map_->Armies[Slot].EntryMark == 0) return Say2("Attack failed or time is over");
	const ArmySlot &a = map_->Armies[Slot];
	// A zero target keeps the one remembered for this slot earlier.
	if (a.Target != 0) EntryTargets[Slot] = a.Target;
	std::string text;
	if (a.ToBase == 1)
		text = std::string("Target: Hades base") + "      " + "\r";
	else
		text = "Target:" + (EntryTargets[Slot] <= kMaxVillages ? OwnerNames[EntryTargets[Slot]] : std::string())
		    + "'s City" + "      " + "\r";
	text += "ATK force:" + std::to_string(EntryForces[Slot]) + "     " + "\r";
	text += EntryKinds[Slot] == 9 || EntryKinds[Slot] == 26 ? std::string("Payer atk") + "         " + "\r"
	                                                         : std::string("Didn't atk") + "         " + "\r";
	text += "Attack ready. Launch now?";
	if (host_ != nullptr) host_->AskLaunch(text, [this] { ConfirmEntry(); });
}

void TWorldVillageManage::ConfirmEntry()
{
	if (Marks.MayEnter == 0) return Say2("Too late to enter");
	OutBody = base::ByteWriter().U8(CurrentEntry).Take();
	SendOut(12);
	// The slot is cleared before the flag is recomputed, so the flag reflects the remaining
	// entries. CurrentEntry goes to 0 last, because the steps above still use it as their index.
	if (map_ != nullptr) map_->ClearArmy(CurrentEntry);
	UpdateCanEnterFlag();
	if (CurrentEntry <= 3) {
		EntryKinds[CurrentEntry] = 0;
		EntryForces[CurrentEntry] = 0;
	}
	CurrentEntry = 0;
}

} // namespace orvel

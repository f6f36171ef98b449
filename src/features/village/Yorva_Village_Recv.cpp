// The city's kind-92 messages that keep the model (village subsystem): the whole city, single
// buildings arriving, changing, moving and going, the task list and its times, resources,
// statistics, the stage, and the freeze while the player is away at the city battle. The
// body is read at its own offsets (kind byte at 0); a field past the end ends the handler.
#include <algorithm>
#include <bit>

#include "data/TFBuilding.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_Village.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Sub-codes that change nothing while the model is frozen for the city battle.
constexpr bool FrozenSub(std::uint8_t sub)
{
	// Codes that are not listed still run during the freeze. Sub 36 must stay off the list,
	// because OnReturnFromBattle is what sets HoldUpdates back to 0.
	switch (sub) {
	case 2:
	case 3:
	case 4:
	case 6:
	case 8:
	case 9:
	case 10:
	case 37:
	case 41:
	case 71:
	case 201:
		return true;
	default:
		return false;
	}
}

// Takes the four bytes as the bit pattern of a float. It does not convert an integer value.
float FloatAt(const net::BodyReader &b, std::size_t offset) { return std::bit_cast<float>(b.U32(offset)); }

// The server's ore as the record's single float; what a float cannot hold is held at its edge.
float OreFloat(double v)
{
	// NaN is the one value unequal to itself. It has to go first, since std::clamp would hand a
	// NaN straight through.
	if (!(v == v)) return 0;
	// The limits lie just inside the range of a float, so the narrowing cast stays defined:
	// 1.0e300 becomes 3.0e38.
	return static_cast<float>(std::clamp(v, -3.0e38, 3.0e38));
}

} // namespace

void TStructManage::ReceiveKind89(net::BodyReader &Body)
{
	// Every kind-89 body is read for its sub-code and then ignored.
	if (Body.PayloadLength() > 0) (void)Body.SubCode();
}

// Dispatches on the sub-code. Short cases store a byte or raise an event here, other topics go on
// to the host by route, and the rest have their own handler. An unknown sub-code is ignored.
void TStructManage::ReceiveMessage(net::BodyReader &Body)
{
	// The handlers below use host_ without testing it again, so this check has to stay ahead of
	// the dispatch.
	if (Body.PayloadLength() == 0 || host_ == nullptr) return;
	const std::uint8_t sub = Body.SubCode();
	if (HoldUpdates != 0 && FrozenSub(sub)) return;
	switch (sub) {
	case 1:
		OnCityLoaded(Body);
		break;
	case 2:
		OnStructAdded(Body);
		break;
	case 3:
		OnTaskList(Body);
		break;
	case 4:
		OnTaskStarted(Body);
		break;
	case 5:
		OnTaskTimes(Body);
		break;
	case 6:
		OnStructChanged(Body);
		break;
	case 7:
		OnTaskDone(Body);
		break;
	case 8:
	case 201:
		OnCityStage(Body);
		break;
	case 9:
		OnStructRemoved(Body);
		break;
	case 10:
		OnResources(Body);
		break;
	case 11:
		// Bytes 0 and 1 hold the kind and the sub-code, so the payload of each message starts at
		// offset 2.
		Established = Body.Bool(2) ? 1 : 0;
		break;
	case 12:
	case 13:
	case 14:
	case 15:
		host_->Forward(CityRoute::Roads, Body);
		break;
	case 16:
		OnStructsDestroyed(Body);
		break;
	case 17:
		OnStructBroken(Body);
		break;
	case 18:
		OnStructByte19(Body);
		break;
	case 19:
		OnDisaster(Body);
		break;
	case 20:
		OnRefusal(Body);
		break;
	case 21:
		OnCityStats(Body);
		break;
	case 22:
		OnTraining(Body);
		break;
	case 23:
		OnArmyCount(Body);
		break;
	case 24:
		Flag24 = Body.U8(2);
		break;
	case 25:
		OnMinedOre(Body);
		break;
	case 26:
		OnBuildingFlags(Body);
		break;
	case 27:
		OnSearchFoundNothing(Body);
		break;
	case 28:
		OnResourceGift(Body);
		break;
	case 31:
		host_->Forward(CityRoute::CityAttack, Body);
		break;
	case 32:
		// A level of 0 is stored as 1, so this message never leaves TroopLevel at zero.
		TroopLevel = Body.U8(2) == 0 ? 1 : Body.U8(2);
		break;
	case 33:
		OnSub33(Body);
		break;
	case 34:
		OnStructState(Body);
		break;
	case 35:
		OnLeaveForBattle();
		break;
	case 36:
		OnReturnFromBattle();
		break;
	case 37:
	case 41:
		OnStructMoved(Body);
		break;
	case 38:
		InBattle = Body.Bool(2) ? 1 : 0;
		break;
	case 39:
		OnDestroyYield(Body);
		break;
	case 40:
		UnderAttack = Body.Bool(2) ? 1 : 0;
		break;
	case 42:
		Say("Enter City to join fight", 1000);
		break;
	case 51:
		OnTaxReceived(Body);
		break;
	case 52:
		OnPopulationChange(Body);
		break;
	case 53:
		Event(CityEvent::ArrangeWithCity);
		break;
	case 54:
		OnHadesRepelled(Body);
		break;
	case 55:
		OnMineOre(Body);
		break;
	case 56:
	case 57:
	case 58:
		host_->Forward(CityRoute::Cards, Body);
		break;
	case 61:
		OnCityLogEntry(Body);
		break;
	case 71:
		OnStoreWord27(Body);
		break;
	case 199:
		Event(CityEvent::HideEquipWindow);
		break;
	case 200:
		OnCityCleared();
		break;
	default:
		break;
	}
}

// Sub-code 33 carries a second selector in byte 2. Only selector 1 is handled by this class; 2 to
// 5 are forwarded with the same body, and others are dropped.
void TStructManage::OnSub33(net::BodyReader &Body)
{
	switch (Body.U8(2)) {
	case 1:
		OnProtectTime(Body);
		break;
	case 2:
		host_->Forward(CityRoute::Shop, Body);
		break;
	case 3:
		host_->Forward(CityRoute::Sale, Body);
		break;
	case 4:
		host_->Forward(CityRoute::AutoRepairState, Body);
		break;
	case 5:
		host_->Forward(CityRoute::ProtectState, Body);
		break;
	default:
		break;
	}
}

// Replaces the whole model: header, reset, one AddStruct per entry, then the refreshes that need
// the full set of buildings. An entry takes 42 bytes, a position byte followed by the record, so
// the third entry (i = 2) starts at 7 + 84 = 91.
void TStructManage::OnCityLoaded(net::BodyReader &Body)
{
	// Both header fields are read before ResetCity, so a body too short for them leaves the
	// present city standing.
	const std::int32_t owner = Body.I32(2);
	const std::uint8_t n = Body.U8(6);
	ResetCity();
	if (grid_ != nullptr) grid_->Clear();
	OwnerId = owner;
	CityLoading = 0;
	Event(CityEvent::ResetStudents);
	// Asked only after OwnerId holds the new owner. The result decides whether the repair request
	// and the own-city events below take place.
	const bool own = IsOwnCity();
	std::string repairs;
	bool listed = false;
	const std::uint8_t stage = host_->CityStage();
	for (std::size_t i = 0; i < n; ++i) {
		const std::size_t at = 7 + 42 * i;
		const std::uint8_t position = Body.U8(at);
		const rPlacedBuildingRec rec = rPlacedBuildingRec::Read(Body, at + 1);
		AddStruct(rec, position, 0, stage);
		if (rec.Fire == 1) StartBurning(position);
		if (!own) continue;
		if (buildings_ != nullptr && buildings_->HasBlockFlag(rec.Id) && (rec.State == 7 || rec.State == 9))
			repairs.push_back(static_cast<char>(position));
		// Several buildings with id 132 still raise the event just once, thanks to listed.
		if (rec.Id == 132 && !listed) {
			listed = true;
			Event(CityEvent::ListIncomingAttacks);
		}
	}
	RefreshWallsAndTroops();
	if (own) Event(CityEvent::RestartSpecials);
	if (!repairs.empty()) {
		// The request is a count byte followed by the positions, so positions 4 and 9 go out as 2,
		// 4, 9. The count fits its byte because n itself came from one byte.
		RequestBody = std::string(1, static_cast<char>(repairs.size())) + repairs;
		host_->Send(kCityKind, 33);
	}
	Event(CityEvent::RefreshRoads);
	Event(CityEvent::RefreshFarmers);
	// The flag is cleared as it is consumed, so the extra road refresh happens once and not again
	// at the next load.
	if (host_->FireBrigadeOut()) {
		host_->SetFireBrigadeOut(false);
		Event(CityEvent::RefreshRoads);
	}
	Event(CityEvent::RefreshPublicBuilding);
}

void TStructManage::OnStructAdded(net::BodyReader &Body)
{
	const std::uint8_t position = Body.U8(2);
	const rPlacedBuildingRec rec = rPlacedBuildingRec::Read(Body, 3);
	// AddStruct returns the slot, which is not the position. The farmer event below needs the
	// slot.
	const std::uint16_t slot = AddStruct(rec, position, 0, host_->CityStage());
	if (rec.Id == 120 || rec.Id == 117) RefreshWallsAndTroops();
	if (rec.Fire == 1) StartBurning(position);
	if (rec.Id == 140) Event(CityEvent::AddFarmer, slot);
	if (IsOwnCity() && rec.Id == 100) Event(CityEvent::ArrangeWithCity);
}

// Replaces the whole task table, so a slot the message does not name ends up empty. Entries are 12
// bytes: slot, two-byte id, position, then the kept bytes. TaskTimes is left to OnTaskTimes.
void TStructManage::OnTaskList(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(2);
	Tasks = {};
	for (std::size_t i = 0; i < n; ++i) {
		const std::size_t at = 3 + 12 * i;
		const std::uint8_t slot = Body.U8(at);
		rStructTaskRec t;
		t.Id = Body.U16(at + 1);
		t.Position = Body.U8(at + 3);
		for (std::size_t k = 0; k < t.Kept.size(); ++k)
			t.Kept[k] = Body.U8(at + 4 + k);
		// Slots count from 1. Any other slot number is skipped, which keeps the index inside the
		// array, and the remaining entries are still read.
		if (slot >= 1 && slot <= MaxTasks) Tasks[slot] = t;
	}
}

void TStructManage::OnTaskStarted(net::BodyReader &Body)
{
	const std::uint8_t slot = Body.U8(2);
	rStructTaskRec t;
	t.Id = Body.U16(3);
	t.Position = Body.U8(5);
	for (std::size_t k = 0; k < t.Kept.size(); ++k)
		t.Kept[k] = Body.U8(6 + k);
	if (slot < 1 || slot > MaxTasks) return;
	Tasks[slot] = t;
	// Minutes start at 0 with the current time as their base. OnTaskTimes overwrites the pair when
	// the server sends the real figure.
	TaskTimes[slot] = { 0, host_->Now() };
	Event(CityEvent::ShowTaskWindow, t.Position);
}

// Clears every time, then fills the slots named in 5-byte entries. The minutes are stored with the
// moment of arrival, so elapsed time can be measured from there.
void TStructManage::OnTaskTimes(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(2);
	TaskTimes = {};
	for (std::size_t i = 0; i < n; ++i) {
		const std::size_t at = 3 + 5 * i;
		const std::uint8_t slot = Body.U8(at);
		const std::int32_t minutes = Body.I32(at + 1);
		if (slot >= 1 && slot <= MaxTasks) TaskTimes[slot] = { minutes, host_->Now() };
	}
}

// Writes the new state into the record, then uses the old state to tell which work has just ended.
// All fields are read before the first write, so a short body changes nothing.
void TStructManage::OnStructChanged(net::BodyReader &Body)
{
	const std::uint8_t position = Body.U8(2);
	const std::uint16_t id = Body.U16(3);
	const std::uint8_t state = Body.U8(5);
	const std::uint16_t durability = Body.U16(6);
	const std::uint8_t level = Body.U8(8);
	const bool notices = Body.Bool(9);
	rPlacedBuildingRec *rec = RecordAt(position);
	// The id must match as well as the position, so a message about a building since replaced at
	// that position is ignored.
	if (rec == nullptr || rec->Id != id) return;
	// Saved before the record is overwritten: the switch needs the old state, and the look
	// comparison needs the old level.
	const std::uint8_t oldState = rec->State, oldLevel = rec->Level, variant = rec->Variant;
	rec->State = state;
	rec->Durability = durability;
	// Level 0 means no change of level.
	if (level != 0) rec->Level = level;
	const std::uint16_t slot = SlotOfPos(position);
	if (TGdStruct *s = StructAt(slot); s != nullptr && s->BuildingId == id) {
		// The cost is looked up with rec->Level, already updated above, so the maximum follows an
		// upgrade at once. It is capped at 65535 to fit the 16-bit field; without a building table
		// it is 1.
		const std::int32_t full = buildings_ != nullptr ? buildings_->GetBuildingCost(id, rec->Level) : 1;
		s->Element.MaxValue = static_cast<std::uint16_t>(std::min(full, 65535));
	}
	const auto hideTask = [&] {
		// The window is closed only if it shows this very slot; a window open on another building
		// stays.
		if (slot != 0 && host_->TaskWindowSlot() == slot) Event(CityEvent::HideTaskWindow, slot);
	};
	const auto notice = [&](std::string_view text) {
		if (notices) Say(CutCityText(std::string(text) + BuildingName(id), 24), 2000);
	};
	// Only a change to state 1 counts as work ending. Other new states are stored without a
	// notice.
	if (state == 1) {
		switch (oldState) {
		case 6: {
			Event(CityEvent::ReopenProduction, position);
			hideTask();
			notice("\xA4\x77\xA4\xA4\xA4\xEE\xA4\xC9\xAF\xC5"); // "upgrade stopped"
			if (id == 100 && rec->Level == 2) Event(CityEvent::SetBuiltByOwner, Established);
			// The building is replaced only when the new level gives another look; otherwise the
			// fields written above are enough. The copy keeps the argument independent of the
			// stored record while UpdateStruct works on it.
			if (LookOf(id, rec->Level, variant) != LookOf(id, oldLevel, variant)) {
				const rPlacedBuildingRec copy = *rec;
				UpdateStruct(position, copy);
			}
			break;
		}
		case 5:
			hideTask();
			notice("\xA4\x77\xA4\xA4\xA4\xEE\xAD\xD7\xB4\x5F"); // "repair stopped"
			break;
		case 2:
			Event(CityEvent::ReopenProduction, position);
			hideTask();
			if (id == 109) TaxBonus = 1;
			if (id == 100) {
				HasFort = 1;
				PubFortByte = 1;
			}
			notice("\xA4\x77\xA4\xA4\xA4\xEE\xAD\xD7\xB4\x5F");
			if (NeedsRoadRefresh(id)) Event(CityEvent::RefreshRoads);
			break;
		case 10:
			hideTask();
			notice("\xA4\x77\xA4\xA4\xA4\xEE\xB7\x6A\xB4\x4D"); // "search stopped"
			break;
		default:
			break;
		}
	}
	if (id == 105 || id == 106 || id == 100 || id == 113) Event(CityEvent::RefreshSpecials);
}

void TStructManage::OnCityStage(net::BodyReader &Body)
{
	const std::uint8_t stage = Body.U8(2);
	host_->SetCityStage(stage);
	// A stage outside 1 to 3 loads ground "0".
	const char *ground = stage == 1 ? "59250" : stage == 2 ? "59251" : stage == 3 ? "59252" : "0";
	if (grid_ != nullptr) grid_->SetGridEdge(stage);
	host_->LoadGround(ground);
}

void TStructManage::OnStructRemoved(net::BodyReader &Body)
{
	const std::uint8_t position = Body.U8(2);
	const std::uint16_t id = Body.U16(3);
	// The model is touched only while the player stands on a city map. The road, student and city
	// events further down are raised either way.
	if (IsCityMapNo(host_->PlayerMap())) {
		RemoveStruct(position, id, true);
		if (id == 120 || id == 117) RefreshWallsAndTroops();
		if (id == 105 || id == 106 || id == 100 || id == 113) Event(CityEvent::RefreshSpecials);
	}
	if (NeedsRoadRefresh(id)) Event(CityEvent::RefreshRoads);
	if (id == 124) Event(CityEvent::RemoveStudent, position);
	if (IsOwnCity() && id == 100) Event(CityEvent::ArrangeWithoutCity);
}

// The four floats fill bytes 2 to 17. Byte 17 is read first, so a short body ends the handler
// before any of them changes and the set is never half updated.
void TStructManage::OnResources(net::BodyReader &Body)
{
	(void)Body.U8(17);
	Gold = FloatAt(Body, 2);
	Ore = FloatAt(Body, 6);
	Grain = FloatAt(Body, 10);
	People = FloatAt(Body, 14);
	Event(CityEvent::RefreshBuyButton);
}

// The body holds two counted lists, buildings and then road pieces. With n = 2 the positions are
// bytes 3 and 4, the second count is byte 5 and the pieces start at byte 6.
void TStructManage::OnStructsDestroyed(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(2);
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint8_t position = Body.U8(3 + i);
		const rPlacedBuildingRec *rec = RecordAt(position);
		if (rec == nullptr) continue;
		// The id is copied out because RemoveStruct is about to take away the record that rec
		// points to.
		const std::uint16_t id = rec->Id;
		// A task still running on the building is emptied together with its time, so no slot
		// refers to a building that is gone. FindTask gives 0 when there is none.
		if (const int task = FindTask(id, position); task != 0) {
			Tasks[static_cast<std::size_t>(task)] = {};
			TaskTimes[static_cast<std::size_t>(task)] = {};
		}
		RemoveStruct(position, id, true);
	}
	const std::size_t at = 3 + n;
	const std::uint8_t m = Body.U8(at);
	for (std::size_t i = 0; i < m; ++i) {
		const std::uint8_t piece = Body.U8(at + 1 + i);
		if (piece >= 1 && piece <= 100) Event(CityEvent::RemoveRoadPiece, piece);
	}
	// Done once after both lists, so walls, troops and roads are worked out from what is left
	// standing.
	RefreshWallsAndTroops();
	Event(CityEvent::RebuildRoadNetwork);
}

void TStructManage::OnStructByte19(net::BodyReader &Body)
{
	rPlacedBuildingRec *rec = RecordAt(Body.U8(2));
	const std::uint16_t id = Body.U16(3);
	const std::uint8_t value = Body.U8(5);
	if (rec != nullptr && rec->Id == id) rec->Byte19 = value;
}

void TStructManage::OnCityStats(net::BodyReader &Body)
{
	(void)Body.U8(17);
	for (std::size_t i = 0; i < CityStats.size(); ++i)
		CityStats[i] = Body.U16(2 + 2 * i);
}

// Byte 14 is the last byte of the minutes field at 11. Reading it first means a short body leaves
// the former training values whole.
void TStructManage::OnTraining(net::BodyReader &Body)
{
	(void)Body.U8(14);
	for (std::size_t i = 0; i < Training.size(); ++i)
		Training[i] = Body.U8(2 + i);
	TrainingByte = Body.U8(10);
	TrainingMinutes = Body.I32(11);
	TrainingStart = host_->Now();
}

void TStructManage::OnMinedOre(net::BodyReader &Body)
{
	if (Body.I32(2) != host_->PlayerId()) return;
	// There is no count in the body; it follows from the length. 24 bytes give (24 - 6) / 9 = 2
	// entries, and an incomplete entry at the end is dropped by the division.
	const std::size_t count = Body.Length() > 6 ? (Body.Length() - 6) / 9 : 0;
	for (std::size_t i = 0; i < count; ++i) {
		const std::size_t at = 6 + 9 * i;
		rPlacedBuildingRec *rec = RecordAt(Body.U8(at));
		if (rec != nullptr && (rec->Id == 101 || rec->Id == 102)) rec->Ore = OreFloat(Body.F64(at + 1));
	}
}

void TStructManage::OnBuildingFlags(net::BodyReader &Body)
{
	if (mutableBuildings_ == nullptr) return;
	// Building i has its flag in byte i + 1, so a body of 5 bytes covers buildings 1 to 3. Values
	// other than 0 and 1 leave that building as it was.
	for (int i = 1; i <= 100 && static_cast<std::size_t>(i + 1) < Body.Length(); ++i) {
		const std::uint8_t v = Body.U8(static_cast<std::size_t>(i + 1));
		if (v == 0 || v == 1) mutableBuildings_->SetAvailable(i, v == 1);
	}
}

// Sets the state alone, with no id check and none of the notices or events that OnStructChanged
// raises.
void TStructManage::OnStructState(net::BodyReader &Body)
{
	rPlacedBuildingRec *rec = RecordAt(Body.U8(2));
	const std::uint8_t state = Body.U8(3);
	if (rec != nullptr) rec->State = state;
}

void TStructManage::OnLeaveForBattle()
{
	HoldUpdates = 1;
	Event(CityEvent::HideStrategicMap);
	// The position must be saved before PutPlayer moves the player, since OnReturnFromBattle puts
	// him back there. For a stage outside 1 to 3 he is put where he already stands.
	ReturnX = host_->PlayerX();
	ReturnY = host_->PlayerY();
	std::int32_t x = ReturnX, y = ReturnY;
	switch (host_->CityStage()) {
	case 1:
		x = 1650, y = 1020;
		break;
	case 2:
		x = 1930, y = 1180;
		break;
	case 3:
		x = 2350, y = 1380;
		break;
	default:
		break;
	}
	host_->PutPlayer(x, y);
}

void TStructManage::OnReturnFromBattle()
{
	HoldUpdates = 0;
	host_->PutPlayer(ReturnX, ReturnY);
}

void TStructManage::OnStructMoved(net::BodyReader &Body)
{
	if (!IsCityMapNo(host_->PlayerMap())) return;
	const std::uint8_t position = Body.U8(2);
	const std::uint8_t x = Body.U8(3), y = Body.U8(4);
	const rPlacedBuildingRec *rec = RecordAt(position);
	if (rec == nullptr) return;
	// The move is made on a copy with new coordinates and handed to UpdateStruct, so the stored
	// record still has the old cell when that call begins.
	rPlacedBuildingRec copy = *rec;
	copy.X = x;
	copy.Y = y;
	UpdateStruct(position, copy);
}

void TStructManage::OnMineOre(net::BodyReader &Body)
{
	// Ore amounts addressed to another player are ignored, as in OnMinedOre. This one carries a
	// single building and a 32-bit integer instead of a list of doubles.
	if (Body.I32(2) != host_->PlayerId()) return;
	const std::uint8_t position = Body.U8(6);
	const std::int32_t value = Body.I32(7);
	if (rPlacedBuildingRec *rec = RecordAt(position)) rec->Ore = OreFloat(value);
}

void TStructManage::OnStoreWord27(net::BodyReader &Body)
{
	rPlacedBuildingRec *rec = RecordAt(Body.U8(2));
	const std::uint16_t id = Body.U16(3);
	const std::uint16_t value = Body.U16(5);
	if (rec != nullptr && rec->Id == id) rec->Word27 = value;
}

void TStructManage::OnCityCleared()
{
	ResetCity();
	if (grid_ != nullptr) grid_->Clear();
}

} // namespace orvel

// The player's city manager (village subsystem): creation and clearing, keeping the placed
// buildings in step between the grid's records, the building slots and the position table,
// the look-ups and predicates the windows and the strategic map ask, and the guard's hit
// points of a defence building.
#include "features/village/Yorva_Village.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_Architecture.h"
#include "net/BodyReader.h"
#include "world/Hobra_Swm.h"

namespace orvel {

// Holds the city's buildings and answers what the windows ask about them. AddStruct writes a
// building to the grid, a slot and PosToSlot, RemoveStruct clears all three, and UpdateStruct runs
// one after the other on the same slot. Positions and slots both count from 1, with 0 meaning
// none, and most look-ups walk the grid records rather than the slots. State 2 marks a building
// not yet finished, which some queries count and others skip. Entering the city or its battle goes
// through checks, an optional question and a message to the server.
std::string CutCityText(std::string_view Text, std::size_t Bytes)
{
	if (Text.size() <= Bytes) return std::string(Text);
	std::size_t i = 0;
	while (i < Bytes) {
		const auto c = static_cast<std::uint8_t>(Text[i]);
		// A byte from 0x81 up is taken as the first of a two-byte character. With a limit of 30
		// and such a byte at offset 29, the pair would end at 31, so the text is cut at 29.
		const std::size_t width = c >= 0x81 && i + 1 < Text.size() ? 2 : 1;
		if (i + width > Bytes) break;
		i += width;
	}
	return std::string(Text.substr(0, i));
}

rPlacedBuildingRec rPlacedBuildingRec::Read(const net::BodyReader &Body, std::size_t Offset)
{
	rPlacedBuildingRec r;
	(void)Body.U8(Offset + Size - 1); // a record cut short is no record
	r.Id = Body.U16(Offset);
	r.X = Body.U8(Offset + 2);
	r.Y = Body.U8(Offset + 3);
	r.Level = Body.U8(Offset + 4);
	r.Variant = Body.U8(Offset + 5);
	r.State = Body.U8(Offset + 6);
	r.Durability = Body.U16(Offset + 7);
	for (std::size_t i = 0; i < r.Kept9.size(); ++i)
		r.Kept9[i] = Body.U8(Offset + 9 + i);
	r.Byte19 = Body.U8(Offset + 19);
	r.Fire = Body.U8(Offset + 20);
	r.Kept21 = Body.U8(Offset + 21);
	// The four bytes are the bit pattern of a float, so they are reinterpreted; a numeric
	// conversion would give a wrong stock.
	r.Ore = std::bit_cast<float>(Body.U32(Offset + 22));
	r.Kept26 = Body.U8(Offset + 26);
	r.Word27 = Body.U16(Offset + 27);
	for (std::size_t i = 0; i < r.Kept29.size(); ++i)
		r.Kept29[i] = Body.U8(Offset + 29 + i);
	return r;
}

TStructManage::TStructManage()
{
	// All slots get their object here, index 0 included, and Reset merely empties them. That is
	// why the slot code uses Structs without testing for null.
	for (std::size_t i = 0; i < Structs.size(); ++i)
		Structs[i] = std::make_unique<TGdStruct>(-1);
}

TStructManage::~TStructManage() = default;

// Owner 0 means no owner, and the extra test keeps a player id of 0 from matching it.
bool TStructManage::IsOwnCity() const { return host_ != nullptr && OwnerId != 0 && OwnerId == host_->PlayerId(); }

void TStructManage::Say(std::string_view Text, std::int32_t Ms) const
{
	if (host_ != nullptr) host_->Notice(Text, Ms);
}

void TStructManage::Event(CityEvent E, std::int32_t Value) const
{
	if (host_ != nullptr) host_->Event(E, Value);
}

void TStructManage::Reset()
{
	StructCount = 0;
	OwnerId = 0;
	PlaceMode = 0;
	for (auto &s : Structs)
		s->Reset();
	PosToSlot.fill(0);
}

void TStructManage::ResetCity()
{
	Reset();
	Tasks = {};
	TaskTimes = {};
	Gold = Ore = Grain = People = 0;
	Training = {};
	TrainingByte = 0;
	TrainingMinutes = 0;
	TrainingStart = 0;
	ArmyCount = 0;
	Flag24 = 0;
	Event(CityEvent::ResetRoadsAndAir);
	PublicBuilding.Clear();
	PulseDone = 0;
	PulseStart = 0;
	CityStats = {};
	HoldUpdates = 0;
	TaxBonus = 0;
	HasFort = 0;
	MovingPos = 0;
	ItemMode = ItemSlot = 0;
	AbortPos = DemolishPos = 0;
	FireReachable = 0;
	PlaceRec = {};
	PreviewLook = 0;
	for (int n = 1; n <= MaxMarks; ++n)
		ClearMark(n);
	PubFortByte = 0;
	Event(CityEvent::ClearCityWindows);
}

std::uint16_t TStructManage::LookOf(std::uint16_t Id, int Level, int Variant) const
{
	return buildings_ != nullptr ? BuildingLookNumber(*buildings_, Id, Level, Variant) : 0;
}

void TStructManage::GetFittedPicture(std::uint16_t Id, int Level, int Variant, std::int32_t MaxWidth,
    std::int32_t MaxHeight, std::int32_t &PictureIndex, TRect &SourceRect, TRect &DestRect) const
{
	// On failure the index stays -1 and the rectangles are left untouched, so callers must check
	// the index first.
	PictureIndex = -1;
	if (buildings_ == nullptr || buildings_->IndexOfId(Id) == 0) return;
	TSceElement *look = LookElement(LookOf(Id, Level, Variant));
	if (look == nullptr) return;
	if (look->PicIndex == -1) look->ReloadPicture();
	PictureIndex = look->PicIndex;
	const std::int32_t w = look->Width, h = look->Height;
	SourceRect = { 0, 0, w, h };
	DestRect = { 0, 0, w, h };
	if ((w > MaxWidth || h > MaxHeight) && w > 0 && h > 0) {
		// Scales by the side that differs more from the box: 120 by 90 in a 60 by 60 box differs
		// by 60 and 30, so the width decides, and the factor 0.5 gives 60 by 45. The cap below
		// prevents enlarging.
		double scale = std::abs(w - MaxWidth) < std::abs(h - MaxHeight) ? static_cast<double>(MaxHeight) / h
		                                                                : static_cast<double>(MaxWidth) / w;
		if (scale >= 1.0) scale = 1.0;
		DestRect.Right = static_cast<std::int32_t>(std::nearbyint(w * scale));
		DestRect.Bottom = static_cast<std::int32_t>(std::nearbyint(h * scale));
	}
}

TSceElement *TStructManage::LookElement(std::uint16_t Look) const
{
	if (elements_ == nullptr || Look == 0) return nullptr;
	const std::int32_t index = elements_->FindIndex(Look);
	return index != 0 ? elements_->Element(index) : nullptr;
}

// Places a building and returns its slot, or 0 on refusal. Slot 0 asks for the first free one. All
// checks come before the grid is written, so a refused building leaves no trace.
std::uint16_t TStructManage::AddStruct(const rPlacedBuildingRec &Record, int Position, int Slot, int Stage)
{
	if (Position < 1 || Position > MaxPos || grid_ == nullptr || buildings_ == nullptr) return 0;
	if (Slot == 0) Slot = FreeStructSlot();
	if (Slot < 1 || Slot > MaxPos) return 0;
	if (buildings_->IndexOfId(Record.Id) == 0) return 0;
	TSceElement *look = LookElement(LookOf(Record.Id, Record.Level, Record.Variant));
	if (look == nullptr) return 0;
	const TSceElementRec data = look->GetData();
	grid_->Store(Position, Record, data, Stage);
	const ScreenPoint pixel = grid_->CellPixel(Record.X, Record.Y);
	TGdStruct &s = *Structs[static_cast<std::size_t>(Slot)];
	s.BuildingId = Record.Id;
	s.Slot = Slot;
	s.CellPixelX = pixel.X;
	s.CellPixelY = pixel.Y;
	s.Position = static_cast<std::uint16_t>(Position);
	s.FootprintW = data.SizeX;
	s.FootprintH = data.SizeY;
	s.Element.Assign(*look);
	const std::int32_t full = buildings_->GetBuildingCost(Record.Id, Record.Level);
	// The element's values are 16 bits wide, so a larger full durability leaves what the look
	// supplied. A full value of 500 with 380 left gives a damage of 120.
	if (full < 65536) {
		s.Element.MaxValue = static_cast<std::uint16_t>(full);
		s.Element.Damage = static_cast<std::uint16_t>(std::max(0, full - Record.Durability));
	}
	s.PicIndex = s.Element.PicIndex;
	s.Width = s.Element.Width;
	s.Height = s.Element.Height;
	s.Placed = 1;
	PosToSlot[static_cast<std::size_t>(Position)] = static_cast<std::uint8_t>(Slot);
	++StructCount;
	// An unfinished 109 or 100 does not set its flag yet; that happens when UpdateStruct stores
	// the record with another state.
	const bool built = Record.State != 2;
	if (Record.Id == 138) Event(CityEvent::AddAirWorker, Position);
	if (Record.Id == 124) Event(CityEvent::AddStudent, Position);
	if (Record.Id == 109 && built) TaxBonus = 1;
	if (Record.Id == 100 && built) {
		HasFort = 1;
		PubFortByte = 1;
	}
	return static_cast<std::uint16_t>(Slot);
}

bool TStructManage::RemoveStruct(int Position, std::uint16_t Id, bool WithRuin)
{
	if (Position < 1 || Position > MaxPos || grid_ == nullptr) return false;
	// The ruin mark needs the record, so it is made before Forget drops it.
	if (const rPlacedBuildingRec *r = grid_->Record(Position); r != nullptr && WithRuin) AddRuinMark(*r);
	grid_->Forget(Position);
	const std::uint16_t slot = SlotOfPos(Position);
	// The grid record is already gone at this point, even though the result is false for a
	// position without a slot.
	if (slot == 0) return false;
	if (host_ != nullptr && host_->TaskWindowSlot() == slot) Event(CityEvent::HideTaskWindow, slot);
	PosToSlot[static_cast<std::size_t>(Position)] = 0;
	Structs[slot]->Reset();
	// The farmer event carries the slot, while the air worker event below carries the position.
	if (Id == 140) Event(CityEvent::RemoveFarmer, slot);
	if (Id == 138) Event(CityEvent::RemoveAirWorker, Position);
	// The flags go with the removed building, even while another of its kind stands.
	if (Id == 109) TaxBonus = 0;
	if (Id == 100) {
		HasFort = 0;
		PubFortByte = 0;
	}
	if (StructCount > 0) --StructCount;
	return true;
}

bool TStructManage::UpdateStruct(int Position, const rPlacedBuildingRec &Record)
{
	const std::uint16_t slot = SlotOfPos(Position);
	const rPlacedBuildingRec *old = RecordAt(Position);
	// The old id is copied out now because removal drops the record it points to. It decides which
	// flags and workers RemoveStruct clears, even if the new record has a different id.
	const std::uint16_t id = old != nullptr ? old->Id : Record.Id;
	RemoveStruct(Position, id, false);
	// Passing the old slot keeps the building where other code knows it; a slot of 0 makes
	// AddStruct pick a free one. If AddStruct refuses, the position stays empty.
	return AddStruct(Record, Position, slot, host_ != nullptr ? host_->CityStage() : 1) != 0;
}

const rPlacedBuildingRec *TStructManage::RecordAt(int Position) const
{
	return grid_ != nullptr && Position >= 1 && Position <= MaxPos ? std::as_const(*grid_).Record(Position) : nullptr;
}

rPlacedBuildingRec *TStructManage::RecordAt(int Position)
{
	return grid_ != nullptr && Position >= 1 && Position <= MaxPos ? grid_->Record(Position) : nullptr;
}

std::uint16_t TStructManage::SlotOfPos(int Position) const
{
	return Position >= 1 && Position <= MaxPos ? PosToSlot[static_cast<std::size_t>(Position)] : 0;
}

std::uint16_t TStructManage::FreeStructSlot() const
{
	for (int s = 1; s <= MaxPos; ++s)
		if (Structs[static_cast<std::size_t>(s)]->BuildingId == 0) return static_cast<std::uint16_t>(s);
	return 0;
}

TGdStruct *TStructManage::StructAt(int Slot) const
{
	return Slot >= 1 && Slot <= MaxPos ? Structs[static_cast<std::size_t>(Slot)].get() : nullptr;
}

bool TStructManage::HasStruct(std::uint16_t Id) const { return CountStructs(Id) > 0; }

// Unfinished buildings count as well, unlike in FindStructPos.
int TStructManage::CountStructs(std::uint16_t Id) const
{
	if (Id == 0) return 0;
	int n = 0;
	for (int p = 1; p <= MaxPos; ++p)
		if (const rPlacedBuildingRec *r = RecordAt(p); r != nullptr && r->Id == Id) ++n;
	return n;
}

// Gives the lowest position holding a finished building of this id, or 0, which makes it a test
// for whether the building's effect applies.
int TStructManage::FindStructPos(std::uint16_t Id) const
{
	for (int p = 1; p <= MaxPos; ++p)
		if (const rPlacedBuildingRec *r = RecordAt(p); r != nullptr && r->Id == Id && r->State != 2) return p;
	return 0;
}

bool TStructManage::CanBuildMore(std::uint16_t Id, int Count) const
{
	if (Id == 0 || buildings_ == nullptr || buildings_->IndexOfId(Id) == 0) return false;
	return Count < buildings_->GetBuildingRecord(Id).MaxCount;
}

// Counts defence buildings in state 1; an Id of 0 counts them regardless of kind.
int TStructManage::CountIdleDefence(std::uint16_t Id) const
{
	if (buildings_ == nullptr) return 0;
	int n = 0;
	for (int p = 1; p <= MaxPos; ++p) {
		const rPlacedBuildingRec *r = RecordAt(p);
		if (r == nullptr || r->Id == 0 || !buildings_->HasBlockFlag(r->Id) || r->State != 1) continue;
		if (Id == 0 || r->Id == Id) ++n;
	}
	return n;
}

int TStructManage::FortLevel() const
{
	int level = 0;
	for (int p = 1; p <= MaxPos; ++p)
		if (const rPlacedBuildingRec *r = RecordAt(p); r != nullptr && r->Id == 100)
			level = std::max<int>(level, r->Level);
	return level;
}

bool TStructManage::AnyFireState() const
{
	for (int p = 1; p <= MaxPos; ++p)
		if (const rPlacedBuildingRec *r = RecordAt(p); r != nullptr && r->Id != 0 && r->Fire != 0) return true;
	return false;
}

namespace {

// A stock as a whole number: negative or not a number counts as none.
std::int32_t WholeStock(float v, std::int32_t cap)
{
	if (!std::isfinite(v) || v <= 0) return 0;
	// The cap is tested before the cast, because converting a float beyond the integer's range is
	// undefined.
	return v >= static_cast<float>(cap) ? cap : static_cast<std::int32_t>(v);
}

} // namespace

std::uint16_t TStructManage::UsableGrain() const
{
	std::int32_t grain = WholeStock(Grain, 65535);
	for (int k = 1; k <= 3; ++k) {
		const std::int32_t units = host_ != nullptr ? host_->ActiveArmyUnits(k) : 0;
		// An army whose need exceeds what is left is skipped whole, and later ones are still
		// tried. With 1000 grain and armies of 3, 4 and 1 units, 600 is taken, 800 is skipped and
		// 200 is taken, leaving 200.
		if (grain - 200 * units >= 0) grain -= 200 * units;
	}
	return static_cast<std::uint16_t>(grain);
}

float TStructManage::PeopleGrowth() const
{
	return static_cast<float>(Prosperity()) / 3.0f + static_cast<float>(PeopleCap()) * 0.02f;
}

float TStructManage::RateMultiplier() const
{
	float m = 1.0f;
	if (buildings_ == nullptr) return m;
	for (int p = 1; p <= MaxPos; ++p) {
		const rPlacedBuildingRec *r = RecordAt(p);
		if (r == nullptr || r->Id == 0 || r->State == 2) continue;
		// Rates add up and do not compound: a 148 at level 5 adds 0.05, and another building with
		// a rate of 0.1 brings the multiplier to 1.15.
		const float rate = r->Id == 148 ? static_cast<float>(r->Level) * 0.01f : buildings_->GetBuildingRate(r->Id);
		if (rate > 0) m += rate;
	}
	return m;
}

// A true answer also shows the notice, so this suits a player's action and not a test made every
// frame.
bool TStructManage::IsCityInBattle() const
{
	if (InBattle != 1) return false;
	Say("Can't do while in battle", 2000);
	return true;
}

bool TStructManage::CheckFortLevel2(bool Show) const
{
	if (!IsOwnCity()) return false;
	if (Established != 0 && host_ != nullptr && (host_->CityStage() == 2 || host_->CityStage() == 3)) return true;
	if (Show) Say("Fort hasn't reached LV2", 1500);
	return false;
}

bool TStructManage::IsFlaggedVillage(std::int32_t Village) const
{
	if (Established != 0 || Village < 1 || Village > 2000 || host_ == nullptr) return false;
	return host_->VillageFlagged(Village);
}

// Computes the guard's maximum and current hit points, returning the latter. Both are 0 if the
// building has no block flag or its guard is unknown.
std::int32_t TStructManage::GetGuardHp(
    std::uint16_t Id, std::int32_t Level, std::int32_t &MaxHp, std::int32_t &Hp, std::int32_t Durability) const
{
	MaxHp = 0;
	Hp = 0;
	if (buildings_ == nullptr || npcs_ == nullptr || buildings_->IndexOfId(Id) == 0 || !buildings_->HasBlockFlag(Id))
		return 0;
	const std::uint16_t npc = buildings_->GetBuildingRecord(Id).GuardNpc;
	if (npcs_->IndexOfId(npc) == 0) return 0;
	const rNpcRec &rec = npcs_->GetNpcRecord(npc);
	const std::int32_t grown = host_ != nullptr ? host_->GrownGuardLevel(npc, Level) : Level;
	const bool strong = Id == 137 || Id == 141 || Id == 142;
	double hp = rec.MaxHp;
	if (grown != rec.Level) {
		double factor = 1.0;
		switch (Level) {
		case 1:
			factor = 0.5;
			break;
		case 3:
			factor = 1.5;
			break;
		case 4:
			factor = strong ? 2.0 : 1.0;
			break;
		case 5:
			factor = strong ? 2.5 : 1.0;
			break;
		default:
			break;
		}
		// This factor is final for Id 145 or a base level of 0. Otherwise the level ratio replaces
		// it: base level 10 grown to 15 turns 1000 hit points into 1500.
		hp = std::nearbyint(hp * factor);
		// A base level of 0 leaves the hit points unscaled.
		if (Id != 145 && rec.Level != 0) hp = std::nearbyint(static_cast<double>(grown) / rec.Level * rec.MaxHp);
	}
	MaxHp = static_cast<std::int32_t>(std::clamp(hp, -2147483648.0, 2147483647.0));
	std::int32_t full = buildings_->GetBuildingCost(Id, Level);
	// Avoids a division by zero for a building without a durability value.
	if (full == 0) full = 1;
	// A durability of 50 out of 200 gives 25 + 5 = 30 percent, so even a building at 0 keeps a
	// guard with some hit points.
	std::int32_t percent = Durability * 100 / full + 5;
	if (strong && Level >= 5) percent += 5;
	percent = std::clamp(percent, 1, 100);
	// The product is formed in 64 bits because a large MaxHp times 100 would overflow 32.
	Hp = std::max<std::int32_t>(1, static_cast<std::int32_t>(static_cast<std::int64_t>(MaxHp) * percent / 100));
	return Hp;
}

std::string TStructManage::BuildingName(std::uint16_t Id) const
{
	return buildings_ != nullptr ? buildings_->GetBuildingRecord(Id).Name : std::string();
}

bool TStructManage::CanEnterCity() const
{
	if (host_ == nullptr || !host_->WorldVillageMode()) return false;
	if (IsCityMapNo(host_->PlayerMap())) {
		Say("Already in City", 1500);
		return false;
	}
	return !host_->TeleportBlocked();
}

void TStructManage::AskEnterCity(bool Ask)
{
	// This also rules out a null host, which the lines below rely on.
	if (!CanEnterCity()) return;
	if (host_->InTeam()) {
		Say("Team cant enter City", 2000);
		return;
	}
	if (Ask)
		host_->Ask("Want to enter City?", [this] { EnterCity(); });
	else
		EnterCity();
}

void TStructManage::EnterCity()
{
	if (host_ == nullptr) return;
	if (host_->TotalLevel() < 10) {
		Say("Can't use until LV10", 1500);
		return;
	}
	if (host_->InTeam()) {
		Say("Team cant enter City", 2000);
	} else if (CanEnterCity()) {
		CityLoading = 1;
		host_->Send(kCityKind, 1);
	}
	// Walking stops whether or not the request was sent, except after the level notice above,
	// which returns early.
	host_->StopWalking();
}

bool TStructManage::CanJoinCityBattle() const
{
	if (host_ == nullptr) return false;
	if (!host_->InCastleSiegeBattle()) return true;
	Say("Already in City", 1500);
	return false;
}

void TStructManage::AskJoinCityBattle()
{
	if (!CanJoinCityBattle()) return;
	host_->Ask(
	    IsCityMapNo(host_->PlayerMap()) ? "Defent the City?" : "Want to enter City?", [this] { JoinCityBattle(); });
}

void TStructManage::JoinCityBattle()
{
	if (host_ == nullptr) return;
	// Checked again because a battle may have been joined while the question was open.
	if (CanJoinCityBattle()) host_->Send(kCityKind, 31);
	host_->StopWalking();
}

// The typhoon travels one step a frame.
void TStructManage::FrameStep()
{
	if (TyphoonLight.Moving != 0) TyphoonLight.MoveStep();
}

void TStructManage::DrawTyphoon()
{
	if (TyphoonLight.Moving != 0) TyphoonLight.DrawOnMap();
}

// StructAt returns an object even for an empty slot; this one gives null unless a building really
// stands there.
TGdStruct *TStructManage::StructOfPos(int Position) const
{
	TGdStruct *s = StructAt(SlotOfPos(Position));
	return s != nullptr && s->BuildingId != 0 ? s : nullptr;
}

void TStructManage::StartBurning(int Position)
{
	// A position without a building maps to slot 0, for which StructAt gives null, so nothing
	// burns.
	if (TGdStruct *s = StructAt(SlotOfPos(Position))) s->PlaceFires(*this);
}

} // namespace orvel

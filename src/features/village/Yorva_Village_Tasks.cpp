// The city's building tasks (village subsystem): the ten task slots, their timers and bars,
// the troop training timer, the costs of building, upgrading, repairing and searching with
// their refusals, and the prerequisites of a building type.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_Village_Shared.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Rounded halves to even, within the 32-bit range (a table's value may be anything).
std::int32_t Rounded(double v)
{
	// Only NaN differs from itself. It has to leave here, because clamping would let it through to
	// an integer cast that has no defined result for it.
	if (!(v == v)) return 0;
	return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

// Whole seconds since a date-time plus the server's minutes, within the 32-bit range.
std::int32_t ElapsedSeconds(double now, double since, std::int32_t minutes)
{
	// Date-times count in days, hence 86400 seconds each. Half a day plus 2 minutes gives 43200 +
	// 120 = 43320. A start later than now gives a negative count, which the bar in TimerOf treats
	// as 0.
	const double seconds = std::floor((now - since) * 86400.0) + static_cast<double>(minutes) * 60.0;
	return Rounded(seconds);
}

// A stock truncated to whole units; negative or not a number counts as none.
std::int32_t Stock(float v)
{
	if (!std::isfinite(v) || v <= 0) return 0;
	// As a float this limit is 2147483648, so the test catches exactly the values that the cast
	// could not hold.
	return v >= 2147483647.0f ? 2147483647 : static_cast<std::int32_t>(v);
}

// Mode 1 gives the elapsed seconds, mode 2 the full duration, and other modes the bar's width from
// 0 to 47. With 150 of 300 seconds gone the bar is 150 * 47 / 300 = 23 wide. The product is taken
// in 64 bits since it can exceed 32, and DurationOf's minimum of 1 keeps the divisor above zero.
std::int32_t TimerOf(std::int32_t elapsed, std::int32_t duration, int mode)
{
	if (mode == 1) return elapsed;
	if (mode == 2) return duration;
	if (elapsed > duration) return 47;
	return static_cast<std::int32_t>(static_cast<std::int64_t>(std::max(0, elapsed)) * 47 / duration);
}

// A task's minutes as seconds, at least 1.
std::int32_t DurationOf(std::int32_t minutes) { return std::max(1, Rounded(static_cast<double>(minutes) * 60.0)); }

} // namespace

int TStructManage::FreeTaskSlot() const
{
	// Slots count from 1 and entry 0 is skipped, which leaves 0 free to mean that no slot is
	// available.
	for (int s = 1; s <= MaxTasks; ++s)
		if (Tasks[static_cast<std::size_t>(s)].Id == 0) return s;
	return 0;
}

int TStructManage::TaskCount() const
{
	return static_cast<int>(
	    std::count_if(Tasks.begin() + 1, Tasks.end(), [](const rStructTaskRec &t) { return t.Id != 0; }));
}

// A building type can have tasks at several places, so both the type and the position must match.
int TStructManage::FindTask(std::uint16_t Id, int Position) const
{
	for (int s = 1; s <= MaxTasks; ++s) {
		const rStructTaskRec &t = Tasks[static_cast<std::size_t>(s)];
		if (t.Id == Id && t.Position == Position) return s;
	}
	return 0;
}

bool TStructManage::HasTroopTask() const
{
	return std::any_of(
	    Tasks.begin() + 1, Tasks.end(), [](const rStructTaskRec &t) { return t.Id != 0 && t.Id == 120; });
}

// The state of the building at the task's position decides how many minutes the task lasts; the
// time since the task was received is then measured against that. The duration is worked out anew
// on each call, so a change of level, state or durability alters a running timer at once.
std::int32_t TStructManage::TaskTimer(int Slot, int Mode) const
{
	if (Slot < 1 || Slot > MaxTasks || buildings_ == nullptr || host_ == nullptr) return 0;
	const rStructTaskRec &task = Tasks[static_cast<std::size_t>(Slot)];
	if (buildings_->IndexOfId(task.Id) == 0) return 0;
	const std::uint16_t id = task.Id;
	const rPlacedBuildingRec *rec = RecordAt(task.Position);
	// A position without a record counts as level 0 and state 0, and so falls to the default case
	// below.
	const int level = rec != nullptr ? rec->Level : 0;
	const int state = rec != nullptr ? rec->State : 0;
	const int durability = rec != nullptr ? rec->Durability : 0;
	const auto time = [this, id](int l) { return buildings_->GetBuildingStat(id, 4, l, 0); };
	std::int32_t minutes = 0;
	switch (state) {
	case 5: {
		const std::int32_t full = buildings_->GetBuildingCost(id, level);
		// Half the level's time, scaled by the durability that is missing. With a full value of
		// 200, a durability of 50 and a time of 40, the share is 0.75 and the task takes 15
		// minutes. A full value of 0 gives no minutes, which DurationOf raises to one second.
		const double share = full != 0 ? 1.0 - static_cast<double>(durability) / full : 0.0;
		minutes = Rounded(time(level) * share * 0.5);
		break;
	}
	case 6:
		// Takes the time of the level being reached, not the present one. For type 120 it grows
		// with the number of such pieces: 3 pieces at 5 minutes each take 15. The minimum of 1
		// keeps the time from dropping to zero when none are counted.
		minutes = Rounded(static_cast<double>(time(level + 1)) * (id == 120 ? std::max(1, CountStructs(120)) : 1));
		break;
	case 10:
		// Fixed at five minutes, whatever the type or level.
		minutes = 5;
		break;
	default:
		minutes = buildings_->GetBuildingStat(id, 4, level, 2);
		break;
	}
	const rTaskTimeRec &times = TaskTimes[static_cast<std::size_t>(Slot)];
	return TimerOf(ElapsedSeconds(host_->Now(), times.Received, times.Minutes), DurationOf(minutes), Mode);
}

std::int32_t TStructManage::TrainingTimer(int Mode) const
{
	if (buildings_ == nullptr || host_ == nullptr || buildings_->IndexOfId(137) == 0) return 0;
	// The duration is read for type 137 at level 1, whatever level a placed building of that type
	// has.
	return TimerOf(ElapsedSeconds(host_->Now(), TrainingStart, TrainingMinutes),
	    DurationOf(buildings_->GetBuildingStat(137, 4, 1, 0)), Mode);
}

// The bar's width against a scale of 50, so a full bar of 47 pixels reads 94.
std::int32_t TStructManage::TaskPercent(int Slot) const { return TaskTimer(Slot, 0) * 100 / 50; }

std::int32_t TStructManage::StructTaskPercent(std::uint16_t Id, int Position) const
{
	// A result of 0 can mean either that there is no such task or that its bar has not started
	// yet.
	const int slot = FindTask(Id, Position);
	return slot != 0 ? TaskPercent(slot) : 0;
}

// Repeats a round of a little over 3000 ticks for as long as it is called, with the city sound
// once in each round after 1000. PulseStart at 0 means that no round is running, so the first call
// after a reset starts the next one.
void TStructManage::UpdatePulse()
{
	if (host_ == nullptr) return;
	const std::uint32_t now = host_->FrameTick();
	if (PulseStart == 0) PulseStart = now;
	// Unsigned subtraction keeps the difference right even when the tick counter wraps past its
	// maximum between the two readings.
	const std::uint32_t passed = now - PulseStart;
	// PulseDone holds the sound back for the rest of the round; without it the sound would start
	// again on each call.
	if (passed > 1000 && PulseDone == 0) {
		PlayCitySound(*this);
		PulseDone = 1;
	}
	if (passed > 3000) {
		PulseDone = 0;
		PulseStart = 0;
	}
}

void TStructManage::LoadTimerPictures()
{
	WorldPics &pics = GetWorldPics();
	const auto find = [&pics](std::int32_t &index, std::string_view name) {
		// The index found is kept in the member, so the lookup by name runs only while it is -1.
		// If loading fails it stays -1, and the next draw tries again.
		if (index != -1) return;
		index = pics.GetPicIndex(name);
		if (index == -1) {
			pics.LoadPicFromArchives(name, 0, 0);
			index = pics.GetPicIndex(name);
		}
	};
	find(TimerFramePic, "Panel_makeThingTimeForm_1");
	find(TimerBarPic, "Panel_makeThingTime_1");
}

void TStructManage::DrawTaskProgress(int Slot, std::int32_t X, std::int32_t Y)
{
	if (Slot < 1 || Slot > MaxTasks) return;
	const rStructTaskRec &task = Tasks[static_cast<std::size_t>(Slot)];
	const rPlacedBuildingRec *rec = RecordAt(task.Position);
	// A building in state 10 shows its bar without driving the pulse, and so without the repeated
	// sound. A missing record still pulses.
	if (rec == nullptr || rec->State != 10) UpdatePulse();
	DrawTimerBar(TaskTimer(Slot, 0), X, Y);
}

void TStructManage::DrawTrainingProgress(std::int32_t X, std::int32_t Y) { DrawTimerBar(TrainingTimer(0), X, Y); }

void TStructManage::DrawTimerBar(std::int32_t Width, std::int32_t X, std::int32_t Y)
{
	LoadTimerPictures();
	WorldPics &pics = GetWorldPics();
	if (TimerFramePic != -1) pics.DrawPicKeyed(TimerFramePic, X - 25, Y + 20);
	// The bar starts one pixel right of and below the frame's corner. Width, 0 to 47 from TimerOf,
	// cuts the bar picture from its left edge; at 0 no bar is drawn.
	if (TimerBarPic != -1 && Width > 0) pics.DrawPicRectKeyed(TimerBarPic, X - 24, Y + 21, { 0, 0, Width, 3 });
}

// Reads the building table without a null check, so callers must first make sure that buildings_
// is set and knows the type.
TStructManage::CityCosts TStructManage::BuildCosts(std::uint16_t Id, int Level, int Count, bool Upgrade) const
{
	// An upgrade is priced at the level it leads to. From level 2, with 100 listed for level 3,
	// one piece costs 100, or 70 with a finished workshop.
	if (Upgrade) ++Level;
	// A finished workshop (127) cheapens upgrades, a finished yard (128) new buildings.
	const double factor = (Upgrade ? FindStructPos(127) : FindStructPos(128)) != 0 ? 0.7 : 1.0;
	const auto cost = [&](int kind) {
		// Rounding comes last, after count and discount, so fractions are not multiplied by the
		// count.
		return Rounded(static_cast<double>(buildings_->GetBuildingStat(Id, kind, Level)) * Count * factor);
	};
	return { cost(2), cost(1), cost(3), Upgrade ? 0 : cost(5) };
}

TStructManage::CityCosts TStructManage::RepairCosts(std::uint16_t Id, int Level, int Durability) const
{
	const std::int32_t full = buildings_->GetBuildingCost(Id, Level);
	// Full repair from zero durability would cost 30 percent of the level's price. With a full
	// value of 400 and 100 left, the factor is 0.75 * 0.3 = 0.225, and a listed 200 becomes 45.
	// The full value must not be 0; the callers check that first.
	const double f = (1.0 - static_cast<double>(Durability) / full) * 0.3;
	const auto cost = [&](int kind) { return Rounded(buildings_->GetBuildingStat(Id, kind, Level) * f); };
	return { cost(2), cost(1), cost(3), cost(5) };
}

bool TStructManage::CheckResources(std::uint16_t Id, int Level, bool Prefixed, int Count, bool Show, bool Upgrade) const
{
	if (buildings_ == nullptr || buildings_->IndexOfId(Id) == 0) return false;
	const std::string prefix = Prefixed ? "Fort upgrade" : "";
	const CityCosts c = BuildCosts(Id, Level, Count, Upgrade);
	const std::int32_t grain = c.Grain, ore = c.Ore, gold = c.Gold, people = c.People;
	// Comes before the refusals, which return early, and does not depend on Show: a silent check
	// can still bring up the buy button.
	if (CanBuyMissing(people, grain, ore, gold) && host_ != nullptr && host_->ActionWindowShown())
		Event(CityEvent::ShowBuyButton);
	const auto refuse = [&](const char *text) {
		if (Show) Say(prefix + text, 1000);
		return false;
	};
	// Only the first shortage in this order is reported, even if several exist.
	if (ore > Stock(Ore)) return refuse("Lack of ore");
	if (gold > Stock(Gold)) return refuse("Gold is low");
	// Grain is measured by the usable amount, not by the raw stock as the other resources are.
	if (UsableGrain() < grain) return refuse("Low grain");
	if (people > Stock(People)) return refuse("Low people");
	return true;
}

bool TStructManage::CheckRepairResources(std::uint16_t Id, int Level, bool Show, int Durability) const
{
	if (Level == 0 || buildings_ == nullptr || buildings_->IndexOfId(Id) == 0) return false;
	// Besides turning away levels without a value, this keeps a zero divisor out of RepairCosts.
	if (buildings_->GetBuildingCost(Id, Level) == 0) return false;
	const CityCosts c = RepairCosts(Id, Level, Durability);
	const std::int32_t grain = c.Grain, ore = c.Ore, gold = c.Gold, people = c.People;
	if (CanBuyMissing(people, grain, ore, gold) && host_ != nullptr && host_->ActionWindowShown())
		Event(CityEvent::ShowBuyButton);
	const auto refuse = [&](const char *text) {
		if (Show) Say(text, 1000);
		return false;
	};
	if (ore > Stock(Ore)) return refuse("Lack of ore");
	if (gold > Stock(Gold)) return refuse("Gold is low");
	if (UsableGrain() < grain) return refuse("Low grain");
	return true;
}

bool TStructManage::CheckSearchCost(std::uint16_t Id, int Level, bool Show) const
{
	if (Id == 0 || buildings_ == nullptr || buildings_->IndexOfId(Id) == 0) return false;
	if (buildings_->GetBuildingCost(Id, Level) == 0) return false;
	// Searching has a flat price of 20 gold; type and level only decide whether a search is
	// possible at all.
	if (Stock(Gold) >= 20) return true;
	if (Show) Say("Gold is low", 1000);
	return false;
}

// True only if something is short and each shortage could be filled within the city's limits. With
// nothing short the answer is false, as there is nothing to buy.
bool TStructManage::CanBuyMissing(
    std::int32_t NeedPeople, std::int32_t NeedGrain, std::int32_t NeedOre, std::int32_t NeedGold) const
{
	const std::int32_t usable = UsableGrain();
	const bool oreShort = NeedOre > Stock(Ore), goldShort = NeedGold > Stock(Gold);
	const bool grainShort = NeedGrain > usable, peopleShort = NeedPeople > Stock(People);
	if (!oreShort && !goldShort && !grainShort && !peopleShort) return false;
	if (oreShort && NeedOre > StoreCap()) return false;
	// Gold may be held up to twice the store's capacity; OfferMissing uses the same limit.
	if (goldShort && NeedGold > 2 * StoreCap()) return false;
	// The purchase lands on top of the whole stock, although only the usable part pays. Needing
	// 100 with 60 usable and 90 in stock means holding 90 + 40 = 130, which must fit the store.
	if (grainShort && NeedGrain - usable + Stock(Grain) > StoreCap()) return false;
	if (peopleShort && NeedPeople > PeopleCap()) return false;
	return true;
}

// A Position of 1 or more names an existing building, whose own level is then checked as well;
// below 1 only the city as a whole counts.
bool TStructManage::CheckPrerequisites(std::uint16_t Id, bool Show, int Position) const
{
	if (buildings_ == nullptr || buildings_->IndexOfId(Id) == 0 || Position > MaxPos) return false;
	const rBuildingRec &b = buildings_->GetBuildingRecord(Id);
	const std::array<std::pair<std::uint16_t, std::uint8_t>, 3> needs { { { b.Producer, b.PrereqLevel1 },
		{ b.Prereq2, b.PrereqLevel2 }, { b.Prereq3, b.PrereqLevel3 } } };
	std::array<bool, 3> present {}, levelOk {};
	// A requirement with type 0 is no requirement and starts out as met.
	for (std::size_t k = 0; k < 3; ++k)
		present[k] = levelOk[k] = needs[k].first == 0;
	const auto all = [&] {
		return std::all_of(present.begin(), present.end(), [](bool v) { return v; })
		    && std::all_of(levelOk.begin(), levelOk.end(), [](bool v) { return v; });
	};
	// The early stop applies only without a Position; otherwise all positions are scanned.
	for (int p = 1; p <= MaxPos && !(Position < 1 && all()); ++p) {
		const rPlacedBuildingRec *r = RecordAt(p);
		// Buildings in state 2 do not count towards a requirement.
		if (r == nullptr || r->Id == 0 || r->State == 2) continue;
		for (std::size_t k = 0; k < 3; ++k) {
			if (needs[k].first == 0 || r->Id != needs[k].first) continue;
			present[k] = true;
			// Presence and level are kept apart so that the message can tell a missing building
			// from one that is too low. One building of sufficient level is enough, wherever it
			// stands.
			if (r->Level >= needs[k].second) levelOk[k] = true;
		}
	}
	// If the building itself is of a required type, its own level must suffice, whatever others
	// have. With level 3 required, a level 2 building is refused even if another of its type
	// stands at level 5.
	if (Position >= 1)
		if (const rPlacedBuildingRec *own = RecordAt(Position))
			for (std::size_t k = 0; k < 3; ++k)
				if (needs[k].first != 0 && needs[k].first == own->Id && own->Level < needs[k].second)
					levelOk[k] = false;
	if (all()) return true;
	if (Show) {
		std::string text;
		const auto line = [&text](const std::string &l) { text += (text.empty() ? "" : "\r") + l; };
		for (std::size_t k = 0; k < 3; ++k)
			if (!present[k]) line("Build first" + BuildingName(needs[k].first));
		for (std::size_t k = 0; k < 3; ++k)
			if (present[k] && !levelOk[k]) line("Please, " + BuildingName(needs[k].first) + " leveled up");
		Say(text, 1000);
	}
	return false;
}

// Asks the player through the host to buy what is short, and returns the number of missing units,
// capped to fit 16 bits. Nothing is added to the stocks here.
std::uint16_t TStructManage::OfferMissing(
    std::int32_t NeedOre, std::int32_t NeedGold, std::int32_t NeedGrain, std::int32_t NeedPeople)
{
	struct Need {
		const char *word;
		std::int32_t cost, stock, limit;
	} const needs[] = { { "Ore", NeedOre, Stock(Ore), StoreCap() }, { "Gold", NeedGold, Stock(Gold), 2 * StoreCap() },
		{ "Food", NeedGrain, UsableGrain(), StoreCap() }, { "people", NeedPeople, Stock(People), PeopleCap() } };
	std::string list;
	std::int32_t total = 0;
	for (const Need &n : needs) {
		if (n.cost <= n.stock) continue;
		// Offers no more than the remaining room: with a cost of 500, a stock of 100 and a limit
		// of 400, 300 are offered instead of 400. A stock at or above its limit gives 0 and is
		// left out.
		const std::int32_t missing = std::max(0, std::min(n.cost - n.stock, n.limit - n.stock));
		if (missing == 0) continue;
		list += std::string(n.word) + std::to_string(missing) + "pcs " + " ";
		total += missing;
	}
	// One point buys ten units, and a started ten counts in full: 300 units need 30 points, 301
	// need 31.
	const std::int32_t points = total / 10 + (total % 10 != 0 ? 1 : 0);
	if (total != 0 && host_ != nullptr)
		host_->AskBuy("Get resource now" + list + "Points req." + std::to_string(points) + "Points. Sure?");
	return static_cast<std::uint16_t>(std::min(total, 65535));
}

std::uint16_t TStructManage::BuyBuildResources(
    std::uint16_t Id, int Level, bool Prefixed, int Count, bool, bool Upgrade)
{
	(void)Prefixed;
	if (buildings_ == nullptr || buildings_->IndexOfId(Id) == 0) return 0;
	const CityCosts c = BuildCosts(Id, Level, Count, Upgrade);
	return OfferMissing(c.Ore, c.Gold, c.Grain, c.People);
}

std::uint16_t TStructManage::BuyRepairResources(std::uint16_t Id, int Level, int Durability)
{
	if (Level == 0 || buildings_ == nullptr || buildings_->IndexOfId(Id) == 0) return 0;
	if (buildings_->GetBuildingCost(Id, Level) == 0) return 0;
	const CityCosts c = RepairCosts(Id, Level, Durability);
	// People are passed as 0, so a repair never offers to buy them.
	return OfferMissing(c.Ore, c.Gold, c.Grain, 0);
}

bool TStructManage::CanTrainMore(bool Show) const
{
	// Both counts share the limit of ten: 6 and 3 still allow one more, 6 and 4 do not.
	if (Training[0] + ArmyCount < 10) return true;
	if (Show) Say("Max capacity: 10", 1500);
	return false;
}

} // namespace orvel

// The city's events and notices (village subsystem): finished tasks, broken buildings,
// fires and other disasters, refusals, army growth, gifts, the protection time, taxes and
// population, the Hades raids and the city log entries, shown in the notice windows, the
// chat box and the town log.
#include <string>

#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_Village_Shared.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Takes a signed 64-bit value, so every amount read below, from one byte up to a signed 32-bit
// number, prints with its own value and sign.
std::string Num(std::int64_t v) { return std::to_string(v); }

// "word" + amount, padded with spaces to 10 characters.
std::string Padded(std::string text)
{
	// Ten is a minimum width and not a limit: "food500" gains three spaces, while "food1234567"
	// with its 11 characters stays whole. The size test also keeps the unsigned subtraction from
	// wrapping.
	if (text.size() < 10) text.append(10 - text.size(), ' ');
	return text;
}

constexpr const char *kFoundNothing = "\xA4\xB0\xBB\xF2\xA4\x5D\xA8\x53\xA6\xB3\xA7\xE4\xA8\xEC"; // nothing found
constexpr const char *kPieces = "\xAD\xD3"; // a count word
constexpr const char *kByPlayer = "\xB3\x51\xAA\xB1\xAE\x61"; // "by the player"
constexpr const char *kDestroyed = "\xAF\x7D\xC3\x61";
constexpr const char *kBy = "\xB3\x51";

} // namespace

// Tells the player how a task ended and then frees its slot. The slot is emptied for a visited
// city and for an unknown result as well; only the notice and the sound depend on the own city.
void TStructManage::OnTaskDone(net::BodyReader &Body)
{
	const std::uint8_t result = Body.U8(2);
	const std::uint8_t slot = Body.U8(3);
	// Tasks counts from 1, so slot 0 and anything past MaxTasks is dropped before the slot is used
	// as an index.
	if (slot < 1 || slot > MaxTasks) return;
	if (IsOwnCity()) {
		// Only these four results have a word. Any other result gives null and passes in silence,
		// but its task is still cleared below.
		const char *word = result == 1 ? " complete"
		    : result == 2              ? " upgraded"
		    : result == 3              ? " repaired"
		    : result == 5              ? " searched"
		                               : nullptr;
		if (word != nullptr) Say(CutCityText(BuildingName(Tasks[slot].Id) + word, 22), 1000);
		// Results 1 to 3 have the sound; a finished search (5) gets the notice alone.
		if (result >= 1 && result <= 3) PlayCompleteSound(*this);
	}
	// Has to stay last, because the notice above takes the building's name from this slot.
	Tasks[slot] = {};
}

void TStructManage::OnStructBroken(net::BodyReader &Body)
{
	const std::uint16_t id = Body.U16(2);
	const std::uint8_t kind = Body.U8(4);
	const std::string name = BuildingName(id);
	std::string text;
	// Building 122 gets the "broken" text whatever kind the message carries, so kind 3 is looked
	// at only for the other buildings.
	if (kind == 2 || id == 122)
		text = CutCityText(name + "broken", 20);
	else if (kind == 3)
		text = CutCityText(name + " depleted and destoyed", 34);
	host_->Notice2(text, 1500);
	host_->ChatLine(text);
	// The event follows the notices, so the text is already handed over when the city is
	// rearranged.
	if (id == 100) Event(CityEvent::ArrangeWithoutCity);
}

// Byte 2 chooses the event, and the rest of the layout depends on it. Events 1 and 6 concern one
// building's fire and share a layout; events 2 to 5 concern the whole city and read their own
// bytes.
void TStructManage::OnDisaster(net::BodyReader &Body)
{
	const std::uint8_t event = Body.U8(2);
	// Used for the lines that belong in the town log as well as the chat. Progress lines, such as
	// a fire still burning, call ChatLine directly and so stay out of the log.
	const auto logAndChat = [this](const std::string &text) {
		host_->TownLog(text, host_->Now());
		host_->ChatLine(text);
	};
	if (event == 1 || event == 6) {
		const std::uint8_t position = Body.U8(7);
		const std::uint16_t id = Body.U16(8);
		const std::uint8_t step = Body.U8(10);
		const std::uint8_t value = Body.U8(11);
		rPlacedBuildingRec *rec = RecordAt(position);
		const std::string name = BuildingName(id);
		// A position without a record is skipped here, so the texts and the burning below can go
		// on without testing for it.
		const auto setFire = [&](std::uint8_t v) {
			if (rec != nullptr) rec->Fire = v;
		};
		if (event == 6) {
			// The record takes the new value in any city, on every step. The flames and the log
			// line need the own city and step 1.
			setFire(value);
			if (IsOwnCity() && step == 1) {
				StartBurning(position);
				logAndChat(CutCityText(CutCityText("Mob atks. " + name, 22) + " caught a fire", 34));
			}
			return;
		}
		switch (step) {
		case 0:
			// While the brigade is out, the record gets 99 in place of 0 and no "extinguished"
			// line is written.
			if (host_->FireBrigadeOut()) {
				setFire(99);
				break;
			}
			setFire(0);
			logAndChat(CutCityText(name + " fire extinguished", 32));
			break;
		case 1:
			// As for the mob's fire: a visited city's fire neither burns here nor enters the
			// player's own town log.
			setFire(value);
			if (!IsOwnCity()) break;
			StartBurning(position);
			logAndChat(CutCityText(name + " fire broke out", 26));
			break;
		case 2:
			setFire(value);
			host_->ChatLine(CutCityText(
			    CutCityText(CutCityText(name + "No road nearby ", 26) + BuildingName(136), 40) + " cant reach", 48));
			break;
		case 3:
			setFire(value);
			break;
		// The fire value is left as it was on this step; only the line is written.
		case 4:
			logAndChat(CutCityText(name + "Lot burned down", 30));
			break;
		case 5:
			setFire(value);
			host_->ChatLine(CutCityText(name + " is on fire..", 32));
			break;
		default:
			break;
		}
		return;
	}
	switch (event) {
	case 2: {
		// Bytes 7 to 10 are two points, from and to, which the tornado's light gets as its path.
		// Byte 11 is the number of people lost, and 0 selects the "No damage" line.
		const std::uint8_t fx = Body.U8(7), fy = Body.U8(8), tx = Body.U8(9), ty = Body.U8(10);
		const std::uint8_t lost = Body.U8(11);
		TyphoonLight.Start(fx, fy, tx, ty);
		host_->ChatLine(lost != 0 ? "Tornado in the City " + Num(lost) + "citizen lost" : "Tornado in City. No damage");
		break;
	}
	case 3:
		host_->ChatLine("Quake in City " + Num(Body.U8(3)) + "damaged road");
		// The shaking depends on the map the player stands on, while the chat line comes in either
		// case.
		if (IsCityMapNo(host_->PlayerMap())) Event(CityEvent::ShakeScreen);
		break;
	case 4:
		host_->ChatLine("Epidemic in City, lost " + Num(Body.U16(3)) + "ppl");
		break;
	case 5:
		host_->ChatLine("Riots in your City. Gold lost " + Num(Body.U16(3)) + kPieces);
		break;
	default:
		break;
	}
}

void TStructManage::OnRefusal(net::BodyReader &Body)
{
	switch (Body.U8(2)) {
	case 1:
		Say("Go to branch 1 for Guild War", 1000);
		break;
	case 2:
		Say("Can't do while in battle", 2000);
		break;
	case 3:
		Say("Can't enter in team", 2000);
		break;
	case 4:
		Say(CutCityText(CutCityText("Can't switch" + host_->ItemName(34210), 28) + "Status", 32), 1500);
		break;
	case 5:
		Say("Go to branch 1 for ", 1000);
		break;
	default:
		break;
	}
}

// Keeps the army count in step with the server and, when asked, announces the growth.
void TStructManage::OnArmyCount(net::BodyReader &Body)
{
	const std::uint8_t count = Body.U8(2);
	const std::uint8_t notice = Body.U8(3);
	// Worked out before ArmyCount is overwritten. With 12 held, a message of 15 gives 3; a message
	// of 9 gives 0, never a negative growth.
	const int grew = count > ArmyCount ? count - ArmyCount : 0;
	ArmyCount = count;
	if (notice == 1) Say("Army increased" + Num(grew), 1500);
}

void TStructManage::OnSearchFoundNothing(net::BodyReader &Body)
{
	host_->Notice2(CutCityText(BuildingName(Body.U8(2)) + kFoundNothing, 28), 2000);
}

void TStructManage::OnResourceGift(net::BodyReader &Body)
{
	// The code is the index, so entry 0 is only a filler. The range test below must match the
	// table's length when a text is added.
	static constexpr const char *kGifts[] = { nullptr, "Added 1000 gold", "Added 500 ore", "Received 500 grain",
		"Population growth:10", "Low resources" };
	const std::uint8_t code = Body.U8(2);
	if (code >= 1 && code <= 5) Say(kGifts[code], 1500);
}

// Leaves out each part that is zero: 1505 minutes are 1 day, 1 hour and 5 minutes and give "1Day
// 1hr5min", 1440 give "1Day ", and 0 gives an empty text.
std::string ProtectTimeText(std::int32_t minutes)
{
	std::string text;
	const std::int32_t days = minutes / 60 / 24, hours = minutes / 60 % 24, mins = minutes % 60;
	if (days != 0) text += Num(days) + "Day ";
	if (hours != 0) text += Num(hours) + "hr";
	if (mins != 0) text += Num(mins) + "min";
	return text;
}

void TStructManage::OnProtectTime(net::BodyReader &Body)
{
	// The step stands at byte 3 here, not at byte 2 as the selectors of the other handlers do.
	const std::uint8_t step = Body.U8(3);
	const std::string item = host_->ItemName(34210);
	switch (step) {
	case 1: {
		const std::uint16_t minutes = Body.U16(4);
		const std::uint8_t flags = Body.U8(6);
		const bool announce = Body.Bool(7);
		// Time left turns the protection on, and 0 minutes turns it off. The announce flag
		// silences only the remaining time; the expiry is told regardless of it.
		if (minutes > 0) {
			// The flag bit is inverted: a clear bit 0 is passed on as true. Step 4 reads its own
			// flag at byte 8 in the same way.
			host_->SetProtection(true, (flags & 1) == 0);
			if (announce)
				Say(CutCityText(CutCityText(item + "Remains:", 23) + " ", 24) + ProtectTimeText(minutes), 2000);
		} else {
			host_->SetProtection(false, false);
			Say(CutCityText(item + " expired", 22), 2000);
		}
		break;
	}
	case 2:
		Say("Fort hasn't reached LV2", 2000);
		break;
	case 3:
		Say("Max time reached", 2000);
		break;
	case 4:
		host_->SetProtectionSecond((Body.U8(8) & 1) == 0);
		break;
	default:
		break;
	}
}

void TStructManage::OnDestroyYield(net::BodyReader &Body)
{
	const std::int32_t grain = Body.I32(2), ore = Body.I32(6), gold = Body.I32(10);
	if (grain == 0 || ore == 0 || gold == 0) return;
	Say("Destroy to get resources:" + Padded("food" + Num(grain)) + "\r" + Padded("  Ore" + Num(ore)) + "\r"
	        + Padded("gold" + Num(gold)),
	    2000);
}

void TStructManage::OnTaxReceived(net::BodyReader &Body)
{
	const std::int32_t tax = Body.I32(2);
	// A tax of 0 leaves no log line and raises no event, but it is still passed to AddTownTax.
	if (tax != 0) {
		host_->TownLog("Received tax" + Num(tax) + "gold", host_->Now());
		Event(CityEvent::TownLogNewMessage);
	}
	host_->AddTownTax(tax);
}

void TStructManage::OnPopulationChange(net::BodyReader &Body)
{
	const std::int32_t people = Body.I32(2), grain = Body.I32(6);
	// The people count alone decides whether the line is written; the grain amount is just shown
	// in it.
	if (people != 0)
		host_->TownLog(host_->ResourceText(65171) + Num(people) + "people" + "," + host_->ResourceText(65172)
		        + Num(grain) + "food",
		    host_->Now());
	host_->AddTownPopulation(people);
}

void TStructManage::OnHadesRepelled(net::BodyReader &Body)
{
	const std::uint16_t gold = Body.U16(2), ore = Body.U16(4), people = Body.U16(6);
	host_->Notice2("City fought off Hades. Lost ", 3000);
	// Each loss gets a notice of its own, and a loss of 0 gets none.
	if (gold != 0) host_->Notice2("gold" + Num(gold) + "pcs ", 3000);
	if (ore != 0) host_->Notice2("Ore" + Num(ore) + "pcs ", 3000);
	if (people != 0) host_->Notice2("people" + Num(people) + "pcs ", 3000);
}

void TStructManage::OnCityLogEntry(net::BodyReader &Body)
{
	// The record's time fills bytes 2 to 9, the entry itself bytes 10 to 24, and the name follows
	// at 25. Byte 24 is the last byte of the entry's fourth amount (10 + 13 + 1).
	const double when = Body.F64(2);
	(void)Body.U8(24); // the whole record
	const std::string name(Body.Str8(25));
	host_->TownLog(FormatCityLogEntry(Body, 10, name), when);
}

// Turns one 15-byte entry into its log line. Offset says where the entry starts, so all reads are
// relative to it, and the name is handed in because it lies outside the entry.
std::string TStructManage::FormatCityLogEntry(
    const net::BodyReader &Body, std::size_t Offset, std::string_view Name) const
{
	const std::uint8_t kind = Body.U8(Offset);
	const std::uint16_t building = Body.U16(Offset + 1);
	const std::int32_t player = Body.I32(Offset + 3);
	// The meaning of the four amounts depends on the kind: kind 11 uses a, b and c as gold, ore
	// and food, kind 12 uses a, b and d as gold, ore and people, and kind 13 uses a as an item and
	// b as its count.
	const std::uint16_t a = Body.U16(Offset + 7), b = Body.U16(Offset + 9), c = Body.U16(Offset + 11),
	                    d = Body.U16(Offset + 13);
	const std::string name = BuildingName(building);
	const std::string other(Name);
	const auto pcs = [](const char *word, std::uint16_t v) { return std::string(word) + Num(v) + "pcs "; };
	switch (kind) {
	case 1:
		return "City raid [" + other + "]" + "Attack";
	case 2:
		return "City " + other + "Base" + "Attack";
	case 3:
		return CutCityText(name + "broken", 20);
	case 5:
	case 6:
		return "Hades attacks City";
	case 7:
		return "Radar lured Hades attack on City";
	case 8:
		return CutCityText(CutCityText(name + kByPlayer, 20) + "[", 21) + other + "]" + " Broken";
	case 9:
		return CutCityText(CutCityText(name + "Hades Army", 24) + kDestroyed, 28);
	case 10:
		return CutCityText(name + kBy, 16) + other + "Gld" + " Broken";
	case 11: {
		std::string t = CutCityText("Auto repair" + name, 22);
		if (a == 0 && b == 0 && c == 0) return t + "No resource cost";
		t += "Spent ";
		if (a != 0) t += pcs("gold", a);
		if (b != 0) t += pcs("Ore", b);
		if (c != 0) t += pcs("food", c);
		return t;
	}
	case 12: {
		std::string t = "City fought off Hades. Lost ";
		// A comma is added only if a later loss follows: with a = 100, b = 0 and d = 5 the tail is
		// "gold100pcs ,people5pcs ".
		if (a != 0) t += pcs("gold", a) + (b != 0 || d != 0 ? "," : "");
		if (b != 0) t += pcs("Ore", b) + (d != 0 ? "," : "");
		if (d != 0) t += pcs("people", d);
		return t;
	}
	case 13:
		return CutCityText(CutCityText(name + "Search for  ", 26) + host_->ItemName(a), 40) + Num(b) + "pcs ";
	case 14:
		return CutCityText(name + "Gate collapsed due to post damage ", 48);
	case 15:
		return "Auto-protection cost" + Num(a) + "pcs " + "Ore" + Num(b) + "pcs ";
	case 16:
		return CutCityText(CutCityText("got " + host_->NpcName(17514), 14) + "attack ", 18);
	case 17:
		return CutCityText(CutCityText(CutCityText(name + kBy, 16) + host_->NpcName(17514), 26) + kDestroyed, 30);
	// The building field holds a card number here, which CityCardItem turns into an item. Card 3
	// is the one whose line also lists the losses.
	case 18: {
		std::string t = host_->OwnerName(player) + "Used on Guild" + host_->ItemName(host_->CityCardItem(building));
		if (building == 3) t += "Total loss: " + Num(a) + "Gold" + Num(b) + "Ore" + Num(c) + "Food";
		return t;
	}
	default:
		// A kind without a text gives an empty string, which OnCityLogEntry passes on to the log
		// like any other.
		return {};
	}
}

} // namespace orvel

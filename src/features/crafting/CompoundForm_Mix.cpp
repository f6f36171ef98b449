// The compounding window's requests: the rules a compound or gem insertion must pass, the
// 23/14 body, the inlaid-gem question, the results 23/13 and 23/77 and the two options.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "base/DamagedSave.h"
#include "data/TFItem.h"
#include "features/crafting/CompoundForm.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/CompoundHost.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Services.h"
#include "world/Kestu_Light.h"

namespace orvel {

namespace {

// Checks the placed materials, packs them into the 23/14 body and later applies the replies to the
// bag grid. DoMixClick runs the rules in a fixed order and writes the body to Request, then either
// sends it through SendPrepared or leaves it waiting for the player's yes, after which ConfirmMix
// sends it. The two reply handlers share the Channels, which name the bag cells hidden for a
// result. The option functions work on plain text lines; LoadOptions and SaveOptions join them to
// the host's file and to MiddleUse and Level.
constexpr std::uint16_t kPrisonMap = 10004;

// One placed material as the request needs it. Slot 0 means none, which is how the loop in
// DoMixClick knows that the main material is still open.
struct MixMaterial {
	int Slot = 0;
	std::uint8_t Pieces = 0;
	std::uint16_t SortWord = 0;
};

std::string Bracketed(const TFItem &items, std::uint16_t id) { return "[ " + items.GetItemName(id) + " ]"; }

} // namespace

// A rule that fails returns before SendPrepared, so nothing is sent and the placed materials stay
// where they are.
void TZello_CompoundForm::DoMixClick()
{
	const ItemWindowHost *host = CraftWindowHost();
	const TFItem *items = CraftItems();
	const TThingManage *things = CraftThings();
	if (host == nullptr || items == nullptr || things == nullptr) return;
	if (host->Player().MapNo == kPrisonMap) return CraftNotice("Can't do in prison", 1500);
	if (things->FindFreeGridCell(10001) == 0) return CraftNotice("Inv is full", 1000);
	Request.clear();
	int filled = 0, capeCount = 0, group22154 = 0, books = 0, gemQuantity = 0;
	std::string firstCape, first22154;
	std::vector<int> equipment, gems;
	MixMaterial main;
	std::vector<MixMaterial> subs;
	for (int k = 1; k <= 3; ++k) {
		const TComImage &icon = *Materials[static_cast<std::size_t>(k)];
		if (icon.SlotNo == 0) continue;
		const TThing &thing = BagThing(icon.SlotNo);
		const std::uint16_t item = thing.ItemId;
		++filled;
		if (items->IndexOfId(item) == 0) return;
		if (items->GetInsertClass(item) != 0) return CraftNotice(items->GetItemName(item) + "Can't make", 2000);
		if (items->IsSubKind142(item) && capeCount++ == 0) firstCape = items->GetItemName(item);
		if (items->IsItem22154Group(item) && group22154++ == 0) first22154 = items->GetItemName(item);
		if (items->GetSubKind141Grade(item) != 0) {
			// The main place refuses a book outright. Elsewhere the whole bag stack must be a
			// single piece: thing.Count is the stack, while icon.Count is what was placed.
			if (k == 1) return CraftNotice("Book can't be main mat", 2000);
			if (thing.Count != 1) return CraftNotice("Alchemy book", 2000);
			++books;
		}
		if (items->IsEquipment(item)) {
			equipment.push_back(icon.SlotNo);
		} else if (items->IsClass52Or54(item)) {
			// Counts pieces, not places: one place holding 4 gems makes gemQuantity 4 and fails
			// the one-gem rule below.
			gemQuantity += icon.Count;
			if (gemQuantity < 3) gems.push_back(icon.SlotNo);
		}
		const MixMaterial m { icon.SlotNo, static_cast<std::uint8_t>(icon.Count), items->GetItemRecord(item).MaterialWord };
		// The first filled place becomes the main material and the later ones the subs.
		if (main.Slot == 0) main = m;
		else subs.push_back(m);
	}
	if (filled <= 1) return CraftNotice("Use at least 2 items", 2000);
	if (books >= 2) return CraftNotice("Alchemy book", 2000);
	// Books do not count as materials. Two filled places with one book give 2 - 1 - 1 = 0 and are
	// refused; three with one book give 1 and pass.
	if (filled - books - 1 <= 0) return CraftNotice("Need to use at least 2 materials", 2000);
	if (group22154 > 0) {
		if (gemQuantity > 0) return CraftNotice("Use gem interface to insert it", 2000);
		if (capeCount > 0) return CraftNotice(firstCape + "Unable" + first22154 + "Unable", 2000);
	}
	// Only the subs are ordered, by ascending MaterialWord. With 7 in place 2 and 3 in place 3,
	// place 3 goes first; equal words keep the order of the places.
	std::stable_sort(subs.begin(), subs.end(), [](const MixMaterial &a, const MixMaterial &b) { return a.SortWord < b.SortWord; });
	if (main.Slot == 0 || static_cast<int>(subs.size()) + 1 != filled) return;
	const std::uint16_t additive = AdditiveIcon->ItemId;
	if (additive == kLimitingAdditive && things->CountFreeSlots() < 2) return CraftNotice("Not enough space", 3000);
	// The item now in the book's slot must still have a grade; otherwise the click ends without a
	// text.
	if (BookIcon->SlotNo != 0 && items->GetSubKind141Grade(BagThing(BookIcon->SlotNo).ItemId) == 0) return;
	std::vector<net::CompoundMaterial> materials { { static_cast<std::uint8_t>(main.Slot), main.Pieces } };
	for (const MixMaterial &m : subs)
		materials.push_back({ static_cast<std::uint8_t>(m.Slot), m.Pieces });
	// The additive goes into the body only with a known id and a bag slot; otherwise the builder
	// gets nullopt. The book has no such case: its slot is passed as it is, 0 for no book.
	const bool withAdditive = IsCompoundAdditive(additive) && AdditiveIcon->SlotNo != 0;
	// SkillMix is read here, so the body keeps the choice even when it is sent later. The gem and
	// cape rules follow, and a refusal there leaves the body in Request unsent.
	Request = net::BuildCompoundBody(SkillMix ? 1 : 0,
	    withAdditive ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(AdditiveIcon->SlotNo)) : std::nullopt,
	    static_cast<std::uint8_t>(BookIcon->SlotNo), materials);
	// With a gem present the request is an insertion: one gem piece, one piece of equipment and
	// nothing else. A gem, a sword and a third material make filled 3 and are refused.
	if (gemQuantity > 0) {
		if (gemQuantity != 1 || equipment.size() != 1 || filled != 2)
			return CraftNotice("Can only insert 1 gem into 1 item!", 3000);
		const TThing &e = BagThing(equipment[0]);
		const rItemRec &er = items->GetItemRecord(e.ItemId);
		if (e.SocketItemId != 0) return CraftNotice(Bracketed(*items, e.ItemId) + "Already applied", 2000);
		// Kind 6 skips the firearm and weapon tests. For other kinds a class 54 gem needs Kind 3
		// and a SubKind other than 137, while a class 52 gem is only kept out of Class 11.
		if (er.Kind != 6) {
			if (er.Class == 11) return CraftNotice(Bracketed(*items, e.ItemId) + "Can't insert in firearm", 2000);
			const std::uint16_t gem = BagThing(gems[static_cast<std::size_t>(gemQuantity - 1)]).ItemId;
			if (items->GetItemClass(gem) == 54) {
				if (er.Kind != 3) return CraftNotice(Bracketed(*items, e.ItemId) + "Can't insert in non-weapon", 2000);
				if (er.SubKind == 137) return CraftNotice(Bracketed(*items, e.ItemId) + "Can't insert, slot taken", 2000);
			}
		}
	}
	// A cape passes only as the target of a single gem, so a cape compounded without a gem is
	// refused here.
	if (capeCount > 0 && !(capeCount == 1 && gemQuantity == 1)) return CraftNotice("Job capes can only fit 1 gem", 2000);
	// An insertion into an item that already has a gem was refused above, so this question comes
	// up only for compounds without a gem. The first such item asks for all of them.
	for (const int slot : equipment)
		if (BagThing(slot).SocketItemId != 0) {
			// The callback keeps a pointer to this window, which must still exist when the player
			// answers.
			if (ItemWindowHost *h = CraftWindowHost())
				h->AskInNotice("Item has inlaid magic gem. Continue?", [this] { ConfirmMix(); }, [] {});
			return;
		}
	SendPrepared(100);
}

// Takes the body from Request, so it must be built before the call. DoMixClick passes 100 and
// ConfirmMix 200 as the light's interval.
void TZello_CompoundForm::SendPrepared(std::int32_t interval)
{
	CraftSend(23, 14, 0);
	StartRequestLight(interval);
	ClearMaterials();
	ClearCompoundLocks();
	ClearAdditive();
	ClearBook();
}

void TZello_CompoundForm::DoSkillMixClick()
{
	const CompoundHost *h = CompoundHostOf();
	if (!h->SkillLearned(15902)) return;
	// DoMixClick copies the flag into Request before it returns, so it can be cleared at once even
	// while the inlaid-gem question is open.
	SkillMix = true;
	DoMixClick();
	SkillMix = false;
}

void TZello_CompoundForm::ConfirmMix() { SendPrepared(200); }

// Results alternate between the two channels. CurrentChannel starts at 1, so the first result uses
// channel 2 and the cell of the result before it is left alone.
void TZello_CompoundForm::HandleCompoundResult(net::BodyReader &body)
{
	CurrentChannel = CurrentChannel == 1 ? 2 : 1;
	FlightsStarted = false;
	Channel &c = Channels[CurrentChannel];
	if (c.Cell != 0) {
		ShowCellAgain(CurrentChannel);
		c.ItemId = 0;
		// HiddenCount is an unsigned byte; without the test a decrement at 0 would wrap to 255.
		if (HiddenCount > 0) --HiddenCount;
	}
	// After the two head bytes each entry takes 4: the item in the first two and the cell in the
	// last. A length of 10 gives two entries, with items at 2 and 6 and cells at 5 and 9.
	const std::size_t entries = (body.Length() - 2) / 4;
	for (std::size_t j = 0; j < entries; ++j) {
		const std::uint16_t item = body.U16(2 + 4 * j);
		const std::uint8_t cell = body.U8(5 + 4 * j);
		if (!IsBagSlot(cell)) continue;
		// The channel keeps one entry: an earlier cell is given back before the next is hidden.
		if (c.Cell != 0) {
			if (THobra_EquipImage *shown = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->Cells[c.Cell] : nullptr)
				shown->Visible = true;
			if (HiddenCount > 0) --HiddenCount;
		}
		c.ItemId = item;
		c.Cell = cell;
		if (Visible) {
			if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Cells[cell]->Visible = false;
			++HiddenCount;
		} else {
			// With the window closed no cell is hidden, so the channel is emptied and nothing has
			// to be given back later.
			c = {};
		}
	}
	if (HiddenCount > 0) StartRequestLight(100);
	ClearMaterials();
}

void TZello_CompoundForm::HandleGemInserted(net::BodyReader &body)
{
	const int slot = body.U8(2);
	const std::uint16_t gem = body.U16(3);
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	// The slot comes from the message and must be a bag slot before it is used as an index below.
	if (!IsBagSlot(slot) || things == nullptr || items == nullptr) return;
	TThing &thing = things->Lists().Bag(slot);
	// The bag item is updated whether or not the window is open; Visible matters only for hiding
	// the cell.
	thing.SocketItemId = gem;
	CraftNotice(items->GetItemName(gem) + "Has a gem" + "[ " + items->GetItemName(thing.ItemId) + " ]", 2000);
	for (int channel = 1; channel <= 2; ++channel) {
		if (Channels[static_cast<std::size_t>(channel)].Cell == 0) continue;
		ShowCellAgain(channel);
		Channels[static_cast<std::size_t>(channel)].ItemId = 0;
	}
	if (Visible && Jarvo_EquipForm2 != nullptr) {
		THobra_EquipImage &cell = *Jarvo_EquipForm2->Cells[static_cast<std::size_t>(slot)];
		Channels[1].ItemId = cell.ModelItemId != 0 ? cell.ModelItemId : cell.ItemId;
		Channels[1].Cell = static_cast<std::uint8_t>(slot);
		cell.Visible = false;
	}
	ClearMaterials();
}

// ---- Options.

namespace {

// The first line "key=..." of the file; nullopt without one.
std::optional<std::size_t> OptionLine(const std::vector<std::string> &lines, std::string_view key)
{
	// The size test keeps the index of the '=' in range, and the '=' itself stops "User" from
	// matching a line such as "UserName=x".
	for (std::size_t i = 0; i < lines.size(); ++i)
		if (lines[i].size() > key.size() && lines[i].compare(0, key.size(), key) == 0 && lines[i][key.size()] == '=')
			return i;
	return std::nullopt;
}

// A line "key=" gives an empty text, not nullopt, so callers can tell an empty value from a
// missing key.
std::optional<std::string> OptionValue(const std::vector<std::string> &lines, std::string_view key)
{
	const auto at = OptionLine(lines, key);
	if (!at) return std::nullopt;
	return lines[*at].substr(key.size() + 1);
}

// A value that is not a decimal number counts as absent.
std::optional<int> OptionNumber(const std::vector<std::string> &lines, std::string_view key)
{
	const std::optional<std::string> text = OptionValue(lines, key);
	if (!text || text->empty()) return std::nullopt;
	int value = 0;
	const char *end = text->data() + text->size();
	const auto [ptr, ec] = std::from_chars(text->data(), end, value);
	// The whole text must be used up: "12x" stops early and " 12" does not start, so both give
	// nullopt, as does a number too large for int.
	if (ec != std::errc {} || ptr != end) return std::nullopt;
	return value;
}

void SetOption(std::vector<std::string> &lines, std::string_view key, const std::string &value)
{
	const std::string line = std::string(key) + "=" + value;
	// Replaces only the first line with the key, which is also the one OptionLine finds when
	// reading.
	if (const auto at = OptionLine(lines, key)) lines[*at] = line;
	else lines.push_back(line);
}

} // namespace

std::string ReadCompoundOptions(const std::vector<std::string> &lines, std::int32_t playerId, CompoundOptions &options)
{
	// A missing "User" line compares unequal too, so such a file also leaves the options
	// unchanged.
	if (OptionValue(lines, "User") != std::to_string(playerId))
		return "kept the compounding options as they were (another player's file)";
	std::string damage;
	// A value that is there but no decimal number is read as absent, and said once.
	const auto number = [&](std::string_view key) {
		const std::optional<int> value = OptionNumber(lines, key);
		const std::optional<std::string> text = OptionValue(lines, key);
		if (!value && text && !text->empty()) {
			if (!damage.empty()) damage += "; ";
			damage.append(key).append(" is no number: read it as absent");
		}
		return value;
	};
	if (const auto middle = number("MiddleCompoundUse")) options.MiddleUse = *middle > 0;
	const auto level = number("HighCompoundUse");
	// A missing or zero level becomes 2 when middle use is on; otherwise the level passed in
	// stays.
	if (!level || *level == 0) {
		if (options.MiddleUse) options.Level = 2;
	} else {
		// 300 becomes 255 and -5 becomes 0; the comparison below then notices the change and
		// reports it.
		options.Level = static_cast<std::uint8_t>(std::clamp(*level, 0, 255));
		if (*level != options.Level) {
			if (!damage.empty()) damage += "; ";
			damage += "HighCompoundUse " + std::to_string(*level) + " is out of 0..255: took "
			    + std::to_string(options.Level);
		}
	}
	return damage;
}

std::vector<std::string> WriteCompoundOptions(const std::vector<std::string> *lines, const CompoundOptions &options)
{
	if (lines == nullptr) return {};
	std::vector<std::string> out = *lines;
	SetOption(out, "MiddleCompoundUse", options.MiddleUse ? "1" : "0");
	SetOption(out, "HighCompoundUse", std::to_string(options.Level));
	return out;
}

void TZello_CompoundForm::LoadOptions()
{
	const ItemWindowHost *h = CraftWindowHost();
	CompoundHost *host = CompoundHostOf();
	if (h == nullptr) return;
	const auto lines = host->ReadOptionsFile();
	if (!lines) return;
	// Starts from the current values, so a key that is absent does not reset its preference.
	CompoundOptions options { MiddleUse, Level };
	const std::string damage = ReadCompoundOptions(*lines, h->Player().Id, options);
	if (!damage.empty()) base::LogDamagedSave(host->OptionsFileName(), damage);
	MiddleUse = options.MiddleUse;
	Level = options.Level;
}

void TZello_CompoundForm::SaveOptions()
{
	const ItemWindowHost *h = CraftWindowHost();
	CompoundHost *host = CompoundHostOf();
	if (h == nullptr) return;
	// The file is read again before writing so that its other lines are kept.
	const auto lines = host->ReadOptionsFile();
	host->WriteOptionsFile(WriteCompoundOptions(lines ? &*lines : nullptr, { MiddleUse, Level }));
}

} // namespace orvel

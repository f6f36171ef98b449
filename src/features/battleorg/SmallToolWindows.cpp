// The memory card drive, the module window with its team bottles, the phone-lock list and
// error log files, and the soldier retreat buttons.
#include "features/battleorg/SmallStatusWindows.h"

#include <cmath>
#include <exception>
#include <sstream>
#include <vector>

#include "platform/Files.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

// Turns button clicks and incoming results into requests, notices and small text files, and
// reaches the game through the host that SmallWindows() returns. A click handler reads facts from
// the host, decides, and then calls Send, which takes nothing but three numbers. Whatever a
// request is about must therefore be in place before the call: the card list, the bottle target or
// the cell of a soldier. The retreat buttons also share marks that the Mark methods set and the
// click handlers read to refuse a repeat. Each global pointer below is cleared by the destructor
// of the window it points to.
TMemHddForm *MemHddForm = nullptr;
TTuskel_TestForm *Tuskel_TestForm = nullptr;
TWenki_SoldierRetreatBtnAry *Wenki_SoldierRetreatBtnAry = nullptr;

namespace {

constexpr std::uint16_t kPlainCard = 34237, kAmountCard = 34253;
// The limit is tested before the new entry is added, so a file of exactly 2000 lines still takes
// one more and ends with 2001.
constexpr std::size_t kErrorLogLines = 2000;
constexpr int kErrorLogFiles = 100;

// Both ends of the range count, so ten consecutive numbers qualify beside the two named ones.
bool IsMemoryCard(std::uint16_t item) { return item == kPlainCard || (item >= 34356 && item <= 34365) || item == kAmountCard; }

// Accepts both LF and CRLF. A line break at the very end adds no empty last line, so
// "a\r\n\r\nb\r\n" gives "a", "" and "b", and empty text gives no lines at all.
std::vector<std::string> SplitLines(std::string_view text)
{
	std::vector<std::string> lines;
	std::size_t start = 0;
	while (start < text.size()) {
		std::size_t end = text.find('\n', start);
		if (end == std::string_view::npos) end = text.size();
		std::string line(text.substr(start, end - start));
		if (!line.empty() && line.back() == '\r') line.pop_back();
		lines.push_back(std::move(line));
		start = end + 1;
	}
	return lines;
}

// Ends the last line with a break too, so SplitLines reads back the same number of lines that went
// in.
std::string JoinCrLf(const std::vector<std::string> &lines)
{
	std::string out;
	for (const std::string &line : lines)
		out += line + "\r\n";
	return out;
}

// Returns the button without a click handler; the caller attaches one to the result. A null
// caption or hint leaves that part unset.
TJarvo_FixedButton *ToolButton(TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, const char *caption, const char *hint)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	if (caption != nullptr) {
		b->FontColor = 0xFFFFFF;
		b->SetCaption(caption);
		b->FontColor = 0;
	}
	if (hint != nullptr) b->SetHint(hint);
	return b;
}

} // namespace

// ---- The memory card drive.

TMemHddForm::TMemHddForm()
{
	ClassText = "TMemHddForm";
	Visible = false;
}

TMemHddForm::~TMemHddForm()
{
	// The test keeps the global intact when a second instance is destroyed while the global points
	// to another one.
	if (MemHddForm == this) MemHddForm = nullptr;
}

// An amount card brings its own value; other memory cards are priced by grade, and grade 255 or
// any other item gives 0. Grade 2 gives (2000 + 10000) * 1.3 = 15600. The factor 1.3 has no exact
// binary form, so the result is rounded rather than cut, which could lose one.
std::int32_t TMemHddForm::SlotValue(const BagSlotFacts &slot, std::uint8_t grade)
{
	std::int64_t value = 0;
	if (slot.item == kAmountCard)
		value = slot.value;
	else if (IsMemoryCard(slot.item) && grade != 255)
		value = static_cast<std::int64_t>(std::nearbyint((grade * 1000.0 + 10000.0) * 1.3));
	// A count of 0 or 1 leaves the value of a single card. Three cards of grade 0 give 13000 * 3 =
	// 39000.
	if (slot.count > 1) value *= slot.count;
	return static_cast<std::int32_t>(value);
}

void TMemHddForm::StoreAllCards()
{
	SmallWindowsHost *h = SmallWindows();
	const std::int64_t drive = h->DriveAmount();
	if (drive >= kCapacity) {
		h->Notice("Hard Drive full", 1500);
		return;
	}
	// Cleared after the capacity test and before the search, so a full drive keeps the previous
	// list while a search without result leaves an empty one.
	CardList.clear();
	std::string slots;
	// Each taken card is weighed alone: the capacity stop adds only this card to the drive,
	// and the last card taken decides whether anything is worth sending.
	std::int64_t current = 0;
	for (std::uint8_t s = 1; s <= 50 && slots.size() < 255; ++s) {
		const BagSlotFacts bag = h->Bag(s);
		if (!IsMemoryCard(bag.item) || !h->SlotFree(s)) continue;
		slots.push_back(static_cast<char>(s));
		current = SlotValue(bag, h->CardGrade(bag.item));
		if (drive + current >= kCapacity) break;
	}
	if (current == 0) {
		h->Notice("No memory card available", 1500);
		return;
	}
	// The first byte is the number of slots, then one byte follows per slot: cards in slots 3 and
	// 7 give the bytes 2, 3, 7.
	CardList = std::string(1, static_cast<char>(slots.size())) + slots;
	SendStoreRequest();
}

void TMemHddForm::SendStoreRequest()
{
	SmallWindows()->Send(94, 10, 0);
}

void TMemHddForm::DriveAmountReceived(std::int32_t amount)
{
	SmallWindows()->SetDriveAmount(amount);
}

// Shows a notice and leaves the drive amount alone, which changes through DriveAmountReceived.
// Results other than 1 and 2 pass silently.
void TMemHddForm::StoreResultReceived(std::uint8_t result, std::int32_t amount)
{
	SmallWindowsHost *h = SmallWindows();
	if (result == 1) h->Notice("Added to Drive " + std::to_string(amount), 1500);
	if (result == 2) h->Notice("Not enough space", 1500);
}

// ---- The module window.

TTuskel_TestForm::TTuskel_TestForm()
{
	ClassText = "TTuskel_TestForm";
	Setup("form_module_1", 230, 30, 220, 220, true, 0, 0, 223, 223);
	Visible = false;
	EscapeCloses = false;
	auto *close = ToolButton(this, "Btn_Close_s_1", 200, 5, 17, 17, nullptr, nullptr);
	close->FocusCandidate = false;
	close->OnMouseUp = [this] { Hide(); };
	struct Module {
		std::int32_t x, y;
		const char *caption, *hint, *window;
	};
	static constexpr Module kModules[] = {
		{ 10, 90, "Pet", "Compounding menu", "PetEggForm" },
		{ 10, 120, "Bet", "Lucky star menu", "OrvelLuckyStarInfo" },
		{ 10, 150, "Search", "Auto-search menu", "TownAutoSearch" },
		{ 10, 180, "Pick up", "Withdrawal", "Zello_GarageForm" },
		{ 80, 30, "Remote", "Remote main prof", "AutoPlayGoHomeSaveForm" },
		{ 80, 60, "Crit", "Show crit", nullptr },
		{ 80, 90, "Training", "Training", nullptr },
		{ 80, 120, "Lock", "Lock is set", "ExchangeLockForm" },
		{ 80, 150, "Riding", "EXP conversion", "RidePetEXPChang" },
		{ 150, 30, "Status", "Eq Protect and EXP potion 1 min left", nullptr },
		{ 150, 60, "GetIP", "IP is temp blocked", nullptr },
		{ 150, 120, "Present", "Event gifts", "GiftForm" },
	};
	// The two bottle buttons stay out of the table because they run a method of this form instead
	// of opening a window by name.
	ToolButton(this, "btn_module_1", 10, 30, 56, 20, "HPBottle", "Use HP Bottle for all")->OnMouseUp = [this] {
		UseTeamHpBottle();
	};
	ToolButton(this, "btn_module_1", 10, 60, 56, 20, "SPBottle", "Use SP Bottle for all")->OnMouseUp = [this] {
		UseTeamSpBottle();
	};
	for (const Module &m : kModules) {
		auto *b = ToolButton(this, "btn_module_1", m.x, m.y, 56, 20, m.caption, m.hint);
		// An entry with a null window gets a button without a click handler. The lambda copies the
		// pointer, not the loop's reference; it points to a string literal, so it stays valid for
		// as long as the button lives.
		if (m.window != nullptr)
			b->OnMouseUp = [name = m.window] {
				SmallWindows()->ShowWindow(name);
			};
	}
}

TTuskel_TestForm::~TTuskel_TestForm()
{
	if (Tuskel_TestForm == this) Tuskel_TestForm = nullptr;
}

// Walks the bag once and pours each matching bottle over the team, with 1 meaning HP and any other
// kind SP. A bottle with 300 left, facing members who miss 200 and 150, goes 300, 100, -50 and
// counts as emptied at the second member. The amounts are this method's own estimate, taken from
// the facts read before each use.
void TTuskel_TestForm::UseTeamBottle(std::uint8_t kind)
{
	SmallWindowsHost *h = SmallWindows();
	const bool hp = kind == 1;
	int found = 0;
	bool used = false;
	std::uint8_t first = 0;
	for (std::uint8_t s = 1; s <= 50; ++s) {
		const BagSlotFacts bag = h->Bag(s);
		std::int64_t r = 0;
		bool supply = false;
		if (bag.item != 0 && h->MagicBottleKind(bag.item) == kind) {
			r = static_cast<std::int64_t>(h->MagicBottleValue(bag.item)) - bag.drawn;
			found = 1;
			supply = true;
		} else if (bag.item != 0 && h->MagicBottleVariant(bag.item) == kind) {
			r = h->BottleStore(kind);
			found = 2;
		} else {
			continue;
		}
		// An empty bottle is passed over, but found is already set, so the closing notice says the
		// bottles are empty rather than that there are none.
		if (r <= 0) continue;
		bool emptied = false;
		for (std::uint8_t m = first; m <= 10; ++m) {
			const MemberFacts f = h->Member(m);
			// Member 0 is taken without the presence test; the others must be present.
			if (m != 0 && !f.present) continue;
			const std::int64_t missing = hp ? static_cast<std::int64_t>(f.maxHp) - f.hp : static_cast<std::int64_t>(f.maxSp) - f.sp;
			if (missing <= 0) continue;
			if (supply) {
				// UseItem is given a partner number, while m is a slot, so the loop searches for
				// the number that leads to this slot. The value 11 stays when no number does.
				std::uint8_t j = 11;
				for (std::uint8_t n = 1; n <= 10; ++n)
					if (h->PartnerSlotByNo(n) == m) {
						j = n;
						break;
					}
				h->UseItem(s, j);
			} else {
				// The target goes to the host first because the request itself names neither
				// member nor kind.
				h->SetMagicBottleTarget(m, kind);
				h->Send(94, 2, 0);
			}
			r -= missing;
			used = true;
			if (r <= 0) {
				// The next bottle starts at this same member, who may be only partly refilled.
				// Members before it have been dealt with.
				first = m;
				emptied = true;
				break;
			}
		}
		// The bottle outlasted the remaining members, so the team is served and later slots stay
		// untouched. The flag used also remembers earlier bottles, which decides between
		// "restored" and "full".
		if (!emptied) {
			h->Notice(hp ? (used ? "Team's HP restored" : "Team's HP is full")
			             : (used ? "Team's SP restored" : "Team's SP is full"),
			    1500);
			return;
		}
	}
	if (found != 0)
		h->Notice(hp ? "HP Bottle empty" : "SP Bottle empty", 1500);
	else
		h->Notice(hp ? "No HP bottles" : "No SP bottles", 1500);
}

// Byte 0 is skipped, byte 1 is the number of entries, and each entry is a length byte followed by
// its text. After byte 0, the bytes 1, 2, 'a', 'b' give a file with the single line "ab".
void TTuskel_TestForm::SavePhoneLockList(std::string_view body)
{
	// A body cut before the count or a promised length byte writes nothing; a line cut by
	// the body's end stays short.
	if (body.size() < 2) return;
	// The cast to an unsigned byte keeps counts above 127 from turning negative where char is
	// signed; the length byte below needs the same.
	const std::size_t n = static_cast<std::uint8_t>(body[1]);
	std::vector<std::string> lines;
	std::size_t p = 2;
	for (std::size_t i = 0; i < n; ++i) {
		if (p >= body.size()) return;
		const std::size_t len = static_cast<std::uint8_t>(body[p]);
		// The test above guarantees p < body.size(), so the subtraction cannot wrap below zero.
		lines.emplace_back(body.substr(p + 1, std::min(len, body.size() - p - 1)));
		p += len + 1;
	}
	platform::SaveGameFileLater(
	    "PhoneLockList.Txt", JoinCrLf(lines), [] { SmallWindows()->Notice(kSaveFailedText, kSaveFailedMs); });
}

// Looks for the first file that still has room, then rewrites it whole with the new entry at its
// end. The names run from Error.txt through Error01.txt up to Error99.txt, a hundred in all.
void TTuskel_TestForm::WriteErrorLog(
    std::string_view t1, std::string_view t2, std::string_view t3, std::string_view t4, std::string_view t5)
{
	// A refused write is logged only: the entry comes from a failed drawing, which may fail
	// again every frame, and a notice a frame would bury the screen over the client's own record.
	try {
		std::string name = "Error.txt";
		std::vector<std::string> lines;
		for (int k = 1;; ++k) {
			if (!platform::GameFileExists(name)) platform::SaveGameFileLater(name, "\r\n");
			lines = SplitLines(platform::TryReadGameFile(name).value_or(std::string {}));
			// The second condition ends the search at the last name: at k = 100 the name is
			// Error99.txt, which then takes the entry however long it is.
			if (lines.size() <= kErrorLogLines || k >= kErrorLogFiles) break;
			std::ostringstream next;
			next << "Error" << (k < 10 ? "0" : "") << k << ".txt";
			name = next.str();
		}
		std::string entry = SmallWindows()->NowText() + "   ";
		for (const std::string_view t : { t1, t2, t3, t4, t5 })
			if (!t.empty()) entry += std::string(t) + " ";
		lines.push_back(std::move(entry));
		platform::SaveGameFileLater(name, JoinCrLf(lines));
	} catch (const std::exception &) {
		// The log's own failures are swallowed: the entry is lost.
	}
}

// ---- The soldier retreat buttons.

TWenki_SoldierRetreatBtnAry::TWenki_SoldierRetreatBtnAry()
{
	ClassText = "TWenki_SoldierRetreatBtnAry";
	Visible = false;
	Setup("", 0, 0, 88, 125);
	ToolButton(this, "btn_RetreatOne", 0, 0, 88, 25, nullptr, "Retreat")->OnMouseUp = [this] { RetreatUnitClick(); };
	ToolButton(this, "btn_Retreatarmy", 0, 25, 88, 25, nullptr, "Retreat")->OnMouseUp = [this] { RetreatArmyClick(); };
	ToolButton(this, "Btn_Tactic", 0, 50, 88, 25, nullptr, nullptr)->OnMouseUp = [this] { TacticClick(); };
	ToolButton(this, "Btn_SetTownTarget", 0, 75, 88, 25, nullptr, "Private target")->OnMouseUp = [this] {
		SetTownTargetClick();
	};
	ToolButton(this, "Btn_Cancel_6", 0, 100, 88, 25, nullptr, "Cancel")->OnMouseUp = [this] { Hide(); };
	// Shares its place at 0, 50 with the tactic button, so it starts hidden to leave that one in
	// view.
	auto *all = ToolButton(this, "btn_Retreat", 0, 50, 67, 25, nullptr, "Retreat");
	all->Visible = false;
	all->OnMouseUp = [this] { RetreatAllClick(); };
	Reset();
}

TWenki_SoldierRetreatBtnAry::~TWenki_SoldierRetreatBtnAry()
{
	if (Wenki_SoldierRetreatBtnAry == this) Wenki_SoldierRetreatBtnAry = nullptr;
}

// Maps five soldier numbers to the indexes 1 to 5 of ArmyFlags. The numbers have a gap: 11532 to
// 11534 give 0 like any other number, which means no army flag.
std::uint8_t TWenki_SoldierRetreatBtnAry::ArmyKind(std::uint16_t npc)
{
	switch (npc) {
	case 11528:
		return 1;
	case 11529:
		return 2;
	case 11530:
		return 3;
	case 11531:
		return 4;
	case 11535:
		return 5;
	default:
		return 0;
	}
}

// CurrentSlot is not touched, so a window that is open keeps its soldier.
void TWenki_SoldierRetreatBtnAry::Reset()
{
	Marks.fill(0);
	ArmyFlags.fill(0);
	AllRetreating = 0;
}

// Remembers the soldier for the later click and opens at the pointer. A slot outside 1 to 100
// changes nothing, so an open window stays with its earlier soldier.
void TWenki_SoldierRetreatBtnAry::ShowFor(std::uint8_t slot)
{
	if (slot < 1 || slot > 100) return;
	CurrentSlot = slot;
	const TPoint p = SmallWindows()->Pointer();
	SetPosition(p.X, p.Y);
	Show();
}

void TWenki_SoldierRetreatBtnAry::Draw()
{
	// The window closes itself at the next draw once the field is gone, since its buttons would
	// have nothing to act on.
	if (Visible && (!SmallWindows()->FieldExists())) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Draw();
}

void TWenki_SoldierRetreatBtnAry::MarkUnit(std::uint8_t x, std::uint8_t y)
{
	SmallWindowsHost *h = SmallWindows();
	if (!h->FieldExists()) return;
	const std::uint8_t slot = h->CellFighter(x, y);
	if (slot >= 1 && slot <= 100) Marks[slot] = 1;
}

void TWenki_SoldierRetreatBtnAry::MarkArmy(std::uint8_t x, std::uint8_t y)
{
	SmallWindowsHost *h = SmallWindows();
	if (!h->FieldExists()) return;
	const std::uint8_t slot = h->CellFighter(x, y);
	if (slot < 1 || slot > 100) return;
	const SoldierFacts unit = h->Soldier(slot);
	// A soldier without an army kind sets no flag, but the loop below still marks all of its group
	// by number, side and owner.
	if (const std::uint8_t kind = ArmyKind(unit.npc); kind != 0) ArmyFlags[kind] = 1;
	for (std::uint8_t s = 1; s <= 100; ++s) {
		const SoldierFacts f = h->Soldier(s);
		if (f.exists && f.npc == unit.npc && f.side == unit.side && f.owner == unit.owner) Marks[s] = 1;
	}
}

void TWenki_SoldierRetreatBtnAry::MarkAll()
{
	SmallWindowsHost *h = SmallWindows();
	if (!h->FieldExists()) return;
	AllRetreating = 1;
	for (std::uint8_t s = 1; s <= 100; ++s)
		if (h->Soldier(s).controlledByPlayer) Marks[s] = 1;
}

void TWenki_SoldierRetreatBtnAry::RetreatUnitClick()
{
	// Hiding comes first so that the window closes on every path, refusals included.
	Hide();
	SmallWindowsHost *h = SmallWindows();
	if (!h->FieldExists() || CurrentSlot < 1 || CurrentSlot > 100) return;
	if (Marks[CurrentSlot] == 1) {
		h->Notice("This unit retreating", 2000);
		return;
	}
	const SoldierFacts f = h->Soldier(CurrentSlot);
	// The request names the soldier by its cell, in two bytes. The braces build a string of
	// exactly two characters, so a coordinate of 0 is kept as a byte and does not end the text.
	// Sending sets no mark; that is left to MarkUnit.
	h->SetVillageRequest(std::string { static_cast<char>(f.cellX), static_cast<char>(f.cellY) });
	h->Send(90, 15, 0);
}

void TWenki_SoldierRetreatBtnAry::RetreatArmyClick()
{
	Hide();
	SmallWindowsHost *h = SmallWindows();
	if (!h->FieldExists() || CurrentSlot < 1 || CurrentSlot > 100) return;
	const SoldierFacts f = h->Soldier(CurrentSlot);
	// Soldiers of kind 0 are never refused here, and the marks of single units are not looked at.
	if (const std::uint8_t kind = ArmyKind(f.npc); kind != 0 && ArmyFlags[kind] == 1) {
		h->Notice("This army retreating", 2000);
		return;
	}
	h->SetVillageRequest(std::string { static_cast<char>(f.cellX), static_cast<char>(f.cellY) });
	h->Send(90, 16, 0);
}

void TWenki_SoldierRetreatBtnAry::RetreatAllClick()
{
	Hide();
	SmallWindowsHost *h = SmallWindows();
	if (h->FieldExists()) h->Send(90, 14, 0);
}

void TWenki_SoldierRetreatBtnAry::SetTownTargetClick()
{
	Hide();
	SmallWindowsHost *h = SmallWindows();
	// Passes the slot itself, unlike the retreat requests, which pass the cell.
	if (h->FieldExists() && CurrentSlot >= 1 && CurrentSlot <= 100) h->SetTownTarget(CurrentSlot);
}

void TWenki_SoldierRetreatBtnAry::TacticClick()
{
	Hide();
	SmallWindowsHost *h = SmallWindows();
	if (h->FieldExists()) h->ShowWindow("TownTacticForm");
}

} // namespace orvel

// The maid's dialogue: the greeting, the menu by costume, the costume list, the implant and
// the server's answers.
#include "features/housing/TMorla_MaidManager.h"

#include "base/ByteReader.h"
#include "data/TFItem.h"
#include "features/housing/HousingFrame.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/SmallFunctions.h"
#include "ui/UiServices.h"

namespace orvel {

// The talk runs as a chain of callbacks: Open records the piece and greets, ShowDialog puts up
// each text or list, and MenuChoose and CostumeChoose turn the picked index into a line, a request
// or the next step. PieceSlot and Active say whether a talk is under way; ShowDialog does nothing
// without them and HandleMessage drops answers that come after the end. Pending holds the bytes
// that go with a request, so it is filled before the send. ClearState ends the talk and empties
// all three.
TMorla_MaidManager *MaidManager = nullptr;

namespace {

constexpr std::uint16_t kImplantItem = 37090;
// The costume number indexes the table directly, so entry 0 is a filler. Costumes 2 and 3 take the
// same item, which is why a change request names the costume as well as the bag slot.
struct MaidCostume {
	const char *word, *line;
	std::uint16_t item;
};
// Costumes 1..6: the word in the list, her line after the change, the item a change takes.
constexpr MaidCostume kMaidCostumes[7] = { { "", "", 0 }, { "", "Master, is it good?", 0 },
	{ "winter", "Master, I feel your warmth!", 34527 }, { "Summer", "Feel great in cool clothes!", 34527 },
	{ "Rabbit", "Master.. you're unique one.. (blush)", 34529 }, { "Cat Ears", "Master.. Is it good? Meow..", 34530 },
	{ "X-mas", "Master, does it made me cute?", 34528 } };
constexpr const char *kMaidFunny = "Master, you're so funny~ (blush)";
constexpr const char *kMaidBye = "Take care, Master~ (ehe)";

MaidHost *Maid() { return HousingWindows().Maid; }

} // namespace

bool MaidTalking() { return MaidManager != nullptr && MaidManager->Busy(); }

// Only the talk's state is dropped here; a box still on the screen stays, and its click callbacks
// then find no talk and do nothing.
void EndMaidTalk()
{
	if (MaidManager != nullptr) MaidManager->ClearState();
}

std::uint8_t MaidCostumeOfUtensil(std::uint16_t itemId, bool exact)
{
	const std::uint8_t n = TFItem::GetUtensilSlotNo(itemId);
	if (n == 0) return 0;
	// Slot numbers above 6 repeat the six costumes: 3 and 9 are both costume 3. Without exact,
	// both give 2.
	const std::uint8_t costume = n <= 6 ? n : static_cast<std::uint8_t>(n - 6);
	if (exact) return costume;
	return costume == 1 ? 1 : 2;
}

void TMorla_MaidManager::Open(std::uint16_t pieceSlot)
{
	// Both fields must be set before ShowDialog, which returns at once when the slot is 0 or
	// Active is not 1.
	PieceSlot = pieceSlot;
	Active = 1;
	ShowDialog(1);
}

// FigureItem is left as it was, so the speaker can still be placed after the talk has ended.
void TMorla_MaidManager::ClearState()
{
	PieceSlot = 0;
	Active = 0;
	Pending.clear();
}

void TMorla_MaidManager::PlaceSpeaker()
{
	MaidHost *m = Maid();
	if (m == nullptr) return;
	std::int32_t x = 180, indent = 0;
	if (FigureItem == 39439) indent = 20;
	if (FigureItem == 39440) {
		x = 140;
		indent = 85;
	}
	m->PlaceSpeaker(FigureItem, x, indent);
}

// For closing lines: the text has no click action and the talk ends while it is still displayed,
// so a later server answer is ignored.
void TMorla_MaidManager::Say(std::string_view text)
{
	PlaceSpeaker();
	if (MaidHost *m = Maid()) m->SayText(text, nullptr);
	ClearState();
}

// Empty text ends the talk without a word and without touching the box.
void TMorla_MaidManager::SayIfAny(std::string_view text)
{
	if (!text.empty()) {
		PlaceSpeaker();
		if (MaidHost *m = Maid()) m->SayText(text, nullptr);
	}
	ClearState();
}

int TMorla_MaidManager::UsableSlotOf(std::uint16_t itemId) const
{
	const HousingContext &c = HousingWindows();
	// Item 0 is refused because the costume table uses it for entries that no item pays for; slot
	// 0 can mean none since slots start at 1.
	if (c.Bag == nullptr || c.Things == nullptr || itemId == 0) return 0;
	for (int slot = 1; slot <= 50; ++slot)
		if (c.Bag->Bag(slot).ItemId == itemId && c.Things->CanUseSlot(slot)) return slot;
	return 0;
}

void TMorla_MaidManager::ShowDialog(int mode)
{
	MaidHost *m = Maid();
	const HousingContext &c = HousingWindows();
	if (PieceSlot == 0 || Active != 1 || m == nullptr || c.Utensils == nullptr || !c.Utensils->HasFurniture()) return;
	// The item is read from the piece's record at every step, so the lists follow the costume the
	// piece has now.
	FigureItem = c.Utensils->Furniture().Record(PieceSlot).ItemId();
	const std::uint8_t costume = MaidCostumeOfUtensil(FigureItem, true);
	PlaceSpeaker();
	switch (mode) {
	case 1:
		m->SayText("Master~ What I can do for you?", [this] {
			// The talk may have ended between the line and the click, so the state is tested again
			// before the menu opens.
			if (PieceSlot != 0 && Active == 1) ShowDialog(2);
		});
		return;
	case 2: {
		std::vector<std::string> choices { "Props keeper", "Partners keeper" };
		// The order fixes the meaning of each index in MenuChoose: index 2 is the costume change
		// for costumes 2 to 6 but "Other~" for costume 1, and index 4 is "Nevermind" or the
		// implant. Change both places together.
		if (costume >= 2) choices.emplace_back("Change costume");
		choices.emplace_back("Other~");
		choices.emplace_back("Nevermind ");
		if (costume == 1) choices.emplace_back("Implant");
		m->OfferChoices(choices, 200, 125, [this](std::int32_t i) { MenuChoose(i); });
		return;
	}
	case 3:
		m->SayText("Ok~ What dress to change into?", [this] {
			if (PieceSlot != 0 && Active == 1) ShowDialog(4);
		});
		return;
	case 4: {
		const bool second = TFItem::GetUtensilSlotNo(FigureItem) > 6;
		const std::string suffix = second ? "Keeper" : " suit";
		std::vector<std::string> choices;
		// The worn costume is left out, so a piece in costume 2 to 6 gets four costumes at indexes
		// 0 to 3 and the refusal at 4, as CostumeChoose expects.
		for (int k = 2; k <= 6; ++k)
			if (k != costume) choices.push_back(std::string(kMaidCostumes[k].word) + suffix);
		choices.emplace_back("Better to keep original suit.");
		m->OfferChoices(choices, 350, 125, [this](std::int32_t i) { CostumeChoose(i); });
		return;
	}
	default:
		return;
	}
}

void TMorla_MaidManager::MenuChoose(std::int32_t index)
{
	const HousingContext &c = HousingWindows();
	MaidHost *m = Maid();
	if (c.Host == nullptr || m == nullptr) return;
	const std::uint8_t kind = MaidCostumeOfUtensil(FigureItem, false);
	// On another floor than the piece the choice still acts, but no later step shows.
	if (c.Utensils != nullptr && c.Utensils->HasFurniture()
	    && c.Utensils->Furniture().Record(PieceSlot).Floor() != c.Host->HouseFloor())
		Active = 0;
	if (index < 0 || index > 4) {
		m->HideBox();
		return ClearState();
	}
	switch (index) {
	case 0:
	case 1:
		// These two requests carry nothing extra. The talk is not cleared here, since
		// HandleMessage needs it to open the keeper's window.
		Pending.clear();
		c.Host->Send(76, static_cast<std::uint8_t>(index + 1), 0);
		return;
	case 2:
		if (kind == 1) return Say(kMaidFunny);
		return ShowDialog(3);
	case 3: return Say(kind == 1 ? kMaidBye : kMaidFunny);
	default: break;
	}
	if (kind == 1) {
		if (const int slot = UsableSlotOf(kImplantItem); slot != 0) {
			// The bag slot, at most 50, goes as one byte. The send has to come before the
			// ClearState below, which empties Pending and the piece slot.
			Pending = std::string(1, static_cast<char>(slot));
			c.Host->Send(23, 154, 0);
		} else {
			PlaceSpeaker();
			const std::string name = c.Items != nullptr ? c.Items->GetItemName(kImplantItem) : std::string();
			// The first cut leaves 13 bytes for the item name after the 7 of "No body"; the second
			// holds the whole line to 30.
			m->SayText(CutBig5Bytes(CutBig5Bytes("No body" + name, 20) + "Can be used", 30), nullptr);
		}
	} else {
		Say(kMaidBye);
	}
	ClearState();
}

void TMorla_MaidManager::CostumeChoose(std::int32_t index)
{
	Pending.clear();
	const std::uint8_t costume = MaidCostumeOfUtensil(FigureItem, true);
	if (costume < 2) return SayIfAny({});
	if (index >= 4) return SayIfAny("Master, wait while I change my costume~");
	if (index < 0) return SayIfAny({});
	// Undoes the gap left by the worn costume: in costume 4, indexes 0 and 1 give 2 and 3, while 2
	// and 3 give 5 and 6.
	const int chosen = index + 2 < costume ? index + 2 : index + 3;
	const int slot = UsableSlotOf(kMaidCostumes[chosen].item);
	if (slot == 0) return SayIfAny("Master, this costume is absent.");
	// Costume first, then bag slot, one byte each. They are stored before the line is said, as its
	// click sends them through ConfirmClick.
	Pending = std::string { static_cast<char>(chosen), static_cast<char>(slot) };
	PlaceSpeaker();
	if (MaidHost *m = Maid())
		m->SayText(chosen == 4 || chosen == 5 ? "This one.. Ok.. Wait a moment.." : "Ok~ Wait a moment~",
		    [this] { ConfirmClick(); });
}

void TMorla_MaidManager::ConfirmClick()
{
	// ClearState empties Pending, so a click after the talk has ended sends nothing.
	if (Pending.empty()) return;
	if (HousingHost *h = HousingWindows().Host) h->Send(76, 3, 0);
}

void TMorla_MaidManager::HandleMessage(std::string_view payload)
{
	if (PieceSlot == 0 || Active != 1) return;
	// A body without its sub-code is a broken answer: the talk ends, as for any fault.
	if (payload.empty()) return ClearState();
	MaidHost *m = Maid();
	HousingContext &c = HousingWindows();
	const auto sub = static_cast<std::uint8_t>(payload[0]);
	if (sub == 1 || sub == 2) {
		if (m != nullptr) sub == 1 ? m->ShowPropsKeeper() : m->ShowPartnerInn();
		// The talk stays active while the keeper's window is open, which is what Serving reports.
		return;
	}
	if (sub != 3) {
		if (m != nullptr) m->HideBox();
		return ClearState();
	}
	base::ByteReader r(payload.substr(1));
	const std::uint8_t slot = r.ReadU8();
	const std::uint16_t item = r.ReadU16();
	// The reader is tested after both reads, so a short body changes nothing; an answer for
	// another piece is passed over too, and either way the talk ends below.
	if (r.ok() && slot == PieceSlot && c.Utensils != nullptr && c.Utensils->HasFurniture() && c.Items != nullptr) {
		rPlacedFurnitureRec &record = c.Utensils->Furniture().Record(slot);
		const rItemRec &rec = c.Items->GetItemRecord(item);
		const std::int32_t pic = record.Facing() == 0 ? rec.FurniturePic : record.Facing() == 1 ? rec.TurnedPic : -1;
		// The loop runs on after a match, so every utensil that belongs to this piece takes the
		// new item and picture. A facing other than 0 or 1 gives no picture, -1.
		for (int i = 1; i <= TUtensilManage::kSlots; ++i) {
			TGdUtensil &u = c.Utensils->Utensil(i);
			if (u.FurnitureNo != slot) continue;
			u.ItemId = item;
			u.PicIndex = pic >= 0 ? UiPicIndex(std::to_string(pic)) : -1;
		}
		record.SetItemId(item);
		FigureItem = item;
		if (c.Host != nullptr) c.Host->PlaySound("Sound\\Wav0152.wav");
		PlaceSpeaker();
		const std::uint8_t costume = MaidCostumeOfUtensil(item, true);
		if (m != nullptr && costume >= 1 && costume <= 6) m->SayText(kMaidCostumes[costume].line, nullptr);
	}
	ClearState();
}

} // namespace orvel

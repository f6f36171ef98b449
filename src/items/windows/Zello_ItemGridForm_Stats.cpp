// The item-grid window's stat items (item windows): the player's stat reduction and the
// partner's stat reallocation, each a choice of the stat and a confirmation before the
// request (23/83, 23/85) goes out.
#include <array>
#include <string>

#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Zello_ItemGridForm.h"

namespace orvel {

namespace {

constexpr const char *kStatLines = " STR \n CON \n INT \n WIS \n AGI ";
constexpr std::array<const char *, 6> kStatNames { "", "STR", "CON", "INT", "WIS", "AGI" };
// The bond bytes of a pet kind that hold each stat's trained part (STR has two).
constexpr std::array<int, 6> kStatPetField { 0, 7, 9, 12, 11, 8 };
constexpr int kStrSecondPetField = 10;

// The lowest a stat may fall to for a career. No table of career floors reaches the
// client (searched: the data tables, the attribute and player messages, the career and
// skill records), so every career's floor is 0 here; the server keeps its own.
int CareerStatFloor(std::uint8_t /*career*/) { return 0; }

std::string StatCut(std::string s, std::size_t n)
{
	if (s.size() > n) s.resize(n);
	return s;
}

int ShownPartnerNo() { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0; }

// The partner the pending use names, with its record; false when there is none.
bool PendingPartner(const ItemWindowContext &c, ShownCharacter &out)
{
	if (c.Things == nullptr || c.Host == nullptr) return false;
	if (c.Things->UseSlot < 1 || c.Things->UseSlot > 50) return false;
	const int partnerNo = c.Things->UseTarget;
	return partnerNo >= 1 && partnerNo <= 10 && c.Host->Character(partnerNo, out) && !out.IsPlayer;
}

} // namespace

bool TZello_ItemGridForm::AskStatItem(int Slot, std::uint8_t value)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	const int partnerNo = ShownPartnerNo();
	ShownCharacter partner;
	if (value == 1) {
		if (partnerNo != 0) return false;
	} else if (value == 101) {
		if (partnerNo < 1 || partnerNo > 10 || !h.Character(partnerNo, partner) || partner.IsPlayer
		    || partner.Level < 20 || partner.Mercenary)
			return false;
	} else {
		return false;
	}
	// The question's answer builds its request from the pending use.
	SetPendingUse(Slot, partnerNo);
	if (value == 1) {
		h.Choose("Choose stat to reduce: ", kStatLines, [this](int i) { OnStatReduceChosen(i); }, [] {});
	} else {
		h.Choose("Pick stat to forget", kStatLines, [this](int i) { OnForgetChosen(i); }, [] {});
	}
	return true;
}

void TZello_ItemGridForm::OnStatReduceChosen(int Index)
{
	ItemWindowHost &h = *ItemWindows().Host;
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ChoiceIndex = static_cast<std::uint8_t>(Index + 1);
	if (Index < 0 || Index > 4) return;
	const ItemWindowPlayer p = h.Player();
	if (p.Attributes[static_cast<std::size_t>(Index + 1)] <= CareerStatFloor(p.Career))
		return h.Notice("Unable to forget", 1500);
	h.Ask(
	    "Want to retrieve 1 status point?", [this] { SendStatReduce(); }, [] {});
}

void TZello_ItemGridForm::OnForgetChosen(int Index)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || Index < 0 || c.Host->Player().InBattle) return;
	ShownCharacter partner;
	if (!PendingPartner(c, partner)) return;
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ChoiceIndex = static_cast<std::uint8_t>(Index + 1);
	const int stat = Index + 1;
	if (stat > 5 || !partner.NpcKnown) return;
	ItemWindowHost &h = *c.Host;
	const auto at = static_cast<std::size_t>(stat);
	const int value = partner.Attributes[at];
	if (value <= 0) return h.Notice("Unable to forget", 1500);
	int free = value - partner.PetStats[static_cast<std::size_t>(kStatPetField[at])] / 10;
	if (stat == 1) free -= partner.PetStats[kStrSecondPetField] / 10;
	if (free <= CareerStatFloor(partner.Career) + partner.NpcBaseStats[at] / 2)
		return h.Notice("Can't use base stat", 1500);
	h.Choose("Pick stat to add to", kStatLines, [this](int i) { OnAddChosen(i); }, [] {});
}

void TZello_ItemGridForm::OnAddChosen(int Index)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || Index < 0 || c.Host->Player().InBattle) return;
	ShownCharacter partner;
	if (!PendingPartner(c, partner) || Jarvo_EquipForm2 == nullptr) return;
	TJarvo_EquipForm2 &form = *Jarvo_EquipForm2;
	form.AddIndex = static_cast<std::uint8_t>(Index + 1);
	if (form.AddIndex < 1 || form.AddIndex > 5) return;
	if (form.ChoiceIndex < 1 || form.ChoiceIndex > 5) return Hide();
	ItemWindowHost &h = *c.Host;
	if (form.AddIndex == form.ChoiceIndex) return h.Notice("Stat to reallocate is same", 1500);
	const int forget = partner.Attributes[form.ChoiceIndex];
	const int raise = partner.Attributes[form.AddIndex];
	if (raise + 1 >= CareerStatFloor(partner.Career) + 602) return h.Notice("Choose ability to add", 2000);
	const std::string who = partner.Name.empty() ? StatCut(partner.NpcName, 23) : StatCut(partner.Name, 20);
	const std::string text = "Char: " + who + "\rForget: " + kStatNames[form.ChoiceIndex] + " ( "
	    + std::to_string(forget) + "->" + std::to_string(forget - 1) + ")\rIncrease: " + kStatNames[form.AddIndex]
	    + " (" + std::to_string(raise) + "->" + std::to_string(raise + 1) + ")\rSure to use it?";
	h.Ask(
	    text, [this] { SendStatRealloc(); }, [] {});
}

} // namespace orvel

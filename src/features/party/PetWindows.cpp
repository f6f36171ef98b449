// What the training, fusion, potential and model change windows share.
#include "features/party/PetWindows.h"

#include <algorithm>

#include "base/Installed.h"
#include "actors/Kestu_Human.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/party/PartyHost.h"
#include "features/party/Jarvo_NPCUpgradeForm.h"
#include "features/party/PetEggForm.h"
#include "features/party/PetTrainForm.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PotentialForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Keeps the installed host and the helpers that the pet windows call for digits, pictures, item
// icons and bag searches. The number drawers cut glyph rows out of a strip picture by its height,
// so they depend on the strip's row count. Bag searches go through Party(), while the host kept
// here answers PetTrain(), so SetPetTrainHost has to run before a window first asks for it. The
// state dump at the end reads the window globals directly and writes only about windows that exist
// and are visible.
base::Installed<PetTrainHost> gPetTrainHost { "PetTrainHost" };

} // namespace

void SetPetTrainHost(PetTrainHost *host) { gPetTrainHost.Set(host); }
PetTrainHost *PetTrain() { return &gPetTrainHost.Get(); }

namespace {

// Draws value with the strip's digits from x, glyphs (width - 4) apart; the next x.
std::int32_t DrawStripNumber(std::int32_t pic, std::int32_t x, std::int32_t y, std::int32_t value)
{
	// Without the strip the cursor comes back unmoved, so a caller that goes on from the result
	// stays at its start.
	if (pic == -1) return x;
	// The strip is 11 equal rows, so a picture 12 wide and 154 high has glyphs 14 high. The value
	// 35 then takes the rows at 42 and 70, draws them at x and x + 8, and returns x + 16.
	const std::int32_t w = UiPicWidth(pic), h = UiPicHeight(pic) / 11;
	// A negative value is drawn as 0, since a minus sign would index a row outside the digits.
	for (const char d : std::to_string(std::max(value, 0))) {
		UiDrawPicPart(pic, x, y, 0, (d - '0') * h, w, h);
		x += w - 4;
	}
	return x;
}

} // namespace

void DrawInfoNumber(std::int32_t x, std::int32_t y, std::int32_t value) { DrawStripNumber(UiPicIndex("Num_MainInfo"), x, y, value); }

// The sign is row 10 of the strip, placed from the cursor DrawStripNumber returns. With glyphs 12
// wide, 35 puts digits at x and x + 8 and the sign at x + 18.
void DrawInfoPercent(std::int32_t x, std::int32_t y, std::int32_t percent)
{
	const std::int32_t strip = UiPicIndex("Num_MainInfo");
	if (strip == -1) return;
	const std::int32_t end = DrawStripNumber(strip, x, y, percent);
	const std::int32_t w = UiPicWidth(strip), h = UiPicHeight(strip) / 11;
	UiDrawPicPart(strip, end + 2, y, 0, 10 * h, w, h);
}

void DrawWhiteLevel(std::int32_t x0, std::int32_t y, std::int32_t level)
{
	const std::int32_t digits = UiPicIndex("Num_White3_1");
	if (digits == -1) return;
	const std::int32_t w = UiPicWidth(digits), h = UiPicHeight(digits) / 10;
	const std::string text = std::to_string(std::max(level, 0));
	// The offset starts at two steps because i counts from 1. With digits 10 wide, level 42 is
	// drawn at x0 + 18 and x0 + 27.
	for (std::size_t i = 1; i <= text.size(); ++i)
		UiDrawPicPart(digits, x0 + static_cast<std::int32_t>(i + 1) * (w - 1), y, 0, (text[i - 1] - '0') * h, w, h);
}

// The index is looked up again after each load, as the loads' own results are not used here. A
// failure is not remembered, so calling this every frame for a missing picture would repeat the
// search each time.
std::int32_t PetPicture(std::string_view name, std::uint8_t kind, bool picFolder)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return -1;
	std::int32_t pic = cache->GetPicIndex(name);
	if (pic != -1) return pic;
	if (picFolder) cache->LoadPicFile("pic\\", name, 0, true);
	pic = cache->GetPicIndex(name);
	if (pic != -1) return pic;
	cache->LoadPicFromArchives(name, kind, 0, true);
	return cache->GetPicIndex(name);
}

void PetNotice(std::string_view text, std::int32_t ms)
{
	Party()->Notice(text, ms);
}

void GiveIconItem(THobra_EquipImage &icon, std::uint16_t item)
{
	icon.ItemId = item;
	// Without the item table the icon gets an empty caption and picture -1, but still carries the
	// item id.
	icon.Caption = FItem != nullptr ? FItem->GetItemName(item) : std::string {};
	icon.PicIndex = FItem != nullptr ? FItem->GetItemPicIndex(item) : -1;
}

THobra_EquipImage *PetItemIcon(TJarvo_GrBasic *parent, std::uint16_t item, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *icon = Make<THobra_EquipImage>(parent);
	icon->Setup("", x, y, w, h);
	GiveIconItem(*icon, item);
	// The count starts at 0; the window that owns the icon has to keep it up to date.
	icon->Count = 0;
	icon->FontColor = 0;
	icon->DragEnabled = 0;
	icon->ShowHover = 0;
	icon->FocusCandidate = false;
	return icon;
}

int BagCountOf(std::uint16_t a, std::uint16_t b)
{
	const PartyHost *h = Party();
	int sum = 0;
	for (int s = 1; s <= 50; ++s) {
		const std::uint16_t id = h->BagItem(s);
		// The test for 0 matters because b defaults to 0 and would otherwise match empty cells.
		// Passing the same item twice still adds each cell once.
		if (id != 0 && (id == a || id == b)) sum += h->BagCount(s);
	}
	return sum;
}

int FirstBagSlotOf(std::uint16_t item)
{
	const PartyHost *h = Party();
	// Item 0 ends the loop at once, so an empty cell is never returned as a find. A cell with the
	// item but a count of 0 is passed over.
	for (int s = 1; s <= 50 && item != 0; ++s)
		if (h->BagItem(s) == item && h->BagCount(s) > 0) return s;
	return 0;
}

std::string DescribePetTraining()
{
	std::string out;
	if (const TRuvo_PetClsMenu *m = Ruvo_PetClsMenu; m != nullptr && m->Visible) {
		out += "training pet " + std::to_string(m->PetNpc()) + " running " + std::to_string(m->Running ? 1 : 0) + " levels";
		for (std::size_t c = 1; c <= 6; ++c)
			out += " " + std::to_string(m->CourseLevels[c]);
		out += " fatigue " + std::to_string(m->Fatigue) + "\n";
		out += "training exp level " + std::to_string(m->PetLevel) + " rebirth " + std::to_string(m->PetRebirth) + " exp "
		    + std::to_string(m->ShownExp) + " percent " + std::to_string(m->ExpPercent()) + "\n";
		// The plan board's cells 1..35 by their pictures, a run of equal cells as NAME*COUNT.
		out += "training plan";
		// Run-length coding: i jumps to the cell after each run. Three equal cells followed by 32
		// empty ones print as NAME*3 -*32.
		for (std::size_t i = 1; i <= 35;) {
			std::size_t end = i;
			// The bound is tested before the read, which keeps end + 1 inside the 36 entries.
			while (end + 1 <= 35 && m->PlanCells[end + 1] == m->PlanCells[i])
				++end;
			const std::int32_t pic = m->PlanCells[i];
			const TJarvo_CachePicDB *cache = GetPicCache();
			out += " " + (pic >= 0 && cache != nullptr ? cache->GetPicName(pic) : std::string("-")) + "*"
			    + std::to_string(end - i + 1);
			i = end + 1;
		}
		out += "\n";
	}
	if (const TPotentialForm *f = PotentialForm; f != nullptr && f->Visible)
		out += "potential pos " + std::to_string(f->SelectedPos) + " shown " + std::to_string(f->ShownPotential) + " mode "
		    + std::to_string(f->ItemMode) + "\n";
	if (const TPetEggForm *e = PetEggForm; e != nullptr && e->Visible)
		out += "egg left " + std::to_string(e->LeftSlot) + " right " + std::to_string(e->RightSlot) + " frame "
		    + std::to_string(e->Frame) + " shown " + std::to_string(e->ResultShown ? 1 : 0) + " egg "
		    + std::to_string(e->EggFigure ? e->EggFigure->Id : 0) + "\n";
	if (const TJarvo_NPCUpgradeForm *u = Jarvo_NPCUpgradeForm; u != nullptr && u->Visible) {
		out += "upgrade candidates";
		// Each entry is partner@item, read from two arrays by one index, so both must have the
		// same length.
		for (std::size_t i = 0; i < u->CandidatePartners.size(); ++i)
			out += " " + std::to_string(u->CandidatePartners[i]) + "@" + std::to_string(u->CandidateItems[i]);
		out += " shown " + std::to_string(u->CandidateIndex) + "\n";
	}
	return out;
}

} // namespace orvel

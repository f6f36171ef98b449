// The structure action bar of the player's city.
#include "features/guild/StructChgHotKey.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Installed.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Lays a column of icons over a city building and turns their clicks into window openings,
// questions or city requests. ShowFor reads the building's record from the host and places the
// icons that its kind and condition call for; Draw hides the bar once the player walks or the
// building is gone. City state is read and changed through the installed StructActionHost. The
// overhaul takes two steps: AskOverhaul estimates the cost and keeps the slot in OverhaulSlot, and
// OverhaulConfirmed sends the request for that slot.
TStructChg_HotKey *StructChg_HotKey = nullptr;

namespace {

base::Installed<StructActionHost> gActionHost { "StructActionHost" };
StructActionHost &ActionWindowHost() { return gActionHost.Get(); }

std::string SlotAndId(std::uint8_t Slot, std::uint16_t Id)
{
	// Three bytes, the id low byte first: slot 5 with id 300 (0x012C) gives 05 2C 01.
	return std::string { static_cast<char>(Slot), static_cast<char>(Id & 0xFF), static_cast<char>(Id >> 8) };
}

// nearbyint follows the current rounding mode; under the default one halves go to the even number,
// so 2.5 gives 2 and 3.5 gives 4.
std::int64_t RoundHalfEven(double V) { return static_cast<std::int64_t>(std::nearbyint(V)); }

} // namespace

StructActionHost *StructActionWindowHost() { return &gActionHost.Get(); }
void SetStructActionHost(StructActionHost *Host) { gActionHost.Set(Host); }

TStructChg_HotKey::TStructChg_HotKey()
{
	ClassText = "TStructChg_HotKey";
	Movable = false;
	EscapeCloses = false;
	Setup("", 0, 0, 67, 25);
	PixelHitTest = false;
	Visible = false;
	// The positions given here are only initial: ShowFor sets up picture and place again for each
	// icon it shows.
	const auto icon = [this](std::string_view Pic, std::int32_t Y, std::function<void()> Action) {
		auto *b = Make<TJarvo_FixedButton>(this);
		b->Setup(Pic, 100, Y, 67, 25, true, 0, 0, 67, 25);
		b->OnMouseUp = std::move(Action);
		return b;
	};
	LvUpButton = icon("Icon_LvUp", 480, [this] { LvUpClick(); });
	RepairButton = icon("Icon_Repair", 500, [this] { RepairClick(); });
	OverhaulButton = icon("Icon_Repair1", 500, [this] { OverhaulClick(); });
	TradeButton = icon("Btn_Trade_2", 520, [this] { TradeClick(); });
	CancelFireButton = icon("Icon_CancelFire", 520, [this] { CancelFireClick(); });
	RadarButton = icon("Icon_Radar", 520, [this] { RadarClick(); });
	CancelButton = icon("Btn_Cancel_s", 540, [this] { Hide(); });
	SearchButton = icon("Icon_Repair1", 540, [this] { SearchClick(); });
	MillButton = icon("Icon_Will", 540, [this] { MillClick(); });
}

TStructChg_HotKey::~TStructChg_HotKey()
{
	if (StructChg_HotKey == this) StructChg_HotKey = nullptr;
}

void TStructChg_HotKey::ShowFor(
    std::int32_t X, std::int32_t Y, std::uint8_t ASlot, std::int32_t PicWidth, std::int32_t PicHeight)
{
	StructActionHost *h = &ActionWindowHost();
	const std::int32_t left = X - h->ViewLeft() + PicWidth / 2 - 25;
	// The map position becomes a screen position by taking off the view's corner; base is the
	// lower edge of the building's picture.
	const std::int32_t base = Y - h->ViewTop() + PicHeight;
	for (TJarvo_FixedButton *b : { LvUpButton, RepairButton, OverhaulButton, TradeButton, CancelFireButton,
	         RadarButton, SearchButton, MillButton, CancelButton })
		b->Visible = false;
	const ActionBarRecord r = h->Record(ASlot);
	if (r.Id == 0) {
		Hide();
		return;
	}
	// The icons are already hidden here, and Slot still names the previous building.
	if (h->ChangeWindowShown() || h->StrategicMapShown() || r.State != 1 || !h->InTable(r.Id)) return;
	Slot = ASlot;
	int row = 8;
	bool any = false;
	// Icons fill the column downwards in call order: row 8 puts the first at base - 200, the next
	// at base - 175. The row is used up even when Shown is false, which leaves a gap.
	const auto place = [&](TJarvo_FixedButton *b, std::string_view Pic, bool Shown) {
		b->Setup(Pic, left, base - row * 25, 67, 25, true, 0, 0, 67, 25);
		b->Visible = Shown;
		any = any || Shown;
		--row;
	};
	if (r.State != 6 && r.Level < h->MaxLevel(r.Id)) place(LvUpButton, "Icon_LvUp", !(r.Id == 120 && h->TroopTaskQueued()));
	// Building 130 gets no repair icon; its damage is handled by the overhaul icon below.
	if (r.Id != 130 && (r.Durability < h->FullDurability(r.Id, r.Level) || (r.Fire >= 1 && r.Fire <= 97)))
		place(RepairButton, "Icon_Repair", true);
	if (r.Id == 108) place(TradeButton, "Btn_Trade_2", true);
	if (r.Id == 136 && h->CancelFireFlag()) place(CancelFireButton, "Icon_CancelFire", true);
	if (r.Id == 132) place(RadarButton, "Icon_Radar", true);
	if (r.Id == 130 && OverhaulAvailable == 1) place(OverhaulButton, "Icon_Repair1", true);
	if (h->SearchButtonShown()) place(SearchButton, "Icon_Search", true);
	if (r.Id == 147) place(MillButton, "Icon_Mill", true);
	if (!any || row == 8) return;
	place(CancelButton, "Btn_Cancel_s", true);
}

void TStructChg_HotKey::Draw()
{
	TJarvo_FixedForm::Draw();
	StructActionHost *h = &ActionWindowHost();
	// Checked after drawing and on every frame, because the building can vanish while the bar is
	// up.
	if ((h->PlayerWalking() || h->Record(Slot).Id == 0)) Hide();
}

void TStructChg_HotKey::LvUpClick()
{
	ActionWindowHost().OpenChange(6);
}

void TStructChg_HotKey::RepairClick()
{
	StructActionHost *h = &ActionWindowHost();
	const ActionBarRecord r = h->Record(h->SelectedSlot());
	if (h->FullDurability(r.Id, r.Level) <= r.Durability) return;
	h->OpenChange(5);
}

void TStructChg_HotKey::SearchClick()
{
	ActionWindowHost().OpenChange(10);
}

void TStructChg_HotKey::TradeClick()
{
	StructActionHost *h = &ActionWindowHost();
	// Returns without a message because the battle check raises its own notice.
	if (h->CityInBattle()) return;
	h->OpenTrade();
	Hide();
}

void TStructChg_HotKey::CancelFireClick()
{
	StructActionHost *h = &ActionWindowHost();
	if (!h->CancelFireFlag()) return;
	const auto slot = static_cast<std::uint8_t>(h->SelectedSlot());
	h->SendCity(9, SlotAndId(slot, h->Record(slot).Id));
	// Clearing the flag makes a second click return at the check above, so the request goes out
	// once.
	h->SetCancelFireFlag(false);
	h->SetCeaseFire();
}

void TStructChg_HotKey::OverhaulClick()
{
	StructActionHost *h = &ActionWindowHost();
	if (h->CityAttacked()) return h->Notice("Can't overhaul under attack", 2000);
	AskOverhaul(static_cast<std::uint8_t>(h->SelectedSlot()));
}

void TStructChg_HotKey::RadarClick()
{
	StructActionHost *h = &ActionWindowHost();
	if (h->CityAttacked()) return h->Notice("Can't lure under attack", 2000);
	h->OpenSally();
	Hide();
}

void TStructChg_HotKey::MillClick()
{
	StructActionHost *h = &ActionWindowHost();
	if (h->CityAttacked()) return h->Notice("Can't lure under attack", 2000);
	h->OpenMill(h->SelectedSlot());
	Hide();
}

void TStructChg_HotKey::AskOverhaul(std::uint8_t ForSlot)
{
	StructActionHost *h = &ActionWindowHost();
	const double gold = h->Gold(), ore = h->Ore(), food = h->Food();
	const ActionBarRecord centre = h->Record(ForSlot);
	// Kept for OverhaulConfirmed, which runs later from the question's callback and has no
	// parameter.
	OverhaulSlot = ForSlot;
	std::vector<int> listed;
	for (int e = 1; e <= 10; ++e)
		if (const int s = h->TaskSlot(e); s != 0) listed.push_back(s);
	// Queued tasks take up part of the ten places: with three queued, at most seven buildings are
	// estimated.
	int count = static_cast<int>(listed.size()), shortCount = 0;
	double totalGold = 0, totalOre = 0, totalFood = 0;
	bool any = false;
	// The search square grows ring by ring, so buildings near the centre claim places and
	// resources first; within a ring the lower slot goes first.
	for (int ring = 0; ring <= 4; ++ring)
		for (int j = 1; j <= 100; ++j) {
			const ActionBarRecord r = h->Record(j);
			if (r.Id == 0 || !h->HasLook(j)) continue;
			const std::int32_t full = h->FullDurability(r.Id, r.Level);
			// Passing this test also means full is at least 1, so the ratio below never divides by
			// zero.
			if (r.State != 1 || r.Durability >= full) continue;
			// Leaves out queued buildings and those already counted in a smaller ring, since the
			// larger squares cover the same ground again.
			const auto firstTen = listed.begin() + std::min<std::ptrdiff_t>(10, static_cast<std::ptrdiff_t>(listed.size()));
			if (std::find(listed.begin(), firstTen, j) != firstTen) continue;
			// With the centre at 20,30, ring 2 tests the square of range 2 at corner 18,32.
			if (!h->InArea(j, centre.X - ring, centre.Y + ring, ring) || count >= 10) continue;
			// Costs 30 percent of the building's stat in proportion to the damage: 600 of 1000
			// durability gives 0.12, so a stat of 250 costs 30.
			const double ratio = (1.0 - static_cast<double>(r.Durability) / full) * 0.3;
			const double g = RoundHalfEven(h->Stat(r.Id, 1, r.Level) * ratio);
			const double o = RoundHalfEven(h->Stat(r.Id, 2, r.Level) * ratio);
			const double f = RoundHalfEven(h->Stat(r.Id, 3, r.Level) * ratio);
			// A total exactly equal to the stock is not affordable.
			if (totalGold + g < gold && totalOre + o < ore && totalFood + f < food) {
				totalGold += g;
				totalOre += o;
				totalFood += f;
				any = true;
			} else {
				// A building that does not fit still takes one of the ten places, but leaves the
				// totals alone, so a cheaper one after it can still fit.
				++shortCount;
			}
			++count;
			listed.push_back(j);
		}
	if (count == shortCount && count != 0) return h->Notice("Not enough resources", 1200);
	if (!any) return h->Notice("Nothing to rebuild", 1200);
	const auto pcs = [](double v) { return std::to_string(RoundHalfEven(v)); };
	// The totals cover just the buildings that fitted the stock, so a partial overhaul is offered
	// too.
	h->Ask("Repair require gold #R" + pcs(totalGold) + "/#R" + "pcs " + "," + "Ore" + "#R" + pcs(totalOre) + "/#R"
	        + "pcs " + "," + "food" + "#R" + pcs(totalFood) + "/#R" + "pcs " + "," + "Sure?",
	    [this] { OverhaulConfirmed(); });
}

void TStructChg_HotKey::OverhaulConfirmed()
{
	StructActionHost *h = &ActionWindowHost();
	if (OverhaulSlot == 0) return;
	// The request names only the centre building; the estimated totals are not sent.
	h->SendCity(10, SlotAndId(OverhaulSlot, h->Record(OverhaulSlot).Id));
	h->SetCancelFireFlag(false);
}

} // namespace orvel

// The village information panel.
#include "features/village/Yorva_VillageInfo.h"

#include <cmath>
#include <limits>
#include <optional>

#include "data/TFBuilding.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "rules/NumberDrawing.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the figures of the current city in a strip at the top of the screen, with buttons for the
// strategic map, the blueprint window and placing the city on the map. Paint decides in each frame
// whether the strip belongs on screen, and replays the last frame's draws while nothing shown has
// changed. FiguresOf gathers the figures for both Draw and AddPaintInputs, so what is drawn and
// what is compared stay the same. The figures come from the city held by WorldVillageManage, while
// notices and requests go through the strategic map's host; either may be absent and is tested
// before use.
TVillageInfoForm *VillageInfoForm = nullptr;

namespace {

TJarvo_FixedButton *PanelButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	return b;
}

void InfoText(std::string_view Text, std::int32_t X, std::int32_t Y)
{
	UiTextBox(X, Y, 0, 0xFFFFFF, 0, 176, 18, Text);
}

TStructManage *City() { return WorldVillageManage != nullptr ? WorldVillageManage->City() : nullptr; }

} // namespace

std::int64_t HourlyGain(double PerMinute, double Divisor)
{
	// A rate of 90 with a divisor of 60 gives 90 * 60 / 60 = 90, with a divisor of 30 it gives
	// 180.
	const double v = PerMinute * 60 / Divisor;
	// A zero divisor ends here as infinity or NaN and shows as 0. The limit lies just under the
	// largest 64-bit value, so the cast below cannot overflow.
	if (!std::isfinite(v) || std::abs(v) >= 9.0e18) return 0;
	return static_cast<std::int64_t>(std::nearbyint(v));
}

std::int32_t CityTax(std::int32_t Prosperity, std::int32_t People, std::int32_t PeopleCap, bool TaxBonus, bool HasFort)
{
	// With prosperity 50, 200 people and a cap of 500 the tax is 50 + (60 + 10) = 120, and the
	// bonus below makes it 180. Prosperity 0 gives no tax, however many people there are.
	std::int32_t tax = Prosperity == 0
	    ? 0
	    : Prosperity + static_cast<std::int32_t>(std::nearbyint(People * 0.3 + PeopleCap * 0.02));
	if (TaxBonus) tax = static_cast<std::int32_t>(std::nearbyint(tax * 1.5));
	// A city with a fort has a tax only from prosperity 20 up, and one without a fort only below
	// 20; the other two cases give 0.
	if ((Prosperity < 20) == HasFort) return 0;
	return tax;
}

namespace {

// The city's figures as the panel shows them: its draw shows these, and its replay compares
// them. All of one width, so the record has no padding.
struct ShownFigures {
	// A new figure must be 64 bits wide too, because AddPaintInputs hands over the record as one
	// value.
	std::int64_t gold = 0, ore = 0, grain = 0, people = 0, storeCap = 0, peopleCap = 0;
	std::int64_t metalGain = 0, mineGain = 0, foodGain = 0, peopleGain = 0;
	std::int64_t prosperity = 0, military = 0, tax = 0, inBattle = 0, underAttack = 0;
};

ShownFigures FiguresOf(const TStructManage &city, double hourDivisor)
{
	ShownFigures f;
	// The cast cuts the fraction off, so 99.9 gold shows as 99 and never as more than the city
	// has.
	f.gold = static_cast<std::int32_t>(city.Gold);
	f.ore = static_cast<std::int32_t>(city.Ore);
	f.grain = city.UsableGrain();
	f.people = static_cast<std::int32_t>(city.People);
	f.storeCap = city.StoreCap();
	f.peopleCap = city.PeopleCap();
	const double d = hourDivisor;
	f.metalGain = HourlyGain(city.CityStats[0], d);
	f.mineGain = HourlyGain(city.CityStats[1], d);
	f.foodGain = HourlyGain(city.CityStats[2], d);
	// The fixed divisor 60 cancels the factor in HourlyGain, so growth times multiplier is only
	// rounded: 2.5 * 1.5 shows as 4. The panel's hour divisor does not apply to people.
	f.peopleGain = HourlyGain(static_cast<double>(city.PeopleGrowth()) * city.RateMultiplier(), 60);
	f.prosperity = city.Prosperity();
	f.military = city.CityStats[7];
	f.tax = CityTax(city.Prosperity(), static_cast<std::int32_t>(city.People), city.PeopleCap(), city.TaxBonus != 0,
	    city.HasFort != 0);
	f.inBattle = city.InBattle;
	f.underAttack = city.UnderAttack;
	return f;
}

// Whether the placing button shows, on the player's own city; nothing elsewhere (the paint
// leaves the button as it was).
std::optional<bool> PlacingButtonShown(const TStructManage &city)
{
	const WorldVillageHost *h = TVillageStrategicMap::Host();
	if (!city.IsOwnCity() || h == nullptr) return std::nullopt;
	// Shown from fort level 2 up, and only while no owner name is found under the player's id.
	return city.FortLevel() > 1 && WorldVillageManage != nullptr
	    && WorldVillageManage->GetOwnerName(h->PlayerId()).empty();
}

} // namespace

TVillageInfoForm::TVillageInfoForm()
{
	ClassText = "TVillageInfoForm";
	Movable = false;
	EscapeCloses = false;
	// The panel keeps 140 pixels free at its right: on a screen 1024 wide it starts at x 585.
	Setup("Form_VillageInfo", ScreenWidth - 140 - 299, 0, 299, 79, true, 0, 0, 299, 79);
	PixelHitTest = false;
	Visible = false;
	// The negative x puts this button and the next to the left of the panel's own rectangle.
	VillMapButton = PanelButton(this, "Btn_VillMap", -45, 3, 36, 34);
	VillMapButton->OnMouseUp = [this] { ToggleStrategicMap(); };
	BlueprintButton = PanelButton(this, "LISTticon", -45, 40, 36, 34);
	BlueprintButton->OnMouseUp = [] {
		if (WorldVillageHost *h = TVillageStrategicMap::Host()) h->ToggleBlueprint();
	};
	// At y 80 the button hangs just below the panel, which is 79 high.
	BuildToMapButton = PanelButton(this, "Btn_BuildToMap", 165, 80, 127, 25);
	BuildToMapButton->Visible = false;
	BuildToMapButton->OnMouseUp = [this] { BuildToMapClick(); };
}

TVillageInfoForm::~TVillageInfoForm()
{
	// The global is cleared only if it still points to this form, so destroying another instance
	// leaves it alone.
	if (VillageInfoForm == this) VillageInfoForm = nullptr;
}

void TVillageInfoForm::ToggleStrategicMap()
{
	TStructManage *city = City();
	// While updates are held, the map can be neither opened nor closed from here.
	if (city != nullptr && city->HoldUpdates != 0) {
		if (WorldVillageHost *h = TVillageStrategicMap::Host()) h->Notice("Can't do during view", 1500);
		return;
	}
	if (VillageStrategicMap == nullptr) return;
	if (VillageStrategicMap->Visible)
		VillageStrategicMap->Hide();
	else
		VillageStrategicMap->Show();
}

void TVillageInfoForm::BuildToMapClick()
{
	TStructManage *city = City();
	WorldVillageHost *h = TVillageStrategicMap::Host();
	if (city == nullptr || h == nullptr || WorldVillageManage == nullptr || VillageStrategicMap == nullptr) return;
	// The city's own lock flag is not tested: no city message, window or data file sets one.
	if (city->FortLevel() < 2 || WorldVillageManage->OwnVillage() != 0 || !city->IsOwnCity()) return;
	for (int p = 1; p <= TStructManage::MaxPos; ++p) {
		const rPlacedBuildingRec *r = city->RecordAt(p);
		if (r == nullptr || city->Buildings() == nullptr) continue;
		// The table's value for the building's id and level counts as its full durability; the
		// first building below it stops the whole placement.
		if (r->Durability < city->Buildings()->GetBuildingCost(r->Id, r->Level)) {
			// The city's buildings must be fully restored first.
			h->Notice("\xB3\xA3\xA5\xAB\xAB\xD8\xBF\x76\xBB\xDD\xA7\xB9\xA5\xFE\xAB\xEC\xB4\x5F\xA4\x7E\xA5\x69\xA6\x41"
			          "\xA6\xB8\xAB\xD8\xB3\x5D\xA9\xF3\xBE\xD4\xB2\xA4\xA6\x61\xB9\xCF\xA4\x57",
			    2000);
			return;
		}
	}
	// The placement wants the slot, not the position, of building 100, hence the two look-ups.
	// Slots go up to 100, so the slot fits in a byte.
	VillageStrategicMap->StartCityPlacement(100, static_cast<std::uint8_t>(city->SlotOfPos(city->FindStructPos(100))));
}

void TVillageInfoForm::JoinGuildWar()
{
	WorldVillageHost *h = TVillageStrategicMap::Host();
	if (h == nullptr) return;
	// Only the last two digits count: group 301 passes, 302 gets the notice.
	if (h->ServerGroupNo() % 100 != 1) return h->Notice("Go to branch 1 for Guild War", 1000);
	h->RequestBattle(9, h->PlayerId(), 1);
}

void TVillageInfoForm::SendCityTest()
{
	if (WorldVillageHost *h = TVillageStrategicMap::Host()) h->Send(92, 200, 0);
}

void TVillageInfoForm::Paint(TJarvo_HInputDevice &Input)
{
	WorldVillageHost *h = TVillageStrategicMap::Host();
	// Leaving the city map, entering a battle or starting a minigame hides the panel on the next
	// paint.
	if (h == nullptr || !IsCityMapNo(h->PlayerMap()) || h->PlayerInBattle() || h->MinigameRunning()) {
		if (Visible) Hide();
		return;
	}
	if (!Visible) Show();
	// Drawn every frame on a city map, and its figures change seldom: while they are as
	// in the last frame, that frame's draws are taken.
	PaintReplayed(kept_.replay, Input,
	    { [this](PaintInputs &in) { AddPaintInputs(in); }, [this, &Input] { TJarvo_FixedForm::Paint(Input); }, {}, {} });
}

void TVillageInfoForm::AddPaintInputs(PaintInputs &in) const
{
	in.Element(*this, &kept_, sizeof kept_);
	in.Widgets(*this);
	if (!in.Going()) return;
	const TStructManage *city = City();
	// The pointer is an input as well, so gaining or losing the city also ends the replay.
	in.Value(city);
	if (city == nullptr) return;
	// A figure that Draw shows but this record lacks would stay stale on screen while the other
	// inputs hold still.
	const ShownFigures figures = FiguresOf(*city, HourDivisor);
	in.Value(figures);
	// The placing button's shown flag, which the paint sets.
	const std::optional<bool> placing = PlacingButtonShown(*city);
	// The presence goes in separately, which keeps "leave the button alone" apart from "hide it".
	in.Value(placing.has_value());
	if (placing) in.Value(*placing);
}

void TVillageInfoForm::Draw()
{
	const TPoint o = GetScreenPos();
	const std::int32_t x0 = o.X, y0 = o.Y;
	// These two backings come before the base class draws, so its drawing lands on top of them.
	UiDrawPic(kept_.pics.mapForm.Get(), x0 - 55, y0);
	UiDrawPic(kept_.pics.listIcon.Get(), x0 - 55, y0 + 38);
	TJarvo_FixedForm::Draw();
	TStructManage *city = City();
	if (city == nullptr) return;
	const ShownFigures f = FiguresOf(*city, HourDivisor);
	// Narrowing loses nothing here, since the amounts and caps passed through it were 32 bits or
	// less in FiguresOf.
	const auto n = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
	UiDrawPic(kept_.pics.metal.Get(), x0 + 10, y0 + 3);
	// Gold is measured against twice the store cap: with a cap of 1000 it reads out of 2000, ore
	// and grain out of 1000.
	DrawMainInfoFraction(x0 + 30, y0 + 7, n(f.gold), 2 * n(f.storeCap));
	UiDrawPic(kept_.pics.mine.Get(), x0 + 11, y0 + 22);
	DrawMainInfoFraction(x0 + 30, y0 + 24, n(f.ore), n(f.storeCap));
	UiDrawPic(kept_.pics.food.Get(), x0 + 8, y0 + 36);
	DrawMainInfoFraction(x0 + 30, y0 + 42, n(f.grain), n(f.storeCap));
	UiDrawPic(kept_.pics.people.Get(), x0 + 10, y0 + 51);
	DrawMainInfoFraction(x0 + 30, y0 + 58, n(f.people), n(f.peopleCap));
	const std::int32_t x1 = x0 + 100;
	UiDrawPic(kept_.pics.metalInfo.Get(), x1 + 12, y0 + 3);
	InfoText(kept_.texts.metalGain.Of(f.metalGain), x1 + 40, y0 + 4);
	UiDrawPic(kept_.pics.mineInfo.Get(), x1 + 13, y0 + 21);
	InfoText(kept_.texts.mineGain.Of(f.mineGain), x1 + 40, y0 + 23);
	UiDrawPic(kept_.pics.foodInfo.Get(), x1 + 10, y0 + 36);
	InfoText(kept_.texts.foodGain.Of(f.foodGain), x1 + 40, y0 + 40);
	UiDrawPic(kept_.pics.peopleInfo.Get(), x1 + 13, y0 + 54);
	InfoText(kept_.texts.peopleGain.Of(f.peopleGain), x1 + 40, y0 + 58);
	UiDrawPic(kept_.pics.prosperity.Get(), x0 + 204, y0 + 5);
	InfoText(kept_.texts.prosperity.Of(f.prosperity), x0 + 230, y0 + 15);
	UiDrawPic(kept_.pics.military.Get(), x0 + 204, y0 + 30);
	InfoText(kept_.texts.military.Of(f.military), x0 + 230, y0 + 35);
	UiDrawPic(kept_.pics.tax.Get(), x0 + 204, y0 + 50);
	InfoText(kept_.texts.tax.Of(f.tax), x0 + 230, y0 + 55);
	// Window colours keep red in the low byte.
	if (f.inBattle != 0)
		UiTextBox(x0 + 230, y0 + 1, 2, 0x0000FF, 0, 176, 18, "Fights");
	else if (f.underAttack != 0)
		UiTextBox(x0 + 230, y0 + 1, 2, 0x00FFFF, 0, 176, 18, "Attacks");
	// A replayed frame does not get here, which is why AddPaintInputs must carry the same flag.
	if (const std::optional<bool> placing = PlacingButtonShown(*city)) BuildToMapButton->Visible = *placing;
}

} // namespace orvel

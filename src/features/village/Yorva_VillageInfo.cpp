// The village information panel.
#include "features/village/Yorva_VillageInfo.h"

#include <cmath>
#include <limits>

#include "data/TFBuilding.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "rules/NumberDrawing.h"
#include "ui/UiServices.h"

namespace orvel {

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
	const double v = PerMinute * 60 / Divisor;
	if (!std::isfinite(v) || std::abs(v) >= 9.0e18) return 0;
	return static_cast<std::int64_t>(std::nearbyint(v));
}

std::int32_t CityTax(std::int32_t Prosperity, std::int32_t People, std::int32_t PeopleCap, bool TaxBonus, bool HasFort)
{
	std::int32_t tax = Prosperity == 0
	    ? 0
	    : Prosperity + static_cast<std::int32_t>(std::nearbyint(People * 0.3 + PeopleCap * 0.02));
	if (TaxBonus) tax = static_cast<std::int32_t>(std::nearbyint(tax * 1.5));
	if ((Prosperity < 20) == HasFort) return 0;
	return tax;
}

TVillageInfoForm::TVillageInfoForm()
{
	ClassText = "TVillageInfoForm";
	Movable = false;
	EscapeCloses = false;
	Setup("Form_VillageInfo", ScreenWidth - 140 - 299, 0, 299, 79, true, 0, 0, 299, 79);
	PixelHitTest = false;
	Visible = false;
	VillMapButton = PanelButton(this, "Btn_VillMap", -45, 3, 36, 34);
	VillMapButton->OnMouseUp = [this] { ToggleStrategicMap(); };
	BlueprintButton = PanelButton(this, "LISTticon", -45, 40, 36, 34);
	BlueprintButton->OnMouseUp = [] {
		if (WorldVillageHost *h = TVillageStrategicMap::Host()) h->ToggleBlueprint();
	};
	BuildToMapButton = PanelButton(this, "Btn_BuildToMap", 165, 80, 127, 25);
	BuildToMapButton->Visible = false;
	BuildToMapButton->OnMouseUp = [this] { BuildToMapClick(); };
}

TVillageInfoForm::~TVillageInfoForm()
{
	if (VillageInfoForm == this) VillageInfoForm = nullptr;
}

void TVillageInfoForm::ToggleStrategicMap()
{
	TStructManage *city = City();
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
	if (city->FortLevel() < 2 || WorldVillageManage->OwnVillage() != 0 || !city->IsOwnCity()) return;
	for (int p = 1; p <= TStructManage::MaxPos; ++p) {
		const rPlacedBuildingRec *r = city->RecordAt(p);
		if (r == nullptr || city->Buildings() == nullptr) continue;
		if (r->Durability < city->Buildings()->GetBuildingCost(r->Id, r->Level)) {
			// The city's buildings must be fully restored first.
			h->Notice("\xB3\xA3\xA5\xAB\xAB\xD8\xBF\x76\xBB\xDD\xA7\xB9\xA5\xFE\xAB\xEC\xB4\x5F\xA4\x7E\xA5\x69\xA6\x41"
			          "\xA6\xB8\xAB\xD8\xB3\x5D\xA9\xF3\xBE\xD4\xB2\xA4\xA6\x61\xB9\xCF\xA4\x57",
			    2000);
			return;
		}
	}
	VillageStrategicMap->StartCityPlacement(100, static_cast<std::uint8_t>(city->SlotOfPos(city->FindStructPos(100))));
}

void TVillageInfoForm::JoinGuildWar()
{
	WorldVillageHost *h = TVillageStrategicMap::Host();
	if (h == nullptr) return;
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
	in.Value(city);
	if (city == nullptr) return;
	const double d = HourDivisor;
	const std::int32_t figures[] { static_cast<std::int32_t>(city->Gold), static_cast<std::int32_t>(city->Ore),
		city->UsableGrain(), static_cast<std::int32_t>(city->People), city->StoreCap(), city->PeopleCap(),
		city->Prosperity(), city->CityStats[7],
		CityTax(city->Prosperity(), static_cast<std::int32_t>(city->People), city->PeopleCap(), city->TaxBonus != 0,
		    city->HasFort != 0),
		city->InBattle, city->UnderAttack };
	in.Value(figures);
	const std::int64_t gains[] { HourlyGain(city->CityStats[0], d), HourlyGain(city->CityStats[1], d),
		HourlyGain(city->CityStats[2], d),
		HourlyGain(static_cast<double>(city->PeopleGrowth()) * city->RateMultiplier(), 60) };
	in.Value(gains);
	// The placing button's shown flag, which the paint sets.
	const WorldVillageHost *h = TVillageStrategicMap::Host();
	const bool placing = city->IsOwnCity() && h != nullptr;
	in.Value(placing);
	if (placing)
		in.Value(city->FortLevel() > 1 && WorldVillageManage != nullptr
		    && WorldVillageManage->GetOwnerName(h->PlayerId()).empty());
}

void TVillageInfoForm::Draw()
{
	const TPoint o = GetScreenPos();
	const std::int32_t x0 = o.X, y0 = o.Y;
	UiDrawPic(kept_.pics.mapForm.Get(), x0 - 55, y0);
	UiDrawPic(kept_.pics.listIcon.Get(), x0 - 55, y0 + 38);
	TJarvo_FixedForm::Draw();
	TStructManage *city = City();
	if (city == nullptr) return;
	UiDrawPic(kept_.pics.metal.Get(), x0 + 10, y0 + 3);
	DrawMainInfoFraction(x0 + 30, y0 + 7, static_cast<std::int32_t>(city->Gold), 2 * city->StoreCap());
	UiDrawPic(kept_.pics.mine.Get(), x0 + 11, y0 + 22);
	DrawMainInfoFraction(x0 + 30, y0 + 24, static_cast<std::int32_t>(city->Ore), city->StoreCap());
	UiDrawPic(kept_.pics.food.Get(), x0 + 8, y0 + 36);
	DrawMainInfoFraction(x0 + 30, y0 + 42, city->UsableGrain(), city->StoreCap());
	UiDrawPic(kept_.pics.people.Get(), x0 + 10, y0 + 51);
	DrawMainInfoFraction(x0 + 30, y0 + 58, static_cast<std::int32_t>(city->People), city->PeopleCap());
	const std::int32_t x1 = x0 + 100;
	const double d = HourDivisor;
	const double people = static_cast<double>(city->PeopleGrowth()) * city->RateMultiplier();
	UiDrawPic(kept_.pics.metalInfo.Get(), x1 + 12, y0 + 3);
	InfoText(kept_.texts.metalGain.Of(HourlyGain(city->CityStats[0], d)), x1 + 40, y0 + 4);
	UiDrawPic(kept_.pics.mineInfo.Get(), x1 + 13, y0 + 21);
	InfoText(kept_.texts.mineGain.Of(HourlyGain(city->CityStats[1], d)), x1 + 40, y0 + 23);
	UiDrawPic(kept_.pics.foodInfo.Get(), x1 + 10, y0 + 36);
	InfoText(kept_.texts.foodGain.Of(HourlyGain(city->CityStats[2], d)), x1 + 40, y0 + 40);
	UiDrawPic(kept_.pics.peopleInfo.Get(), x1 + 13, y0 + 54);
	InfoText(kept_.texts.peopleGain.Of(HourlyGain(people, 60)), x1 + 40, y0 + 58);
	UiDrawPic(kept_.pics.prosperity.Get(), x0 + 204, y0 + 5);
	InfoText(kept_.texts.prosperity.Of(city->Prosperity()), x0 + 230, y0 + 15);
	UiDrawPic(kept_.pics.military.Get(), x0 + 204, y0 + 30);
	InfoText(kept_.texts.military.Of(city->CityStats[7]), x0 + 230, y0 + 35);
	UiDrawPic(kept_.pics.tax.Get(), x0 + 204, y0 + 50);
	const std::int32_t tax = CityTax(city->Prosperity(), static_cast<std::int32_t>(city->People), city->PeopleCap(),
	    city->TaxBonus != 0, city->HasFort != 0);
	InfoText(kept_.texts.tax.Of(tax), x0 + 230, y0 + 55);
	if (city->InBattle != 0)
		UiTextBox(x0 + 230, y0 + 1, 2, 0xFF0000, 0, 176, 18, "Fights");
	else if (city->UnderAttack != 0)
		UiTextBox(x0 + 230, y0 + 1, 2, 0xFFFF00, 0, 176, 18, "Attacks");
	WorldVillageHost *h = TVillageStrategicMap::Host();
	if (city->IsOwnCity() && h != nullptr)
		BuildToMapButton->Visible = city->FortLevel() > 1 && WorldVillageManage != nullptr
		    && WorldVillageManage->GetOwnerName(h->PlayerId()).empty();
}

} // namespace orvel

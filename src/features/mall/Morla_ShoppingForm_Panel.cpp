// The mall window's character panel: the dressing model, its pose, and the status card
// with what the items tried on would change.
#include <cmath>
#include <string>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/PreviewFigure.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Gauge.h"

namespace orvel {

namespace {

// Keeps a dressed copy of the player and a set of base stats, and draws both with the changes from
// tried-on items. ResetCharacterPanel fills Model and PanelInfo from the host and empties the
// try-on state; TryOnStats then moves TryOnDelta, and DrawCharacterPanel adds it to the base only
// while drawing. The seven entries of TryOnDelta, of the card's Stat and of the effect index share
// one order: max HP, max SP, Atk, Def, Matk, Mdef, Spd.
constexpr TColor kPanelWhite = 0xFFFFFF, kPanelRed = 0x0000FF;

// The card's index of an effect kind, -1 for the kinds it does not count.
int PanelStatIndex(std::uint16_t kind)
{
	// The result indexes the shared stat order, which does not follow the kind numbers: 216 comes
	// before 214.
	switch (kind) {
	case 207: return 0;
	case 208: return 1;
	case 210: return 2;
	case 211: return 3;
	case 215: return 4;
	case 216: return 5;
	case 214: return 6;
	default: return -1;
	}
}

// Effect values are stored around 100, so 115 adds 15 and 90 takes off 10; sign -1 undoes an item
// added before. Item 0 or an unknown item changes nothing.
void AddItemEffects(std::array<std::int32_t, 7> &delta, std::uint16_t item, int sign)
{
	if (FItem == nullptr || item == 0 || FItem->IndexOfId(item) == 0) return;
	const rItemRec &r = FItem->GetItemRecord(item);
	for (std::size_t k = 0; k < 2; ++k)
		if (const int i = PanelStatIndex(r.EffectKind[k]); i >= 0)
			delta[static_cast<std::size_t>(i)] += sign * (r.EffectValue[k] - 100);
}

std::uint16_t WornItem(const std::unique_ptr<TEquip> &slot) { return slot ? slot->ItemId : 0; }

} // namespace

double MallBarRatio(double value, double divisor)
{
	// A zero or negative divisor gives an empty bar instead of a division by zero.
	if (divisor <= 0) return 0;
	const double r = value / divisor;
	return r < 0 ? 0 : r > 1 ? 1 : r;
}

std::string MallStatText(std::int32_t stat, std::int32_t delta)
{
	if (delta == 0) return std::to_string(stat);
	// Only the plus has to be added, as a negative number brings its own sign: 120 with 15 reads
	// "120+15", with -10 "120-10".
	return std::to_string(stat) + (delta > 0 ? "+" : "") + std::to_string(delta);
}

void TMorla_ShoppingForm::ResetCharacterPanel()
{
	MallHost *h = Mall();
	h->CopyPlayerLook(*Model);
	// The preview's own id and flags are set after the copy, so they hold whatever the copy brings
	// along.
	Model->Id = kPreviewFigureId;
	Model->PreviewFigure = 1;
	Model->RidingFlag = 0;
	Model->OnRidePet = 0;
	RideNpc = 0;
	// TryOnDelta first serves as a scratch sum for the worn items, so it must start from zero.
	TryOnDelta = {};
	TriedLook = {};
	TriedEquip = {};
	// The bonus of what is really worn goes onto the stats that the card shows.
	for (std::size_t s = 1; s <= 6; ++s)
		AddItemEffects(TryOnDelta, WornItem(Model->LookSlot[s]), 1);
	AddItemEffects(TryOnDelta, WornItem(Model->EquipSlot[12]), 1);
	const MallPlayerCard card = h->Card();
	PanelInfo.Name = h->PlayerName();
	PanelInfo.Level = static_cast<std::uint8_t>(h->PlayerLevel());
	PanelInfo.Job = card.Job;
	PanelInfo.RankIcon = card.RankIcon;
	PanelInfo.ExpFlag = card.ExpFlag;
	PanelInfo.Element = card.Element;
	PanelInfo.Hp = card.Hp;
	PanelInfo.Sp = card.Sp;
	PanelInfo.Exp = card.Exp;
	std::int32_t *stats[7] = { &PanelInfo.MaxHp, &PanelInfo.MaxSp, &PanelInfo.Atk, &PanelInfo.Def, &PanelInfo.Matk,
		&PanelInfo.Mdef, &PanelInfo.Spd };
	for (std::size_t i = 0; i < 7; ++i)
		*stats[i] = card.Stat[i] + TryOnDelta[i];
	// The worn bonuses are now part of the base stats: 200 from the card and 15 worn make 215.
	// Left in place, they would be counted a second time when drawn.
	TryOnDelta = {};
	if (Tab == 1 || Tab == 2)
		SetModelPose(0);
	else if (Tab == 3)
		SetModelPose(1);
	else if (Tab == 4)
		SetModelPose(2);
	ModelCopy->CopyFrom(*Model);
}

// Call this while the model's slot still shows the state before the change, since the item there
// is compared with the new one. Kinds 1 to 6 are look slots directly; kinds 11 to 18 are equipment
// slots less 10, so kind 12 is slot 2. Other kinds change no stats.
void TMorla_ShoppingForm::TryOnStats(std::uint16_t ItemId)
{
	if (ItemId == 0 || FItem == nullptr || FItem->IndexOfId(ItemId) == 0) return;
	const std::uint8_t kind = FItem->GetItemKind(ItemId);
	std::uint16_t tried = 0, worn = 0;
	if (kind >= 1 && kind <= 6) {
		tried = TriedLook[kind];
		worn = WornItem(Model->LookSlot[kind]);
	} else if (kind >= 11 && kind <= 18) {
		tried = TriedEquip[static_cast<std::size_t>(kind - 10)];
		worn = WornItem(Model->EquipSlot[static_cast<std::size_t>(kind - 10)]);
	} else {
		return;
	}
	// With both entries set, the item on the model is swapped out: effects of 110 going and 125
	// coming change the sum by -10 and +25.
	if (tried != 0 && worn != 0) AddItemEffects(TryOnDelta, worn, -1);
	// An item that the model already wears is not added again, so trying it a second time can only
	// take its effect off.
	if (worn == ItemId) return;
	AddItemEffects(TryOnDelta, ItemId, 1);
}

void TMorla_ShoppingForm::SetModelPose(std::int32_t P)
{
	// On a tried-on mount the riding motion stays, and Pose keeps its old value too.
	if (RideNpc != 0 && Model->RidingFlag == 1) return;
	if (P == 1)
		Model->Motion = 16;
	else if (P == 2)
		Model->Motion = 49;
	else {
		P = 0;
		Model->Motion = 11;
	}
	Pose = P;
}

void TMorla_ShoppingForm::DrawCharacterPanel()
{
	MallHost *h = Mall();
	// A tried-on mount is drawn first, the model riding it: the sprites lift the model onto
	// the mount's frame by the model's own riding pet.
	const bool riding = RideNpc != 0 && Model->RidePet && Model->OnRidePet == 1;
	if (riding) h->DrawFigure(*Model->RidePet, Left + 668, Top + 206);
	h->DrawFigure(*Model, Left + 668, Top + 206);
	ModelCopy->CopyFrom(*Model);
	// Set after the copy, which is renewed on each draw so that the second figure wears the same
	// things as the first.
	ModelCopy->Motion = 12;
	h->DrawFigure(*ModelCopy, Left + 668, Top + 310);
	h->DrawLevelAt(PanelInfo.Level, Left + 692, Top + 80);
	h->DrawRankIcon(PanelInfo.RankIcon, Left + 720, Top + 52);
	UiTextBox(Left + 618, Top + 54, 0, kPanelWhite, 0, 138, 20, PanelInfo.Name);
	static constexpr const char *kJobPics[4] = { "Icon_Berserker_2", "Icon_Defender_2", "Icon_Enchanter_2",
		"Icon_Speeder_2" };
	static constexpr const char *kJobHints[4] = { "Berserk", "Warrior", "Wizard", "Envoy" };
	JobIcon->Visible = false;
	if (PanelInfo.Job >= 7 && PanelInfo.Job <= 10) {
		// Jobs 7 to 10 become indexes 0 to 3; for others the icon stays hidden.
		const std::size_t j = PanelInfo.Job - 7u;
		JobIcon->Setup(kJobPics[j], 669, 73, 22, 22);
		JobIcon->SetHint(kJobHints[j]);
		JobIcon->Visible = JobIcon->PicIndex != -1 || UiPicIndex(kJobPics[j]) != -1;
	} else {
		JobIcon->SetHint("");
	}
	ElementIcon->Setup(PanelInfo.Element, 582, 45, 25, 25, "", 0, true);
	const MallPlayerCard card = h->Card();
	const std::int32_t fill = UiPicIndex("Panel31");
	const std::int32_t w = UiPicWidth(fill), hgt = UiPicHeight(fill);
	const auto bar = [this](std::string_view frame, std::string_view fillPic, std::int32_t x, std::int32_t y,
	                     std::int32_t width, std::int32_t height, double ratio) {
		UiDrawPic(UiPicIndex(frame), Left + x, Top + y);
		// Rounding up keeps a sliver visible for any ratio above 0: 0.001 of 100 pixels still
		// draws 1.
		const auto part = static_cast<std::int32_t>(std::ceil(width * ratio));
		if (part > 0) UiDrawPicPart(UiPicIndex(fillPic), Left + x + 2, Top + y + 2, 0, 0, part, height);
	};
	// Only the maximum takes the try-on change, so current HP can exceed it; MallBarRatio then
	// caps the bar at full.
	const std::int32_t maxHp = PanelInfo.MaxHp + TryOnDelta[0], maxSp = PanelInfo.MaxSp + TryOnDelta[1];
	bar("Panel34", "Panel31", 619, 363, w, hgt, MallBarRatio(PanelInfo.Hp, maxHp));
	bar("Panel35", "Panel32", 619, 378, w, hgt, MallBarRatio(PanelInfo.Sp, maxSp));
	// NextLevelExp is used as the length of the level, not as a total: EXP 1500 with LevelExp 1000
	// and NextLevelExp 2000 gives 25%.
	const double expShare = static_cast<double>(PanelInfo.Exp) - card.LevelExp;
	bar("Panel36", "Panel33", 619, 392, w, hgt, MallBarRatio(expShare, card.NextLevelExp));
	const std::int32_t pow = card.Pow;
	const std::int32_t powFrame = UiPicIndex("Panel_PowFrame");
	const std::int32_t pw = UiPicWidth(powFrame), ph = UiPicHeight(powFrame);
	if (pow <= 100) {
		bar("Panel_PowFrame", "Panel_Pow", 619, 405, pw, ph, MallBarRatio(pow, 100));
	} else {
		bar("Panel_PowFrame", "Panel_Pow", 619, 405, pw, ph, 1);
		// The part above 100 is laid over the full bar: 130 covers 30% of it, and from 200 on it
		// covers the whole.
		const auto part = static_cast<std::int32_t>(std::ceil(pw * MallBarRatio(pow - 100, 100)));
		if (part > 0) UiDrawPicPart(UiPicIndex("Panel_Pow2"), Left + 621, Top + 407, 0, 0, part, ph);
	}
	const auto text = [this](std::int32_t x, std::int32_t y, TColor color, const std::string &s) {
		UiTextBox(Left + x, Top + y, 0, color, 0, 200, 20, s);
	};
	text(690, 360, kPanelWhite, std::to_string(PanelInfo.Hp) + "/" + std::to_string(maxHp));
	text(690, 375, kPanelWhite, std::to_string(PanelInfo.Sp) + "/" + std::to_string(maxSp));
	// The EXP text is not capped; without a next level it reads 0.
	const double percent = card.NextLevelExp > 0 ? 100.0 * expShare / card.NextLevelExp : 0;
	text(690, 389, kPanelWhite, std::to_string(static_cast<std::int64_t>(percent)) + "%");
	text(690, 403, kPanelWhite, std::to_string(pow) + "/" + std::to_string(100));
	text(716, 425, kPanelWhite, std::to_string(card.FreePoints));
	const std::int32_t stats[5] = { PanelInfo.Atk, PanelInfo.Def, PanelInfo.Matk, PanelInfo.Mdef, PanelInfo.Spd };
	for (std::int32_t i = 0; i < 5; ++i) {
		const std::int32_t y = 440 + 14 * i;
		text(716, y, kPanelWhite, std::to_string(card.Attr[i]));
		// Max HP and max SP take the first two entries, so the five rows start at entry 2.
		const std::int32_t d = TryOnDelta[static_cast<std::size_t>(i + 2)];
		text(622, y, d == 0 ? kPanelWhite : kPanelRed, MallStatText(stats[i], d));
	}
}

} // namespace orvel

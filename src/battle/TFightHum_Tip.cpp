// The fighter information tip and the battle head window (battle fighters): while the
// pointer rests on a fighter, its portrait, name, bars and statuses in the head window, its
// SP bar over its head and its level, class and HP lines beside it.
#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "battle/Wenki_BattleHeadForm.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "rules/ItemSetRules.h"

namespace orvel {

namespace {

// Draws what the player sees while pointing at a fighter. DrawInfoTip is the way in: it checks the
// field, the manager and the fighter's cell, refreshes the head window through ShowInHeadWindow,
// then puts the SP bar, a copy of the figure and right-aligned text lines around the cell's
// centre. The bar widths, the HP text and the colour code come from free functions that change no
// state. Pictures and text go through the field's host, with picture names resolved at the moment
// of drawing.
constexpr std::int32_t kTipWhite = 0xFFFFFF;

// Code is matched against the fighter's job byte. The length of Word also sets where the tip's
// icon goes, so a longer word pushes the icon further left.
struct ClassLook {
	std::uint8_t Code;
	const char *Word;
	const char *TipIcon;
	const char *HeadIcon;
};
constexpr ClassLook kClasses[] = {
	{ 7, "Berserk", "Icon_Berserker_3", "Icon_Berserker_1" },
	{ 8, "Warrior", "Icon_Defender_3", "Icon_Defender_1" },
	{ 9, "Wizard", "Icon_Enchanter_3", "Icon_Enchanter_1" },
	{ 10, "Envoy", "Icon_Speeder_3", "Icon_Speeder_1" },
};

// The spare character the tip dresses as the pointed fighter to draw it in front.
THuman &TipFigure()
{
	// One figure serves every tip, so what a caller leaves unset keeps its value from the fighter
	// drawn before.
	static THuman figure(-2);
	return figure;
}

// The fighter's figure once more over everything, its feet at the tip's anchor.
void DrawFrontFigure(const TFightHum &F, std::int32_t X, std::int32_t Y)
{
	std::int32_t action = 0;
	if (F.IsPlayer()) {
		if (F.BodyType != 3 && F.BodyType != 4) return;
		// The job is added to a base per body type: job 7 gives 4648 for body type 3 and 5648 for
		// body type 4.
		action = (F.BodyType == 3 ? 4641 : 5641) + F.Job;
	} else if (FNpc != nullptr) {
		// A companion's look wins over a transformation, and that over the fighter's own id. The
		// clamp keeps a large id from wrapping in the cast: 70000 would otherwise become 4464, the
		// id of an unrelated record.
		const std::uint16_t npc = F.CompanionNpcId != 0 ? F.CompanionNpcId
		    : F.TransformNpcId != 0                     ? F.TransformNpcId
		                                                : static_cast<std::uint16_t>(std::min<std::uint32_t>(F.Id, 65535));
		action = FNpc->GetNpcRecord(npc).PicWord;
	}
	Trole_show *set = action > 0 ? SpriteSetForPicture(action) : nullptr;
	if (set == nullptr) return;
	THuman &figure = TipFigure();
	figure.ScreenX = X - 33;
	figure.ScreenY = Y - 92;
	figure.PartColour2 = F.PartColour2;
	figure.BodyType = F.BodyType;
	figure.Job = F.Job;
	figure.Motion = 0;
	figure.Facing = 0;
	std::uint8_t frameCount = 0, frame = 0;
	set->Draw(action, 0, frameCount, frame, figure, 1, 255, 1, 255, 0, false, 0, 0);
}

// Returns nullptr for a job outside the table, and callers then leave out both word and icon.
const ClassLook *ClassOf(std::uint8_t Code)
{
	for (const ClassLook &c : kClasses)
		if (c.Code == Code) return &c;
	return nullptr;
}

// The class (7..10) is the fighter's job byte of its entrant values.
std::uint8_t ClassCodeOf(const THuman &H) { return H.Job; }

std::int32_t TipLocalId() { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }

} // namespace

std::int32_t HeadBarWidth(std::int32_t PicWidth, std::int64_t Value, std::int64_t Max)
{
	// A zero maximum leaves here, before the division. Otherwise the value is capped at the
	// maximum and scaled in 64 bits: 50 of 200 on a 60 pixel picture gives 15, and 300 of 200
	// gives the full 60.
	if (Max <= 0 || Value <= 0) return 0;
	return static_cast<std::int32_t>(PicWidth * std::min<std::int64_t>(Value, Max) / Max);
}

std::int32_t SpBarWidth(std::int32_t Sp, std::int32_t MaxSp)
{
	// The added 0.01 keeps a zero maximum from dividing by zero, and the 0.5 rounds to the nearest
	// pixel: 25 of 100 gives 9.999, which becomes 10 of the 40 pixels.
	const double width = std::min(Sp, MaxSp) * 40.0 / (MaxSp + 0.01);
	return std::clamp(static_cast<std::int32_t>(width + 0.5), 0, 40);
}

std::string FighterHpLine(std::int32_t Hp, std::int32_t MaxHp, std::uint8_t HpBars)
{
	// A maximum too small to split into its bars shows whole.
	if (HpBars == 0 || MaxHp < HpBars + 1) return "HP:" + std::to_string(Hp) + "/" + std::to_string(MaxHp);
	// HpBars counts the bars beyond the first. With a maximum of 3000 and HpBars 2 a bar holds
	// 1000, so 2500 HP shows as 500/1000.
	const std::int32_t bar = MaxHp / (HpBars + 1);
	std::int32_t shown = Hp % bar;
	// An exact multiple means a full bar, not an empty one: 2000 HP shows 1000/1000, while 0 HP
	// still shows 0.
	if (shown == 0 && Hp >= bar) shown = bar;
	return "HP:" + std::to_string(shown) + "/" + std::to_string(bar);
}

// Watch mode 4 colours by side number, 4 for side one and 5 for the rest, and a castle siege swaps
// the two. Other modes compare with the fighter in slot 1: 1 for the same side, 2 for another.
std::uint8_t HeadColourCode(const TFightField &Field, const TFightHum &F, std::uint8_t WatchMode)
{
	if (WatchMode == 4) {
		const bool sideOne = F.Side == 1;
		if (Field.IsCastleSiegeBattle()) return sideOne ? 5 : 4;
		return sideOne ? 4 : 5;
	}
	return F.Side == Field.Fighter(1).Side ? 1 : 2;
}

void TFightHum::DrawInfoTip()
{
	if (FightField == nullptr || FightManage == nullptr || !FightManage->Events().InfoTipAllowed()) return;
	TFightField &field = *FightField;
	FightFieldHost &host = field.Host();
	const rFightCell *cell = field.Cell(CellX, CellY);
	if (cell == nullptr) return;
	const std::int32_t px = cell->CenterX + ScrollOffsetX(), py = cell->CenterY + LiftY();
	ShowInHeadWindow();
	const GridCell pointed = field.MouseToCell(false, true);
	const std::int32_t structure = field.GetTargetElementAt(pointed.X, pointed.Y, false);
	const std::int32_t acting = field.ActingSlot;
	// The SP bar shows when the acting fighter is on this fighter's side and the pointer is on no
	// structure. With nobody acting the slot is 0 and the bar stays away.
	if (acting > 0 && acting < FieldSlots && field.Fighter(acting).Side == Side && structure == 0) DrawSpBar(0, 0);
	if (!IsSpecialNpcFighter(*this)) DrawFrontFigure(*this, px, py);
	// Right-aligns by counting a fixed width per byte, not by measuring: "LV:12" at 8 pixels is 40
	// wide and starts 65 left of the centre.
	const auto right = [&](const std::string &text, std::int32_t y, std::int32_t perChar) {
		host.DrawText(text, px - 25 - perChar * static_cast<std::int32_t>(text.size()), y, kTipWhite);
	};
	bool structureLine = false;
	if (structure > 0 && structure < FieldElements) {
		const FieldElement &e = field.Elements[static_cast<std::size_t>(structure)];
		// A road (building 122) and a structure marked solid show no HP line.
		if (e.Present != 0 && !TFBuilding::IsBuilding122(static_cast<std::uint16_t>(e.BuildingId)) && e.Solid == 0) {
			// Shows what is left: 500 with 120 damage reads Hp:380/500. This line takes the row of
			// the fighter's own HP, so the flag below drops that line and the level.
			right("Hp:" + std::to_string(e.MaxDamage - e.ShownDamage) + "/" + std::to_string(e.MaxDamage), py - 10, 8);
			structureLine = true;
		}
	}
	if (!structureLine) {
		std::int32_t level = Level;
		bool showLevel = true;
		if (field.IsControlledNpc(Slot)) {
			// Controlled NPCs show a grade in place of the raw level. Levels 5, 10, 15, 20 and 25
			// read as 1 to 5, and one in between, such as 12, shows no line. Id 11535 has a single
			// grade, shown as 1 at level 10.
			if (Id == 11535) {
				showLevel = level == 10;
				level = 1;
			} else {
				showLevel = level % 5 == 0 && level >= 5 && level <= 25;
				level /= 5;
			}
		}
		if (showLevel) right("LV:" + std::to_string(level), py - 20, 8);
	}
	if (const ClassLook *c = ClassOf(ClassCodeOf(*this))) {
		const std::string word = c->Word;
		right(word, py - 30, 6);
		const std::int32_t icon = host.PicIndex(c->TipIcon);
		if (icon >= 0) host.DrawPic(icon, px - 25 - 6 * static_cast<std::int32_t>(word.size()) - 20, py - 34, {});
	}
	if (!structureLine) right(FighterHpLine(Hp, MaxHp, HpBars), py - 10, 8);
}

// Fills and places the head window, then draws bars, level and icons over the same area through
// the host. Both halves work from the same left and top, so a change to one origin must reach the
// other.
void TFightHum::ShowInHeadWindow()
{
	TWenki_BattleHeadForm *head = Wenki_BattleHeadForm;
	if (head == nullptr || FightField == nullptr || FightManage == nullptr) return;
	const TFightField &field = *FightField;
	FightFieldHost &host = field.Host();
	const FieldGround *ground = host.Ground();
	if (ground == nullptr || !ground->Running || !FightManage->Events().InfoTipAllowed()) return;
	const std::int32_t left = ScreenX() - 50;
	// The window sits 292 pixels above the fighter when it is acting or carries NoSelectMark,
	// otherwise 257, which is 35 lower.
	const std::int32_t top = PosY + LiftY() - ((Slot == field.ActingSlot || NoSelectMark != 0) ? 292 : 292 - 35);
	const std::uint8_t watch = LocalFightState();
	const std::uint8_t colour = HeadColourCode(field, *this, watch);
	LookDigits looks = NeutralLookDigits();
	std::int32_t pic = 0;
	bool spriteSet = false;
	if (IsPlayer()) {
		looks = PartColour2;
		spriteSet = true;
		pic = (BodyType == 3 ? 4641 : 5641) + Job;
	} else if (FNpc != nullptr && Id > 0 && Id <= 65535) {
		const rNpcRec &npc = FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id));
		pic = npc.PicWord;
		if (PetKindOfNpcId(Id) != 0 && (Kind == 4 || Kind == 14 || Kind == 24)) {
			looks = PartColour2; // the owner's pet look, taken when the pet entered
		} else {
			// Parts are numbered from 1 while LookCodes starts at 0, hence the minus one.
			for (std::int8_t part = 1; part <= 4; ++part)
				SeparatePatt(looks, npc.LookCodes[static_cast<std::size_t>(part - 1)], static_cast<std::uint32_t>(part), part);
		}
	}
	head->SetCharacter(pic, colour, Name, looks, spriteSet);
	head->Left = left;
	head->Top = top;
	head->UpdateHead(false);
	// The bars, the level and the statuses.
	const auto bar = [&](const char *fill, std::int32_t y, std::int64_t value, std::int64_t max) {
		host.DrawPic(host.PicIndex("icon_rail2"), left + 62, top + y, {});
		const std::int32_t p = host.PicIndex(fill);
		if (p < 0) return;
		const std::int32_t w = HeadBarWidth(host.PicWidth(p), value, max);
		if (w > 0) host.DrawPic(p, left + 62, top + y, { 0, 0, w, host.PicHeight(p) });
	};
	bar("icon_HP2", 109, Hp, MaxHp);
	bar("icon_SP2", 114, Sp, MaxSp);
	FightManage->Events().DrawLevelNumber(Level, left + 5, top + 107);
	for (const StatusIconPlace &p : HeadWindowStatusIcons(*this, left, top, [&host](const std::string &Name) { return host.PicIndex(Name); })) {
		const TRect &d = p.Square, &s = p.Source;
		// The places come as edges, while the host takes a corner with width and height, so both
		// rectangles are converted here.
		host.StretchPic(p.Picture, { d.Left, d.Top, d.Right - d.Left, d.Bottom - d.Top }, { s.Left, s.Top, s.Right - s.Left, s.Bottom - s.Top });
	}
	const bool followers = Kind == 4 || Kind == 24 || Kind == 32;
	// Colours 4 and 5 come from watch mode 4 alone, so outside it a follower gets the ordinary
	// icons. While watching, a follower of someone else shows its owner's name, and the return
	// below skips the element and class icons.
	if (followers && (colour == 4 || colour == 5) && !(OwnerId == static_cast<std::uint32_t>(TipLocalId()) && watch != 0)) {
		std::string owner;
		// An owner who is not found leaves the name empty, and just the suffix is drawn.
		if (HumManage != nullptr)
			if (const std::int32_t i = HumManage->IndexOfId(OwnerId); i > 0)
				if (const TPlayers *p = Players.At(i)) owner = CutWholeChars(p->Name, 19);
		owner += "\xAD\x78";
		// Centres the text at 8 pixels a byte, suffix included: 10 bytes count as 80 pixels.
		host.DrawText(owner, left + (head->Width - 8 * static_cast<std::int32_t>(owner.size())) / 2, top - 8, kTipWhite);
		return;
	}
	if (Element != 0) host.DrawPic(host.PicIndex("Icon_Element_" + std::to_string(Element) + "_1"), left + 5, top + 80, {});
	if (const ClassLook *cl = ClassOf(ClassCodeOf(*this))) host.DrawPic(host.PicIndex(cl->HeadIcon), left + 37, top + 77, {});
}

void TFightHum::DrawSpBar(std::int32_t Dx, std::int32_t Dy)
{
	if (FightField == nullptr || DrawMode == 9) return;
	FightFieldHost &host = FightField->Host();
	const std::int32_t x = ScreenX() + Dx;
	// The bar starts at the top of the figure. The additions below lower it for certain sizes and
	// ids, and the one subtraction raises it.
	std::int32_t y = ScreenY() - static_cast<std::int32_t>(FigureHeight) + Dy;
	if (SizeMode == 2) y += 40;
	if (Id == 20297 || Id == 20306) y += 150;
	if (Id == 20332) y += 30;
	if (Id == 20520) y += 80;
	if (Id == 12066 && (Kind == 4 || Kind == 14 || Kind == 24) && IsBattleNpcForm(true)) y -= 20;
	host.DrawPic(host.PicIndex("icon_rail2"), x - 18, y + 4, {});
	// The maximum is attribute 206 here, while the head window's bar uses the MaxSp field.
	const std::int32_t w = SpBarWidth(Sp, GetAttr(206));
	const std::int32_t p = host.PicIndex("icon_SP2");
	if (p >= 0 && w > 0) host.DrawPic(p, x - 18, y + 4, { 0, 0, w, 4 });
}

} // namespace orvel

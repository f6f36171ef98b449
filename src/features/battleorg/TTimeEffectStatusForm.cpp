// The timed-effect status bar: its icons, the per-frame effect pass and layout, the marks
// of paused effects and the context buttons' layout.
#include "features/battleorg/TTimeEffectStatusForm.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "rules/RulesLinks.h"
#include "ui/UiServices.h"

namespace orvel {

// Not owned through this pointer. The form's destructor nulls it if it still points there.
TTimeEffectStatusForm *TimeEffectStatusForm = nullptr;

namespace {

// The string-table texts "paused", "in use" and the legion stronghold's leave hint, kept
// as the Big5 bytes the font draws.
constexpr std::string_view kEffectPaused = "\xBC\xC8\xB0\xB1\xA4\xA4";
constexpr std::string_view kEffectInUse = "\xA8\xCF\xA5\xCE\xA4\xA4";
constexpr std::string_view kLeaveLegionStronghold = "\xC2\xF7\xB6\x7D\xAD\x78\xB9\xCE\xBE\xDA\xC2\x49";

// How an effect's icon looks. With a host present, an item icon replaces the named picture, and
// AddEffect overrides the hint for several effects. The size serves both as the icon's area and as
// the part of the picture drawn.
struct EffectLook {
	const char *picture; // a picture name, or null
	std::uint16_t item; // an item icon, or 0
	const char *hint;
	std::int32_t w, h;
	bool hover;
};

// Effects 1..35 (13 to 15 and 23 unused; 2, 16, 24, 27, 28 and 30 to 35 partly worked out
// when added).
constexpr EffectLook kEffectLooks[kEffects + 1] = {
	{},
	{ "AutoplayTool_1", 0, "Remote", 49, 49, false },
	{ nullptr, 0, "Bonus EXP: ", 49, 49, false },
	{ nullptr, 34102, "Clover", 49, 49, false },
	{ nullptr, 34117, "Spa pack in use", 49, 49, false },
	{ nullptr, 39074, "Hourglass", 49, 49, false },
	{ "Btn_ExitGuest_1", 0, "Leave War", 28, 28, true },
	{ nullptr, 34017, "Dogbone", 49, 49, false },
	{ "2819", 0, "Merc ontract", 49, 49, false },
	{ nullptr, 34026, "Protect", 49, 49, false },
	{ "Btn_GoToDup", 0, "Enter inst.", 28, 28, true },
	{ "Btn_ExitGuest_1", 0, "Leave inst.", 28, 28, true },
	{ "Hunting_Exit_Btn", 0, "Leave ship", 57, 26, true },
	{},
	{},
	{},
	{},
	{ nullptr, 34210, nullptr, 49, 49, false },
	{ "Btn_ExitGuest_1", 0, "Leave fight", 28, 28, true },
	{ "Btn_GoToDup", 0, "City battle", 28, 28, true },
	{ "Btn_VillExit", 0, "Leave City", 43, 34, true },
	{ "Btn_ExitLT", 0, "Leave City", 76, 44, true },
	{ "Btn_ExitRB", 0, "Leave City", 76, 44, true },
	{},
	{ nullptr, 0, nullptr, 88, 25, false },
	{ "4035", 0, "Stats Boost", 49, 49, false },
	{ "4062", 0, "Rice Ball", 49, 49, false },
	{ nullptr, 34334, nullptr, 49, 49, false },
	{ nullptr, 34352, nullptr, 49, 49, false },
	{ "Btn_ExitGuest_1", 0, nullptr, 28, 28, true },
	{ nullptr, 34430, nullptr, 49, 49, false },
	{ nullptr, 34432, nullptr, 49, 49, false },
	{ "Btn_VillExit", 0, nullptr, 43, 34, true },
	{ "3040", 0, nullptr, 49, 49, false },
	{ "5006", 0, "Schedule", 49, 49, false },
	{ "1889", 0, nullptr, 49, 49, false },
};

// The order the pass visits the effects in; 20 to 22 go together.
constexpr int kEffectPassOrder[] = { 1, 3, 2, 27, 28, 30, 31, 35, 4, 5, 6, 7, 8, 9, 34, 11, 29, 10, 16, 33, 18, 17,
	12, 19, 26, 20, 21, 22, 32, 24, 25 };

// The effects whose marks entering the world clears.
constexpr std::size_t kEffectsClearedOnEntry[] = { 1, 2, 3, 4, 7, 9, 10, 11, 16, 17, 18, 26, 27, 28, 29, 30, 31, 33,
	35 };

// Maps on which the island mark is not drawn.
constexpr std::uint16_t kIslandMaps[] = { 13051, 13056, 13057, 13052, 13053, 13054, 13055 };

// Gives the icon its size with no picture name, since Draw works from PicIndex. The position is
// provisional; LayoutIcons moves the icons it places.
void SetupIcon(TEffectIcon &icon, std::int32_t w, std::int32_t h)
{
	icon.Setup("", 650, 0, w, h, true, 0, 0, w, h);
}

// Makes a hidden context button. The given x is only a start: LayoutExitButtons decides in each
// update whether the button shows and where.
TEffectIcon *ExitButton(TJarvo_GrBasic *parent, const std::string &pic, std::int32_t x, std::int32_t w,
    std::int32_t h, const char *hint)
{
	auto *b = Make<TEffectIcon>(parent);
	b->Setup(pic, x, 0, w, h, true, 0, 0, w, h);
	b->PicIndex = UiPicIndex(pic);
	b->HoverHighlight = true;
	b->Visible = false;
	if (hint != nullptr) b->SetHint(hint);
	return b;
}

} // namespace

void TTimeEffectStatusForm::SetRunAwayPicture(const std::string &name)
{
	// Leaves early if the picture is already set, so repeated calls cost little.
	if (BtnBattle3 == nullptr || BtnBattle3->PicName == name) return;
	BtnBattle3->Setup(name, BtnBattle3->Left, BtnBattle3->Top, 62, 48, true, 0, 0, 62, 48);
	// Has to follow the name, because Draw uses the index.
	BtnBattle3->PicIndex = UiPicIndex(name);
}

void TEffectIcon::Draw()
{
	if (!Visible || PicIndex < 0) return;
	const TPoint o = GetParentOrigin();
	// The hover row is used only if the picture is at least three icon heights tall. For a height
	// of 28, a picture 84 high is drawn from row 28 under the mouse, while one 56 high stays at
	// row 0.
	const std::int32_t rows = HoverHighlight && UiPicHeight(PicIndex) >= 3 * Height ? 1 : 0;
	UiDrawPicPart(PicIndex, o.X + Left, o.Y + Top, 0, rows != 0 && MouseInside ? Height : 0, Width, Height);
}

// The right and bottom edges don't belong to the icon, so two icons side by side never both claim
// a pixel.
bool TEffectIcon::PtIn(std::int32_t X, std::int32_t Y)
{
	const TRect r = GetScreenBounds();
	return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom;
}

TTimeEffectStatusForm::TTimeEffectStatusForm()
{
	ClassText = "TTimeEffectStatusForm";
	Setup("", ScreenWidth - 800, ScreenHeight - 100, 0, 0);
	// Starts hidden, but Paint keeps updating the bar while the player is in the game.
	Visible = false;
	ShowInHideUI = true;
	Movable = false;
	EscapeCloses = false;
	PixelHitTest = false;
	// Icon 0 is created like the rest, but AddEffect and IconOf start at 1, so it gets no effect.
	for (std::size_t i = 0; i < kEffectIcons; ++i) {
		auto *icon = Make<TEffectIcon>(this);
		SetupIcon(*icon, 49, 49);
		icon->Visible = false;
		icon->OnMouseUpTag = [this](std::int32_t tag) { IconMouseUp(tag); };
		icon->OnRightMouseDownTag = [this](std::int32_t tag) { IconRightMouseDown(tag); };
		Icons[i] = icon;
	}
	const std::int32_t w = ScreenWidth;
	BtnExitGuest = ExitButton(this, "Btn_ExitGuest_1", w - 320, 28, 28, "Exit viewing");
	BtnJoinFight = ExitButton(this, "Btn_JoinFight", w - 345, 28, 28, "Join");
	BtnBattle3 = ExitButton(this, std::string(kRunAwayPicture), w - 70, 62, 48, nullptr);
	BtnBattle15 = ExitButton(this, "Btn_Battle_15", w - 120, 62, 48, nullptr);
	BtnBattle16 = ExitButton(this, "Btn_Battle_16_1", w - 170, 62, 48, nullptr);
	BtnBattle18 = ExitButton(this, "Btn_Battle_18", w - 270, 62, 48, nullptr);
	BtnBattle17 = ExitButton(this, "Btn_Battle_17", w - 220, 62, 48, nullptr);
	BtnBattle19 = ExitButton(this, "Btn_Battle_19", w - 220, 62, 48, nullptr);
	BtnBattle20 = ExitButton(this, "Btn_Battle_20", w - 220, 62, 48, nullptr);
	BtnFastFinish = ExitButton(this, "Icon_Complete1", w - 370, 88, 25, "Fast finish");
	BtnExitGuest->OnMouseUp = [this] {
		if (host_ != nullptr) host_->LeaveSpectating();
	};
	BtnJoinFight->OnMouseUp = [this] {
		if (host_ == nullptr) return;
		if (host_->BattleFacts().teamLeaderOther)
			host_->Notice("Can't attack", 1000);
		else
			host_->JoinWatchedBattle();
	};
	BtnBattle3->OnMouseUp = [this] {
		if (host_ != nullptr) host_->CommandAllFighters(60041);
		// Hides the button at once. The next LayoutExitButtons works out its visibility afresh
		// from the battle facts.
		BtnBattle3->Visible = false;
	};
	BtnBattle16->OnMouseUp = [this] {
		if (host_ != nullptr) host_->CommandAllFighters(60021);
		BtnBattle16->Visible = false;
	};
	BtnBattle15->OnMouseUp = [this] {
		if (host_ != nullptr) host_->CancelAllAuto();
		BtnBattle15->Visible = false;
	};
	BtnBattle17->OnMouseUp = [this] {
		if (host_ != nullptr) host_->ShowTownTactics();
	};
	BtnBattle18->OnMouseUp = [this] {
		if (host_ != nullptr) host_->AskRetreatAll();
	};
	// This button and BtnBattle20 swap places over ShowBattleGrid. Visibility is switched here as
	// well, so the change doesn't wait for the next layout, which derives it from the same field.
	// Without a battlefield the click does nothing.
	BtnBattle19->OnMouseUp = [this] {
		if (host_ == nullptr || !host_->BattleFacts().fieldExists) return;
		ShowBattleGrid = 1;
		BtnBattle19->Visible = false;
		BtnBattle20->Visible = true;
	};
	BtnBattle20->OnMouseUp = [this] {
		if (host_ == nullptr || !host_->BattleFacts().fieldExists) return;
		ShowBattleGrid = 0;
		BtnBattle20->Visible = false;
		BtnBattle19->Visible = true;
	};
	BtnFastFinish->OnMouseUp = [this] {
		if (host_ != nullptr) host_->AskFastFinish();
	};
	// May come back negative; DrawEffectOverlays then looks it up again.
	ForbidPicture = UiPicIndex("Icon_Forbid_1");
}

// Both pointers are cleared only if they refer to this form, so another bar that has taken its
// place stays linked.
TTimeEffectStatusForm::~TTimeEffectStatusForm()
{
	if (TimeEffectStatusForm == this) TimeEffectStatusForm = nullptr;
	if (Links().effectBar == this) Links().effectBar = nullptr;
}

std::int32_t TTimeEffectStatusForm::pic(const char *name) { return UiPicIndex(name); }

std::uint16_t TTimeEffectStatusForm::BonusExpItemOfKind(std::uint8_t kind)
{
	// These kinds map in sequence: 11 gives 34107 and 20 gives 34116. The kinds below follow no
	// such rule and are listed singly.
	if (kind >= 11 && kind <= 20) return static_cast<std::uint16_t>(kind + 34096);
	switch (kind) {
	case 21:
		return 34335;
	case 22:
		return 34336;
	case 23:
		return 34337;
	case 24:
		return 34338;
	case 25:
	case 80:
		return 34123;
	case 28:
		return 34409;
	case 30:
		return 34131;
	case 35:
		return 34185;
	case 40:
		return 34223;
	case 45:
		return 34186;
	case 50:
		return 34144;
	case 55:
		return 34187;
	case 60:
		return 34188;
	case 70:
		return 34272;
	case 90:
		return 34274;
	case 100:
		return 34173;
	default:
		return 0;
	}
}

// An unknown kind, which gives item 0, or a missing host falls back to picture "1672". The result
// is kept in BonusExpPicture, from which AddEffect and ShowExpPotionPicture take it.
void TTimeEffectStatusForm::SetBonusExpPicture(std::uint8_t kind)
{
	const std::uint16_t item = BonusExpItemOfKind(kind);
	BonusExpPicture = item != 0 && host_ != nullptr ? host_->ItemIcon(item) : pic("1672");
}

std::string TTimeEffectStatusForm::PausedText(std::uint8_t paused) const
{
	// Only 1 means paused; any other value yields the text for an effect in use.
	return std::string(paused == 1 ? kEffectPaused : kEffectInUse);
}

// Returns null when the effect has no icon, which also happens to a marked effect that found the
// bar full. Callers must test for it.
TEffectIcon *TTimeEffectStatusForm::IconOf(int effect) const
{
	for (std::size_t i = 1; i < kEffectIcons; ++i)
		if (Icons[i]->Tag == effect) return Icons[i];
	return nullptr;
}

void TTimeEffectStatusForm::ShowExpPotionPicture()
{
	if (TEffectIcon *icon = IconOf(2); icon != nullptr && icon->PicIndex != BonusExpPicture)
		icon->PicIndex = BonusExpPicture;
}

// Acts only when the effect is newly shown. EffectShown makes the repeated calls from EffectPass
// return at once, so picture and hint are those of the moment of adding, and later changes need
// ShowExpPotionPicture, DrawEffectOverlays or SetIconHint.
void TTimeEffectStatusForm::AddEffect(int n)
{
	if (n < 1 || n > static_cast<int>(kEffects) || EffectShown[static_cast<std::size_t>(n)] != 0) return;
	EffectShown[static_cast<std::size_t>(n)] = 1;
	const EffectLook &look = kEffectLooks[n];
	std::int32_t picture = -1;
	std::string hint = look.hint != nullptr ? look.hint : "";
	if (look.picture != nullptr) picture = pic(look.picture);
	// Without a host the picture stays at -1 for item effects, and Draw shows nothing.
	if (look.item != 0 && host_ != nullptr) picture = host_->ItemIcon(look.item);
	switch (n) {
	case 2:
		SetBonusExpPicture(facts_.expPotionKind);
		picture = BonusExpPicture;
		hint = "Bonus EXP: " + PausedText(facts_.expPotionPaused);
		break;
	case 16:
		// The castle fight swaps the main button bar's button instead of taking an icon; the
		// mark stands while the picture is swapped.
		if (host_ != nullptr) host_->SetCastleFightButton(true);
		return;
	case 17:
		hint = host_ != nullptr ? host_->ItemName(34210) : "";
		break;
	case 27: {
		// Sums the three bonus items, with 10 more for the second and 20 more for the third. Three
		// items worth 10 each give 10 + 20 + 30 = 60, shown as "EXP Bonus 60%". An id of 0 adds
		// nothing, not even the extra.
		std::int32_t sum = 0;
		for (std::size_t k = 1; k <= 3 && host_ != nullptr; ++k)
			if (facts_.expBonusIds[k] != 0)
				sum += host_->ItemEffectValue(facts_.expBonusIds[k]) + static_cast<std::int32_t>(k - 1) * 10;
		hint = sum != 0 ? "EXP Bonus " + std::to_string(sum) + "%" : "";
		break;
	}
	case 28: {
		const std::int32_t v = host_ != nullptr ? host_->ItemEffectValue(34352) : 0;
		hint = v != 0 ? "Bonus EXP: " + std::to_string(v) + "%" + PausedText(facts_.personalExpPaused) : "";
		break;
	}
	case 29:
		hint = std::string(kLeaveLegionStronghold);
		break;
	case 30:
	case 31:
		hint = host_ != nullptr && host_->ItemNamedInHint(look.item) ? host_->ItemName(look.item) : "";
		break;
	case 32:
		hint = facts_.castleWatching ? "End watching" : "End building";
		break;
	case 33:
		hint = host_ != nullptr ? host_->ItemName(34181) : "";
		break;
	case 35:
		hint = host_ != nullptr ? host_->ItemName(34595) : "";
		break;
	default:
		break;
	}
	// Tag 0 means free, and the lowest free index is taken. LayoutIcons starts from the highest
	// index at the right, so on an empty bar, effects added first end up further left.
	TEffectIcon *free = nullptr;
	for (std::size_t i = 1; i < kEffectIcons && free == nullptr; ++i)
		if (Icons[i]->Tag == 0) free = Icons[i];
	// On a full bar the effect stays marked without an icon until it is removed and added again.
	if (free == nullptr) return;
	SetupIcon(*free, look.w, look.h);
	if (n != 24) free->HoverHighlight = look.hover;
	free->Tag = n;
	// Effect 24 has no picture. It only holds 88 pixels in the row, the same step as
	// BtnFastFinish, which shows under the same facts.
	free->PicIndex = n == 24 ? -1 : picture;
	free->SetHint(hint);
}

// Undoes AddEffect. The freed icon is hidden by the next LayoutIcons because its tag is 0. An
// effect that never got an icon just loses its mark, so it can try again later.
void TTimeEffectStatusForm::RemoveEffect(int n)
{
	if (n < 1 || n > static_cast<int>(kEffects) || EffectShown[static_cast<std::size_t>(n)] == 0) return;
	EffectShown[static_cast<std::size_t>(n)] = 0;
	// Has no icon to free; the main button bar gets its ordinary button back.
	if (n == 16) {
		if (host_ != nullptr) host_->SetCastleFightButton(false);
		return;
	}
	if (TEffectIcon *icon = IconOf(n)) {
		icon->Tag = 0;
		icon->PicIndex = -1;
		icon->SetHint("");
	}
}

// Empties the bar, icon 0 included. Effects whose marks are cleared here get a new icon in the
// next EffectPass if they still hold.
void TTimeEffectStatusForm::ResetEffects()
{
	for (TEffectIcon *icon : Icons) {
		SetupIcon(*icon, 49, 49);
		icon->Visible = false;
		icon->HoverHighlight = false;
		icon->Tag = 0;
		icon->PicIndex = -1;
		icon->SetHint("");
	}
	// The context buttons go too: the first frame in the world paints before it lays them
	// out, and would show those of the battle the player left the game in.
	for (TEffectIcon *button : { BtnExitGuest, BtnJoinFight, BtnBattle3, BtnBattle15, BtnBattle16, BtnBattle18,
	         BtnBattle17, BtnBattle19, BtnBattle20, BtnFastFinish })
		button->Visible = false;
	// Only these marks go with the icons: a still-running effect of the others (the hourglass,
	// the places' exits) gets no icon again until it ends and starts again.
	for (const std::size_t n : kEffectsClearedOnEntry)
		EffectShown[n] = 0;
}

// Decides whether an effect should show now, and changes nothing itself. Apart from effect 1,
// which asks the autoplay, it reads only the copy in facts_. Unknown numbers yield false.
bool TTimeEffectStatusForm::Holds(int n) const
{
	const TimeEffectFacts &f = facts_;
	switch (n) {
	case 1:
		return autoPlay_ != nullptr && autoPlay_->Running();
	case 2:
		return f.expPotion == 1;
	case 3:
		return f.clover != 0;
	case 4:
		return f.spaPack == 1;
	case 5:
		return f.hourglass != 0;
	case 6:
		return f.warStronghold != 0;
	case 7:
		return f.dogBone != 0;
	case 8:
		return f.mercContract != 0;
	case 9:
		return f.protect != 0;
	case 10:
		// In state 2 outside the instance map this holds together with effect 11, so both icons
		// show. In other non-zero states only 11 holds.
		return f.instanceState == 2 && !f.instanceMap;
	case 11:
		return f.instanceState != 0;
	case 12:
		// Needs the 0x80 bit set. The maps 10073 to 10078 are excluded, both ends included.
		return (f.sceneFlags & 0x80) != 0 && !f.placeMap && !(f.map >= 10073 && f.map <= 10078);
	case 16:
		return f.castleFight != 0;
	case 17:
		return f.effect17 != 0;
	case 18:
		return f.leaveFight != 0;
	case 19:
		return f.cityBattle != 0;
	case 20:
	case 21:
	case 22:
		// One condition for all three, so they come and go in the same pass.
		return f.cityMap && f.fightState == 0 && !f.minigame;
	case 24:
		return f.houseMap && f.houseWork != 0;
	case 25:
		return f.statsBoost != 0;
	case 26:
		// The value 2 counts as well; DrawEffectOverlays then puts the forbid mark on the icon.
		return f.riceBall != 0;
	case 27:
		return f.expBonus2 == 1;
	case 28:
		return f.personalExp == 1;
	case 29:
		return f.legionStronghold != 0 && f.map != 10138 && f.fightState == 0;
	case 30:
		return f.hypnotic == 1;
	case 31:
		return f.memoryBooster == 1;
	case 32:
		return f.castleEditMap;
	case 33:
		return f.island == 1;
	case 34:
		return f.houseMap && f.schedule;
	case 35:
		return f.equipProtect == 1;
	default:
		return false;
	}
}

// Brings the marks in line with Holds. AddEffect and RemoveEffect return at once if nothing
// changed, so it can run every frame. The order matters when several effects start together, as it
// decides who takes the lower icons.
void TTimeEffectStatusForm::EffectPass()
{
	if (facts_.fightState == 0 || facts_.fightState == 4) {
		// Cleared in the host and in the copy, so effect 18 already goes in this pass instead of
		// waiting for new facts.
		if (facts_.leaveFight != 0 && host_ != nullptr) host_->ClearLeaveFight();
		facts_.leaveFight = 0;
	}
	for (const int n : kEffectPassOrder) {
		// On the recruiting map the ship's exit keeps whatever it had on arrival.
		if (n == 12 && facts_.recruitMap) continue;
		if (Holds(n))
			AddEffect(n);
		else
			RemoveEffect(n);
	}
}

// Sets icons from right to left, starting at 750: two ordinary icons land at 750 and 700. A
// visible structure bar 120 wide moves the start to 750 - 130 = 620.
void TTimeEffectStatusForm::LayoutIcons()
{
	// Reads the buttons' visibility, so LayoutExitButtons must have run first. With one of these
	// shown the icons sit 40 pixels higher.
	const bool raised = BtnBattle3->Visible || BtnBattle15->Visible || BtnBattle16->Visible || BtnExitGuest->Visible;
	const std::int32_t top0 = raised ? -60 : -20;
	std::int32_t x = 750;
	if (facts_.structBarVisible) x = 750 - (facts_.structBarWidth + 10);
	const bool fighting = facts_.fightState != 0;
	for (std::size_t i = kEffectIcons - 1; i >= 1; --i) {
		TEffectIcon &icon = *Icons[i];
		// Places the icon and then moves x left by the step for the next one. The position is
		// computed before the move.
		const auto place = [&](std::int32_t left, std::int32_t top, std::int32_t step) {
			icon.Visible = true;
			icon.SetPosition(left, top);
			x -= step;
		};
		switch (icon.Tag) {
		case 0:
			icon.Visible = false;
			break;
		case 5:
			if (facts_.houseMap && facts_.ordinaryHouseArea)
				place(x, top0 - 18, 50);
			else
				icon.Visible = false;
			break;
		case 6:
			if (fighting) {
				icon.Visible = false;
			} else if (facts_.map == 10066 || facts_.map == 10068) {
				// On the two war maps the icon stays in the row as long as no fight runs.
				place(x, top0, 50);
			} else if (facts_.warStronghold != 0) {
				// Away from the war maps the stronghold is left once: the icon goes next frame.
				facts_.warStronghold = 0;
				// The host is cleared along with the copy, since UpdateEffects reloads the facts
				// every frame and 70/4 would go out again as long as the host still reported the
				// stronghold.
				if (host_ != nullptr) {
					host_->ClearWarStronghold();
					host_->Send(70, 4, 0);
				}
			}
			break;
		case 10:
		case 11:
		case 19:
			if (fighting)
				icon.Visible = false;
			else
				place(x, top0, 50);
			break;
		case 12:
			if (fighting)
				icon.Visible = false;
			else
				place(x - 15, top0, 65);
			break;
		// These two are shown but take no space: x does not move, and no position is set.
		case 21:
		case 22:
			icon.Visible = true;
			break;
		case 24:
			// Only leaves a gap, as effect 24 draws nothing.
			x -= 88;
			break;
		default:
			place(x, top0, 50);
			break;
		}
	}
}

// The order is fixed: facts first, then the buttons, then the effects, and last the icons, which
// depend on both. The position is set anew each time, so the bar follows a change of screen size.
// Without a host the old facts stay in use.
void TTimeEffectStatusForm::UpdateEffects()
{
	Left = ScreenWidth - 800;
	Top = ScreenHeight - 100;
	if (host_ != nullptr) facts_ = host_->Facts();
	try {
		LayoutExitButtons();
	} catch (const std::exception &) {
		// A failed button layout leaves the frame going on.
	}
	EffectPass();
	LayoutIcons();
}

void TTimeEffectStatusForm::Paint(TJarvo_HInputDevice &Input)
{
	// Outside the game there is no player state to work out; entering the world resets
	// the bar before it shows it.
	if (!Visible && !UiHooks().InGame()) return;
	// Drawn before the update, so a change in the facts reaches the icons one frame later. The
	// overlays come last and lie on top of the icons.
	TJarvo_FixedForm::Paint(Input);
	UpdateEffects();
	if (Visible) DrawEffectOverlays();
}

// Lines the buttons up from the right. Hidden ones take no space, so the order of the calls is the
// order on screen.
void TTimeEffectStatusForm::LayoutExitButtons()
{
	// Without a host the default facts apply.
	const TimeEffectBattleFacts b = host_ != nullptr ? host_->BattleFacts() : TimeEffectBattleFacts {};
	const std::uint8_t fs = facts_.fightState;
	const bool inBattle = fs != 0 && fs != 4;
	std::int32_t v = 50;
	const auto put = [&v](TEffectIcon *button, bool shown, std::int32_t dx, std::int32_t top, std::int32_t step) {
		button->Visible = shown;
		if (!shown) return;
		// v moves on only for a shown button. In state 4 the first button lands at 800 - 50 + 11 =
		// 761 and the second, if shown, at 800 - 95 + 11 = 716.
		button->SetPosition(800 - v + dx, top);
		v += step;
	};
	put(BtnExitGuest, fs == 4, 11, 0, 45);
	put(BtnJoinFight, fs == 4 && !b.warBattle && b.kindByte != 9 && !b.playerInCityWar, 11, 0, 45);
	put(BtnBattle3,
	    b.groundReady && b.fieldExists && b.actingSlot >= 1 && !b.autoFlag && fs != 0 && fs != 4 && fs != 27 && fs != 31,
	    0, -10, 45);
	put(BtnBattle15, fs != 0 && !b.remoteControl && b.anyAutoEntry, 0, -10, 45);
	put(BtnBattle16,
	    inBattle && b.actingSlot > 0 && !b.autoFlag && (b.slot1OnCommandingSide || (b.warBattle && b.cityWarBattle)), 0,
	    -10, 45);
	// States 4 and 5 need one of the four kind bytes as well as the war command; state 9 needs the
	// command alone. Without a battlefield neither of the two buttons shows.
	bool war = false;
	if (b.fieldExists) {
		if (fs == 4 || fs == 5)
			war = (b.kindByte == 5 || b.kindByte == 12 || b.kindByte == 13 || b.kindByte == 17) && b.warCommand;
		else if (fs == 9)
			war = b.warCommand;
	}
	put(BtnBattle18, war, 0, -10, 45);
	put(BtnBattle17, war, 0, -10, 45);
	// Shared by both grid buttons. ShowBattleGrid then picks exactly one of them, so they never
	// stand side by side.
	const bool grid = b.groundReady && b.fieldExists && b.actingSlot > 0 && !b.autoFlag && fs != 0;
	put(BtnBattle19, grid && ShowBattleGrid != 1, 0, -10, 45);
	put(BtnBattle20, grid && ShowBattleGrid == 1, 0, -10, 45);
	put(BtnFastFinish, facts_.houseMap && facts_.houseWork != 0, -35, -10, 88);
}

// Adds the forbid marks and refreshes the hints of effects that can pause. It runs after
// LayoutIcons because the marks take their horizontal place from the icons.
void TTimeEffectStatusForm::DrawEffectOverlays()
{
	const bool raised = BtnBattle3->Visible || BtnBattle15->Visible || BtnBattle16->Visible || BtnExitGuest->Visible
	    || BtnBattle19->Visible || BtnBattle20->Visible;
	const std::int32_t y = raised ? 450 : 490;
	const auto mark = [this, y](const TEffectIcon &icon) {
		// Tries again while the picture is missing; until it is found, no mark is drawn.
		if (ForbidPicture < 0) ForbidPicture = UiPicIndex("Icon_Forbid_1");
		if (ForbidPicture >= 0) UiDrawPicPart(ForbidPicture, Left + icon.Left, y - 10, 0, 0, 31, 31);
	};
	// Rewrites the hint every frame, so it follows a pause that begins or ends after AddEffect set
	// the text. If inUseText is false, a running effect shows its name alone.
	const auto paused = [&](TEffectIcon &icon, std::uint8_t state, std::string_view name, bool inUseText) {
		if (state == 1) {
			mark(icon);
			icon.SetHint(std::string(name) + std::string(kEffectPaused));
		} else {
			icon.SetHint(std::string(name) + (inUseText ? std::string(kEffectInUse) : std::string {}));
		}
	};
	for (TEffectIcon *icon : Icons) {
		if (icon->Tag == 0) continue;
		switch (icon->Tag) {
		case 17:
			if (facts_.effect17 != 0 && facts_.effect17Second != 0 && icon->Visible) mark(*icon);
			break;
		case 2:
			if (icon->Visible) paused(*icon, facts_.expPotionPaused, "Bonus EXP: ", true);
			break;
		case 28:
			if (icon->Visible) paused(*icon, facts_.personalExpPaused, "Personal EXP+50%", false);
			break;
		case 30:
			if (icon->Visible) paused(*icon, facts_.hypnoticPaused, "Hypnotic", true);
			break;
		case 31:
			if (icon->Visible) paused(*icon, facts_.memoryBoosterPaused, "Memory Booster", true);
			break;
		case 26:
			if (facts_.riceBall == 2) mark(*icon);
			break;
		case 33:
			// Map 0 gets no mark either.
			if (facts_.map != 0 && std::find(std::begin(kIslandMaps), std::end(kIslandMaps), facts_.map) == std::end(kIslandMaps))
				mark(*icon);
			break;
		case 35:
			if (icon->Visible) paused(*icon, facts_.equipProtectPaused, "Equip Protection", true);
			break;
		default:
			break;
		}
	}
}

// Reaches every icon that carries this effect's tag; without one nothing happens. For effects 2,
// 28, 30, 31 and 35 the text lasts only until the next DrawEffectOverlays, which writes its own
// while the icon is visible.
void TTimeEffectStatusForm::SetIconHint(int iconNo, std::string_view hint)
{
	for (TEffectIcon *icon : Icons)
		if (icon->Tag == iconNo) icon->SetHint(hint);
}

} // namespace orvel

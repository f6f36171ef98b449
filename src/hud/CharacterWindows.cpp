// Windows about the player's character.
#include "hud/CharacterWindows.h"

#include <cmath>
#include <string>

#include "gfx/Kilpa_texmgr.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/IngameWorld.h"
#include "hud/StatusValues.h"
#include "net/Kestu_Connect_Send_Small.h"
#include "rules/SkillUseCheck.h"

namespace orvel {

namespace {

TJarvo_FixedButton *CharacterButton(TJarvo_GrBasic *parent, std::string_view pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, TNotifyEvent click)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, w, h);
	b->OnMouseUp = std::move(click);
	return b;
}

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where a plain cast would
// cut toward zero.
std::int32_t RoundHalfUp(double v) { return static_cast<std::int32_t>(std::floor(v + 0.5)); }

constexpr std::uint16_t kWorldMapOnly = 58001;
constexpr std::uint16_t kRaiseUnavailableMap = 10701;
constexpr std::uint8_t kTiledPictureKind = 1;

} // namespace

// ---- Status window.

std::string AttributeText(std::int32_t value, std::int32_t bonus)
{
	std::string text = std::to_string(value);
	if (bonus > 0) text += "+" + std::to_string(bonus);
	if (bonus < 0) text += std::to_string(bonus);
	return text;
}

// Seven points make one full icon and the remainder picks a partial one: 16 gives two full icons
// and, for the rest of 2, icon_HOR1. A multiple of 7 leaves rest empty, which Draw takes as no
// partial icon.
HorseIcons HorseIconsFor(std::int32_t value)
{
	if (value <= 0) return {};
	HorseIcons icons { value / 7, {} };
	const std::int32_t rest = value % 7;
	if (rest == 1 || rest == 2) icons.rest = "icon_HOR1";
	if (rest >= 3 && rest <= 5) icons.rest = "icon_HOR2";
	if (rest == 6) icons.rest = "icon_HOR3";
	return icons;
}

// An empty name stands for no icon, and Draw then skips it; 5 breaks the numbering with icon_09.
std::string ElementIconName(std::int32_t element)
{
	if (element >= 1 && element <= 4) return "icon_0" + std::to_string(element);
	return element == 5 ? "icon_09" : std::string {};
}

// Full width is 80 pixels: 50 of 200 gives 20. A value above the maximum is capped, so the bar
// can't outgrow its picture, and a maximum of 0 is caught before the division.
std::int32_t StatusBarWidth(std::int64_t value, std::int64_t maximum)
{
	if (maximum <= 0 || value <= 0) return 0;
	return static_cast<std::int32_t>(std::min<std::int64_t>(value * 80 / maximum, 80));
}

TJarvo_StatusInfoForm::TJarvo_StatusInfoForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TJarvo_StatusInfoForm";
	Setup("form_status", 50, 80, 228, 480);
	SetHint("Status [Ctrl+A]");
	Visible = false;
	CharacterButton(this, "Btn_Close_s_1", 205, 5, 17, 17, [this] { Hide(); });
	CharacterButton(this, "btn_skill", 159, 38, 44, 25, [] { Ingame().ToggleWindow("Zello_SkillForm"); });
	CharacterButton(this, "btn_Moral", 159, 64, 44, 25, [] { Ingame().ToggleWindow("Jarvo_MoralForm"); });
	CareerButton = CharacterButton(this, "btn_Job", 159, 90, 44, 25, [] { Ingame().ToggleWindow("CareerForm"); });
	CharacterButton(this, "Arrow_L2", 42, 144, 27, 19, [this] { PreviousCharacter(); });
	CharacterButton(this, "Arrow_R2", 155, 144, 27, 19, [this] { NextCharacter(); });
	CharacterButton(this, "Btn_Close_1", 158, 436, 70, 25, [this] { Hide(); })->SetHint("[ESC]");
	for (std::int32_t k = 1; k <= 6; ++k) {
		// The buttons are stored from index 1, so that the index, the Tag and the argument of
		// RaiseAttribute are the same number.
		RaiseButtons[static_cast<std::size_t>(k)] = CharacterButton(this, "arrow_upBig1", 158, 284 + 13 * (k - 1), 17,
		    12, [this, k] { RaiseAttribute(k); });
		RaiseButtons[static_cast<std::size_t>(k)]->Tag = k;
	}
	PartnerButton = CharacterButton(
	    this, "Btn_partner", 159, 175, 44, 25, [] { Ingame().ToggleWindow("Vantu_partnerInfoForm"); });
	// The first form registers itself; the destructor withdraws the pointer only if it is still
	// this one.
	if (IngameWindows().StatusInfoForm == nullptr) IngameWindows().StatusInfoForm = this;
}

TJarvo_StatusInfoForm::~TJarvo_StatusInfoForm()
{
	if (IngameWindows().StatusInfoForm == this) IngameWindows().StatusInfoForm = nullptr;
}

void TJarvo_StatusInfoForm::Show()
{
	TJarvo_FixedForm::Show();
	// Without a choice from the game, the page shown last stays.
	if (const std::optional<std::uint8_t> choice = Ingame().StatusWindowChoice()) ShowCharacter(*choice);
}

// Also closes two of the windows this one's buttons open, so they don't remain without it.
void TJarvo_StatusInfoForm::Hide()
{
	TJarvo_FixedForm::Hide();
	Ingame().HideWindow("Jarvo_MoralForm");
	Ingame().HideWindow("Vantu_partnerInfoForm");
}

// Only sends the request for the character on the current page; no value changes here. The new
// numbers appear when RefreshValues next reads them from the game.
void TJarvo_StatusInfoForm::RaiseAttribute(std::int32_t Tag)
{
	// The fourth button repeats the third's code.
	constexpr std::array<std::uint8_t, 7> kRaiseCodes { 0, 27, 28, 29, 29, 33, 30 };
	// Checked before the table is indexed; element 0 of the codes is just a filler for the
	// numbering from 1.
	if (Tag < 1 || Tag > 6) return;
	IngameWorld &game = Ingame();
	if (game.Player().MapNo == kRaiseUnavailableMap) return game.ShowNotice("Temporarily unavailable here", 1200);
	game.SendAttributeText(net::BuildOneAttributeText(Page, kRaiseCodes[static_cast<std::size_t>(Tag)]));
}

// Page is a partner number, while the game's partner calls take a slot. The result 0 stands for
// the player, and also for a number that has no slot.
std::uint8_t TJarvo_StatusInfoForm::ShownSlot() const { return Page == 0 ? 0 : Ingame().PartnerSlotByNo(Page); }

void TJarvo_StatusInfoForm::ShowCharacter(std::uint8_t PartnerNo)
{
	// The window holds five pages of values: partner numbers above 4 show the player.
	Page = PartnerNo < Values.size() ? PartnerNo : 0;
	// Page has to be set first, as ShownSlot reads it. A partner who is no longer there falls back
	// to the player's page.
	if (Page != 0 && ShownSlot() == 0) Page = 0;
}

// Steps through the player and the partners in a ring: with three partners 0, 1, 2, 3 and back to
// 0. PreviousCharacter goes the other way, from 0 to 3.
void TJarvo_StatusInfoForm::NextCharacter()
{
	const std::uint8_t next = static_cast<std::uint8_t>(Page + 1);
	ShowCharacter(next <= Ingame().PartnerCount() ? next : 0);
}

void TJarvo_StatusInfoForm::PreviousCharacter()
{
	ShowCharacter(Page > 0 ? static_cast<std::uint8_t>(Page - 1) : Ingame().PartnerCount());
}

void TJarvo_StatusInfoForm::Click()
{
	// Mouse mode 15: a hot-key item waits for the character it is used on.
	constexpr std::uint8_t kApplyItemMode = 15;
	IngameWorld &game = Ingame();
	TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
	// FigurePointed is what the last Draw found, so a click counts only when the pointer was on
	// the figure at that time.
	if (!FigurePointed || game.PendingAction() != kApplyItemMode || bar == nullptr) return;
	if (Page == 0) return bar->ApplyPendingToSelf();
	// The slot is chosen before the item is applied to the target, so the item goes to the
	// character shown.
	game.SetChosenPartnerSlot(ShownSlot());
	bar->ApplyPendingToTarget();
}

// Writes to the current page; an index outside 0 to 19 is dropped without a word.
void TJarvo_StatusInfoForm::SetValue(std::int32_t Index, std::int32_t Value)
{
	if (Index < 0 || Index >= 20 || Page >= 5) return;
	Values[Page][static_cast<std::size_t>(Index)] = Value;
}

// Fills the current page from the game. The player's values are taken first and replaced if the
// page's partner is found, so every local has a value even when the partner is gone. Draw calls
// this each time, so changes in the game need no notice to the window.
void TJarvo_StatusInfoForm::RefreshValues()
{
	// Page indexes Values here and in Draw, so it is brought into range before anything else.
	if (Page >= Values.size()) Page = 0;
	IngameWorld &game = Ingame();
	const IngamePlayer p = game.Player();
	std::int32_t hp = p.Hp, sp = p.Sp, loyalty = 100;
	std::uint8_t level = p.Level, expFlag = p.ExpFlag, element = p.Element;
	std::uint32_t exp = p.Exp;
	IngameGrowth growth = p.Growth;
	ShownMaxHp = p.MaxHp, ShownMaxSp = p.MaxSp;
	ShownName = p.Name;
	if (Page != 0) {
		if (const std::optional<IngamePartner> partner = game.Partner(ShownSlot())) {
			ShownName = partner->Name;
			hp = partner->Hp, ShownMaxHp = partner->MaxHp, sp = partner->Sp, ShownMaxSp = partner->MaxSp;
			loyalty = partner->Loyalty, level = partner->Level, exp = partner->Exp, growth = partner->Growth;
			element = partner->Element;
			// The flag taken from the player above must not count in a partner's experience.
			expFlag = 0;
		}
	}
	SetValue(0, level);
	SetValue(2, hp);
	SetValue(3, sp);
	SetValue(4, static_cast<std::int32_t>(exp));
	SetValue(5, growth.FreePoints);
	// The rows show attributes 1, 2, 3, 3 again, 5 and 4.
	constexpr std::size_t kRowAttributes[] = { 1, 2, 3, 3, 5, 4 };
	// Fills values 6 to 11, the six rows that Draw prints.
	for (std::size_t row = 0; row < 6; ++row)
		SetValue(static_cast<std::int32_t>(6 + row), growth.Attributes[kRowAttributes[row]]);
	SetValue(12, loyalty);
	SetValue(13, static_cast<std::int32_t>(exp));
	SetValue(15, element);
	// Values 16 to 19 hold bonuses 2, 3, 1 and 4.
	constexpr std::size_t kBonusOfValue[] = { 2, 3, 1, 4 };
	for (std::size_t k = 0; k < 4; ++k)
		SetValue(static_cast<std::int32_t>(16 + k), growth.Bonuses[kBonusOfValue[k]]);
	// This can come back empty; Draw then shows neither the experience text nor its bar.
	ShownExp = hud::ExpProgressOf(hud::MainStatusValues().Rules, level, exp, expFlag);
	CareerButton->Visible = Page == 0;
	PartnerButton->Visible = Page == 0 && game.SpouseId() != 0;
	// An open partner window is closed once the player has no spouse, since the button that
	// toggles it is hidden as well.
	if (Page == 0 && game.SpouseId() == 0 && game.WindowVisible("Vantu_partnerInfoForm"))
		game.HideWindow("Vantu_partnerInfoForm");
	// The raise buttons show only while the character has free points to spend.
	const bool raise = Values[Page][5] > 0;
	for (std::int32_t k = 1; k <= 6; ++k)
		RaiseButtons[static_cast<std::size_t>(k)]->Visible = raise;
}

namespace {

std::string StatusExpText(const std::optional<hud::ExpProgress> &progress)
{
	if (!progress) return {};
	return std::to_string(progress->reached) + "/" + std::to_string(progress->need);
}

} // namespace

void TJarvo_StatusInfoForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Must come before Values[Page] is used below, as it also brings Page into range.
	RefreshValues();
	IngameWorld &game = Ingame();
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 20, at.Y + 40, 1, FontColor, FontColor2, 200, 16, ShownName);
	// The player's page draws a piece of the window picture beside the career button, and
	// beside the spouse button while that shows.
	if (Page == 0) {
		const std::int32_t window = UiPicIndex("form_status");
		UiDrawPicPart(window, at.X + 205, at.Y + 96, 205, 44, 8, 13);
		if (PartnerButton->Visible) UiDrawPicPart(window, at.X + 205, at.Y + 182, 205, 44, 8, 13);
	}
	const auto &v = Values[Page];
	auto text = [&](std::int32_t x, std::int32_t y, const std::string &s) {
		UiTextBox(at.X + x, at.Y + y, 1, FontColor, FontColor2, 200, 16, s);
	};
	game.DrawStatusDigits(at.X + 40, at.Y + 65, v[0]);
	game.DrawStatusDigits(at.X + 42, at.Y + 182, v[1]);
	text(135, 200, std::to_string(v[2]) + "/" + std::to_string(ShownMaxHp));
	text(135, 218, std::to_string(v[3]) + "/" + std::to_string(ShownMaxSp));
	hud::DrawTextInPieces(at.X + 135, at.Y + 233, 10, StatusExpText(ShownExp), 1, FontColor);
	text(133, 262, std::to_string(v[5]));
	// Pairs each row with the value holding its bonus, and -1 means none. RefreshValues stores
	// bonus 1 in value 18, 2 in 16, 3 in 17 and 4 in 19, so row 6 (attribute 1) takes 18 and row
	// 11 (attribute 4) takes 19. A change in one table needs the same change in the other.
	constexpr std::pair<int, int> kAttributeBonus[]
	    = { { 6, 18 }, { 7, 16 }, { 8, 17 }, { 9, -1 }, { 10, -1 }, { 11, 19 } };
	for (const auto &[index, bonus] : kAttributeBonus) {
		const std::string shown
		    = AttributeText(v[static_cast<std::size_t>(index)], bonus < 0 ? 0 : v[static_cast<std::size_t>(bonus)]);
		const std::int32_t y = 283 + 13 * (index - 6);
		text(85, y, shown);
		// The row's raise button sits right after its text.
		RaiseButtons[static_cast<std::size_t>(index - 5)]->SetPosition(
		    static_cast<std::int32_t>(shown.size()) * 8 + 85 + 1, y + 1);
	}
	text(85, 283 + 13 * 6, std::to_string(v[12]));
	text(64, 399, std::to_string(v[13]));
	// The bars are cut from the left of their pictures, so a shorter width shows less of the same
	// picture.
	UiDrawPicPart(UiPicIndex("icon_HP1"), at.X + 49, at.Y + 205, 0, 0, StatusBarWidth(v[2], ShownMaxHp), 8);
	UiDrawPicPart(UiPicIndex("icon_SP1"), at.X + 49, at.Y + 221, 0, 0, StatusBarWidth(v[3], ShownMaxSp), 8);
	if (ShownExp)
		UiDrawPicPart(UiPicIndex("icon_exp1"), at.X + 49, at.Y + 237, 0, 0,
		    static_cast<std::int32_t>(std::lround(ShownExp->fraction * 80)), 8);
	const HorseIcons horses = HorseIconsFor(v[14]);
	// k outlives the loop so that the partial icon lands just after the full ones: for 16 points
	// they stand at 64 and 78 and the partial one at 92.
	std::int32_t k = 0;
	for (; k < horses.full; ++k)
		UiDrawPic(UiPicIndex("icon_HOR3"), at.X + 64 + 14 * k, at.Y + 413);
	if (!horses.rest.empty()) UiDrawPic(UiPicIndex(horses.rest), at.X + 64 + 14 * k, at.Y + 413);
	if (const std::string icon = ElementIconName(v[15]); !icon.empty())
		UiDrawPic(UiPicIndex(icon), at.X + 120, at.Y + 64);
	// The figure last, over the rest.
	FigurePointed = game.DrawStatusFigure(ShownSlot(), at);
}

// ---- Character picture.

TCirva_SHowHumInfoForm::TCirva_SHowHumInfoForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TCirva_SHowHumInfoForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	NextPageButton = CharacterButton(this, "Btn_NextPage_1", 441, 563, 56, 20, [this] { NextPage(); });
	PreviousPageButton = CharacterButton(this, "Btn_PrePage_1", 371, 563, 56, 20, [this] { PreviousPage(); });
	NextPageButton->Visible = false;
	PreviousPageButton->Visible = false;
	// The button's size comes from its picture: the full width and a third of the height.
	const std::int32_t close = UiPicIndex("Btn_Minimize_1");
	CloseButton = CharacterButton(
	    this, "Btn_Minimize_1", 780, 10, UiPicWidth(close), UiPicHeight(close) / 3, [this] { Hide(); });
	CloseButton->SetHint("Previous");
	if (IngameWindows().ShowHumInfoForm == nullptr) IngameWindows().ShowHumInfoForm = this;
}

TCirva_SHowHumInfoForm::~TCirva_SHowHumInfoForm()
{
	if (IngameWindows().ShowHumInfoForm == this) IngameWindows().ShowHumInfoForm = nullptr;
}

void TCirva_SHowHumInfoForm::Show()
{
	TJarvo_FixedForm::Show();
	const IngamePlayer p = Ingame().Player();
	// Opens on the page of the player's own look; NextPage and PreviousPage move on from there.
	Group = p.BodyType;
	Page = p.SecondLook;
	LoadPage();
	IngameWorld &game = Ingame();
	for (const char *global : { "Jarvo_InputBar", "Zello_MainBtnForm", "Zello_FuncBtnForm", "Jarvo_MainStatus",
	         "Jarvo_HotKeyForm", "TalkMsgForm" })
		game.HideWindow(global);
	if (game.MemoryMode() != 2) {
		game.HideWindow("Fivra_TMiniMapForm");
		// The world mini-map is hidden only in scene kind 1 and only when it shows.
		if (game.SceneKind() == 1 && game.WindowVisible("Fivra_TMiniMapForm_World"))
			game.HideWindow("Fivra_TMiniMapForm_World");
	}
}

void TCirva_SHowHumInfoForm::Hide()
{
	Ingame().RunAction(MenuAction::StarSkyPictureClosed);
	TJarvo_FixedForm::Hide();
}

// Must follow each change of Group or Page, as Draw uses only the picture indexes found here.
// Group 4, page 3 looks for "JRole_4_3".
void TCirva_SHowHumInfoForm::LoadPage()
{
	// Both are reset first, so a picture that can't be found leaves -1, which Draw skips, and not
	// the previous page's picture.
	MarkPicture = -1;
	PagePicture = -1;
	// The page is a tiled (JPEG) picture, loaded from the archives at its first showing.
	const std::string name = "JRole_" + std::to_string(Group) + "_" + std::to_string(Page);
	if (TJarvo_CachePicDB *cache = GetPicCache()) {
		PagePicture = cache->FindJpgPic(name);
		if (PagePicture < 0) {
			// Loading is tried only when the lookup fails; the second lookup then gets the index.
			cache->LoadPicFromArchives(name, kTiledPictureKind, 0, true);
			PagePicture = cache->FindJpgPic(name);
		}
	}
	if (Group == 4 && Page == 3) MarkPicture = UiPicIndex("BRole_4_3");
}

// Runs through the pages of a group and on into the next, from the last page of group 4 to page 0
// of group 1. PreviousPage is the mirror of this.
void TCirva_SHowHumInfoForm::NextPage()
{
	// A body type outside 1 to 4 can come in from Show; it is set right before it indexes
	// PageCounts.
	if (Group < 1 || Group > 4) Group = 1;
	++Page;
	if (Page >= PageCounts[static_cast<std::size_t>(Group)]) {
		Page = 0;
		Group = Group >= 4 ? 1 : Group + 1;
	}
	LoadPage();
}

void TCirva_SHowHumInfoForm::PreviousPage()
{
	if (Group < 1 || Group > 4) Group = 1;
	--Page;
	if (Page < 0) {
		// Group changes first, because the last page depends on the new group's count.
		Group = Group <= 1 ? 4 : Group - 1;
		Page = PageCounts[static_cast<std::size_t>(Group)] - 1;
	}
	LoadPage();
}

void TCirva_SHowHumInfoForm::Draw()
{
	// The page goes down first, then the mark, and the window with its buttons last, so that the
	// page doesn't cover them.
	if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && PagePicture >= 0)
		cache->DrawJpgPic(PagePicture, 0, 0, 0);
	const IngamePlayer p = Ingame().Player();
	// The mark needs both the matching page and a player who has that very look; others see the
	// page without it.
	if (MarkPicture >= 0 && Group == 4 && Page == 3 && p.BodyType == 4 && p.SecondLook == 3)
		UiDrawPic(MarkPicture, 606, 78);
	TJarvo_FixedForm::Draw();
}

// ---- World-map mini window.

std::optional<TPoint> WorldMapMarker(std::int32_t x, std::int32_t y, double scaleX, double scaleY, TPoint window)
{
	if (x < 1 || x > 12000 || y < 1 || y > 12000 || scaleX == 0 || scaleY == 0) return std::nullopt;
	constexpr std::int32_t kOffsetsX[] = { 14, 43, 71, 100, 128, 157 };
	constexpr std::int32_t kOffsetsY[] = { 15, 45, 75, 105, 135, 165 };
	// The - 1 puts 2000 into band 0 and 12000 into band 5, so the range check above keeps both
	// indexes inside the tables.
	const std::int32_t bandX = (x - 1) / 2000, bandY = (y - 1) / 2000;
	const double baseX = 1000 + 2000 * bandX, baseY = 1000 + 2000 * bandY;
	return TPoint { RoundHalfUp((x - baseX) / scaleX + kOffsetsX[bandX]) + window.X + 2,
		RoundHalfUp((y - baseY) / scaleY + kOffsetsY[bandY]) + window.Y + 1 };
}

TMorla_WorldMapForm::TMorla_WorldMapForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TMorla_WorldMapForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	MinimiseButton = CharacterButton(this, "", 0, 0, 0, 0, [this] { ToggleMinimised(); });
	if (IngameWindows().WorldMapForm == nullptr) IngameWindows().WorldMapForm = this;
}

TMorla_WorldMapForm::~TMorla_WorldMapForm()
{
	if (IngameWindows().WorldMapForm == this) IngameWindows().WorldMapForm = nullptr;
}

// The map is looked up from the bag each time, so a moved or used-up item is noticed at once. 0
// means that no map can be shown.
std::uint16_t TMorla_WorldMapForm::SlotMap() const
{
	if (BagSlot < 1 || BagSlot > 50) return 0;
	const auto item = Ingame().BagItem(BagSlot);
	return item ? Ingame().ItemMapLink(item->first) : 0;
}

// Sizes the window to the map's picture. A negative left means 11 pixels from the right edge of
// the screen. Without a picture the window hides and false is returned; Hide has then cleared Mode
// and BagSlot, so the caller must stop there.
bool TMorla_WorldMapForm::LayOutMap(std::uint16_t map, std::int32_t left, std::int32_t top)
{
	const std::string name = std::to_string(map) + "_Mini_Form";
	const std::int32_t pic = UiPicIndex(name);
	if (pic < 0) {
		MinimiseButton->Setup("", 0, 0, 0, 0);
		ScaleX = ScaleY = 0;
		Hide();
		return false;
	}
	const std::int32_t w = UiPicWidth(pic), h = UiPicHeight(pic);
	Setup(name, left >= 0 ? left : ScreenWidth - w - 11, top, w, h);
	MinimiseButton->Setup("Btn_Minimize_1", w - 19, 0, 19, 18);
	MinimiseButton->SetHint("Minimize map");
	return true;
}

void TMorla_WorldMapForm::OpenFromItem(std::int32_t Slot)
{
	IngameWorld &game = Ingame();
	// A locked slot and a window already open end the call silently, while a slot that can't be
	// used gives a notice.
	if (Visible || game.BagSlotLocked(Slot)) return;
	if (!game.BagSlotUsable(Slot)) {
		game.ShowNotice("Locked, can't use item", 2000);
		return;
	}
	const auto item = game.BagItem(Slot);
	const std::uint16_t map = item ? game.ItemMapLink(item->first) : 0;
	if (map == 0) return;
	ScaleX = ScaleY = 0;
	if (game.Player().MapNo != map) {
		if (map == kWorldMapOnly) game.ShowNotice("Can be used only at Worldmap", 1500);
		return;
	}
	// Set before the layout and the first Draw, because SlotMap reads it and Draw hides a window
	// whose slot has no map.
	BagSlot = Slot;
	if (!LayOutMap(map, -1, MinimiseButton->Top + 45)) return;
	const auto [mapW, mapH] = game.MapSize();
	// The picture's width in both, as the map is square.
	ScaleX = Width > 4 ? static_cast<double>(mapW) / (Width - 4) : 0;
	ScaleY = Width > 3 ? static_cast<double>(mapH) / (Width - 3) : 0;
	Mode = 1;
	Show();
}

// Each way of closing passes here, so no mode, slot or scale is left over for the next opening.
void TMorla_WorldMapForm::Hide()
{
	TJarvo_Form::Hide();
	Reset();
}

void TMorla_WorldMapForm::Reset()
{
	Mode = 0;
	BagSlot = 0;
	ScaleX = ScaleY = 0;
}

void TMorla_WorldMapForm::Draw()
{
	// Checked on each draw: the window closes by itself once the item has left its slot or the
	// player has left the map.
	const std::uint16_t map = SlotMap();
	if (map == 0 || map != Ingame().Player().MapNo) {
		Hide();
		return;
	}
	if (Mode == 1 || Mode == 2) TJarvo_panel::Draw();
	DrawPlayerMarker();
}

void TMorla_WorldMapForm::DrawPlayerMarker()
{
	if (!Visible || Mode != 1) return;
	const IngamePlayer p = Ingame().Player();
	// The player is marked only when SpecialSkillCode gives a code for the body type and look.
	if (SlotMap() != p.MapNo || SpecialSkillCode(p.BodyType, p.SecondLook) == 0) return;
	if (const std::optional<TPoint> at = WorldMapMarker(p.X, p.Y, ScaleX, ScaleY, GetScreenPos()))
		Ingame().DrawWorldMapFigure(*at);
}

// Swaps between the map (mode 1) and a small box (mode 2) so that the button keeps its place on
// the screen and a second click at the same spot undoes the first.
void TMorla_WorldMapForm::ToggleMinimised()
{
	if (Mode == 1) {
		const TJarvo_FixedButton *b = MinimiseButton;
		// Worked out before Setup overwrites the positions. The 39 x 38 box is centred on the 19 x
		// 18 button, which leaves 10 pixels at the left and top, where the new button goes. With
		// the map at 600 and 200 wide, the button is at 781 and the box at 771.
		const std::int32_t left = Left + b->Left - (39 - b->Width) / 2, top = Top + b->Top - (38 - b->Height) / 2;
		Setup("Form_HotKey_Mini", left, top, 39, 38);
		MinimiseButton->Setup("Btn_Window_1", 10, 10, 19, 18);
		MinimiseButton->SetHint("Expand map");
		Mode = 2;
	} else if (Mode == 2) {
		const TJarvo_FixedButton *b = MinimiseButton;
		// The button ends at the map's right edge, so the map is placed back from there: 771 + 10
		// + 19 = 800, less the width of 200, is 600 again.
		const std::int32_t right = Left + b->Left + b->Width, top = Top + b->Top;
		const std::int32_t pic = UiPicIndex(std::to_string(SlotMap()) + "_Mini_Form");
		// On failure the window is already hidden and reset, so Mode must stay 0.
		if (!LayOutMap(SlotMap(), right - UiPicWidth(pic), top)) return;
		Mode = 1;
	}
}

} // namespace orvel

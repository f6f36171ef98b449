// The status and equipment window `TJarvo_EquipForm2` (item windows; global
// `Jarvo_EquipForm2`): the character sheet with its figure values, bars and rows, the
// worn and equipment icons, the attribute-point arrows, three pages, the button row, and
// the player's 50 inventory cells, whose markers are the inventory lock state of the
// whole client.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/windows/ItemWindowHost.h"
#include "items/windows/Zello_ItemGridForm.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"

namespace orvel {

// The attribute codes sent for STR, CON, INT, WIS and AGI, and their cap texts.
inline constexpr std::array<std::uint8_t, 6> kPointCodes { 0, 28, 29, 27, 33, 30 };
// The attribute cap: 590 plus the bonus of the potential level 0..10.
int AttributeCap(int potentialLevel);
// Where the digits of a number go in a digit font: the band and the left of each glyph.
struct DigitGlyph {
	int band;
	std::int32_t x;
	bool operator==(const DigitGlyph &) const = default;
};
std::vector<DigitGlyph> DigitGlyphs(long long n, std::int32_t x, std::int32_t advance);
// A value, band 11 and its maximum, as the HP and SP numbers are drawn.
std::vector<DigitGlyph> ValueOfMaxGlyphs(long long value, long long max, std::int32_t x, std::int32_t advance);
// Takes the player's placed portable house (36002, 36003) of bag slot 1..75 back: refused in
// the own house, the crafting question while crafting runs, else the camp request. False
// when the item is no house of the player's standing on a map.
bool TakeHouseBack(std::uint16_t itemId, int slot);
// The use of a portable house (36002, 36003) from the grid or a bag: the refusals, and for
// 36003 while its house stands and crafting runs the question "Taking house back will stop
// crafting", whose OK runs onOk.
enum class FieldHouseUse { Refused, Asked, GoesOn };
FieldHouseUse CheckFieldHouseUse(std::uint16_t itemId, std::function<void()> onOk);

// What a pet's bond values add to stat row 1..5 (STR, CON, INT, WIS, AGI); 0 for others.
int PetStatBonus(const ShownCharacter &ch, int row);
// The bonus a row shows: a second-list partner's care level (STR whole, the others half),
// else the pet's bond bonus.
int StatRowBonus(const ShownCharacter &ch, int row);
// The boxes over the figure under the pointer at (px, py): the name ("Char info" for the
// player), a transformed NPC figure's own kind in red or else a partner's best weapon, and
// the potential level, kept on the screen.
struct InfoBox {
	std::int32_t X, Y, W, H;
	std::string Text;
	std::uint32_t Colour = 0xFFFFFF; // the text's TColor
	bool operator==(const InfoBox &) const = default;
};
std::vector<InfoBox> CharacterInfoBoxes(const ShownCharacter &ch, int shownNo, std::int32_t px, std::int32_t py);
// The rank title of rank 1..11; empty for others.
std::string_view RankTitle(int rank);
// The small tooltip box of a text over the pointer at (px, py).
InfoBox PointerTip(std::string text, std::int32_t px, std::int32_t py);
// The tooltip over the window at (x, y) for the pointer at (px, py): a bar's value of its
// maximum, else the label of the value row beside the bars; none elsewhere.
std::optional<InfoBox> StatusTip(
    const ShownCharacter &ch, std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py);

// The hint labels of the slots and rows, 0..28; the window shows 1..16 and 24..28 only.
inline constexpr std::array<std::string_view, 29> kEquipHintLabels { "Level", "Head", "Body", "Hand", "Arm", "Shoe",
	"Back", "STR", "CON", "INT", "WIS", "AGI", "Attack", "Defense", "Magic Attack", "Magic Def.", "Speed", "Robot",
	"Body", "Weapon", "Left ", "Shoulder", "Back", "Right", "Special1", "Special2", "Special3", "Special4",
	"Special5" };

class TJarvo_EquipForm2 : public TZello_ItemGridForm {
public:
	TJarvo_EquipForm2();
	~TJarvo_EquipForm2() override;

	std::array<THobra_EquipImage *, 7> LookIcons {};
	std::array<THobra_EquipImage *, 13> EquipIcons {};
	std::int32_t EmptySpecPicture = -1;
	// The bar pictures other windows read (HP, SP and the empty bar), and the two
	// transition icons.
	std::int32_t HpBarPicture = -1, SpBarPicture = -1, ExpBarPicture = -1, PowBarPicture = -1, Pow2BarPicture = -1,
	             EmptyBarPicture = -1;
	std::array<std::int32_t, 3> TransitionPictures { -1, -1, -1 }; // 1..2
	std::uint8_t UseSlot = 0;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::uint8_t PartnerNo = 0;
	std::uint8_t BattlePartnerNo = 0;
	std::array<TJarvo_FixedButton *, 6> PointUpButtons {};
	std::array<TJarvo_FixedButton *, 6> PointDownButtons {};
	std::array<std::uint16_t, 6> PendingPoints {};
	std::uint16_t SavedFreePoints = 0;
	TJarvo_FixedButton *PointOkButton = nullptr, *PointCancelButton = nullptr;
	std::string PointMessage;
	std::uint8_t Page = 0;
	TJarvo_FixedButton *MinimizeButton = nullptr, *ExpressButton = nullptr;
	std::uint8_t ChoiceIndex = 0, AddIndex = 0;
	TJarvo_FixedButton *WithdrawButton = nullptr, *CompoundButton = nullptr, *DiscardButton = nullptr;
	TJarvo_FixedButton *BackpackButton = nullptr, *EnhanceButton = nullptr;
	TJarvo_FixedButton *ExpressionButton = nullptr;
	// The body and people views: never shown by this window; the small page hides them.
	TJarvo_FixedButton *ShowHumanButton = nullptr, *ShowRobotButton = nullptr;
	TJarvo_Component *ShowHumanGray = nullptr, *ShowRobotGray = nullptr;
	// The depot's second button, at the same place as the blinking one.
	TJarvo_FixedButton *WithdrawButton2 = nullptr;
	// The forging button swaps itself for the potential and equipment tabs.
	TJarvo_FixedButton *PotentialButton = nullptr, *EquipTabButton = nullptr;
	TJarvo_FixedButton *RideExpButton = nullptr;
	TZello_ElementIconPanel *ElementPanel = nullptr;
	TJarvo_panel *ClassIcon = nullptr;
	// Every paint: the expression button for the player, a pet or a partner of the fixed list.
	void UpdateExpressionButton();
	std::array<TJarvo_FixedButton *, 5> BagTabButtons {};
	std::uint8_t WithdrawBlinkStarted = 0;
	// The world entry's flag of this window.
	std::uint8_t EntryMark = 0;
	// The pointer lay over the figure when it was last drawn.
	bool FigureHovered = false;
	// The hint areas on the screen, indexed like kEquipHintLabels; 0 and 17..23 stay empty.
	std::array<TRect, 29> HintRects {};
	void LayoutHintRects();
	// The first of the areas 1..16, then 24..28, holding the screen point (its right and
	// bottom edges outside); -1 for none and on page 3.
	int HitTestHintRects(std::int32_t X, std::int32_t Y) const;
	// The item pop-up previews an icon of this window; the pop-up stays while it is set.
	bool PreviewHeld = false;

	// A skin's text colour reaches the 51 cell icons and the 7 worn icons too.
	void SetFontColor(TColor Color) override;
	void Show() override;
	void Hide() override;
	// The figure under the pointer: a click gives it the pending hot-key item, a double click
	// asks the riding robot's part off (15/18), a right press takes equipment slot 12 off.
	void Click() override;
	void DblClick() override;
	void RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void ToggleVisible();
	void ShowCharacter(std::uint8_t n);
	void ShowNextCharacter();
	void ShowPreviousCharacter();
	void Reset();
	void RefreshEquipIcons();
	void RefreshSideWidgets();
	// A robot part put on the shown character: the icon of position 10..22 (the equipment
	// slot + 10) takes its picture, and a player riding the robot asks the ride again (15/17).
	void SetEquipIconPicture(int position, std::int32_t picture);
	// The character shown is the player (else a partner).
	bool ShowsPlayer() const { return ShownNo() == 0; }
	// The shown character's partner number: the battle one while fighting.
	int ShownNo() const;

	// ---- Attribute points.
	void AddPendingPoint(int i);
	void RemovePendingPoint(int i);
	void CancelPoints();
	void ConfirmPoints();
	void ClearPendingPoints();
	void SetPointArrowsVisible(bool on);

	// The express button: the shown partner goes as courier, unless it is dead or the
	// player may not send yet.
	void ExpressPartner();

	// The potential button: refused on the inter-server link, else the potential window for
	// the shown character; then the tabs swap.
	void PotentialClick();
	void EquipTabClick();
	void SwapForgeTabs();
	void RideExpClick();

	// ---- Pages.
	void NextPage();
	void SetPage(std::uint8_t n);

	// ---- Item actions.
	void RefreshCells() override;
	void UseCellItem(int Slot) override;
	// The item of a bag slot put on: a tactics bag is worn, not opened as a use opens it.
	void WearCellItem(int Slot);
	std::uint8_t WearSlot = 0; // the slot WearCellItem is putting on, 0 otherwise
	void ActivateCell(int Slot) override;
	void TakeOffByIcon(int t, bool anyBag = false);
	// A worn tactics bag's icon (Tag 7..19) opens its bag window.
	void OpenTacticsBag(int t);
	void DeployOversizedItem(int Slot);
	int NextLargeUsableSlot(int from);
	int PrevLargeUsableSlot(int from);

	// ---- Dragging out of the window.
	void BeginEquipDrag();
	void DropFromWindow(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target);

	void Paint(TJarvo_HInputDevice &Input) override;
	// Its cells are every grid window's source, refreshed every frame.
	bool PaintsWhileHidden() const override { return true; }
	void Draw() override;
	// The frame's call of the world pass: the cells follow the bag even while hidden.
	void FrameStep();
	// The bag grid emptied until the next refresh (entering the world).
	void ClearGrid();

	// A city item (sub-kind 180): the bag manager's selected slot, sent with 90/50.
	void UseCityItem(int Slot);
	void SendCityItem();

protected:
	bool OnPage1() const override { return Page == 1; }

private:
	bool Fighting() const;
	void StepCharacter(int delta);
	void UseVictoryMedal(int Slot);
	void UseBattleItem(int Slot);
	void DrawCharacter();
	void DrawInfoBoxes();
	void DrawTip(const InfoBox &box) const;
	void DrawLoveDetail(const ShownCharacter &ch);
	void DrawRankAndLevel(const ShownCharacter &ch, std::int32_t X, std::int32_t Y);
	void DrawFigureHead();
	// Outside the game only the bag itself changes the cells, so a hidden window refreshes
	// them when the bag differs from the one they were last built from.
	struct QuietBag;
	bool QuietCellsHold();
	void NoteQuietBag();
	std::shared_ptr<QuietBag> quietBag_;
	// The bag as the frame step built the cells from, for the paint of the same frame: only
	// the bag moves the cells between the two, so an unchanged bag needs no second build.
	bool SteppedCellsHold();
	std::shared_ptr<QuietBag> steppedBag_;
	bool stepFresh_ = false;
};

// The program's one status window (nullptr before the window loader made it).
extern TJarvo_EquipForm2 *Jarvo_EquipForm2;

} // namespace orvel

// The item-mall window (item mall): six modes (1 the mall game, 2 normal goods in points,
// 3 exchange in bonus points, 4 gold goods, 5 points forging, 6 the saved list) and seven
// category tabs; pages of eight item cells (two front-page rows of five on tab 1) with a
// buy and a gift button each; trying clothes on a model of the own character beside its
// status card; the banner, the page arrows, the top-up, trade-lock and exit buttons.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/mall/Morla_Shop.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TFollowNpc;
class TBasePlayer;
class THobra_EquipImage;
class TJarvo_FixedButton;
class TJarvo_panel;
class TZello_ElementIconPanel;

// The status card of the model.
struct TMorla_rdHumanInfo {
	std::string Name;
	std::uint8_t Level = 0, Job = 0, ExpFlag = 0, Element = 0;
	std::int32_t MaxHp = 0, Hp = 0, MaxSp = 0, Sp = 0;
	std::uint32_t Exp = 0;
	std::int32_t Atk = 0, Def = 0, Matk = 0, Mdef = 0, Spd = 0;
	std::uint8_t RankIcon = 0;
};

// The fill of a status bar: the share drawn, clamped to 0..1; an empty bar for a divisor
// of 0 or less.
double MallBarRatio(double value, double divisor);
// A combat stat row of the card: the stat, then what a try-on changes (its own minus sign
// when lower, "+" when higher), nothing when unchanged.
std::string MallStatText(std::int32_t stat, std::int32_t delta);

class TMorla_ShoppingForm final : public TJarvo_Form {
public:
	TMorla_ShoppingForm();
	~TMorla_ShoppingForm() override;

	std::array<std::uint16_t, 7> TriedLook {}; // 1..6
	std::array<std::uint16_t, 13> TriedEquip {}; // 1..12
	// The dressing model rides its own riding pet (the companion of a mount's try-on); the
	// sprites take it as its own rider's owner by its id and preview mark.
	std::unique_ptr<TBasePlayer> Model;
	std::unique_ptr<THuman> ModelCopy;
	std::int32_t Pose = 0;
	std::uint16_t RideNpc = 0; // the companion the model rides after a mount's try-on
	std::unique_ptr<TFollowNpc> WalkCompanion; // made on the first mount tried
	std::array<TRect, 9> IconRects {}; // 1..8, screen rectangles
	std::int32_t Tab = 1;
	std::uint8_t Mode = 2;
	std::uint8_t HoverSlot = 0;
	std::uint8_t TrySlot = 0;
	std::array<TRect, 9> NameRects {}; // 1..8
	std::uint8_t BusyFlag = 0;
	std::array<std::int32_t, 6> BannerPics {}; // 1..5
	double BannerTime = 0;
	std::uint8_t BannerIndex = 1;
	std::uint8_t BannerCount = 0;
	std::uint16_t PendingItemId = 0;
	TMorla_rdHumanInfo PanelInfo;
	std::array<std::int32_t, 7> TryOnDelta {}; // MaxHp, MaxSp, ATK, DEF, MATK, MDEF, SPD
	// The game page.
	std::array<TRect, 12> GameTileRects {}; // 1..11
	std::int32_t HoverTile = 0;
	std::uint8_t GameOpen = 0;
	// Set when a game tile asked the server for a prize game (75/4); the minigame manager
	// reads it when that game ends.
	std::uint8_t StartedFromShop = 0;
	// The forge page.
	std::uint8_t ForgeSlot = 0;
	std::uint8_t ForgeBusy = 0;
	std::int32_t ForgeCost = 0;
	std::uint8_t ForgeByPill = 0;
	std::string ForgeLevelText;

	// Widgets.
	TJarvo_FixedButton *CloseButton = nullptr, *StoreButton = nullptr;
	std::array<TJarvo_FixedButton *, 9> BuyButtons {}, GiftButtons {}; // 1..8
	std::array<TJarvo_FixedButton *, 8> TabButtons {}; // 1..7
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	TJarvo_FixedButton *ExchangeLockButton = nullptr, *ReFillButton = nullptr, *ExitButton = nullptr;
	TJarvo_FixedButton *ForgeOkButton = nullptr, *ForgeCancelButton = nullptr;
	std::array<TJarvo_FixedButton *, 7> SideButtons {}; // by mode 1..6
	std::array<THobra_EquipImage *, 51> ForgeGrid {}; // 1..50
	THobra_EquipImage *ForgeTargetIcon = nullptr;
	TJarvo_panel *JobIcon = nullptr;
	TZello_ElementIconPanel *ElementIcon = nullptr;

	// ---- The frame (slots 4, 6, 8, 9) and the window's entry points.
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	void ToggleVisible();
	// A left release over the window (the main window's release handler).
	void HandleMouseUp();
	void SelectTab(std::int32_t T);
	void NextPage();
	void PrevPage();
	std::uint8_t SlotAt(std::int32_t X, std::int32_t Y);
	bool ClickSlot();
	void ClickFrontPage(std::int32_t X, std::int32_t Y);
	void LayoutSlotIcons();
	void DrawBanner();
	bool IntervalPassed(std::int32_t Interval, double &LastTime) const;
	void RefreshPageCount() { }
	std::int32_t PageCount();

	// ---- Modes and tabs.
	void ShopTabClick(std::int32_t N);
	void SetMode(std::uint8_t M);
	void Btn_ShopGameClick();
	void Btn_NormalGoodsClick();
	void Btn_ShopExchangeClick();
	void Btn_GoldGoodsClick();
	void Btn_ShopForgeClick() { }
	void Btn_ShopMemClick();
	void RefreshSavedListView();
	void Btn_StoreClick();
	void ApplyModeVisibility();

	// ---- Buying, gifting and trying on.
	// The entry of a place on the current page (item id 0 for none); bounded by the lists.
	MallOffer EntryOfPlace(std::int32_t Place, bool Bounded) const;
	void BuyClick(std::int32_t Tag);
	void GiftClick(std::int32_t Tag);
	void AddToCart(const MallOffer &Entry);
	void TryOn(std::uint8_t Slot, std::uint16_t ItemId);
	void TryOnPet(std::uint16_t NpcId);
	void DrawTryHint(std::uint8_t Slot);

	// ---- Cells.
	void DrawCatalogPage();
	void DrawSavedListPage();
	void DrawShowcaseRow();
	void DrawNewListRow();

	// ---- Forging.
	void RefreshForgeGrid();
	void SelectForgeItem(std::int32_t Slot);
	void ForgeGridRightClick(std::int32_t Slot);
	void CancelForgeClick();
	void ClearForgeSelection();
	void ForgeOkClick();
	void ConfirmForge();
	void ForgeQuestionCancel() { }
	void ReceiveForgeResult(std::string_view Payload);

	// ---- The character panel.
	void ResetCharacterPanel();
	void TryOnStats(std::uint16_t ItemId);
	void SetModelPose(std::int32_t P);
	void DrawCharacterPanel();

	// ---- The game page and the bottom buttons.
	void LayoutGameTiles();
	void DrawGameTiles();
	std::uint8_t GameTileAt(std::int32_t X, std::int32_t Y);
	void GameTileClick();
	void ReceiveGameOpen(std::string_view Payload);
	void ReFillClick();
	void ExitClick() { Hide(); }
	void ExchangeLockSetClick();

private:
	void OpenCatalogueMode(std::uint8_t M);
	void OpenSavedList();
	void SwitchBackground(std::string_view picture);
	void ShowCellButtons(bool shown);
	void DrawBalances();
	void DrawForgeFigures();
	void DrawPageCell(const MallOffer &entry, std::int32_t k, std::int32_t mode, bool savedPage);
	void DrawRowCell(const MallOffer &entry, std::int32_t originX, std::int32_t originY, bool showcase,
	    std::int32_t indexInList);
	void DrawPageTexts(bool savedPage);
	bool ForgeChecks(std::int32_t Slot, bool confirming);
	std::int32_t pic(std::string_view name);
	std::int32_t CurrentItemsOfPage(std::array<MallOffer, 9> &cells, bool savedPage);
};

extern TMorla_ShoppingForm *Morla_ShoppingForm;

} // namespace orvel

// The building windows of the player's city (village subsystem): the change window
// `TStructChgForm` with its task progress variant `TStructChgInfo`, the selected building
// panel `TSelectedStructForm`, the production list `TStructProduceForm`, the placement bar
// `TStructBottomForm` and the build menu `TMakeStructForm`. Each exists once, in a global
// named after its class.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gfx/GfxTypes.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/NumberText.h"

namespace orvel {

class TStructManage;
class TFBuilding;
class TFormula;
struct rPlacedBuildingRec;
namespace net {
class BodyReader;
}

// What the building windows ask of the rest of the client.
class CityWindowHost {
public:
	virtual ~CityWindowHost() = default;
	virtual TStructManage *City() const = 0;
	// The player stands on a city map, is in a battle, a minigame runs.
	virtual bool OnCityMap() const = 0;
	virtual bool PlayerInBattle() const = 0;
	virtual bool MinigameRunning() const = 0;
	virtual bool CityAttacked() const = 0;
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
	// The building dialogue box with OK and Cancel (either may be empty).
	virtual void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) = 0;
	virtual void HideQuestion() = 0;
	virtual void PlaySound(std::string_view File) = 0;
	virtual void BringStrategicMapToFront() = 0;
	// The strategic map places the city for the fort's upgrade.
	virtual void StartCityPlacement(std::uint16_t Id, int Position) = 0;
	// The soldier information window's bounds; empty while it is hidden.
	virtual TRect SoldierInfoBounds() const = 0;
	// The soldier making window's bounds; empty while it is hidden.
	virtual TRect SoldierMakingBounds() const = 0;
	virtual void OpenShopInfo() = 0;
	virtual void OpenMill(int Position) = 0;
	// The building hot-key bar laid out beside the selected building (its position) at a map
	// pixel point.
	virtual void ShowHotKeyBarFor(std::int32_t X, std::int32_t Y, int Position) = 0;
	// The strategic map opened for an attack from a troop building.
	virtual void OpenAttackFrom(std::uint16_t Id) = 0;
	// A usable manifesto (item 34215 or 34291) lies in the bag.
	virtual bool HasManifesto() const = 0;
	// The formula table (the soldier's attack and defence coefficients).
	virtual const TFormula *Formulas() const = 0;
};
CityWindowHost *CityWindows();
void SetCityWindowHost(CityWindowHost *Host);

// Rounded to the nearest whole number, halves to the even neighbour.
std::int32_t RoundCost(double V);
// The points that finish a task at once: half the remaining minutes, an odd one rounded up.
std::int32_t CompletionPrice(std::int32_t RemainingMinutes);

// What a change action costs, as the change window draws it.
struct ChangeCosts {
	std::int32_t Minutes = 0, Gold = 0, Ore = 0, Grain = 0, People = 0;
	std::int32_t Count = 1; // the buildings the upgrade covers
	bool operator==(const ChangeCosts &) const = default;
};

class TStructChgForm : public TJarvo_FixedForm {
public:
	TStructChgForm();
	~TStructChgForm() override;

	std::int32_t Building = 0; // the slot 1..100
	std::uint8_t Action = 0; // 5 repair, 6 upgrade, 10 search
	std::int32_t TimePic = -1, MetalPic = -1, OrePic = -1, FoodPic = -1, PeoplePic = -1, FramePic = -1,
	             RepairPic = -1, UpPic = -1, MakingPic = -1, SearchPic = -1, SandPic = -1;
	TJarvo_panel *ActionIcon = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *BuyButton = nullptr;
	std::int32_t TaskElapsed = 0, TaskTotal = 0;
	std::int32_t RunningTask = 0;
	std::string BuyBody;

	void ClearTarget()
	{
		Building = 0;
		Action = 0;
	}
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;

	void OkClick();
	void CancelClick();
	void BuyClick();
	void ConfirmBuy();
	void DeclineBuy() { BuyBody.clear(); }
	void RefreshBuyButton();
	void StartUpgrade();
	void StartRepair();
	void StartSearch();

	// The costs of each action for the window's building.
	ChangeCosts UpgradeCosts() const;
	ChangeCosts RepairCosts() const;
	static ChangeCosts SearchCosts() { return { 5, 20, 0, 0, 0, 1 }; }
	// The building's position (0 for none).
	int Position() const;

protected:
	explicit TStructChgForm(bool Info);
	void DrawTitle(int Kind);
	void DrawProgress(int Task);
	void DrawCosts(const ChangeCosts &Costs);
	void DrawLabel(std::string_view Text, std::int32_t X, std::int32_t Y);
	// Places the window for a running task: under the production window or the soldier
	// information window, else at the top 190.
	void PlaceForTask();
	void LoadPictures();
	// The window's building record when it stands in the table; nullptr otherwise.
	rPlacedBuildingRec *Target(const TFBuilding *&Table) const;
};

class TStructChgInfo : public TStructChgForm {
public:
	TStructChgInfo();
	~TStructChgInfo() override;

	std::string OutText;
	TJarvo_FixedButton *CompleteButton = nullptr;

	void Draw() override;
	void Show() override;
	void PlaceWindow();
	void AskCancelTask();
	void ConfirmCancelTask();
	void AskInstantCompletion();
	void ConfirmInstantCompletion();
};

class TSelectedStructForm : public TJarvo_FixedForm {
public:
	TSelectedStructForm();
	~TSelectedStructForm() override;

	std::int32_t SelectedSlot = 0;
	std::int32_t BuildingPic = -1;
	TRect BuildingSrc {}, BuildingDst {};
	TJarvo_panel *UpgradeButton = nullptr, *RepairButton = nullptr, *TradeButton = nullptr, *SearchButton = nullptr,
	             *MillButton = nullptr;
	TRect InfoRect { 27, 15, 134, 110 };
	std::array<std::uint16_t, 6> SpecialIds {}; // [1..5]
	std::array<TJarvo_FixedButton *, 3> SlotButtons {}; // [1..2]
	TJarvo_FixedButton *StripLeft = nullptr, *StripRight = nullptr;
	std::int32_t LockedCount = 0;
	std::array<std::uint16_t, 16> LockedProducts {}; // [1..15]
	std::uint8_t StripPos = 1, StripCount = 0;
	std::int32_t DigitsPic = -1;
	TJarvo_FixedButton *AutoRepairButton = nullptr, *AutoRepairOnButton = nullptr, *ProtectButton = nullptr,
	                   *ProtectOnButton = nullptr;
	std::uint8_t AutoRepairOn = 0, ProtectOn = 0;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	bool PaintsWhileHidden() const override { return true; }

	std::uint16_t SelectedBuildingId() const;
	bool InInfoRect(std::int32_t X, std::int32_t Y) const;
	void ReopenProduction();
	void RefreshSpecials();
	void RecountSpecials();
	void FillSlots();
	void AddSlotIcon(std::uint16_t Id);
	void ScrollLeft();
	void ScrollRight();
	void SlotClick(std::uint16_t Id);
	void ClearLockedProducts();
	int AddLockedProduct(std::uint16_t Id);
	bool IsUnlockedBy(std::uint16_t Id, int Level) const;
	void SetAutoRepairState(const net::BodyReader &Body);
	void SetProtectState(const net::BodyReader &Body);
	void ClearSelection();
	// Which action buttons the selected building offers; then they are laid out.
	void DecideButtons();
	void LayoutButtons();
	// The toggles of building 130 by its level and the options' states.
	void ShowToggles();
	void DoAction(int Tag);
	void ToggleAutoRepair();
	void ToggleProtect();

private:
	void DrawInfo();
	void DrawDurability();
	int SetCount() const;
	void FillWrapped(int Present);
	// The selected building's figures, formatted again only when one changes.
	NumberText levelText_ { "LV: " }, oreText_ { "Ore:" }, durabilityText_;
};

// One line of the production list.
struct ProduceEntry {
	std::uint16_t Id = 0;
	std::uint8_t Kind = 0; // 0 product, 1 demolish a road piece, 3 attack, 4 move
	std::int32_t Pic = -1;
	TRect SrcRect {}, DstRect {};
	std::uint8_t SortKey = 0;
};

class TStructProduceForm : public TJarvo_FixedForm {
public:
	TStructProduceForm();
	~TStructProduceForm() override;

	static constexpr int MaxEntries = 20;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	std::array<ProduceEntry, MaxEntries + 1> Entries {};
	std::int32_t EntryCount = 0, Page = 1, PageCount = 1, ClickedEntry = 0;
	std::array<TRect, 5> CellRects {};
	std::int32_t DemolishPic = -1, AttackPic = -1, MovePic = -1;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	void LoadProducts(const std::vector<std::uint16_t> &Ids, int Position);
	void Reset();
	void AddEntry(std::uint16_t Id, std::uint8_t SortKey, std::uint8_t Kind);
	// The cell 1..4 under a screen point; 0 for none.
	int CellAt(std::int32_t X, std::int32_t Y) const;
	std::uint16_t EntryIdAt(std::int32_t X, std::int32_t Y) const;
	void NextPage();
	void PrevPage();
	void ClickEntry(int Entry);
};

class TStructBottomForm : public TJarvo_FixedForm {
public:
	TStructBottomForm();
	~TStructBottomForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *RotateButton = nullptr, *CancelButton = nullptr;
	ProduceEntry Entry;
	std::uint8_t Variant = 1;
	TRect PictureRect { 35, 20, 130, 100 };
	std::int32_t HpPic = -1, TimePic = -1, MetalPic = -1, OrePic = -1, FoodPic = -1, PeoplePic = -1;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	void Reset()
	{
		Entry = {};
		Variant = 1;
	}
	bool InPictureRect(std::int32_t X, std::int32_t Y) const;
	void StartPlacing();
	void Rotate();
	void Cancel();
	// What the bar shows for its entry: the level, the costs, the durability, free or not.
	struct Costs {
		std::int32_t Level = 1, Minutes = 0, Metal = 0, Ore = 0, Food = 0, People = 0, Durability = 0;
		bool Free = false;
		bool operator==(const Costs &) const = default;
	};
	Costs EntryCosts() const;
};

class TMakeStructForm : public TJarvo_Form {
public:
	TMakeStructForm();
	~TMakeStructForm() override;
	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr;
	TJarvo_ScrollButton *TreeScrollBar = nullptr;
	TJarvo_FixedButton *ScrollUpButton = nullptr, *ScrollDownButton = nullptr;
	TStructTreeList *Tree = nullptr;
	std::int32_t MinutePic = -1;
	void Show() override;
	void Paint(TJarvo_HInputDevice &Input) override;
};

class TMakeSoldierForm : public TJarvo_FixedForm {
public:
	TMakeSoldierForm();
	~TMakeSoldierForm() override;

	std::int32_t Building = 0;
	std::int32_t FramePic = -1;
	TJarvo_panel *Icon = nullptr;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Dock();
	// What the progress rows show: percent (99 at the most), minutes left, troops waiting.
	struct Progress {
		std::int32_t Percent = 0, RemainMinutes = 0, Waiting = 0;
		bool operator==(const Progress &) const = default;
	};
	Progress TrainingProgress() const;
};

class TJarvo_Editor;

class TSendSoldierMenu : public TJarvo_FixedForm {
public:
	TSendSoldierMenu();
	~TSendSoldierMenu() override;

	static constexpr int Rows = 5;
	std::uint8_t NpcBaseTarget = 0;
	std::int32_t TotalTroops = 0;
	TJarvo_FixedButton *NextPageButton = nullptr, *PrevPageButton = nullptr;
	TJarvo_panel *PersonToggle = nullptr;
	std::uint8_t GoPersonally = 0;
	std::int32_t TickedPic = -1, UntickedPic = -1;
	std::uint16_t SourceBuilding = 0;
	std::array<TJarvo_panel *, Rows + 1> RowChecks {};
	std::array<TJarvo_Editor *, Rows + 1> RowCounts {};
	std::array<TJarvo_FixedButton *, Rows + 1> RowMinus {}, RowPlus {};
	std::array<std::uint8_t, Rows + 1> RowSelected {};
	std::uint16_t FoodNeeded = 0;
	std::uint8_t RowsWithBuildings = 0;
	std::uint8_t OrderKind = 1;
	static constexpr std::array<std::uint16_t, Rows + 1> TroopIds { 0, 137, 141, 142, 143, 145 };
	std::array<std::uint8_t, Rows + 1> BuildingCounts {}, Committed {};
	std::uint8_t RowsPerPage = 4;
	std::uint8_t PageNo = 1, PageCount = 1, FirstRow = 1;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;

	void SetSourceBuilding(std::uint16_t Id) { SourceBuilding = Id; }
	bool HasManifesto() const;
	void IncreaseRow(int Row);
	void DecreaseRow(int Row);
	void ToggleRow(int Row);
	void TogglePersonally();
	std::uint16_t FoodCost() const;
	void NextPage();
	void PrevPage();
	void Sally();
	// The committed rows as the order's request lists them.
	std::vector<std::pair<std::uint16_t, std::uint8_t>> ChosenTroops() const;
	// The count typed in a row; 1 for an empty field.
	int RowCount(int Row) const;
	void SetRowCount(int Row, int Count);

private:
	int IdleCount(int Row) const;
	void PlaceRows();
	void PlaceRow(int Row, int Place);
	void HideRows();
};

extern TStructChgForm *StructChgForm;
extern TStructChgInfo *StructChgInfo;
extern TSelectedStructForm *SelectedStructForm;
extern TStructProduceForm *StructProduceForm;
extern TStructBottomForm *StructBottomForm;
extern TMakeStructForm *MakeStructForm;
extern TSendSoldierMenu *SendSoldierMenu;
extern TMakeSoldierForm *MakeSoldierForm;

} // namespace orvel

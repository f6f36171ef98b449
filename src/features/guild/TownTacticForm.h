// The town battle tactics window TTownTacticForm (guilds subsystem; global TownTacticForm):
// the five city units of a war battle with their building pictures, a tactic for each sent
// at once (90/33), and the start of a unit's target pick that the battle field completes
// and sends (90/21).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/FightFieldParts.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

// What the window needs of the battle and the rest of the client.
class TownTacticHost {
public:
	virtual ~TownTacticHost() = default;
	virtual std::uint8_t PlayerBattleState() const = 0;
	// The battle field's slots of the active fighters the local player owns; none without
	// a battle field.
	virtual std::vector<std::int32_t> OwnActiveFighters() const = 0;
	// Whether the fighter of that slot is a soldier of the building in a war battle.
	virtual bool IsSoldierOfBuilding(std::int32_t Slot, std::uint16_t BuildingId) const = 0;
	// Cursor kind 7 and the battle manager's target pick pending.
	virtual void StartTargetPick() = 0;
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
	virtual void Ask(const std::string &Text, std::function<void()> OnOk, std::function<void()> OnCancel) = 0;
	virtual void DrawBuilding(std::uint16_t BuildingId, std::int32_t X, std::int32_t Y) = 0;
	virtual void DrawFraction(std::int32_t X, std::int32_t Y, std::int32_t Value, std::int32_t Total) = 0;
};
TownTacticHost *TownTacticWindowHost();
void SetTownTacticHost(TownTacticHost *Host);

inline constexpr int kTownUnits = 5;
inline constexpr std::array<std::uint16_t, kTownUnits + 1> kTownUnitBuildings { 0, 137, 141, 142, 143, 145 };

class TTownTacticForm : public TJarvo_Form {
public:
	TTownTacticForm();
	~TTownTacticForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *BottomCloseButton = nullptr;
	std::uint8_t SelectedSlot = 0;
	// TargetSlot (TacticMode), TargetFighter (TacticSlot) and TargetBody (TacticText) as the
	// battle field's target pick reads and fills them.
	TownTacticFields Target;
	std::int32_t PopupX = 0, PopupY = 0;
	std::uint8_t PopupShown = 0;
	std::array<TPoint, kTownUnits + 1> PicOffsets {};
	std::array<std::uint16_t, kTownUnits + 1> UnitBuildingIds {};
	std::array<std::uint8_t, kTownUnits + 1> Tactics {}, SavedTactics {}, InBattle {};
	std::array<TJarvo_FixedButton *, kTownUnits + 1> SlotButtons {}, TargetButtons {};
	std::array<TJarvo_FixedButton *, 5> PopupButtons {}; // [1..4]
	std::array<std::int32_t, 5> TacticPics { -1, -1, -1, -1, -1 }; // by tactic code 1..4
	TJarvo_FixedButton *NextPageButton = nullptr, *PrevPageButton = nullptr;
	std::string Body;
	std::uint8_t PerPage = 4;
	std::int32_t Page = 1, PageCount = 1;

	void Reset();
	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void CancelClick();
	void SlotClick(int Unit);
	void TacticClick(int Tactic);
	void RetreatConfirmed();
	void TargetClick(int Unit);
	void NextPageClick();
	void PrevPageClick();
	void RefreshInBattle();
	void LayoutPage();
	// The units the list shows, in unit order.
	std::vector<int> ListedUnits() const;

private:
	void UpdatePageCount();
	void ShowPopup();
	void HidePopup();
	void SendTactic(std::uint8_t Tactic);
};

extern TTownTacticForm *TownTacticForm;

} // namespace orvel

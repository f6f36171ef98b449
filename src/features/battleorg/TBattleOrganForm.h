// The battle organisation window `TBattleOrganForm` (battle organisation; global
// `BattleOrganForm`): the partners the player lines up for an organised battle, the
// allies and forbidden partners the server announces, the per-character file
// "BattleOrg.Dat" that keeps the last choice, and the confirmation that reports it.
//
// Two keys: the partner number 1..10 (one row each; the row bytes are kept by number)
// and the partner slot 1..10 of the player's list (the chosen list and the sent flags
// are kept by slot). Every rule converts between them through the host.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class BattleOrgHost;
class TBattlePetStatusForm;
class TBattleHelpStatusForm;

inline constexpr std::size_t kOrgRows = 10;
inline constexpr std::size_t kOrgFileSize = 70;

struct OrgAlly {
	std::uint16_t npc = 0;
	std::uint8_t level = 0, requestedLevel = 0;
	std::int32_t maxHp = 0, maxSp = 0;
	std::array<std::int32_t, 5> stats {}, attributes {};
	std::uint8_t selected = 0, locked = 0, joined = 0;
};

// A picture button whose hover highlight can be switched off (the row widgets).
class TOrgRowButton : public TJarvo_FixedButton {
public:
	using TJarvo_FixedButton::TJarvo_FixedButton;
	bool HoverHighlight = true;
	void Paint(TJarvo_HInputDevice &Input) override;
	void SetPicture(std::string_view name);
};

class TBattleOrganForm : public TJarvo_FixedForm {
public:
	TBattleOrganForm();
	~TBattleOrganForm() override;

	// The host must outlive the window; without one every rule does nothing.
	void SetHost(BattleOrgHost *host) { host_ = host; }
	void SetPopups(TBattlePetStatusForm *pet, TBattleHelpStatusForm *help)
	{
		petPopup_ = pet;
		helpPopup_ = help;
	}

	// ---- The model (index 0 unused everywhere).
	std::array<std::uint8_t, kOrgRows + 1> RowState {}, RowAuto {}; // by partner number
	std::array<std::uint8_t, kOrgRows + 1> Sent {}; // by partner slot
	std::array<std::uint16_t, kOrgRows + 1> Chosen {}; // by partner slot
	std::uint8_t AllyCount = 0;
	std::array<OrgAlly, kOrgRows + 1> Allies {};
	std::uint8_t ForbiddenMode = 0;
	std::array<std::uint16_t, kOrgRows + 1> Forbidden {};
	std::int32_t AllowedCount = 0;
	std::uint8_t RefusalNotice = 1;
	std::uint8_t ResetOnLeave = 0;
	std::uint8_t AutoApplied = 0;
	std::uint8_t RecoveryAsked = 0;
	std::uint8_t GuideOn = 0, GuidePartner = 0;
	std::uint8_t ReportEmpty = 0;
	std::uint8_t ReportDone = 0;
	std::uint8_t MusicRemembered = 0;
	std::string LeaveText; // the 86/13 body after the header
	std::string ListText; // the 86/12 body after the header

	// Clears the whole model; the refusal notice back on.
	void Reset();
	void ClearChosen() { Chosen.fill(0); }
	// The one way partners enter or leave the chosen list.
	void ToggleChosen(std::uint8_t no, bool removeOnly, bool mainPetRequest);
	bool HasRoomForPartner() const;
	bool IsForbidden(std::uint16_t npc) const;
	bool IsLockedAlly(std::uint16_t npc) const;
	void AddAlly(std::uint16_t npc, std::uint8_t level, std::uint8_t mode);
	void SetRowAuto(std::uint8_t no, bool on);
	void ToggleRowAuto(std::uint8_t no);
	static std::int32_t AllowedForTeamSize(std::uint8_t size);

	// ---- "BattleOrg.Dat".
	static std::string FileName(std::uint32_t characterId);
	std::string BuildFile() const;
	void SaveBattleOrg();
	void LoadBattleOrg();
	void ApplyFile(std::string_view bytes);
	// Place 1: the base id's file, place 2: the id + 4,500,000's; others nothing.
	static void DeleteBattleOrg(std::uint32_t baseId, std::uint8_t place);

	// ---- Messages, confirmation and recovery.
	void ReadAllyList(std::string_view payload); // the body from the sub-code on
	void ReadForbiddenList(std::string_view payload);
	void OpenForTeam(std::uint8_t teamSize);
	void OpenForEvent(std::uint8_t teamSize);
	void ResumeStory();
	void RecoveryOk();
	void RecoveryNoPoints();
	void RequestDoneReport();
	void Confirm();
	void Leave();
	void CloseClick();
	void OkClick();
	void HealAllClick();
	void CheckRecovery();
	void ApplyAutoModes();
	void ApplyRowAutoMode(std::uint8_t no);
	void SyncAutoFromBattle();

	// ---- The window.
	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RefreshRowStates();
	void SetRowState(std::uint8_t row, std::uint8_t state);
	void UpdateGuideFlags();
	std::uint8_t GuideRow() const;
	void PartnerStateClick(std::int32_t row);
	void PartnerCheckClick(std::int32_t row);
	void AllyStateClick(std::int32_t row);
	void AllyCheckClick(std::int32_t row);
	// Rows counted as ticked: the check box shows a ticked picture.
	static bool StateChecked(std::uint8_t state) { return state == 1 || state == 4 || state >= 6; }
	static bool StateFighting(std::uint8_t state) { return state == 1 || state == 4 || state == 6 || state == 7; }
	std::int32_t FightingRows() const;
	// The chosen partners' places, names and figures from the window's screen point.
	void DrawChosenList(std::int32_t x, std::int32_t y);

	TJarvo_FixedButton *CloseButton = nullptr, *LeaveButton = nullptr, *OkButton = nullptr, *HealButton = nullptr;
	std::array<TOrgRowButton *, kOrgRows + 1> StateButtons {}, CheckBoxes {}, AutoButtons {};

private:
	BattleOrgHost *host_ = nullptr;
	TBattlePetStatusForm *petPopup_ = nullptr;
	TBattleHelpStatusForm *helpPopup_ = nullptr;
	std::uint32_t guideTick_ = 0;
	std::uint8_t guideFrame_ = 0;

	bool InBattle() const;
	bool OnEventMap() const; // maps 10508, 10509 and 10511
	std::uint16_t RowNpc(std::uint8_t no) const; // 0 when the number has no partner
	void DrawCounts(std::int32_t x, std::int32_t y);
	void DrawGuide();
	void DrawPartnerLabel(std::uint8_t slot, std::int32_t x, std::int32_t y);
	void HidePopups();
	void RunPetChoice(std::uint8_t slot, std::uint8_t row, int choice);
};

extern TBattleOrganForm *BattleOrganForm;

} // namespace orvel

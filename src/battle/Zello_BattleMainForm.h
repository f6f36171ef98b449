// The battle head-up window `TZello_BattleMainForm` (battle interface; global
// `Zello_BattleMainForm`): the main fighter's frame, the team heads, the fourteen command
// buttons of the command bar with their two layouts and opening curves, and the auto-mode
// entries of the local player's own fighters that the automatic command choice reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/MethodBtnFile.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/UiServices.h"

namespace orvel {

struct CmdFighter;
class TWenki_BattleNpcForm;
class TWenki_FightTeamHead;
class TZello_ElementIconPanel;

struct FighterEntry {
	std::uint8_t Locked = 0;
	std::uint32_t LockTarget = 0;
	std::uint8_t LockKind = 0; // 1 a fighter, 2 a field object
	std::uint8_t AutoMode = 0; // 3 automatic, 5 automatic with the auto-fight option
	std::uint8_t PartnerNo = 0; // entries 3..11; 0 free
	std::uint8_t AutoOption = 0;
};

struct BarRect {
	std::int32_t X = 0, Y = 0, W = 0, H = 0;
	bool Holds(std::int32_t Px, std::int32_t Py) const { return W > 0 && Px >= X && Px < X + W && Py >= Y && Py < Y + H; }
};

// Button n's size in the bar: 38 x 26 for 1, 4..7 and 12, 38 x 28 for 13, else 62 x 48.
TPoint CommandButtonSize(std::int32_t N);
// The default home and control points of a layout (1 or 2) for button n (1..14).
TPoint DefaultHomePoint(std::uint8_t Mode, std::int32_t N);
TPoint DefaultControlPoint(std::uint8_t Mode, std::int32_t N);

class TZello_BattleMainForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t ButtonCount = 14;

	TZello_BattleMainForm();
	~TZello_BattleMainForm() override;

	// ---- Widget overrides.
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	// The window itself never takes the pointer, only its buttons and frames do: a press on
	// the main frame or a team member's portrait goes on to the battle field, which gives
	// the pending command to that member (TargetTeamFrame).
	bool PtIn(std::int32_t X, std::int32_t Y) override;

	// ---- Operations for the field, the fighters and the other windows.
	void ShowFighterCommands(std::int32_t Slot);
	void ShowCommandButtons(bool Shown);
	void CloseCommandBar();
	void HideMoveWayWindows();
	std::uint8_t IsFighterOnAuto(std::int32_t Slot) const;
	std::uint32_t GetFighterAutoSetting(std::int32_t Slot, std::int32_t Selector) const;
	std::int32_t FindFighterEntry(std::uint8_t Kind, std::uint8_t PartnerNo) const;
	std::int32_t FindFreeEntry() const;
	std::uint8_t GetEntryAutoFlag(std::uint8_t Kind, std::uint8_t PartnerNo) const;
	void SetEntryAutoMode(std::uint8_t Kind, std::uint8_t PartnerNo, std::uint8_t Mode);
	void SetEntryLock(std::uint8_t Kind, std::uint8_t PartnerNo, std::uint32_t Target, bool IsFighter);
	void SetEntryAutoOption(std::uint8_t Kind, std::uint8_t PartnerNo, std::uint8_t Option);
	void ApplyAutoMode(std::uint8_t Kind, std::uint8_t PartnerNo);
	void ClearEntries();
	void ClearFighterEntry(std::int32_t Slot);
	void ClearPartnerEntry(std::uint8_t PartnerNo);
	void AddTeamFrame(std::int32_t Slot);
	void RemoveTeamFrame(std::int32_t Slot);
	void ClearTeamFrames();
	void SetState(std::uint8_t State);
	void SetButtonAnimState(std::uint8_t State);
	void CancelAutoClick(std::int32_t Tag);
	// The player's fighters put on auto by the side list (the player object's part).
	void FillBattleSideBar();
	void ForwardDoubleClick();
	// The entry reset of the world entry: the layout file and a hidden bar.
	void ResetForWorld(std::uint32_t CharacterId);

	// ---- Command buttons.
	void CommandButtonClick(std::int32_t N);
	void RunVisibilityRules();
	void UpdateButtonPictures(std::int32_t Slot);

	// ---- Layout and animation.
	void BuildCommandBar(std::uint8_t Mode, std::int32_t Extra = 0);
	void LayoutCommandBar(std::uint8_t Mode);
	void LoadButtonLayout(std::uint32_t CharacterId);
	void DragButton(std::int32_t X, std::int32_t Y);
	void PlaceCommandButtons();
	void ButtonRightMouseDown(std::int32_t N);
	void ButtonRightMouseUp();
	void ButtonMouseDown();
	void StepSlide();
	TPoint Hub() const;

	// ---- Main frame and team heads.
	std::int32_t DrawMainFrame();
	std::int32_t MainFrameSlot();
	void DrawPlayerFrame();
	// The experience hint of the box at (41, 174) while the pointer rests on it in a battle.
	void DrawExpHint(std::uint32_t Current, std::uint32_t Needed);
	void LayoutTeamHeads();
	void BuildFrameBarRects();
	std::int32_t HitTestFrameBars(std::int32_t X, std::int32_t Y) const;
	void BuildFrameHotspots();
	std::int32_t HitTestFrameHotspots(std::int32_t X, std::int32_t Y) const;
	bool TargetTeamFrame();
	// The hint of the hovered bar for the main-frame fighter M; empty when none.
	std::string BarHintText(std::int32_t M) const;
	// The auto indicator's hint, empty while it stays hidden.
	std::string AutoIndicatorHint(std::int32_t M) const;
	static std::string ClassIconPicture(std::uint8_t ClassByte, std::string *Hint = nullptr);

	// ---- State (names as the battle interface uses them).
	std::uint8_t SlideState = 0;
	std::uint32_t SlideStart = 0; // tick count; 0 when no slide runs
	std::uint8_t AnimState = 0;
	double AnimStart = 0;
	double AnimProgress = 0;
	std::array<BarRect, 17> BarRects {};
	std::array<BarRect, 9> Hotspots {};
	std::array<FighterEntry, 12> Entries {};
	std::array<TPoint, 6> FramePos {};
	std::uint8_t TeamFrameCount = 0;
	std::array<TJarvo_FixedButton *, ButtonCount + 1> Buttons {};
	std::array<TPoint, ButtonCount + 1> HomePos {};
	std::array<TPoint, ButtonCount + 1> ControlPos {};
	std::int32_t CommandSlot = -1;
	std::uint8_t RepeatKind = 0;
	std::array<std::string, ButtonCount + 1> NormalPic {};
	std::array<std::string, ButtonCount + 1> AltPic {};
	TPoint FrameOrigin { -10, 180 };
	std::array<std::uint8_t, 6> TeamFrames {}; // the battle slot each frame shows
	std::array<TZello_ElementIconPanel *, 6> ElementIcons {};
	// The partner mini panels are not placed on the bar: only whether each would show is
	// kept, which the partner hotspots read.
	std::array<bool, 6> MiniPanelShown {};
	std::array<TWenki_BattleNpcForm *, 11> NpcFrames {};
	TWenki_BattleNpcForm *ExtraNpcFrame = nullptr;
	std::int32_t SlideX = 0, SlideY = 0;
	std::array<TJarvo_FixedButton *, 4> CancelButtons {};
	std::uint8_t HoverBar = 0;
	std::uint8_t HoverHotspot = 0;
	std::uint8_t BarMode = 1;
	std::array<std::uint8_t, 17> FrameSlots {};
	std::uint8_t DragButtonNo = 0;
	TJarvo_FixedButton *AutoButton = nullptr;
	std::array<TWenki_FightTeamHead *, 5> TeamHeads {};
	TJarvo_panel *ClassIcon = nullptr;

private:
	void CreateCommandButtons();
	void PlaceButton(std::int32_t N, TPoint P);
	TPoint CurvePoint(std::int32_t N, std::int32_t Step) const;
	void PlaceFormButtons();
	// What the main frame and the player frame share: the picture, portrait, element, bars,
	// name, class icon, level, (with Column) the number column, and the power gauge.
	void DrawFrameParts(const CmdFighter &F, bool Column);
	// The element icons, mini panels and partner frames the main frame places anew each pass.
	void HideFramePanels();
	// Those with the class icon, the auto indicator and the team heads: none is left showing.
	void HideFrameWidgets();
	std::int32_t FighterEntryIndex(std::int32_t Slot) const;
};

// The program's one battle window (nullptr before the window loader made it).
extern TZello_BattleMainForm *Zello_BattleMainForm;

} // namespace orvel

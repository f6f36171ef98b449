// The minimap frame TJarvo_MapFrame (instances, travel and navigation): the framed window
// at the right edge of the screen that carries a small map, with its placement, scrolling,
// zoom and minimise switch, its drawn border, the shortcut buttons under the map and the
// click-to-walk. Three instances: the scene's (MainMapFrame), the battle's (BattleMapFrame)
// and the village view's (VillageMapFrame).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/travel/Jarvo_SmallMap.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_MapFrame : public TJarvo_Form {
public:
	explicit TJarvo_MapFrame(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_MapFrame() override;

	std::unique_ptr<TJarvo_SmallMap> MapView;
	TJarvo_FixedButton *MinimiseButton = nullptr;
	TJarvo_FixedButton *ZoomButton = nullptr;
	std::uint8_t Minimised = 0;
	std::uint8_t Zoomed = 0;
	std::int32_t ZoomInPic = -1, ZoomOutPic = -1;
	TJarvo_FixedButton *ActivityButton = nullptr;
	TJarvo_FixedButton *ForumButton = nullptr;
	TJarvo_FixedButton *GuideStoryButton2 = nullptr;
	TJarvo_FixedButton *GuideStoryButton = nullptr;
	TJarvo_FixedButton *Top100Button = nullptr;
	TJarvo_FixedButton *BulletinButton = nullptr;
	TJarvo_FixedButton *StageButton = nullptr;
	TJarvo_FixedButton *ShowGameButton = nullptr;
	TJarvo_FixedButton *AuctionButton = nullptr;
	TJarvo_FixedButton *ForumButton2 = nullptr;
	TJarvo_FixedButton *Top100Button2 = nullptr;
	TJarvo_FixedButton *AuctionButton2 = nullptr;
	TJarvo_FixedButton *WinLoseButton = nullptr;
	std::int32_t ViewWidth = 0, ViewHeight = 0;
	std::uint8_t FollowPlayer = 1;
	std::int32_t ViewX = 0, ViewY = 0;
	std::int32_t SavedWidth = 0, SavedHeight = 0;
	std::int32_t NoBattleMap = -1;
	std::int32_t Grab = 0;
	std::uint8_t Pressed = 0;
	std::int32_t Placed = 0;
	std::array<const char *, 9> BorderPics {}; // 1..8, picture names
	TJarvo_FixedButton *ShareWinButton = nullptr;
	std::uint8_t ShareOffer = 0;
	std::uint8_t ShareShown = 0;
	TJarvo_FixedButton *ReloadButton2 = nullptr;
	TJarvo_FixedButton *ReloadButton1 = nullptr;
	std::int32_t StoryQuestNo = 0;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	// Shows a scene map (only the main frame is driven this way); the frame is not shown.
	void SetMap(const SmallMapScene &scene);
	// Forgets the map (its cache written first); the frame stays as it is.
	void HideMap();
	void OpenVillageMap(const SmallMapScene &scene);
	// One build step of every visible frame's small map.
	static void RefreshAll();
	void SetFollow(std::uint8_t On) { FollowPlayer = On; }
	void Layout();
	void ToggleMinimise();
	void ToggleZoom();
	void ReapplyBlinkOffsets();
	void DrawBorder();
	void DrawShareWin();
	void WalkToClick();
	void CenterOnPlayer();
	void ClampView();
	// The small map has resized the frame: the saved size, the minimised icon or the buttons.
	void ApplySize(std::int32_t OldWidth);
	void OpenActivity();
	void StopButtonBlink(TJarvo_FixedButton *button);
	// The activity or forum button blinks "Icon_ActivityFlash", moved 2 pixels left and up;
	// nothing when it blinks already.
	void StartButtonBlink(TJarvo_FixedButton *button);

	bool IsMain() const;
	bool IsBattle() const;
	bool IsVillage() const;

	// ---- The shortcut buttons' actions.
	void GuideStoryClick();
	void StageClick();
	void ShowGameClick();
	void WinLoseClick();
	void ShareWinClick();
	void ForumClick();
	void AuctionClick();

private:
	void ShowPanelButtons(bool withReload);
	void HideAllPanelButtons();
	void PlaceBattleButtons();
	std::int32_t TotalLevel() const;
	bool RefuseSpectator();
	bool RefuseInterServer();
	bool ScreenEdgeCheck();
	// The pointer as the last paint pass saw it.
	std::int32_t pointerX_ = -1000, pointerY_ = -1000;
};

extern TJarvo_MapFrame *MainMapFrame;
extern TJarvo_MapFrame *BattleMapFrame;
extern TJarvo_MapFrame *VillageMapFrame;

} // namespace orvel

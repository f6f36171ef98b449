// The minimap frame's construction, map changes, sizing, layout, drawing and mouse.
#include "features/travel/Jarvo_MapFrame.h"

#include <algorithm>
#include <cmath>

#include "features/battleorg/SmallStatusWindows.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Drives three map frames with one class: the global that points to a frame makes it the main,
// battle or village frame, so it must be set before role-dependent calls. SetMap loads a scene and
// Layout places the buttons; Paint then settles the view and the pointer, and Draw paints the map
// and its border. A press on the camera rectangle sets Grab, moves shift the rectangle, and the
// release hands it to the host as the new view. Other releases may end in WalkToClick on the main
// frame.
TJarvo_MapFrame *MainMapFrame = nullptr;
TJarvo_MapFrame *BattleMapFrame = nullptr;
TJarvo_MapFrame *VillageMapFrame = nullptr;

namespace {

TJarvo_FixedButton *FrameButton(TJarvo_MapFrame *owner, const char *pic, std::int32_t w, std::int32_t h,
    std::function<void()> onUp, bool squareSource = false)
{
	auto *b = new TJarvo_FixedButton(owner);
	b->Setup(pic, 0, 0, w, h, squareSource, 0, 0, squareSource ? w : 0, squareSource ? h : 0);
	b->OnMouseUp = std::move(onUp);
	return b;
}

void SetButton(TJarvo_FixedButton *b, bool visible)
{
	if (b != nullptr) b->Visible = visible;
}

} // namespace

TJarvo_MapFrame::TJarvo_MapFrame(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TJarvo_MapFrame";
	// MapView points back to this frame, which owns it. It is made before the buttons because the
	// reload handlers call into it.
	MapView = std::make_unique<TJarvo_SmallMap>();
	MapView->Owner = this;
	Setup("", 630, 57, 200, 200);
	SetBorder(5, 4, 5, 20);
	PixelHitTest = false;
	EscapeCloses = false;
	Dockable = false;
	ScreenRule = TFormScreenRule::MapFrame;
	MinimiseButton = FrameButton(this, "Btn_Minimize_1", 17, 17, [this] { ToggleMinimise(); }, true);
	ZoomButton = FrameButton(this, "Btn_ZoomIn", 17, 17, [this] { ToggleZoom(); }, true);
	ZoomInPic = UiPicIndex("btn_ZoomIn");
	ZoomOutPic = UiPicIndex("btn_ZoomOut");
	ActivityButton = FrameButton(this, "btn_Activity", 30, 16, [this] { OpenActivity(); });
	ForumButton = FrameButton(this, "btn_forum", 30, 16, [this] { ForumClick(); });
	GuideStoryButton2 = FrameButton(this, "btn_GuideStory_2", 30, 16, [this] { GuideStoryClick(); });
	GuideStoryButton = FrameButton(this, "btn_GuideStory", 31, 16, [this] { GuideStoryClick(); });
	Top100Button = FrameButton(this, "btn_Top100", 31, 16, [] {
		if (Travel() != nullptr) Travel()->ToggleWindow("Ruvo_Top100Form");
	});
	BulletinButton = FrameButton(this, "btn_Bulletin", 30, 16, [] {
		if (Travel() != nullptr) Travel()->ToggleWindow("BulletinForm");
	});
	StageButton = FrameButton(this, "btn_OpenStage", 30, 16, [this] { StageClick(); });
	ShowGameButton = FrameButton(this, "Btn_ShowGame", 30, 16, [this] { ShowGameClick(); });
	AuctionButton = FrameButton(this, "btn_Auction", 30, 16, [this] { AuctionClick(); });
	ForumButton2 = FrameButton(this, "btn_forum2", 22, 22, [this] { ForumClick(); });
	Top100Button2 = FrameButton(this, "btn_Top100_2", 22, 22, [] {
		if (Travel() != nullptr) Travel()->ToggleWindow("Ruvo_Top100Form");
	});
	AuctionButton2 = FrameButton(this, "btn_Auc_2", 22, 22, [this] { AuctionClick(); });
	WinLoseButton = FrameButton(this, "Btn_WinLose", 125, 19, [this] { WinLoseClick(); });
	ViewWidth = Width - 6;
	ViewHeight = Height - 22;
	// Entries 1 to 4 are edges and 5 to 8 corners, the numbers DrawBorder uses; 0 is unused, and
	// Layout exchanges 7.
	BorderPics = { nullptr, "MiniMap_UpBound", "MiniMap_LowBound", "MiniMap_LeftBound", "MiniMap_RightBound",
		"MiniMap_LeftUp", "MiniMap_LeftDown", "MiniMap_RightUp_1", "MiniMap_RightDown" };
	ShareWinButton = FrameButton(this, "btn_ShareWin", 74, 19, [this] { ShareWinClick(); });
	ShareWinButton->Visible = false;
	ReloadButton2 = FrameButton(this, "Btn_Reload", 17, 17, [this] { MapView->Reload(); }, true);
	ReloadButton1 = FrameButton(this, "Btn_Reload", 17, 17, [this] { MapView->ReloadBattle(); }, true);
	ReloadButton1->SetHint("Reload minimap");
	ReloadButton2->SetHint("Reload minimap");
	ReloadButton1->Visible = false;
	ReloadButton2->Visible = false;
}

TJarvo_MapFrame::~TJarvo_MapFrame()
{
	if (MainMapFrame == this) MainMapFrame = nullptr;
	if (BattleMapFrame == this) BattleMapFrame = nullptr;
	if (VillageMapFrame == this) VillageMapFrame = nullptr;
}

bool TJarvo_MapFrame::IsMain() const { return this == MainMapFrame; }
bool TJarvo_MapFrame::IsBattle() const { return this == BattleMapFrame; }
bool TJarvo_MapFrame::IsVillage() const { return this == VillageMapFrame; }

std::int32_t TJarvo_MapFrame::TotalLevel() const
{
	return Travel() != nullptr ? Travel()->PlayerFacts().totalLevel : 0;
}

// The right edge is read before the new map can change Width, so a frame that touched 800 is put
// back there. The first map docks it in any case: a width of 166 gives Left 634.
// ReapplyBlinkOffsets has to follow Layout, which sets plain button positions.
void TJarvo_MapFrame::SetMap(const SmallMapScene &scene)
{
	Zoomed = 0;
	MapView->Scale = 16;
	const std::int32_t rightBefore = Left + Width;
	MapView->SetMap(scene);
	if (Placed == 0) {
		Left = 800 - Width;
		Placed = -1;
	}
	if (rightBefore == 800) Left = 800 - Width;
	SetFollow(1);
	Layout();
	ReapplyBlinkOffsets();
}

void TJarvo_MapFrame::HideMap()
{
	Minimised = 0;
	FollowPlayer = 0;
	MapView->Clear();
}

// An open village map is left as it is. Left and Top are written after Show so that 224, 5 is the
// final place, and with FollowPlayer 0 Paint clamps the view instead of centring it on the player.
void TJarvo_MapFrame::OpenVillageMap(const SmallMapScene &scene)
{
	if (Visible) return;
	HideAllPanelButtons();
	SetButton(WinLoseButton, false);
	SetButton(ForumButton2, false);
	SetButton(Top100Button2, false);
	SetButton(AuctionButton2, false);
	MapView->Scale = 16;
	MapView->SetMap(scene);
	Show();
	Left = 224;
	Top = 5;
	Movable = false;
	FollowPlayer = 0;
}

void TJarvo_MapFrame::RefreshAll()
{
	if (MainMapFrame != nullptr && MainMapFrame->Visible) MainMapFrame->MapView->Build();
	if (VillageMapFrame != nullptr && VillageMapFrame->Visible) VillageMapFrame->MapView->Build();
	if (BattleMapFrame != nullptr && BattleMapFrame->Visible) BattleMapFrame->MapView->BuildBattle();
}

// OldWidth keeps the right edge still: Left 600, old width 200 and new width 150 give Left 650,
// and both end at 800. With 0, Left stays. While minimised, the new size goes into SavedWidth and
// SavedHeight for ToggleMinimise, and the frame returns to its 31 by 33 icon.
void TJarvo_MapFrame::ApplySize(std::int32_t OldWidth)
{
	SavedWidth = Width;
	SavedHeight = Height;
	if (Minimised != 0) {
		Setup("Form_HotKey_Mini", Left, Top, 31, 33);
		MinimiseButton->Setup("Btn_Window_1", 9, 9, 17, 17, true, 0, 0, 17, 17);
		ZoomButton->Visible = false;
		return;
	}
	const std::int32_t w = Width, h = Height;
	Setup("", OldWidth != 0 ? Left + OldWidth - w : Left, Top, w, h);
	MinimiseButton->Setup("Btn_Minimize_1", w - 17, -11, 17, 17, true, 0, 0, 17, 17);
	ZoomButton->SetPosition(w - 37, -18);
	ZoomButton->Visible = true;
}

// The view starts at the scaled player position less half the view: x 3200 at scale 16 with
// ViewWidth 194 gives 200 - 97 = 103. Near the far edge it stops at the map's end, so a map 150
// wide under that view leaves ViewX at -44. The floor of 1 keeps the division possible.
void TJarvo_MapFrame::CenterOnPlayer()
{
	const TravelPlayerFacts p = Travel() != nullptr ? Travel()->PlayerFacts() : TravelPlayerFacts {};
	const std::int32_t scale = std::max(1, MapView->Scale);
	ViewX = std::max(0, p.x / scale - ViewWidth / 2);
	ViewY = std::max(0, p.y / scale - ViewHeight / 2);
	if (ViewX + ViewWidth > MapView->Width) ViewX = MapView->Width - ViewWidth;
	if (ViewY + ViewHeight > MapView->Height) ViewY = MapView->Height - ViewHeight;
}

void TJarvo_MapFrame::ClampView()
{
	if (ViewX < 0)
		ViewX = 0;
	else if (ViewX > MapView->Width - ViewWidth)
		ViewX = MapView->Width - ViewWidth;
	if (ViewY < 0)
		ViewY = 0;
	else if (ViewY > MapView->Height - ViewHeight)
		ViewY = MapView->Height - ViewHeight;
}

void TJarvo_MapFrame::HideAllPanelButtons()
{
	for (TJarvo_FixedButton *b : { GuideStoryButton2, GuideStoryButton, BulletinButton, ActivityButton, ForumButton,
	         Top100Button, StageButton, ShowGameButton, AuctionButton })
		SetButton(b, false);
}

// GuideStoryButton and GuideStoryButton2 share one position, so just one of them may show: the
// first below level 5, the second from 5 on.
void TJarvo_MapFrame::ShowPanelButtons(bool withReload)
{
	const bool large = TotalLevel() >= 5;
	SetButton(GuideStoryButton, !large);
	SetButton(BulletinButton, true);
	SetButton(ActivityButton, true);
	SetButton(ForumButton, true);
	for (TJarvo_FixedButton *b : { GuideStoryButton2, Top100Button, StageButton, AuctionButton, ShowGameButton })
		SetButton(b, large);
	if (withReload) {
		ReloadButton2->Visible = true;
		ReloadButton2->Top = ZoomButton->Top;
	}
}

// The later positions are read from buttons placed just before them, so the order of the
// SetPosition calls matters.
void TJarvo_MapFrame::PlaceBattleButtons()
{
	for (TJarvo_FixedButton *b : { ActivityButton, ForumButton, GuideStoryButton2, GuideStoryButton, Top100Button,
	         BulletinButton, StageButton, ShowGameButton, AuctionButton })
		SetButton(b, false);
	WinLoseButton->SetPosition(Width - 125 - ForumButton2->Width + 6, Height + 3);
	ForumButton2->SetPosition(WinLoseButton->Left + WinLoseButton->Width - 2, WinLoseButton->Top);
	Top100Button2->SetPosition(ForumButton2->Left - ForumButton2->Width, WinLoseButton->Top);
	AuctionButton2->SetPosition(Top100Button2->Left - Top100Button2->Width, WinLoseButton->Top);
	for (TJarvo_FixedButton *b : { WinLoseButton, ForumButton2, Top100Button2, AuctionButton2 })
		SetButton(b, true);
}

void TJarvo_MapFrame::Layout()
{
	if (MapView->Width <= 160 && MapView->Height <= 136) {
		ZoomButton->Visible = false;
		BorderPics[7] = "MiniMap_RightUp_1";
		MinimiseButton->Top = Minimised != 0 ? 9 : 4;
	} else {
		if (Minimised == 0) MinimiseButton->Top -= 7;
		BorderPics[7] = "MiniMap_RightUp_2";
	}
	if (IsBattle()) {
		PlaceBattleButtons();
		ReloadButton1->Visible = true;
		ReloadButton1->Top = ZoomButton->Top;
		return;
	}
	ReloadButton1->Visible = false;
	ReloadButton2->Visible = false;
	// The columns are measured from Width - 146, the same start Draw uses for the panel picture.
	// At Width 200 they begin at 58, 95, 131 and 167.
	const std::int32_t b = Width - 146;
	const std::int32_t row1 = Height + 5, row2 = Height + 27;
	GuideStoryButton2->SetPosition(b + 4, row1);
	GuideStoryButton->SetPosition(b + 4, row1);
	BulletinButton->SetPosition(b + 41, row1);
	ActivityButton->SetPosition(b + 77, row1);
	ForumButton->SetPosition(b + 113, row1);
	Top100Button->SetPosition(b + 4, row2);
	StageButton->SetPosition(b + 41, row2);
	ShowGameButton->SetPosition(b + 77, row2);
	AuctionButton->SetPosition(b + 113, row2);
	if (Minimised != 0)
		HideAllPanelButtons();
	else
		ShowPanelButtons(true);
}

// The icon lies around the minimise button, and restoring reverses the shift: Left 500, Width 200
// and a button at 182 give 500 + 182 - 7 = 675, and later 675 - 200 + 25 = 500. Top goes up by 26
// and back down. The size is saved before Setup shrinks the frame, and the limits at the end hold
// the frame inside 800 by 550.
void TJarvo_MapFrame::ToggleMinimise()
{
	if (IsVillage()) return;
	Minimised = Minimised != 0 ? 0 : 1;
	if (Minimised != 0) {
		SavedWidth = Width;
		SavedHeight = Height;
		const std::int32_t left = Left + MinimiseButton->Left - (31 - MinimiseButton->Width) / 2;
		Setup("Form_HotKey_Mini", left, Top - 26, 31, 33);
		MinimiseButton->Setup("Btn_Window_1", 9, 9, 17, 17, true, 0, 0, 17, 17);
		ZoomButton->Visible = false;
		HideAllPanelButtons();
		for (TJarvo_FixedButton *b :
		    { WinLoseButton, ForumButton2, Top100Button2, AuctionButton2, ReloadButton1, ReloadButton2 })
			SetButton(b, false);
	} else {
		Setup("", Left - SavedWidth + 25, Top, SavedWidth, SavedHeight);
		MinimiseButton->Setup("Btn_Minimize_1", Width - 17, -11, 17, 17, true, 0, 0, 17, 17);
		ZoomButton->Visible = true;
		ZoomButton->Left = Width - 37;
		// This also turns on panel buttons of the battle frame; Layout, called next, hides them
		// again there.
		ShowPanelButtons(false);
		Layout();
		Top += 26;
	}
	Left = std::max(Left, 0);
	Top = std::max(Top, 0);
	if (Left + Width > 800) Left = 800 - Width;
	if (Top + Height > 550) Top = 550 - Height;
	ReapplyBlinkOffsets();
}

// With a miniature, zooming in sets Scale to the ratio of map width to miniature width, 3200 / 400
// = 8 for instance, zooming out returns it to 16, and the map is then set again at that scale.
// Without one, SetZoom alone tells the map of the change.
void TJarvo_MapFrame::ToggleZoom()
{
	if (IsVillage()) return;
	Zoomed = Zoomed != 0 ? 0 : 1;
	TJarvo_SmallMap &m = *MapView;
	if (m.HasMiniPicture && !m.Pieces.empty() && !m.MiniPics.empty()) {
		m.Pieces[0].Complete = 0;
		std::int32_t scale = 16;
		if (Zoomed != 0 && Travel() != nullptr) {
			const TravelPicture mini = Travel()->PictureAt(m.MiniPics[0]);
			// A miniature without width, or a quotient rounding to 0, keeps 16: dividing by
			// the scale must stay possible.
			if (mini.width > 0) {
				const std::int32_t q = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(m.Map.width) / mini.width));
				if (q > 0) scale = q;
			}
		}
		m.Scale = scale;
		// SetMap gets a copy, so it can replace m.Map without changing the scene it is reading.
		const SmallMapScene scene = m.Map;
		m.SetMap(scene);
	}
	m.SetZoom(Zoomed != 0);
	ZoomButton->PicIndex = Zoomed != 0 ? ZoomOutPic : ZoomInPic;
	Layout();
	ReapplyBlinkOffsets();
}

// A blinking button sits 2 pixels up and left of its plain place. Layout writes the plain places,
// so the shift is added again after it.
void TJarvo_MapFrame::ReapplyBlinkOffsets()
{
	for (TJarvo_FixedButton *b : { ActivityButton, ForumButton })
		if (b->Blinking) b->SetPosition(b->Left - 2, b->Top - 2);
}

void TJarvo_MapFrame::StopButtonBlink(TJarvo_FixedButton *button)
{
	if (button == nullptr || !button->Blinking) return;
	button->StopBlink();
	button->SetPosition(button->Left + 2, button->Top + 2);
}

// The Blinking test keeps a second start from moving the button another 2 pixels. StopButtonBlink
// takes the same shift back.
void TJarvo_MapFrame::StartButtonBlink(TJarvo_FixedButton *button)
{
	if (button == nullptr || button->Blinking) return;
	button->SetBlink("Icon_ActivityFlash", 0, 0, 22, 36, 100, 0, 0);
	button->StartBlink();
	button->SetPosition(button->Left - 2, button->Top - 2);
}

// The answer is whether the frame may be painted now; no edge is checked. A visible battle frame
// with modeFlag set stops all three frames, and the main and battle frames also wait for their
// pixels.
bool TJarvo_MapFrame::ScreenEdgeCheck()
{
	TravelHost *host = Travel();
	if (host == nullptr) return false;
	if (host->PlayerFacts().mapNo == 10136 || host->MinigameRunning()) return false;
	if (BattleMapFrame != nullptr && BattleMapFrame->Visible && host->BattleExists() && host->Battle().modeFlag)
		return false;
	if (IsBattle() && (!MapView->BattleLoaded || MapView->BattlePixels.Empty())) return false;
	if (IsMain() && MapView->Pixels.Empty()) return false;
	return true;
}

void TJarvo_MapFrame::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TravelHost *host = Travel();
	if (host != nullptr && host->InterServer()) StopButtonBlink(ActivityButton);
	if (!ScreenEdgeCheck()) return;
	if (FollowPlayer != 0)
		CenterOnPlayer();
	else
		ClampView();
	// The minimise button hangs 13 pixels above the frame and the corner picture 16, so a Top of
	// 21 keeps both on the screen. The village frame, opened at Top 5, is left out because it
	// shows neither.
	if (!IsVillage() && Minimised == 0 && Top < 21) Top = 21;
	if (Minimised == 0) {
		MinimiseButton->SetPosition(Width - 18, -13);
		if (ZoomButton->Visible) ZoomButton->SetPosition(Width - 38, -13);
		for (TJarvo_FixedButton *b : { ReloadButton1, ReloadButton2 })
			if (b->Visible)
				b->SetPosition(ZoomButton->Visible ? ZoomButton->Left - 19 : Width - 38,
				    ZoomButton->Visible ? ZoomButton->Top : MinimiseButton->Top);
	}
	if (IsVillage()) {
		MinimiseButton->Visible = false;
		ZoomButton->Visible = false;
	}
	pointerX_ = Input.X;
	pointerY_ = Input.Y;
	TJarvo_Form::Paint(Input);
}

void TJarvo_MapFrame::Draw()
{
	TravelHost *host = Travel();
	const std::int32_t surfaceWidth = MainSurface().Usable() ? MainSurface().Width : 800;
	// An open frame stays 3 pixels from the right edge: with width 200 on an 800 surface, Left 600
	// becomes 597.
	if (Minimised == 0 && Left > surfaceWidth - Width - 3) Left = surfaceWidth - Width - 3;
	TJarvo_Form::Draw();
	// A pointer more than 30 pixels outside the frame ends a camera drag without handing a new
	// view to the host.
	if (pointerX_ < Left - 30 || pointerX_ > Left + Width + 30 || pointerY_ < Top - 30 || pointerY_ > Top + Height + 30)
		Grab = 0;
	const bool field = host != nullptr && host->BattleExists();
	if (!field && IsMain() && Visible) {
		ShareWinButton->Visible = false;
		if (Minimised == 0) {
			MapView->DrawAt(ViewX, ViewY, Left, Top + 3, ViewWidth, ViewHeight);
			MapView->DrawSigns();
			MapView->DrawCameraFrame();
		}
	}
	if (field && IsBattle() && Visible) {
		if (NoBattleMap != 0) {
			MinimiseButton->Visible = false;
			return;
		}
		if (Minimised == 0) {
			MapView->DrawBattleAt(ViewX, ViewY, Left, Top + 3, ViewWidth, ViewHeight);
			MapView->DrawCameraFrame();
			MapView->DrawFighterSigns();
		}
		DrawShareWin();
	}
	if (Minimised == 0) DrawBorder();
	// The level is read at each draw, so reaching 5 switches the panel without a new Layout.
	if (IsMain() && Minimised == 0) {
		const bool large = TotalLevel() >= 5;
		UiDrawPic(UiPicIndex(large ? "BBSPanel_2" : "BBSPanel_1"), Left + Width - 146, Top + Height + 2);
		SetButton(GuideStoryButton, !large);
		for (TJarvo_FixedButton *b : { GuideStoryButton2, Top100Button, StageButton, ShowGameButton, AuctionButton })
			SetButton(b, large);
	}
	// This comes after DrawBorder, so the village map is painted over its background picture.
	if (IsVillage()) {
		MapView->DrawAt(ViewX, ViewY, Left, Top + 3, ViewWidth, ViewHeight);
		MapView->DrawCameraFrame();
		ShareWinButton->Visible = false;
	}
}

void TJarvo_MapFrame::DrawBorder()
{
	const auto pic = [this](int i) { return UiPicIndex(BorderPics[static_cast<std::size_t>(i)]); };
	if (IsVillage()) {
		UiDrawPic(UiPicIndex("Icon_VillageMap"), Left - 10, Top - 3);
		return;
	}
	// Each edge repeats one picture: it is looked up once per edge, not once per step.
	const std::int32_t n = Width / 5, m = Height / 5;
	const auto edge = [&](int i, std::int32_t steps, auto at) {
		if (steps < 1) return;
		const std::int32_t p = pic(i);
		for (std::int32_t k = 1; k <= steps; ++k) {
			const TPoint q = at(k);
			UiDrawPic(p, q.X, q.Y);
		}
	};
	edge(1, n - 3, [&](std::int32_t i) { return TPoint { Left + 5 * (i - 1) + 10, Top + 1 }; });
	edge(2, n, [&](std::int32_t i) { return TPoint { Left + 5 * (i - 1), Top + Height }; });
	edge(4, m, [&](std::int32_t i) { return TPoint { Left + Width, Top + 5 * (i - 1) + 2 }; });
	const std::int32_t lx = NoBattleMap != 0 ? Left - 1 : Left;
	edge(3, m - 1, [&](std::int32_t i) { return TPoint { lx, Top + 5 * (i - 1) + 6 }; });
	UiDrawPic(pic(5), lx, Top - 1);
	UiDrawPic(pic(6), NoBattleMap != 0 ? Left - 4 : Left - 3, Top + Height - 31);
	UiDrawPic(pic(8), Left + Width - 3, Top + Height - 3);
	// The corner picture starts 20 pixels further left when the zoom button is there too.
	UiDrawPic(pic(7), Left + Width - (ZoomButton->Visible ? 81 : 61), Top - 16);
}

// An open offer shows the button; without one, ShareShown 1 draws a picture instead. The picture
// is placed in screen coordinates and the button relative to the frame: at Width 200 an open frame
// puts the picture at Left + 66 and the button at 104.
void TJarvo_MapFrame::DrawShareWin()
{
	if (!IsBattle()) {
		ShareWinButton->Visible = false;
		return;
	}
	if (!Visible) {
		ShareWinButton->Visible = false;
		return;
	}
	ShareWinButton->Visible = ShareOffer != 0;
	if (!ShareWinButton->Visible && ShareShown == 1) {
		const std::int32_t pic = UiPicIndex("Icon_ShareWin");
		if (Minimised != 0)
			UiDrawPic(pic, Left - 88, Top + 25);
		else
			UiDrawPic(pic, Left + (Width + 20 - 88) / 2, Top + Height + 23);
	}
	if (ShareWinButton->Visible) {
		if (Minimised != 0)
			ShareWinButton->SetPosition(-44, Height - 10);
		else
			ShareWinButton->SetPosition((Width + 20 - 88) / 2 + 38, Height + 28);
	}
}

// The main frame is not shown without a host, during a battle, or on castle edit and city maps,
// where an open one is hidden. It closes the village map first, and it brings along three side
// windows that Hide takes away again.
void TJarvo_MapFrame::Show()
{
	TravelHost *host = Travel();
	if (IsMain()) {
		for (TJarvo_FixedButton *b : { ForumButton2, Top100Button2, AuctionButton2, WinLoseButton })
			SetButton(b, false);
		if (host == nullptr) return;
		const TravelPlayerFacts p = host->PlayerFacts();
		if (p.battleState != 0) return;
		if (host->IsCastleEditMap(p.mapNo) || host->IsCityMap(p.mapNo)) {
			if (Visible) Hide();
			return;
		}
		if (VillageMapFrame != nullptr && VillageMapFrame->Visible) VillageMapFrame->Hide();
		TJarvo_Form::Show();
		host->ShowWindow("OrvelLuckyStarBetInfo");
		if (BlessingInfo != nullptr) BlessingInfo->Show();
		if (AutoTeachInfo != nullptr) AutoTeachInfo->Show();
		return;
	}
	if (IsBattle()) {
		PlaceBattleButtons();
		TJarvo_Form::Show();
		return;
	}
	TJarvo_Form::Show();
}

void TJarvo_MapFrame::Hide()
{
	TJarvo_Form::Hide();
	if (IsMain()) {
		if (Travel() != nullptr) Travel()->HideWindow("OrvelLuckyStarBetInfo");
		if (BlessingInfo != nullptr) BlessingInfo->Hide();
		if (AutoTeachInfo != nullptr) AutoTeachInfo->Hide();
	}
	ShareOffer = 0;
	ShareShown = 0;
}

// CameraRect is in map pixels, and dx and dy turn it into screen positions: Left 600 with ViewX
// 100 and no offset gives dx 503, so a rectangle at 120 is tested at 623. A press inside toggles
// Grab and leaves Pressed alone, so its release starts no walk. A battle map under 200 in both
// directions has no camera drag.
void TJarvo_MapFrame::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	const bool village = VillageMapFrame != nullptr && VillageMapFrame->Visible;
	if (NoBattleMap == 0 || village) {
		if (IsBattle() && MapView->Width < 200 && MapView->Height < 200) {
			TJarvo_Form::MouseDown(Shift, X, Y);
			return;
		}
		const std::int32_t dx = Left + 3 - ViewX + MapView->OffsetX, dy = Top + 3 - ViewY + MapView->OffsetY;
		const TRect &c = MapView->CameraRect;
		if (X >= c.Left + dx && X < c.Right + dx && Y >= c.Top + dy && Y < c.Bottom + dy) {
			Grab = Grab != 0 ? 0 : -1;
			return;
		}
	}
	if (NoBattleMap != 0) Grab = 0;
	Pressed = 1;
	TJarvo_Form::MouseDown(Shift, X, Y);
}

void TJarvo_MapFrame::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	const bool village = VillageMapFrame != nullptr && VillageMapFrame->Visible;
	// With NoBattleMap set, a move marks Grab and MouseDown clears it, so a click released without
	// a move reaches WalkToClick with Grab 0, while dragging the window does not walk.
	if (NoBattleMap != 0 && !village) {
		Grab = -1;
		TJarvo_Form::MouseMove(Shift, X, Y);
		return;
	}
	if (Grab == 0) {
		TJarvo_Form::MouseMove(Shift, X, Y);
		return;
	}
	TJarvo_SmallMap &m = *MapView;
	const std::int32_t scale = std::max(1, m.Scale);
	const std::int32_t sw = ScreenWidth, sh = ScreenHeight;
	const std::int32_t rw = Width / scale > Width ? Width / scale : sw / scale;
	const std::int32_t rh = Height / scale > Height ? Height / scale : sh / scale;
	ViewX = (X - Left) * (Width != 0 ? m.Width / Width : 0);
	ViewY = (Y - Top) * (Height != 0 ? m.Height / Height : 0);
	const std::int32_t maxX = (m.FullWidth - 800) / scale, maxY = (m.FullHeight - 600) / scale;
	const std::int32_t x = std::min(ViewX, maxX), y = std::min(ViewY, maxY);
	m.CameraRect = { x, y, x + rw, y + rh };
}

// Map pixels times Scale give world positions: a rectangle at 50 with scale 16 and origin 0 sets
// the camera to 800. Both drag branches return before Pressed is read, so dropping the camera
// rectangle does not make the player walk.
void TJarvo_MapFrame::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TravelHost *host = Travel();
	if (NoBattleMap == 0 && Grab != 0) {
		Grab = 0;
		if (host != nullptr) {
			const TravelBattleGround g = host->BattleGround();
			host->SetBattleCamera(
			    MapView->CameraRect.Left * MapView->Scale + g.originX, MapView->CameraRect.Top * MapView->Scale + g.originY);
		}
		return;
	}
	if (VillageMapFrame != nullptr && VillageMapFrame->Visible && Grab != 0) {
		Grab = 0;
		if (host != nullptr) {
			const std::int32_t l = MapView->CameraRect.Left * MapView->Scale, t = MapView->CameraRect.Top * MapView->Scale;
			host->SetSceneView(l, t);
			const TravelPlayerFacts p = host->PlayerFacts();
			host->SetPlayerScreenPos(p.x - l, p.y - t);
		}
		return;
	}
	pointerX_ = X;
	pointerY_ = Y;
	if (Pressed != 0) WalkToClick();
	TJarvo_Form::MouseUp(Shift, X, Y);
	Pressed = 0;
}

// The dot is the player's place on the minimap, and the click's distance from it, times scale, is
// the distance to walk. At scale 16 a click 10 pixels right of the dot, with the player at 2000
// and the camera at 1600, gives 160 + 2000 - 1600 = 560. An incomplete map piece stops the walk
// unless MapOptionalBlock holds, and so does a NoBattleMap of 0.
void TJarvo_MapFrame::WalkToClick()
{
	TravelHost *host = Travel();
	if (!IsMain() || host == nullptr || !host->MayWalkByMinimap()) return;
	const TravelPlayerFacts p = host->PlayerFacts();
	if (p.teamRole == 2 || p.battleState != 0 || host->MinigameRunning()) return;
	const TJarvo_SmallMap &m = *MapView;
	if (!host->MapOptionalBlock())
		for (const TSmallMapPiece &piece : m.Pieces)
			if (piece.Complete == 0) return;
	if (NoBattleMap == 0 || Grab != 0) return;
	const std::int32_t scale = std::max(1, m.Scale);
	const std::int32_t left = Left + 3 + m.OffsetX, top = Top + 3 + m.OffsetY;
	const TRect hit { left, top, m.FullWidth + left - 6, m.FullHeight + top - 1 };
	const std::int32_t px = pointerX_, py = pointerY_;
	if (px < hit.Left || px >= hit.Right || py < hit.Top || py >= hit.Bottom) return;
	const std::int32_t dotX = p.x / scale + Left - ViewX + m.OffsetX - 2;
	const std::int32_t dotY = p.y / scale + Top - ViewY + m.OffsetY;
	host->WalkToScreenPoint(
	    (px - dotX) * scale + p.x - host->CameraLeft(), (py - dotY) * scale + p.y - host->CameraTop());
}

} // namespace orvel

// The robot style window and the robot form messages.
#include "actors/Ruvo_RobotStyle.h"

#include <algorithm>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/hairdye_Form1.h"
#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/ReceiveRegistry.h"
#include "rules/CharacterRules.h"
#include "rules/MotionRules.h"
#include "sound/Pulvi_sound.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "world/FrameClock.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

// Set by the constructor and cleared by the destructor. The message handlers find the window
// through it and must allow for null.
TRuvo_RobotStyle *Ruvo_RobotStyle = nullptr;

namespace {

// The message kind for this window in both directions: the two subs below are sent, while 232 and
// 239 are received.
constexpr std::uint8_t kItemKind = 23;
constexpr std::uint8_t kRobotStyleSub = 121;
constexpr std::uint8_t kRobotFormSub = 132;
// The six variant boxes start at x = 27, 79, 131, 183, 235 and 287, leaving 7 pixels between
// neighbours. Hit testing and the selection frame share these numbers.
constexpr std::int32_t kBoxTop = 246, kBoxSize = 45, kBoxStep = 52, kBoxLeft = 27;
// A slide moves 8 pixels per drawn frame, so the eleventh step reaches 88, passes this limit and
// ends the slide.
constexpr std::int32_t kSlideEnd = 87;
constexpr std::uint32_t kLightGapMs = 250;

// Rows are styles and columns their variants. Read it through RobotStylePart, which counts both
// from 1.
constexpr std::uint16_t kStyleParts[5][6] = {
	{ 19003, 19001, 19004, 19002, 19005, 19006 },
	{ 19018, 19016, 19019, 19017, 19020, 19021 },
	{ 19024, 19022, 19025, 19023, 19026, 19027 },
	{ 19030, 19028, 19031, 19029, 19032, 19033 },
	{ 19036, 19034, 19037, 19035, 19038, 19039 },
};

TJarvo_FixedButton *MakeButton(
    TRuvo_RobotStyle *owner, const char *picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_FixedButton(owner);
	b->Setup(picture, x, y, w, h);
	return b;
}

bool WearsStylePart(const THuman &h) { return TFItem::IsInSetTable(h.EquipSlotAt(12).ItemId); }

// A team member on a sky map keeps its form: the leader's change carries it.
bool FormLockedInTeam(const THuman &h) { return h.TeamState == 2 && ActorsWorld().IsSkyMap(true, true); }

// Does nothing unless the given player leads a team on a sky map. The local player is matched
// through Player and anyone else looked up on the map, so members who aren't there are skipped.
void CopyFormToMembers(TBasePlayer &leader)
{
	if (leader.TeamState != 1 || !ActorsWorld().IsSkyMap(true, true)) return;
	for (std::size_t k = 1; k <= std::min<std::size_t>(leader.TeamMemberCount, 3); ++k) {
		const std::uint32_t id = leader.TeamMemberAt(k).Id;
		if (id == 0) continue;
		if (Player != nullptr && Player->Id == id) {
			Player->RobotForm = leader.RobotForm;
		} else if (HumManage != nullptr) {
			if (TPlayers *p = HumManage->WorldPlayerOnMap(static_cast<std::int32_t>(id)))
				p->RobotForm = leader.RobotForm;
		}
	}
}

} // namespace

// Returns 0 outside the table. (2, 1) gives 19018; no entry is 0, so an empty slot never matches a
// style.
std::uint16_t RobotStylePart(int row, int column)
{
	if (row < 1 || row > 5 || column < 1 || column > 6) return 0;
	return kStyleParts[row - 1][column - 1];
}

// The remainder of a negative number is negative in C++, hence the added 5: row 0 gives 5, row -1
// gives 4 and row 6 gives 1.
std::uint8_t WrapStyleRow(int row) { return static_cast<std::uint8_t>(((row - 1) % 5 + 5) % 5 + 1); }

TRuvo_RobotStyle::TRuvo_RobotStyle()
{
	ClassText = "TRuvo_RobotStyle";
	Setup("Form_Style", (800 - FormWidth) / 2, (600 - FormHeight) / 2, FormWidth, FormHeight);
	Visible = false;
	LeftArrow = MakeButton(this, "Btn_ArrowL_9", 28, 128, 15, 25);
	LeftArrow->SetHint("Previous");
	LeftArrow->OnMouseUp = [this] { ArrowClick(true); };
	RightArrow = MakeButton(this, "Btn_ArrowR_9", 316, 128, 15, 25);
	RightArrow->SetHint("Next");
	RightArrow->OnMouseUp = [this] { ArrowClick(false); };
	CloseSmall = MakeButton(this, "Btn_Close_S_1", 331, 23, 17, 17);
	CloseSmall->OnMouseUp = [this] { Hide(); };
	CloseButton = MakeButton(this, "Btn_Close_2", 216, 304, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	ApplyButton = MakeButton(this, "btn_replace", 78, 304, 67, 25);
	ApplyButton->OnMouseUp = [this] { ApplyStyleClick(); };
	FormButton = MakeButton(this, "btn_Chg2Robot", 147, 304, 67, 25);
	FormButton->OnMouseUp = [this] { ChangeFormClick(); };
	// The window keeps its own figure, so trying on parts doesn't change the player.
	Preview = std::make_unique<THuman>(-2);
	// StepChangeEffect and LightRunning use the lights without a null test, so they must exist
	// from the start.
	MakeChangeLights();
	Ruvo_RobotStyle = this;
}

// Compared first, so that destroying an older window doesn't clear the pointer of a newer one.
TRuvo_RobotStyle::~TRuvo_RobotStyle()
{
	if (Ruvo_RobotStyle == this) Ruvo_RobotStyle = nullptr;
}

// Holds the neighbours in the order Draw expects: one before, one after, two before, two after.
// Row 1 gives 5, 2, 4, 3.
void TRuvo_RobotStyle::SetRing()
{
	StyleRing = { WrapStyleRow(StyleRow - 1), WrapStyleRow(StyleRow + 1), WrapStyleRow(StyleRow - 2),
		WrapStyleRow(StyleRow + 2) };
}

void TRuvo_RobotStyle::ToggleShow()
{
	if (Visible)
		Hide();
	else
		Show();
}

// Each opening starts afresh from what the player wears: the form button's picture, the preview's
// equipment, the selection and the saved selection are all set again.
void TRuvo_RobotStyle::Show()
{
	ActorWorld &world = ActorsWorld();
	world.HideWindowClass("TJarvo_EquipForm2");
	const bool robot = Player != nullptr && Player->RobotForm != 0;
	FormButton->Setup(robot ? "btn_Chg2Hum" : "btn_Chg2Robot", 147, 304, 67, 25);
	TJarvo_FixedForm::Show();
	Preview->CopyFromPlayer();
	// Slots 1..11 are emptied so that only the style part in slot 12 dresses the figure.
	for (std::size_t s = 1; s <= 11; ++s)
		Preview->EquipSlotAt(s).Clear();
	Preview->MapX = Preview->MapY = 1;
	Preview->Motion = 12;
	// If the worn item is in no style row, the selection from the previous opening stays.
	const std::uint16_t worn = Preview->EquipSlotAt(12).ItemId;
	for (int row = 1; row <= 5; ++row)
		for (int column = 1; column <= 6; ++column)
			if (RobotStylePart(row, column) == worn) {
				StyleRow = static_cast<std::uint8_t>(row);
				StyleColumn = static_cast<std::uint8_t>(column);
			}
	SetRing();
	JustShown = 1;
	Sliding = SlideLeft = SlideRight = 0;
	SlideOffset = 0;
	// Records the selection at opening. Draw and ChangeFormClick compare against it to tell
	// whether another style was picked, so it must follow the search above.
	SavedRow = StyleRow;
	SavedColumn = StyleColumn;
	SavedRing = StyleRing;
}

void TRuvo_RobotStyle::Hide()
{
	JustShown = 0;
	TJarvo_FixedForm::Hide();
}

// Remembers the bag slot of the ticket that opened the window; Show leaves TicketSlot alone.
void TRuvo_RobotStyle::OpenWithTicket(std::int32_t slot)
{
	TicketSlot = slot;
	Show();
}

void TRuvo_RobotStyle::ArrowClick(bool left)
{
	// Clicks during a slide are ignored, as another one would replace the ring being drawn.
	if (Sliding != 0) return;
	Sliding = 1;
	(left ? SlideLeft : SlideRight) = 1;
	// The old ring must be saved before SetRing replaces it: Draw slides the saved icons while the
	// selection has already moved on.
	SavedRing = StyleRing;
	StyleRow = WrapStyleRow(StyleRow + (left ? 1 : -1));
	SetRing();
	PlaySoundEffect("sound\\SEB0318.wav");
}

// Takes screen coordinates and returns the box 1..6, or 0 for none. Both edges count: at window x
// = 72 the point is still in box 1, at 75 it falls in the gap, and at 79 box 2 begins.
int TRuvo_RobotStyle::VariantBoxAt(std::int32_t X, std::int32_t Y) const
{
	const std::int32_t x = X - Left, y = Y - Top;
	if (y < kBoxTop || y > kBoxTop + kBoxSize) return 0;
	for (int c = 1; c <= 6; ++c) {
		const std::int32_t left = kBoxLeft + (c - 1) * kBoxStep;
		if (x >= left && x <= left + kBoxSize) return c;
	}
	return 0;
}

void TRuvo_RobotStyle::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	// The variant is chosen on release, wherever the press began; pressing only plays the sound.
	// The player's own equipment isn't touched here.
	if (const int c = VariantBoxAt(X, Y); c != 0) StyleColumn = static_cast<std::uint8_t>(c);
}

void TRuvo_RobotStyle::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
	if (VariantBoxAt(X, Y) != 0) PlaySoundEffect("sound\\wav0151.wav");
}

void TRuvo_RobotStyle::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseMove(Shift, X, Y);
	CursorKind = VariantBoxAt(X, Y) != 0 ? 2 : 0;
}

void TRuvo_RobotStyle::DrawIcon(int row, std::int32_t x, std::int32_t y, std::int32_t clipLeft, std::int32_t clipRight)
{
	const std::string name = "icon_Styleb" + std::to_string(row);
	// A picture not yet loaded is fetched through the cache and looked up again. If it still can't
	// be found, the icon is left out for this frame.
	std::int32_t pic = UiPicIndex(name);
	if (pic == -1) {
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFromArchives(name, 0, 0, true);
		pic = UiPicIndex(name);
	}
	if (pic == -1) return;
	const std::int32_t w = UiPicWidth(pic), h = UiPicHeight(pic);
	// Cuts the icon to the strip and shifts the source by the same amount. A 100-pixel icon at x =
	// -40 with its left limit at 0 draws its last 60 pixels, from source column 40.
	const std::int32_t from = std::max(x, clipLeft), to = std::min(x + w, clipRight);
	if (to <= from) return;
	UiDrawPicPart(pic, from, y, from - x, 0, to - from, h);
}

// Shared by the window and the change effect. It overwrites the figure's part and position on each
// call, so callers pass both every time and nothing may rely on slot 12 of Preview afterwards.
void TRuvo_RobotStyle::DrawPreviewAt(std::int32_t x, std::int32_t y, std::uint16_t part)
{
	THuman &p = *Preview;
	p.EquipSlotAt(12).ItemId = part;
	p.LookSlotAt(6).Clear();
	p.ScreenX = x;
	p.ScreenY = y;
	p.ShadowOn = 0;
	p.DrawBody(0, 1, 255, 255, 0);
}

void TRuvo_RobotStyle::Draw()
{
	TJarvo_FixedForm::Draw();
	const std::int32_t L = Left, T = Top;
	Preview->RobotForm = 0;
	// With the opening selection still in place there is nothing to replace, so the button is
	// hidden and its grey picture drawn on the same spot. The form button below is treated alike.
	const bool unchanged = StyleRow == SavedRow && StyleColumn == SavedColumn;
	ApplyButton->Visible = !unchanged;
	if (unchanged) UiDrawPic(UiPicIndex("btn_replace_g"), L + 78, T + 304);
	ActorWorld &world = ActorsWorld();
	// While the player flies on a sky map the form can't be changed from here.
	const bool flying = Player != nullptr && IsFlying(HumanRuleView(*Player)) && world.IsSkyMap(false, false);
	FormButton->Visible = !flying;
	if (flying) UiDrawPic(UiPicIndex(Player->RobotForm != 0 ? "btn_Chg2Hum_g" : "btn_Chg2Robot_g"), L + 147, T + 304);
	if (Sliding != 0) {
		// The slide advances with each Draw, not with the clock. On its last step the state is
		// reset before the icons are drawn, so that frame already shows the new ring at rest.
		SlideOffset += 8;
		if (SlideOffset > kSlideEnd) {
			SlideOffset = 0;
			Sliding = SlideLeft = SlideRight = 0;
		}
	}
	UiDrawPic(UiPicIndex("icon_Stylea1"), L + kBoxLeft + (StyleColumn - 1) * kBoxStep, T + kBoxTop);
	if (Sliding == 0) {
		DrawIcon(StyleRing[0], L - 40, T + 20, INT32_MIN, INT32_MAX);
		DrawIcon(StyleRing[1], L + 136, T + 20, INT32_MIN, INT32_MAX);
		DrawPreviewAt(L + 175, T + 175, RobotStylePart(StyleRow, StyleColumn));
	} else {
		// The saved ring slides towards the pressed arrow; the outer icons come and go
		// behind the 171-pixel strips at the window's edges.
		const std::int32_t d = SlideLeft != 0 ? -SlideOffset : SlideOffset;
		DrawIcon(SavedRing[0], L - 40 + d, T + 20, L, L + FormWidth);
		DrawIcon(SavedRing[1], L + 136 + d, T + 20, L, L + FormWidth);
		DrawIcon(SavedRing[2], L - 40 - 171 + d, T + 20, L, L + 171);
		DrawIcon(SavedRing[3], L + 136 + 171 + d, T + 20, L + FormWidth - 171, L + FormWidth);
	}
}

void TRuvo_RobotStyle::ApplyStyleClick()
{
	if (Player == nullptr) return;
	// Applying a style needs a style part in slot 12; without one a notice appears and the window
	// stays open.
	if (!WearsStylePart(*Player)) {
		ActorsWorld().ShowNotice(SwitchToRobotText, 2000);
		return;
	}
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kItemKind, kRobotStyleSub, 0);
	// Kept for the change effect, which shows the old part before the new one.
	OldStylePart = Player->EquipSlotAt(12).ItemId;
	Hide();
	// This only chooses where the effect plays. It starts when message 232 sets ChangePlaying.
	if (Player->RobotForm != 0) ChangeOnPlayer = 1;
}

// The checks run from team to level to vehicle, and the first that fails shows its notice and ends
// the call. The vehicle check also closes the window, while the other two leave it open.
void TRuvo_RobotStyle::ChangeFormClick()
{
	if (Player == nullptr) return;
	ActorWorld &world = ActorsWorld();
	if (world.IsSkyMap(true, true) && Player->TeamState == 2) {
		world.ShowNotice(CantDoInTeamText, 1000);
		return;
	}
	if (Player->GetAttr(40) < 20) {
		world.ShowNotice(NeedLevel20Text, 2000);
		return;
	}
	if (Player->VehicleState != 0) {
		world.ShowNotice(ExitVehicleFirstText, 1200);
		Hide();
		return;
	}
	ChangeOnPlayer = 1;
	// With the style unchanged the effect starts right away; otherwise it waits for message 232.
	// The style message below goes out before the form message.
	if (StyleRow == SavedRow && StyleColumn == SavedColumn) ChangePlaying = 1;
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kItemKind, kRobotStyleSub, 0);
	OldStylePart = Player->EquipSlotAt(12).ItemId;
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kItemKind, kRobotFormSub, 0);
	Hide();
}

// Applies a form change received for any player. A team member on a sky map keeps its form here
// and gets it through CopyFormToMembers when the leader's change arrives.
void TRuvo_RobotStyle::RevRobotForm(std::uint32_t playerId, std::uint8_t form)
{
	if (Player == nullptr) return;
	if (playerId == Player->Id) {
		HumanRuleView view(*Player);
		// Both states are read before the form changes, because on map 60016 the music starts
		// again only if one of them differs afterwards.
		const bool wasRobotOrFlying = IsRobotOrFlying(view);
		const bool wore25041 = WearsItem25041(view);
		if (!FormLockedInTeam(*Player)) Player->RobotForm = form;
		CopyFormToMembers(*Player);
		if (Player->MapNo == 60016 && Player->FightState == 0
		    && (IsRobotOrFlying(view) != wasRobotOrFlying || WearsItem25041(view) != wore25041))
			ActorsWorld().PlaySceneMusic();
		Player->Standing = 0;
		Player->Update();
		return;
	}
	// A player who isn't on this map is ignored.
	TPlayers *other = HumManage != nullptr ? HumManage->WorldPlayerOnMap(static_cast<std::int32_t>(playerId)) : nullptr;
	if (other == nullptr) return;
	if (!FormLockedInTeam(*other)) other->RobotForm = form;
	CopyFormToMembers(*other);
	other->Standing = 0;
	other->Update();
}

// Builds the three lights anew and clears the times they were last seen. StepChangeEffect calls it
// after a full run, so the next change starts from unplayed lights.
void TRuvo_RobotStyle::MakeChangeLights()
{
	for (auto &light : ChangeLights)
		light = std::make_unique<TMLight>();
	auto alpha = std::make_unique<TMAlphaLight>();
	ChangeLights[0]->Start("S10154", 1, 0, 200);
	ChangeLights[0]->SetSound(0, "SEB0066.WAV");
	alpha->Start("S10013", 11, 0, 50);
	alpha->SetSound(1, "SEB0082.WAV");
	alpha->Level = 200;
	// Replaces the plain light the loop put here; the alpha type is needed for its Level.
	ChangeLights[1] = std::move(alpha);
	ChangeLights[2]->Start("S10155D", 4, 0, 100);
	ChangeLights[2]->SetSound(1, "SEB0137.WAV");
	LightSeen = {};
}

bool TRuvo_RobotStyle::LightRunning(int n) const { return !ChangeLights[static_cast<std::size_t>(n)]->IsFinished(); }

// Call once per frame. It plays light 0, then light 1, then light 2, with a pause of at least 250
// ms between them, and does nothing while ChangePlaying is 0.
void TRuvo_RobotStyle::StepChangeEffect()
{
	if (ChangePlaying == 0 || Player == nullptr) return;
	// Without ChangeOnPlayer the effect plays on a preview figure 50 pixels right of and below the
	// player; with it the lights sit on the player and no figure is drawn.
	std::int32_t dx = 50, dy = 50;
	if (ChangeOnPlayer != 0) {
		dx = dy = 0;
		std::uint8_t motion = Player->Motion, state = 0;
		RemapMotionCode(motion, state);
		Preview->Motion = motion;
	}
	const std::int32_t x = Player->ScreenX + dx, y = Player->ScreenY + dy;
	// The unsigned difference stays right when the frame clock wraps past its largest value.
	const auto since = [](std::uint32_t t) { return static_cast<std::uint32_t>(FrameClock - t); };
	if (LightRunning(0)) {
		ChangeLights[0]->Draw(x, y);
		// Refreshed on each frame the light is drawn, so the pause is counted from its last
		// appearance.
		LightSeen[0] = FrameClock;
	} else if (since(LightSeen[0]) >= kLightGapMs && LightRunning(1)) {
		ChangeLights[1]->Draw(x + 13, y - 41);
		LightSeen[1] = FrameClock;
	}
	if (ChangeOnPlayer == 0) {
		// The old part shows until light 1 reaches frame 2. After that, once light 0 has finished,
		// the new part shows until light 2 reaches frame 2.
		if (LightRunning(1) && ChangeLights[1]->CurrentFrame < 2) {
			DrawPreviewAt(x, y, OldStylePart);
		} else if (!LightRunning(0) && LightRunning(2) && ChangeLights[2]->CurrentFrame < 2) {
			DrawPreviewAt(x, y, RobotStylePart(StyleRow, StyleColumn));
		}
	}
	if (!LightRunning(1) && since(LightSeen[1]) >= kLightGapMs && LightRunning(2)) ChangeLights[2]->Draw(x, y);
	// Clearing both flags also returns the next effect to the preview figure unless a click
	// chooses the player again.
	if (!LightRunning(0) && !LightRunning(1) && !LightRunning(2)) {
		MakeChangeLights();
		ChangePlaying = 0;
		ChangeOnPlayer = 0;
	}
}

void RegisterFigureWindowClasses()
{
	// Creating the window through this factory also sets Ruvo_RobotStyle, which the message
	// handlers depend on.
	RegisterWindowClass("TRuvo_RobotStyle", [] { return std::make_unique<TRuvo_RobotStyle>(); });
	RegisterWindowClass("Thairdye_Form1", [] { return std::make_unique<Thairdye_Form1>(); });
}

void RegisterRobotStyleRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(kItemKind, 232, [](net::BodyReader &) {
		// Starts the effect prepared by the click handlers; while an event is busy the message is
		// dropped, not put off.
		if (Ruvo_RobotStyle != nullptr && !ActorsWorld().EventBusy()) Ruvo_RobotStyle->ChangePlaying = 1;
	});
	registry.Register(kItemKind, 239, [](net::BodyReader &body) {
		// The id comes first and the form after it. Both are read before the window is tested, so
		// the body is consumed either way.
		const std::uint32_t id = body.ReadU32();
		const std::uint8_t form = body.ReadU8();
		if (Ruvo_RobotStyle != nullptr) Ruvo_RobotStyle->RevRobotForm(id, form);
	});
	registry.Register(88, 10, [](net::BodyReader &) {
		if (Ruvo_RobotStyle == nullptr || Player == nullptr) return;
		// Slot 0 means the ticket isn't in the bag, and the message is then ignored without a
		// notice.
		const std::int32_t slot = ActorsWorld().BagSlotOfItem(RobotStyleTicketItem);
		if (slot == 0) return;
		if (!WearsStylePart(*Player)) {
			ActorsWorld().ShowNotice(SwitchToRobotText, 2000);
			return;
		}
		Ruvo_RobotStyle->OpenWithTicket(slot);
	});
}

} // namespace orvel

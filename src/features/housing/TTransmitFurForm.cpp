// The teleport piece's window, its two effects and its request.
#include "features/housing/TTransmitFurForm.h"

#include <array>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "features/housing/HousingHost.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/MapNumberRules.h"
#include "ui/UiServices.h"
#include "world/FrameClock.h"

namespace orvel {

// Lists the destinations and runs the teleport as a small state machine in `TeleportPhase`: 0
// idle, 1 departure, 2 arrival. `ChooseDestination` hides the window and starts the departure
// effect. `StepEffect`, meant to be called again and again, draws that effect and calls
// `SendRequest` once it has finished. `Arrived` then moves to phase 2, where the effect plays in
// reverse on the player, and its end frees the piece and returns to 0. The effect therefore goes
// on while the window is hidden.
TTransmitFurForm *TransmitFurForm = nullptr;

namespace {

// The order matters: a row in the list is an index into this table, and `TeleportTarget` is that
// index plus 1.
constexpr std::array<std::uint16_t, 15> kTeleportScenes { 60016, 11350, 11260, 11154, 11650, 11250, 11600, 11142,
	11750, 11200, 11951, 11146, 13000, 11550, 10180 };
constexpr std::uint32_t kArrivalDelayMs = 1500;

bool IsTeleportPiece(std::uint16_t number)
{
	const TGdUtensil *piece = PieceById(HousingWindows(), number);
	return piece != nullptr && piece->ItemId == kTeleportPiece;
}

} // namespace

TTransmitFurForm::TTransmitFurForm()
{
	ClassText = "TTransmitFurForm";
	Setup("Form_NPCMake", 500, 170, 240, 292);
	PixelHitTest = false;
	Visible = false;
	HasHint = true;
	Hint = "Teleport";
	CloseSmall = HousingButton(this, "Btn_Close_s_1", 218, 23, 17, 17);
	CloseSmall->OnMouseUp = [this] { Hide(); };
	Close = HousingButton(this, "Btn_Close_1", 80, 263, 88, 25);
	Close->HasHint = true;
	Close->Hint = "[ESC]";
	Close->OnMouseUp = [this] { Hide(); };
	List = new TJarvo_SelectText(this);
	// The row pitch first: the bounds count the rows shown from it.
	List->LineHeight = 32;
	List->MinLineHeight = 32;
	List->RowGap = 2;
	List->TextOffsetX = 5;
	List->TextOffsetY = 6;
	List->SetBounds(20, 53, 207, 188);
	List->FontColor = 0xFFFFFF;
	List->SelectColor = 0xF0CAA6;
	List->OnClick = [this](std::int32_t row) { ChooseDestination(row); };
	Up = HousingButton(this, "Btn_ArrowUp_3", 213, 50, 17, 17);
	Up->OnMouseUp = [this] { List->ScrollUp(); };
	Down = HousingButton(this, "Btn_ArrowDn_3", 213, 238, 17, 17);
	Down->OnMouseUp = [this] { List->ScrollDown(); };
	// The bar fills the column between the arrows.
	ScrollBar = HousingScrollBar(this, 213, 50 + 17, 238 - (50 + 17), 17, 11, 13);
	List->SetScrollBar(ScrollBar);
	Effect.Reset();
}

TTransmitFurForm::~TTransmitFurForm()
{
	if (TransmitFurForm == this) TransmitFurForm = nullptr;
}

void TTransmitFurForm::Show()
{
	HousingContext &c = HousingWindows();
	if (TeleportAllowed == 0) {
		// The notice is shown once for each time `Opening` arms it; later refused calls just hide
		// the window. Without a host it stays pending.
		if (LimitNoticePending == 1 && c.Host != nullptr) {
			c.Host->Notice("Max teleport per day reached!", 2000);
			LimitNoticePending = 0;
		}
		return Hide();
	}
	// The rows are rebuilt on each opening, so they must be cleared first or they would pile up.
	List->Clear();
	// A scene missing from the table shows a blank line (the list takes no empty text).
	for (const std::uint16_t scene : kTeleportScenes) {
		// The scene table answers index 0 for an unknown id.
		const bool known = FSceneData != nullptr && FSceneData->IndexOfId(scene) != 0;
		const std::string name = known ? FSceneData->GetSceneRecord(scene).Name : std::string();
		List->AddItem(name.empty() ? std::string(" ") : name);
	}
	TJarvo_FixedForm::Show();
}

void TTransmitFurForm::Opening(bool offSeat)
{
	// Must come before `Show`, which reads the flag to decide whether a refusal is announced.
	if (offSeat) LimitNoticePending = 1;
	Show();
}

bool TTransmitFurForm::IsAtTeleport() const
{
	const HousingContext &c = HousingWindows();
	if (c.Host == nullptr || c.Utensils == nullptr || Player == nullptr) return false;
	// The player must be in a house they own, and both the piece in `RecycleSlot` and the one the
	// player is using must be teleport pieces.
	return IsHouseMap(c.Host->MapNo()) && OwnsHouse(c) && IsTeleportPiece(c.Utensils->RecycleSlot)
	    && Player->UtensilInUse != 0 && IsTeleportPiece(Player->UtensilInUse);
}

void TTransmitFurForm::LeavePiece()
{
	// The check keeps the player on other furniture: only a teleport piece is given up here.
	if (Player != nullptr && IsTeleportPiece(Player->UtensilInUse)) Player->UtensilInUse = 0;
}

void TTransmitFurForm::ChooseDestination(std::int32_t index)
{
	if (index < 0 || index >= static_cast<std::int32_t>(kTeleportScenes.size())) return;
	// Counted from 1 because 0 means that no destination is waiting; row 0 gives 1.
	TeleportTarget = index + 1;
	Hide();
	TeleportPhase = 1;
	Effect.Reset();
	Effect.Start("S10037", 15, 0, 50);
	Effect.SetSound(0, "SEB0011.WAV");
	Effect.Level = 65;
}

void TTransmitFurForm::SendRequest()
{
	HousingContext &c = HousingWindows();
	// Until the server answers, the phase stays 1 and `StepEffect` calls this on each step.
	// Clearing the target after the send makes those calls stop here, so one choice sends one
	// request.
	if (TeleportTarget <= 0 || TeleportAllowed != 1 || !IsAtTeleport() || c.Host == nullptr) return;
	c.Host->Send(62, 65, 0);
	TeleportTarget = 0;
}

void TTransmitFurForm::StepEffect()
{
	if (TeleportPhase == 0) return;
	// An effect without a code has nothing to play, so the phase ends instead of waiting for a
	// finish.
	if (Effect.Code.empty()) {
		TeleportPhase = 0;
		return;
	}
	if (TeleportPhase == 1) {
		// Leaving the piece during the departure abandons the teleport.
		if (!IsAtTeleport()) {
			TeleportPhase = 0;
			Effect.Reset();
			return;
		}
		// Tested before drawing, so the finished departure is no longer drawn while the answer is
		// awaited.
		if (Effect.IsFinished()) return SendRequest();
		const TGdUtensil *piece = Player != nullptr ? PieceById(HousingWindows(), Player->UtensilInUse) : nullptr;
		// The departure is drawn at the piece, the arrival further down at the player's own
		// position.
		if (piece != nullptr) Effect.Draw(piece->DrawX, piece->DrawY + 160);
		return;
	}
	if (Effect.IsReverseFinished()) {
		// The player lets go of the piece only after the arrival effect has ended.
		LeavePiece();
		TeleportPhase = 0;
		Effect.Reset();
		return;
	}
	if (Player != nullptr) Effect.Draw(Player->ScreenX, Player->ScreenY + 125);
}

void TTransmitFurForm::Arrived()
{
	// An answer counts only during a departure; a second one finds phase 2 or 0 and does not
	// restart the effect.
	if (TeleportPhase != 1) return;
	TeleportPhase = 2;
	Effect.Reset();
	Effect.Start("S10037", 15, 15, 50);
	// Puts the effect's frame time 1,500 ms past the current frame clock.
	Effect.FrameTime = FrameClock + kArrivalDelayMs;
	Effect.SetReverse(0);
	// The sound is tied to 14 because this effect runs backwards; the departure ties its own to 0.
	Effect.SetSound(14, "SEB0043.WAV");
	Effect.Level = 65;
	Effect.WaveStep = 30;
}

void TTransmitFurForm::Draw()
{
	// Checked on each draw, so the window closes as soon as the player leaves the piece, the house
	// or its ownership.
	if (!IsAtTeleport()) {
		LeavePiece();
		return Hide();
	}
	TJarvo_FixedForm::Draw();
	if (TitlePic < 0) TitlePic = UiPicIndex("Icon_SelectPlace");
	if (TitlePic >= 0) UiDrawPic(TitlePic, Left + 39, Top + 6);
}

} // namespace orvel

// The character selection window.
#include "login/Jarvo_SelectCharacter.h"

#include <array>
#include <cstdio>
#include <span>

#include "data/DataTables.h"
#include "hud/StatusValues.h"
#include "login/Jarvo_IDPassored.h"
#include "login/LoginHost.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "login/PhoneLockForm.h"
#include "login/ReconnectRecord.h"
#include "login/RolePasswordForm.h"
#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "net/SendBody.h"
#include "platform/Clock.h"
#include "rules/MotionRules.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel::login {

// Shows two character slots and turns the player's clicks into entering, creating, deleting or
// going back to the account window. RevRoleList fills Slots from the server's records, builds
// Previews from them, and then either enters the world at once or shows the window and starts its
// door. Slots is the state the rest works from: its occupied entries decide which buttons appear
// and what a click means. Draw keeps the buttons hidden until the door has finished. Deletion runs
// through the password window, whose two callbacks lead back here.
TJarvo_SelectCharacter *Jarvo_SelectCharacter = nullptr;

namespace {

constexpr std::int32_t kLeftPanelX = 59, kRightPanelX = 425, kPanelY = 80;
constexpr TColor kRoleNameColour = 0xF0CAA6;
// The element and job icons' places on a slot panel: right of the name's box (100 wide
// from 167) and of the level, clear of the name, the level and the EXP bar below them.
constexpr std::int32_t kElementDx = 272, kElementDy = 104;
constexpr std::int32_t kJobDx = 272, kJobDy = 130;

struct SlotButtonSpec {
	const char *picture;
	std::int32_t left, top, tag;
};
// Enter, create and delete of slots 1 and 2.
constexpr SlotButtonSpec kEnterSpecs[] = { { "Btn_Login_L", 204, 485, 1 }, { "Btn_Login_L", 570, 485, 3 } };
// Create and delete buttons share the tags 2 and 4. ButtonClick tells them apart by whether the
// slot is occupied, and only the one that fits is shown.
constexpr SlotButtonSpec kCreateSpecs[]
    = { { "Btn_CreateCharacter", 252, 485, 2 }, { "Btn_CreateCharacter", 618, 485, 4 } };
constexpr SlotButtonSpec kDeleteSpecs[]
    = { { "Btn_DeleteCharacter_1", 282, 499, 2 }, { "Btn_DeleteCharacter_1", 648, 499, 4 } };
// Two rows a slot, left turn before right. SlotWidgets finds a slot's pair by its place in this
// order, and TurnPreview reads the slot and the direction from the tag.
constexpr SlotButtonSpec kTurnSpecs[] = { { "Btn_ArrowL_1", 165, 380, 1 }, { "Btn_ArrowR_1", 260, 380, 2 },
	{ "Btn_ArrowL_1", 532, 380, 3 }, { "Btn_ArrowR_1", 628, 380, 4 } };

} // namespace

TJarvo_SelectCharacter::TJarvo_SelectCharacter()
{
	ClassText = "TJarvo_SelectCharacter";
	Movable = false;
	PixelHitTest = false;
	SetPosition(0, 0);
	SetSize(800, LoginWindowHeight);
	const auto makeButton = [this](const SlotButtonSpec &spec) {
		auto *button = Make<TJarvo_Button>(this);
		button->Setup(spec.picture, spec.left, spec.top, 88, 25);
		button->Tag = spec.tag;
		button->OnMouseUpTag = [this](std::int32_t tag) { ButtonClick(tag); };
		return button;
	};
	for (std::size_t s = 0; s < 2; ++s) {
		// The arrays are indexed by slot number, 1 or 2, so entry 0 gets no button and must not be
		// followed.
		EnterButtons[s + 1] = makeButton(kEnterSpecs[s]);
		CreateButtons[s + 1] = makeButton(kCreateSpecs[s]);
		DeleteButtons[s + 1] = makeButton(kDeleteSpecs[s]);
	}
	for (std::size_t t = 0; t < TurnButtons.size(); ++t) {
		auto *button = Make<TJarvo_FixedButton>(this);
		button->Setup(kTurnSpecs[t].picture, kTurnSpecs[t].left, kTurnSpecs[t].top, 27, 17);
		button->Tag = kTurnSpecs[t].tag;
		button->OnMouseUpTag = [this](std::int32_t tag) { TurnPreview(tag); };
		TurnButtons[t] = button;
	}
	for (std::size_t s = 1; s <= 2; ++s) {
		JobIcons[s] = Make<TJarvo_Image>(this);
		JobIcons[s]->PixelHitTest = false; // no picture of its own: its rectangle takes the pointer
		JobIcons[s]->Visible = false;
		ElementIcons[s] = Make<TZello_ElementIconPanel>(this);
		ElementIcons[s]->Setup(std::uint8_t { 0 }, (s == 1 ? kLeftPanelX : kRightPanelX) + kElementDx,
		    kPanelY + kElementDy, 25, 25, "", std::int8_t { 0 }, false);
	}
	BackButton = Make<TJarvo_Button>(this);
	BackButton->Setup("Btn_Prev_L", 370, 550, 88, 25);
	BackButton->OnMouseUp = [this] { BackToAccount(); };
	HideSlotWidgets();
	BackButton->Visible = false;
	Visible = false;
	Jarvo_SelectCharacter = this;
}

TJarvo_SelectCharacter::~TJarvo_SelectCharacter()
{
	if (Jarvo_SelectCharacter == this) Jarvo_SelectCharacter = nullptr;
}

bool TJarvo_SelectCharacter::GmAccount() const { return net::IsStaffNumber(Player().AccountNo); }

// The flag says whether a widget belongs to an occupied slot (true) or an empty one (false). For
// slot 2 the turn buttons are entries 2 and 3, which carry the tags 3 and 4. The slot must be 1 or
// 2.
std::array<TJarvo_SelectCharacter::SlotWidget, 6> TJarvo_SelectCharacter::SlotWidgets(std::size_t slot) const
{
	return { { { EnterButtons[slot], true }, { DeleteButtons[slot], true }, { CreateButtons[slot], false },
	    { ElementIcons[slot], true }, { TurnButtons[(slot - 1) * 2], true }, { TurnButtons[(slot - 1) * 2 + 1], true } } };
}

// A single comparison shows one group and hides the other. The job icons are not in the table;
// DrawSlot and Draw look after them.
void TJarvo_SelectCharacter::ShowSlotWidgets(std::size_t slot, bool occupied)
{
	for (const SlotWidget &w : SlotWidgets(slot))
		w.widget->Visible = w.onOccupied == occupied;
}

void TJarvo_SelectCharacter::HideSlotWidgets()
{
	for (std::size_t s = 1; s <= 2; ++s)
		for (const SlotWidget &w : SlotWidgets(s))
			w.widget->Visible = false;
}

void TJarvo_SelectCharacter::SetWidgetsVisible()
{
	for (std::size_t s = 1; s <= 2; ++s)
		ShowSlotWidgets(s, Slots[s].Occupied());
	BackButton->Visible = true;
}

void TJarvo_SelectCharacter::Show()
{
	if (SystemForm().ReturnMode == 2) return;
	TJarvo_Form::Show();
}

void TJarvo_SelectCharacter::Hide()
{
	TJarvo_Form::Hide();
	Door.Reset();
	HideSlotWidgets();
	BackButton->Visible = false;
}

void TJarvo_SelectCharacter::SetDoorState(std::uint8_t State)
{
	// A hidden window ignores the call, so callers must use Show first. When Show itself is
	// refused in return mode 2, the door stays untouched as well.
	if (!Visible) return;
	Door.SetState(State, platform::TickCount());
}

void TJarvo_SelectCharacter::ClearSlot(std::uint8_t Slot)
{
	if (Slot >= Slots.size()) return;
	Slots[Slot] = {};
	// Slots holds more entries than the two on view, and only 1 and 2 have a preview and widgets
	// to reset. Their create button is made visible here, which RevRoleList undoes for a slot it
	// finds occupied.
	if (Slot >= 1 && Slot <= 2) {
		Previews[Slot] = {};
		ShowSlotWidgets(Slot, false);
	}
}

void TJarvo_SelectCharacter::ClearAllSlots()
{
	for (std::uint8_t s = 0; s < Slots.size(); ++s)
		ClearSlot(s);
}

void TJarvo_SelectCharacter::RevRoleList(std::string_view records)
{
	ClearAllSlots();
	const bool whole = ReadRoleList(records, Slots, FItem, GmAccount());
	// Slots read before a broken record still get their icon and preview, because the result of
	// the reading is tested only after this loop.
	for (std::uint8_t s = 1; s <= 2; ++s) {
		if (!Slots[s].Occupied()) continue;
		ElementIcons[s]->Setup(Slots[s].element, -1, -1, -1, -1, "", std::int8_t { 0 }, false);
		CreateButtons[s]->Visible = false;
		Previews[s] = BuildRolePreview(Slots[s], FItem, GmAccount());
	}
	if (!whole) return; // a record past slot 3 or cut short ends the handling
	TJarvo_IDPassored *account = Jarvo_IDPassored;
	if (account != nullptr) {
		// The login window stored this pair when it hid itself after sending. AutoLoginFromRecord
		// later uses the saved password, as the record on disk holds none.
		SystemForm().SavedAccount = account->RememberedAccount;
		SystemForm().SavedPassword = account->RememberedPassword;
		if (account->SaveAccount != 0) {
			// The name must be in the list before the save, since SaveRecentLogins writes what the
			// list holds.
			account->AccountBox->AddItem(account->RememberedAccount);
			account->SaveRecentLogins();
		}
	}
	// The time-out ends only where the list enters or shows the window, also for an entry
	// made at once (a start left standing would end the next move between servers as a
	// failed connection). A failed entry from the record leaves it running: it is what
	// brings the server list back.
	const auto endWait = [account] {
		if (account != nullptr) account->ConnectStart = 0;
	};
	// Return mode is tested before the reconnection, so when both are set the character to enter
	// comes from the return and not from the slot entered last.
	if (SystemForm().ReturnMode == 2) {
		endWait();
		EnterWorld(SystemForm().CharacterToEnter);
		return;
	}
	if (SystemForm().AutoReconnect && AutoLoginFlag()) {
		if (AutoEnterFromRecord()) endWait();
		return;
	}
	endWait();
	Show();
	SetDoorState(1);
}

bool TJarvo_SelectCharacter::AutoEnterFromRecord()
{
	const std::optional<ReconnectRecord> record = ReadReconnectRecord(Player().SavedId);
	if (!record) {
		SystemForm().AutoReconnect = false;
		return false;
	}
	// The line must be a byte; the slot entered is the one this window entered last.
	if (!RecordByte(record->slot)) return false;
	EnterWorld(EnteredSlot);
	return true;
}

// Returns true when a clip was started; ButtonClick then doesn't call EnterWorld itself, and the
// host is left with delayed action 3 for slot 1 or 4 for slot 2. False, for a wrong slot or a clip
// the packs lack, makes the caller enter at once.
bool TJarvo_SelectCharacter::PlayNameVoice(std::uint8_t Slot)
{
	if (Slot < 1 || Slot > 2) return false;
	char clip[32];
	// The number is padded to two digits: voice 3 gives "1003_nm01.ogg".
	std::snprintf(clip, sizeof clip, "10%.2d_nm01.ogg", PlayerVoiceNo(Slots[Slot].bodyType));
	if (!IsVoiceInPacks(clip)) return false;
	PlaySoundEffect(clip);
	Host().SetDelayedAction(Slot == 1 ? 3 : 4);
	return true;
}

void TJarvo_SelectCharacter::EnterWorld(std::uint8_t Slot)
{
	// The rule is tested here as well as in ButtonClick, because RevRoleList and
	// AutoEnterFromRecord come here without a click.
	if (Slot == 2 && GmAccount()) {
		Host().Notice("GM can't log 2nd char", 1200);
		return;
	}
	// Kept for a reconnection, where AutoEnterFromRecord enters this slot again.
	EnteredSlot = Slot;
	SendLogin(static_cast<std::uint8_t>(net::LoginSub::ChooseCharacter), Slot);
	StopEffectChannel(0);
}

void TJarvo_SelectCharacter::ButtonClick(std::int32_t Tag)
{
	const auto enter = [this](std::uint8_t slot) {
		if (!PlayNameVoice(slot)) EnterWorld(slot);
		Hide();
	};
	const auto gmRefuses = [this] {
		if (!GmAccount()) return false;
		Host().Notice("GM can't log 2nd char", 1200);
		return true;
	};
	switch (Tag) {
	case 1:
		enter(1);
		return;
	case 3:
		// The game-master test has to come before enter, which hides the window even when
		// EnterWorld refuses the slot.
		if (!gmRefuses()) enter(2);
		return;
	case 2:
	case 4: {
		const std::uint8_t slot = Tag == 2 ? 1 : 2;
		// An occupied slot means the delete button was clicked. The slot is noted before the
		// password window opens, since ConfirmDeleteRole runs later and reads it from the field.
		if (Slots[slot].Occupied()) {
			SlotToDelete = slot;
			if (Zello_InputPwAndDarkPw != nullptr)
				Zello_InputPwAndDarkPw->ShowForDeletion(
				    [this] { ConfirmDeleteRole(); }, [this] { CancelDeleteRole(); });
			Hide();
			return;
		}
		if (slot == 2 && gmRefuses()) return;
		// An empty slot is chosen with the same message as an entry; the server answers by opening
		// the creation window. This window is therefore not hidden here.
		SendLogin(static_cast<std::uint8_t>(net::LoginSub::ChooseCharacter), slot);
		EnteredSlot = slot;
		return;
	}
	default:
		return;
	}
}

void TJarvo_SelectCharacter::ConfirmDeleteRole()
{
	TZello_InputPwAndDarkPw *passwords = Zello_InputPwAndDarkPw;
	// A result other than 0 leaves the password window open and sends nothing, so the player can
	// correct the input or cancel.
	if (passwords == nullptr || passwords->Validate(true) != 0) return;
	passwords->Hide();
	// Only the request goes out: the slot is not cleared here, so the character is still drawn
	// when the window returns.
	if (net::FConnect != nullptr) net::FConnect->SendMessage(net::MsgKind::Password, 2, SlotToDelete);
	Show();
	SetDoorState(1);
}

void TJarvo_SelectCharacter::CancelDeleteRole()
{
	if (Zello_InputPwAndDarkPw != nullptr) Zello_InputPwAndDarkPw->Hide();
	Show();
	SetDoorState(1);
}

void TJarvo_SelectCharacter::BackToAccount()
{
	Hide();
	Player().Id = 0;
	// GmAccount reads this number, so it no longer judges by the account being left.
	Player().AccountNo = 0;
	SendLogin(static_cast<std::uint8_t>(net::LoginSub::BackToAccount));
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->Show();
	HidePhoneLock();
}

void TJarvo_SelectCharacter::TurnPreview(std::int32_t Tag)
{
	const std::uint8_t slot = Tag <= 2 ? 1 : 2;
	if (!Slots[slot].Occupied()) return;
	// The turn is made in the record, because DrawSlot copies the record's facing into the preview
	// at each draw; a change to the preview alone would be overwritten.
	std::int32_t &facing = Slots[slot].facing;
	facing = Tag == 1 || Tag == 3 ? TurnLeft(facing) : TurnRight(facing);
	Previews[slot].facing = facing;
}

void TJarvo_SelectCharacter::DrawSlot(std::uint8_t slot, std::int32_t x, std::int32_t y)
{
	const RoleRecord &record = Slots[slot];
	// Slot 2's first figure takes look byte 3 for every account; slot 1's only for a
	// game-master account while no creation is under way (an ordinary one shows look 0).
	Previews[slot].lookCode = slot == 2 || (GmAccount() && LoginBusy == 0) ? record.look3 : 0;
	Previews[slot].facing = record.facing;
	Host().DrawRoleFigures(slot, record, Previews[slot]);
	UiTextBox(x + 167, y + 110, 2, kRoleNameColour, 0xFFFFFF, 100, 20, record.name);
	hud::StatusValues &values = hud::MainStatusValues();
	values.DrawLevelAt(record.level, { x + 190, y + 133 }, false);
	const JobLook job = JobLookOf(record.job);
	// A widget of the icon's size over it shows the job's name.
	const std::int32_t icon = job.icon.empty() ? -1 : jobIcons_[slot].Get(job.icon);
	TJarvo_Image &hint = *JobIcons[slot];
	if (icon >= 0) {
		const std::int32_t jx = x + kJobDx, jy = y + kJobDy;
		UiDrawPic(icon, jx, jy);
		const std::int32_t w = UiPicWidth(icon), h = UiPicHeight(icon);
		// Placement and hint text are set only when they differ, since this runs at each draw; a
		// new job with another icon size or name is caught by the comparisons.
		if (!hint.PlacedAs("", jx, jy, w, h)) hint.Setup("", jx, jy, w, h);
		if (hint.Hint != job.text) hint.SetHint(job.text);
	}
	// Set only on a change: the handler counts every change of a shown flag.
	if (hint.Visible != (icon >= 0)) hint.Visible = icon >= 0;
	values.DrawRankIcon(record.rankKind, { x + 235, y + 205 }, record.rankValue, 0, 0, Pointer);
	values.DrawValuePairAt(record.valueB, record.valueA, { x + 75, y + 195 }, false);
	values.DrawSpPairAt(record.valueD, record.valueC, { x + 75, y + 212 }, false);
	values.DrawExpPercentAt(record.level, record.valueF, record.valueE, { x + 200, y + 155 }, false);
	values.DrawNumberBox(record.valueG, { x + 87, y + 229 }, false);
}

void TJarvo_SelectCharacter::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// Stepped before the paint, whose clock reads would keep it from being taken again.
	Door.Step(platform::TickCount());
	// The first function gathers the state the picture depends on, the second paints it. Anything
	// new that Draw or DrawSlot comes to depend on belongs in AddPaintInputs too.
	PaintReplayed(replay_, Input,
	    { [this](PaintInputs &in) { AddPaintInputs(in); },
	        [this, &Input] {
		        // Taken before the form paints, because DrawSlot passes the pointer on to the rank
		        // icon.
		        Pointer = Input.GetMousePos();
		        TJarvo_Form::Paint(Input);
	        },
	        {}, {} });
}

void TJarvo_SelectCharacter::AddPaintInputs(PaintInputs &in) const
{
	in.Element(*this, &replay_, sizeof replay_);
	// The names are added one by one because a string may keep its characters outside the window's
	// own memory.
	for (const RoleRecord &record : Slots)
		in.Text(record.name);
	in.Widgets(*this);
	if (!in.Going()) return;
	const hud::StatusValues &values = hud::MainStatusValues();
	in.Value(values.Rules);
	in.Value(values.GlowsStarted);
	// The occupied slots are packed to the front: with only slot 2 filled, the first entry is 2
	// and the span is one long. With none filled the host isn't asked.
	std::array<std::uint8_t, 2> occupied {};
	std::size_t count = 0;
	for (std::uint8_t s = 1; s <= 2; ++s)
		if (Slots[s].Occupied()) occupied[count++] = s;
	if (count != 0) Host().AddRoleFigureValues(std::span(occupied.data(), count), in);
}

void TJarvo_SelectCharacter::Draw()
{
	// The job icons lie outside SlotWidgets, so HideSlotWidgets misses them. They are hidden here
	// while the door moves or once their slot is empty, when DrawSlot doesn't run to do it.
	for (std::uint8_t s = 1; s <= 2; ++s)
		if (JobIcons[s]->Visible && (!Door.FrameDone || !Slots[s].Occupied())) JobIcons[s]->Visible = false;
	if (!Door.FrameDone) {
		HideSlotWidgets();
		BackButton->Visible = false;
		// The panels move in opposite directions as the offset changes. At an offset of 129 they
		// stand at 59 and 425, the places the finished window uses.
		UiDrawPic(emptyLeft_.Get(), Door.Offset - 70, kPanelY);
		UiDrawPic(emptyRight_.Get(), 554 - Door.Offset, kPanelY);
		return;
	}
	// Repeated at each draw, so a slot filled or cleared while the window is open changes its
	// buttons with the next frame.
	SetWidgetsVisible();
	// The panels and the title are drawn before the slots, whose figures and values would
	// otherwise be covered.
	UiDrawPic((Slots[1].Occupied() ? infoLeft_ : emptyLeft_).Get(), kLeftPanelX, kPanelY);
	UiDrawPic((Slots[2].Occupied() ? infoRight_ : emptyRight_).Get(), kRightPanelX, kPanelY);
	UiDrawPic(title_.Get(), 271, 40);
	if (Slots[1].Occupied()) DrawSlot(1, kLeftPanelX, kPanelY);
	if (Slots[2].Occupied()) DrawSlot(2, kRightPanelX, kPanelY);
}

} // namespace orvel::login

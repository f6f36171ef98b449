// The battle organisation window: its widgets, the per-frame row states and drawing,
// the guide pointer and the row clicks.
#include "features/battleorg/TBattleOrganForm.h"

#include <string>

#include "features/battleorg/BattleOrgHost.h"
#include "features/battleorg/BattleStatusPopups.h"
#include "platform/Clock.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Rebuilds the partner rows on each paint, draws them and turns clicks into partner choices. Paint
// first calls RefreshRowStates, which works out every row state from the host and the chosen and
// sent lists, then draws the widgets, the chosen list, the counts and the guide from that result.
// A row state is therefore a product of the frame: writing one from elsewhere lasts until the next
// paint, and lasting changes belong in the lists. Click handlers receive a row number, turn it
// into a slot through the host, check whether the partner may be changed, and then open a popup or
// run the choice.
TBattleOrganForm *BattleOrganForm = nullptr;

namespace {

constexpr std::int32_t kOrgRowStep = 38;
constexpr std::uint16_t kOrgGuidePartner = 12017;
constexpr std::uint32_t kOrgGuideFrameMs = 5 * 30; // five ticks a frame

// The row state is the index into the table, so the order of its entries fixes what each state
// shows. A new state needs an entry at the end and a higher limit in SetRowState, which refuses
// anything above 8.
struct OrgStatePictures {
	const char *state;
	const char *check;
};

// The state button and check box pictures of row states 0..8.
constexpr OrgStatePictures kOrgStatePictures[] = {
	{ "btn_Await", "Btn_Uncheck_1" },
	{ "btn_MainPet", "Btn_Check_1" },
	{ "Btn_AssignRide_1", "Btn_Uncheck_1" },
	{ "Btn_Make_1", "Btn_Uncheck_1" },
	{ "btn_AssignFight_1", "Btn_Check_1" },
	{ "Icon_ForbitFight", "Icon_uncheck_gray" },
	{ "Icon_AssignFight_gray", "Btn_Check_2" },
	{ "Icon_MainPet_gray", "Btn_Check_2" },
	{ "Btn_JoinedBattle", "Btn_Check_2" },
};

TJarvo_FixedButton *OrgButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return b;
}

// The tag holds the row number that OnMouseUpTag hands back, so one handler serves all ten rows.
// The widget starts hidden and is shown by the refresh or the drawing code.
TOrgRowButton *OrgRowWidget(TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::int32_t tag)
{
	auto *b = Make<TOrgRowButton>(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	b->Tag = tag;
	b->PixelHitTest = false;
	b->Visible = false;
	return b;
}

} // namespace

void TOrgRowButton::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedButton::Paint(Input);
	// Reset after the base has painted, so a state the base left there does not carry over into
	// the next frame.
	if (!HoverHighlight) State = 0;
}

void TOrgRowButton::SetPicture(std::string_view name)
{
	// Saves the lookup by name when nothing changed; SetRowState calls this for three widgets each
	// time it runs, and it runs on every paint.
	if (PicName == name) return;
	PicName = name;
	PicIndex = UiPicIndex(name);
}

TBattleOrganForm::TBattleOrganForm()
{
	ClassText = "TBattleOrganForm";
	// 333 is half of the width of 666, which centres the window across the screen.
	Setup("Form_BattleOrgan", ScreenWidth / 2 - 333, 30, 666, 497);
	Visible = false;
	CloseButton = OrgButton(this, "Btn_Close_s_1", 644, 24, 17, 17);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	LeaveButton = OrgButton(this, "Btn_Leave_1", 342, 467, 67, 25);
	LeaveButton->OnMouseUp = [this] { CloseClick(); };
	OkButton = OrgButton(this, "Btn_OK_2", 261, 467, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	HealButton = OrgButton(this, "Btn_HealAll", 104, 44, 88, 25);
	HealButton->OnMouseUp = [this] { HealAllClick(); };
	for (std::int32_t n = 1; n <= static_cast<std::int32_t>(kOrgRows); ++n) {
		// Row 3 gives 38 * 2 = 76, so its state button sits at 156 and its check box at 159.
		const std::int32_t dy = kOrgRowStep * (n - 1);
		auto &state = StateButtons[static_cast<std::size_t>(n)];
		state = OrgRowWidget(this, "Btn_AssignRest_1", 378, 80 + dy, 67, 25, n);
		state->OnMouseUpTag = [this](std::int32_t row) { PartnerStateClick(row); };
		auto &check = CheckBoxes[static_cast<std::size_t>(n)];
		check = OrgRowWidget(this, "btn_UnCheck_1", 357, 83 + dy, 16, 16, n);
		// Stays off for good: RefreshRowStates switches the highlight back on for the state
		// buttons alone.
		check->HoverHighlight = false;
		check->OnMouseUpTag = [this](std::int32_t row) { PartnerCheckClick(row); };
		auto &automatic = AutoButtons[static_cast<std::size_t>(n)];
		automatic = OrgRowWidget(this, "Btn_Manual_s", 585, 80 + dy, 56, 25, n);
		automatic->OnMouseUpTag = [this](std::int32_t row) { ToggleRowAuto(static_cast<std::uint8_t>(row)); };
	}
	Reset();
}

TBattleOrganForm::~TBattleOrganForm()
{
	if (BattleOrganForm == this) BattleOrganForm = nullptr;
}

// Counts the states left by the last refresh. State 8 is shown as ticked but is not counted here.
std::int32_t TBattleOrganForm::FightingRows() const
{
	std::int32_t n = 0;
	for (std::size_t row = 1; row <= kOrgRows; ++row)
		if (StateFighting(RowState[row])) ++n;
	return n;
}

void TBattleOrganForm::HidePopups()
{
	if (petPopup_ != nullptr && petPopup_->Visible) petPopup_->Hide();
	if (helpPopup_ != nullptr && helpPopup_->Visible) helpPopup_->Hide();
}

void TBattleOrganForm::Show()
{
	TJarvo_FixedForm::Show();
	if (host_ == nullptr) return;
	host_->ClearIgnoreNextDoubleClick();
	UpdateGuideFlags();
	// Same place and size as in the constructor; just the picture depends on whether a battle is
	// running.
	LeaveButton->Setup(host_->BattleState() != 0 ? "Btn_Close_2" : "Btn_Leave_1", 342, 467, 67, 25, true, 0, 0, 67, 25);
	if (host_->FieldExists()) SyncAutoFromBattle();
	if (host_->BattleState() == 0 && host_->MusicOn()) {
		host_->PlayOrganMusic();
		// Tells Hide that the music was changed here, so it restores the scene music only after a
		// Show that replaced it.
		MusicRemembered = 1;
	}
	RecoveryAsked = 0;
}

void TBattleOrganForm::Hide()
{
	TJarvo_FixedForm::Hide();
	const bool outside = host_ != nullptr && host_->BattleState() == 0;
	if (outside) host_->SignalEventWindowClosed();
	HidePopups();
	if (outside && MusicRemembered != 0) {
		// Cleared before the music is restored, so a second Hide does not restore it again. A Hide
		// during battle leaves the mark set for a later one outside.
		MusicRemembered = 0;
		host_->RestoreSceneMusic();
	}
	RecoveryAsked = 0;
}

void TBattleOrganForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// The row buttons open their popups on mouse up, so closing on mouse down removes the old
	// popup before a new one can appear.
	HidePopups();
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
}

void TBattleOrganForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Row n's state button is shown for every number that has a partner.
	for (std::uint8_t no = 1; no <= kOrgRows; ++no)
		if (RowNpc(no) != 0) StateButtons[no]->Visible = true;
}

void TBattleOrganForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (host_ != nullptr && host_->FieldExists() && !host_->LocalPlayersTurn()) {
		// Sets the flag directly instead of calling Hide, so the window vanishes without the event
		// signal, the music change or the closing of popups.
		Visible = false;
		return;
	}
	// Must run before the base paints, because it decides which widgets are visible and which
	// pictures they carry.
	RefreshRowStates();
	TJarvo_FixedForm::Paint(Input);
	const TPoint o = GetScreenPos();
	// One panel per partner in number order; the names stop at the first number without one.
	for (std::uint8_t no = 1, k = 0; no <= kOrgRows && host_ != nullptr; ++no) {
		// The counter k advances with drawn panels only, so an empty number leaves no gap: with
		// number 2 empty, the panel of number 3 takes the second place, 38 below the first.
		const std::uint8_t slot = host_->PartnerSlotByNo(no);
		if (slot != 0 && slot <= kOrgRows && RowNpc(no) != 0)
			host_->DrawMiniPetPanel(slot, o.X + 440, o.Y + 76 + kOrgRowStep * k++);
	}
	for (std::uint8_t no = 1; no <= kOrgRows && host_ != nullptr; ++no) {
		const std::uint8_t slot = host_->PartnerSlotByNo(no);
		if (slot == 0 || slot > kOrgRows) break;
		DrawPartnerLabel(slot, o.X + 440, o.Y + 76 + kOrgRowStep * (no - 1));
	}
	DrawChosenList(o.X, o.Y);
	DrawCounts(o.X, o.Y);
	DrawGuide();
}

void TBattleOrganForm::DrawPartnerLabel(std::uint8_t slot, std::int32_t x, std::int32_t y)
{
	const OrgPartner p = host_->Partner(slot);
	UiTextBox(x + 33, y + 10, 0, 0xFFFFFF, 0, 100, 16, p.name);
	if (p.element <= 8) {
		const std::int32_t icon = UiPicIndex("Icon_Element_" + std::to_string(p.element) + "_1");
		if (icon >= 0) UiDrawPic(icon, x + 116, y + 3);
	}
}

// Works by overwriting: each later SetRowState replaces the earlier one, so the order of the tests
// is the order of precedence. A chosen partner that is also forbidden goes from 0 to 4 to 5 and
// ends as 5. Moving a test changes which state wins.
void TBattleOrganForm::RefreshRowStates()
{
	for (std::uint8_t row = 1; row <= kOrgRows; ++row) {
		StateButtons[row]->Visible = false;
		StateButtons[row]->HoverHighlight = true;
		SetRowState(row, 0);
		// Has to follow SetRowState, which makes the check box visible as a side effect.
		CheckBoxes[row]->Visible = false;
		AutoButtons[row]->Visible = false;
	}
	if (host_ == nullptr) return;
	const std::uint16_t mainPet = host_->MainPetNpc();
	const std::uint8_t count = host_->PartnerCount();
	for (std::uint8_t row = 1; row <= count && row <= kOrgRows; ++row) {
		const std::uint16_t npc = RowNpc(row);
		if (npc == 0) continue;
		StateButtons[row]->Visible = true;
		CheckBoxes[row]->Visible = true;
		if (mainPet != 0 && npc == mainPet) SetRowState(row, 1);
	}
	const std::uint8_t ridden = host_->RiddenPartnerSlot();
	const std::uint16_t crafting = host_->CraftingPartnerNpc();
	const bool battle = InBattle();
	for (std::uint8_t row = 1; row <= kOrgRows; ++row) {
		const std::uint8_t slot = host_->PartnerSlotByNo(row);
		if (slot == 0 || slot > kOrgRows) continue;
		const OrgPartner p = host_->Partner(slot);
		if (ridden >= 1 && ridden <= kOrgRows && slot == ridden && p.npc == host_->Partner(ridden).npc) SetRowState(row, 2);
		// The list is read by slot but the state is written by number: if number 2 leads to slot
		// 5, Chosen[5] decides the state of row 2. Crafting is tested next and overrides the
		// choice.
		if (Chosen[slot] != 0) SetRowState(row, 4);
		if (crafting != 0 && p.npc == crafting) SetRowState(row, 3);
		if (p.npc == 0) continue;
		// A locked ally is tested first, so outside battle it keeps state 6 or 7 even with no
		// lives left or when forbidden.
		if (IsLockedAlly(p.npc))
			SetRowState(row, p.npc == host_->MainPetNpc() ? 7 : 6);
		else if (IsForbidden(p.npc) || p.lives == 0 || host_->PartnerCannotFight(slot, false) || p.caged)
			SetRowState(row, 5);
		// In battle these two go over everything above, locked allies included, and caged wins
		// over sent.
		if (battle) {
			if (p.caged)
				SetRowState(row, 5);
			else if (Sent[slot] != 0)
				SetRowState(row, 8);
		}
	}
}

// Values out of range are ignored, which also protects the picture table and the unused index 0.
void TBattleOrganForm::SetRowState(std::uint8_t row, std::uint8_t state)
{
	if (row < 1 || row > kOrgRows || state > 8) return;
	CheckBoxes[row]->Visible = true;
	RowState[row] = state;
	AutoButtons[row]->SetPicture(RowAuto[row] == 3 ? "Btn_Auto" : "Btn_Manual_s");
	StateButtons[row]->SetPicture(kOrgStatePictures[state].state);
	CheckBoxes[row]->SetPicture(kOrgStatePictures[state].check);
	// Nothing here turns the highlight on again; RefreshRowStates does so for every row before it
	// sets states.
	if (state >= 5) StateButtons[row]->HoverHighlight = false;
}

void TBattleOrganForm::DrawChosenList(std::int32_t x, std::int32_t y)
{
	if (host_ == nullptr) return;
	// k counts the places filled in the list, five at most. j counts the figures of the lower row,
	// so the main partner leaves no gap there: the others stand at x + 7, x + 67 and so on.
	std::int32_t k = 0, j = 0;
	const std::uint8_t mainSlot = host_->MainPartnerSlot();
	for (std::uint8_t no = 1; no <= kOrgRows && k < 5; ++no) {
		const std::uint8_t slot = host_->PartnerSlotByNo(no);
		// The row state and check box go by number, whereas the host's drawing calls below need
		// the slot. A hidden check box keeps its row out of the list.
		if (!StateChecked(RowState[no]) || !CheckBoxes[no]->Visible || slot == 0 || slot > kOrgRows) continue;
		++k;
		const std::int32_t placeX = 37, placeY = 76 + kOrgRowStep * (k - 1);
		host_->DrawMiniPetPanel(slot, x + placeX, y + placeY);
		DrawPartnerLabel(slot, x + placeX, y + placeY);
		// The refresh hid all the automatic buttons; they come back here for listed rows, and stay
		// hidden on an event map.
		if (!OnEventMap()) {
			AutoButtons[no]->Visible = true;
			// The button moves next to the partner's place in the list instead of its own row. The
			// second place has placeY 114, so the button goes to 253, 117, without the screen
			// offset that the drawing calls add.
			AutoButtons[no]->SetPosition(placeX + 216, placeY + 3);
		}
		// The main partner stands apart in its battle stance; the others in the lower row.
		if (slot == mainSlot)
			host_->DrawStandingFigure(slot, x - 57, y + 161, true);
		else
			host_->DrawStandingFigure(slot, x + 7 + 60 * j++, y + 223, false);
	}
	// Bars cover the places of the five that are not open, and AllowedCount + 1 are open. With
	// AllowedCount 2 there are two bars, at y + 187 and y + 225; with 4 or more there are none.
	if (AllowedCount + 1 < 5) {
		const std::int32_t bar = UiPicIndex("Icon_DisableBar");
		for (std::int32_t i = 1; i <= 4 - AllowedCount && bar >= 0; ++i)
			UiDrawPic(bar, x + 26, y + 109 + AllowedCount + kOrgRowStep * (AllowedCount + i - 1));
	}
}

void TBattleOrganForm::DrawCounts(std::int32_t x, std::int32_t y)
{
	DrawMainInfoNumber(x + 302, y + 50, FightingRows(), false);
	DrawMainInfoNumber(x + 425, y + 50, AllowedCount + 1, false);
}

void TBattleOrganForm::UpdateGuideFlags()
{
	// Cleared first, even without a host, so a guide from an earlier opening cannot linger.
	GuideOn = GuidePartner = 0;
	if (host_ == nullptr) return;
	const std::uint16_t map = host_->MapNo();
	// A mark without a flag number is neither set nor clear: it never turns the guide on.
	if (map == 11110 && host_->MarkFlag(13011) == true && host_->MarkFlag(13015) == false) GuideOn = 1;
	if (map == 11107 && host_->MarkFlag(12001) == false && host_->MarkCount(12000) != 0) GuideOn = GuidePartner = 1;
}

// Picks the first visible row in state 0, but none once two or more rows are in another state.
// States 1, 0, 0 give row 2; states 1, 4, 0 give 0.
std::uint8_t TBattleOrganForm::GuideRow() const
{
	std::uint8_t first = 0;
	int busy = 0;
	for (std::uint8_t row = 1; row <= kOrgRows; ++row) {
		if (!CheckBoxes[row]->Visible) continue;
		if (RowState[row] != 0)
			++busy;
		else if (first == 0)
			first = row;
	}
	if (busy > 1) first = 0;
	// The wanted partner goes ahead of both rules: its free row is returned even when several rows
	// are busy. Without such a row the result from above stands.
	if (GuidePartner != 0)
		for (std::uint8_t row = 1; row <= kOrgRows; ++row)
			if (CheckBoxes[row]->Visible && RowState[row] == 0 && RowNpc(row) == kOrgGuidePartner) return row;
	return first;
}

void TBattleOrganForm::DrawGuide()
{
	if (GuideOn == 0) return;
	const std::uint8_t row = GuideRow();
	if (row == 0) return;
	const TPoint at = CheckBoxes[row]->GetScreenPos();
	const std::uint32_t now = platform::TickCount();
	// Moves one picture at a time however long the pause was. The three pictures lie one below the
	// other, 39 high, so frame 2 is cut from 78 down.
	if (platform::TicksSince(now, guideTick_) >= kOrgGuideFrameMs) {
		guideTick_ = now;
		guideFrame_ = static_cast<std::uint8_t>((guideFrame_ + 1) % 3);
	}
	const std::int32_t pic = UiPicIndex("Btn_View_2");
	if (pic >= 0) UiDrawPicPart(pic, at.X - 50, at.Y - 13, 0, 39 * guideFrame_, 46, 39);
	UiTextLine(at.X - 86, at.Y + 34, 0, 0xFFFFFF, 0, "Choose partners");
}

void TBattleOrganForm::PartnerStateClick(std::int32_t row)
{
	if (petPopup_ == nullptr || host_ == nullptr) return;
	if (helpPopup_ != nullptr && helpPopup_->Visible) helpPopup_->Hide();
	if (row < 1 || row > static_cast<std::int32_t>(kOrgRows)) return;
	const bool battle = InBattle();
	if (battle && !host_->LocalPlayersTurn()) return;
	const auto no = static_cast<std::uint8_t>(row);
	// Role 3 is handled before any partner check: the click asks to pause the crafting, or does
	// nothing while the utensil is busy, and no popup opens.
	if (host_->TeamRole(no) == 3) {
		if (!host_->UtensilBusy()) host_->AskPauseCrafting();
		return;
	}
	const std::uint8_t slot = host_->PartnerSlotByNo(no);
	if (slot == 0 || slot > kOrgRows) return;
	const OrgPartner p = host_->Partner(slot);
	if (p.npc == 0 || p.caged) return;
	if (IsForbidden(p.npc)) {
		host_->Notice("NPC is forbidden", 1500);
		return;
	}
	if (host_->PartnerCannotFight(slot, true)) return;
	// A partner already sent or brought in as an extra can no longer be changed during the battle.
	if (battle && (host_->IndexOfExtraPartner(slot) != 0 || Sent[slot] != 0)) return;
	// Slot and row are both handed over before the popup shows, since they are different keys and
	// neither can stand in for the other.
	petPopup_->Slot = slot;
	petPopup_->Row = no;
	petPopup_->Show();
}

void TBattleOrganForm::PartnerCheckClick(std::int32_t row)
{
	if (host_ == nullptr || row < 1 || row > static_cast<std::int32_t>(kOrgRows)) return;
	const auto no = static_cast<std::uint8_t>(row);
	const std::uint8_t slot = host_->PartnerSlotByNo(no);
	if (slot == 0 || slot > kOrgRows) return;
	const std::uint16_t npc = host_->Partner(slot).npc;
	if (npc == 0 || IsForbidden(npc) || IsLockedAlly(npc)) return;
	if (petPopup_ != nullptr && petPopup_->Visible) petPopup_->Hide();
	const std::uint8_t mainSlot = host_->MainPartnerSlot();
	const bool extra = host_->IndexOfExtraPartner(slot) != 0;
	// Choice 1 is for a partner that is already main, chosen or extra. An idle one gets 2 when
	// there is no main partner yet and 3 otherwise. In battle the first case returns early, which
	// leaves 3.
	int choice = 1;
	if (InBattle()) {
		if (Sent[slot] != 0 || extra || slot == mainSlot) return;
		choice = 3;
	} else if (slot != mainSlot && Chosen[slot] == 0 && !extra) {
		choice = mainSlot == 0 ? 2 : 3;
	}
	RunPetChoice(slot, no, choice);
}

// Here the row is a direct index into Allies, with no conversion to a slot. The partner popup
// closes even when the click is then refused.
void TBattleOrganForm::AllyStateClick(std::int32_t row)
{
	if (petPopup_ != nullptr && petPopup_->Visible) petPopup_->Hide();
	if (helpPopup_ == nullptr || host_ == nullptr || row < 1 || row > static_cast<std::int32_t>(kOrgRows)) return;
	const OrgAlly &a = Allies[static_cast<std::size_t>(row)];
	if (InBattle() && a.joined != 0) return;
	if (IsForbidden(a.npc)) {
		host_->Notice("NPC is forbidden", 1500);
		return;
	}
	helpPopup_->Row = static_cast<std::uint16_t>(row);
	helpPopup_->Show();
}

void TBattleOrganForm::AllyCheckClick(std::int32_t row)
{
	if (row < 1 || row > static_cast<std::int32_t>(kOrgRows)) return;
	OrgAlly &a = Allies[static_cast<std::size_t>(row)];
	// The test depends on the direction: a ticked ally can be unticked unless locked, and an
	// unticked one can be ticked unless forbidden. The lock does not stop ticking.
	if (a.selected != 0 ? a.locked != 0 : IsForbidden(a.npc)) return;
	a.selected = a.selected != 0 ? 0 : 1;
}

} // namespace orvel

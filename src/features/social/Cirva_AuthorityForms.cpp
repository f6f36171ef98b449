// The guild permission windows.
#include "features/social/Cirva_AuthorityForms.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Drives two guild permission windows: one edits the rights of the members selected in the guild
// list, the other shows the player's own rights. Both read GuildMembers, whose slots count from 1,
// with slots 2 to 5 holding the vice posts. Show fills the checks from the records, clicks change
// only the window's own state, and ConfirmPermissions sends that state for each selected member.
// Send takes no rights as an argument, so they wait in PendingRights for TakePendingRights during
// the call.
TCirva_setauthorityForm *Cirva_setauthorityForm = nullptr;
TCirva_MYauthorityForm *Cirva_MYauthorityForm = nullptr;

namespace {

constexpr std::uint8_t kRightsKind = 39, kRightsSub = 16, kRemoveViceSub = 11, kAppointViceSub = 14;
constexpr std::uint8_t kAppointViceCode = 1;
constexpr std::int32_t kSummMercX = 39, kSummMercY = 196;

std::int32_t RightsPlayerId()
{
	SocialHost *host = GetSocialHost();
	return host != nullptr ? host->PlayerId() : 0;
}

rGuildMemberRec &RightsMember(std::int32_t i) { return GuildMembers[static_cast<std::size_t>(i)]; }
// Clamping keeps a loop from 1 to this value inside the rows, even when GuildMemberCount is
// negative or too large.
std::int32_t RightsLastMember() { return std::clamp(GuildMemberCount, 0, kGuildRows); }

// The player's record found by id, null when absent.
const rGuildMemberRec *RightsOwnRecord()
{
	// An id of 0 stands for no host, so the loop is skipped and an empty record with id 0 cannot
	// match.
	const std::int32_t me = RightsPlayerId();
	for (std::int32_t i = 1; i <= RightsLastMember() && me != 0; ++i)
		if (RightsMember(i).Id == me) return &RightsMember(i);
	return nullptr;
}

std::uint8_t OwnSlotOfPlayer()
{
	return Hobra_OrganManage != nullptr ? static_cast<std::uint8_t>(Hobra_OrganManage->FindMember(RightsPlayerId())) : 0;
}

// While this holds, permission 7 and its picture are not shown. Without the social window it is
// false, so they can be.
bool OwnGuildOnBattlePage() { return Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->GuildBattleListsOwnGuild(); }

// The label is taken as a reference to a pointer, so the new editor lands in the caller's own
// member.
void SetupAuthorityFrame(TJarvo_Form &form, std::string_view picture, TJarvo_Editor *&label)
{
	form.Setup(picture, 150, 100, 186, 333);
	form.Visible = false;
	label = Make<TJarvo_Editor>(&form);
	label->Setup("", 20, 40, 140, 16);
	label->ReadOnly = true;
}

// The place of permission i: 2..7 in a column, 5 moved up, 6 and 7 on one place.
std::int32_t PermissionY(std::int32_t i)
{
	// The column gives 107 for 2, 137 for 3 and 167 for 4. Since 3 and 4 are hidden, 5 uses the
	// place of 3, and the vice check stands at 167.
	if (i == 5) return 137;
	if (i == 6 || i == 7) return 197;
	return 107 + 30 * (i - 2);
}

} // namespace

TCirva_setauthorityForm::TCirva_setauthorityForm()
{
	ClassText = "TCirva_setauthorityForm";
	SetupAuthorityFrame(*this, "Form_setauthority_1", NameLabel);
	GuildButton(this, "Btn_Close_s_1", 164, 20, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_OK_s", 28, 304, 67, 25)->OnMouseUp = [this] { ConfirmPermissions(); };
	auto *close = GuildButton(this, "Btn_Close_s", 96, 304, 67, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	// Permission 1 has a state but no visible check; this hidden button only fills its index.
	Checks[1] = Make<TJarvo_FixedButton>(this);
	Checks[1]->Visible = false;
	for (std::int32_t i = 2; i <= 7; ++i) {
		TJarvo_FixedButton *b = GuildButton(this, "btn_UnCheck_1", 19, PermissionY(i), 16, 16);
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t tag) { TogglePermission(tag); };
		b->Visible = i != 3 && i != 4;
		Checks[static_cast<std::size_t>(i)] = b;
	}
	ViceCheck = GuildButton(this, "btn_UnCheck_1", 19, 167, 16, 16);
	ViceCheck->OnMouseUp = [this] { ToggleViceCheck(); };
	SummMercPic = UiPicIndex("SummMerc");
	// Only the first instance becomes the global one, and the destructor clears the pointer only
	// if it is that instance.
	if (Cirva_setauthorityForm == nullptr) Cirva_setauthorityForm = this;
}

TCirva_setauthorityForm::~TCirva_setauthorityForm()
{
	if (Cirva_setauthorityForm == this) Cirva_setauthorityForm = nullptr;
}

// Index 0 means the vice check, whose state is kept apart from the permissions. Index 1 changes
// state only, with no picture to swap.
void TCirva_setauthorityForm::SetCheck(std::int32_t i, bool on)
{
	TJarvo_FixedButton *b = i == 0 ? ViceCheck : Checks[static_cast<std::size_t>(i)];
	(i == 0 ? ViceCheckState : PermissionState[static_cast<std::size_t>(i)]) = on ? 1 : 0;
	if (b != nullptr && i != 1) b->Setup(on ? "btn_Check_1" : "btn_UnCheck_1", b->Left, b->Top, 16, 16, true, 0, 0, 16, 16);
}

void TCirva_setauthorityForm::Show()
{
	TJarvo_Form::Show();
	OwnSlot = OwnSlotOfPlayer();
	TargetSlot = Jarvo_EmotiomForm != nullptr ? Jarvo_EmotiomForm->PermissionTarget : 0;
	PendingRights.reset();
	if (TargetSlot == 0) return;
	// A negative target stands for no single member, so the name is blanked instead of taken from
	// a record.
	if (TargetSlot < 0) {
		NameLabel->SetText("");
		// 6 and 7 keep what they had: a shown check keeps its tick in sight, and a hidden 7
		// kept set is the right the battle page hides but a target still holds.
		for (std::int32_t i = 1; i <= 5; ++i)
			SetCheck(i, false);
		SetCheck(0, false);
		return;
	}
	const rGuildMemberRec *target = nullptr;
	for (std::int32_t i = 1; i <= RightsLastMember(); ++i) {
		const rGuildMemberRec &rec = RightsMember(i);
		if (rec.Selected == 0) continue;
		NameLabel->SetText(rec.Name);
		// The last selected row wins: with slots 3 and 8 selected, the name and rights come from 8
		// and the vice check is off, as 8 lies outside 2 to 5.
		SetCheck(0, i >= 2 && i <= 5);
		target = &rec;
	}
	// With no row selected the target slot itself is used, capped at kGuildRows to stay inside the
	// table.
	if (target == nullptr) target = &RightsMember(std::min(TargetSlot, kGuildRows));
	const rGuildMemberRec *mine = RightsOwnRecord();
	const rGuildMemberRec &bySlot = RightsMember(OwnSlot);
	// Rights 6 and 7 are looked up by the player's slot, the others by the player's id. The record
	// by id can be null, which counts as holding nothing.
	auto holds = [&](std::int32_t i, bool bySlotRecord) {
		const rGuildMemberRec *own = bySlotRecord ? &bySlot : mine;
		return own != nullptr && own->Permissions[static_cast<std::size_t>(i)] != 0;
	};
	auto targetHas = [&](std::int32_t i) { return target->Permissions[static_cast<std::size_t>(i)] != 0; };
	SetCheck(1, OwnSlot == 1 && targetHas(1));
	for (std::int32_t i : { 2, 5, 6 }) {
		// A right the player does not hold is hidden and its state cleared, even when the target
		// has it.
		const bool mayGrant = holds(i, i == 6);
		Checks[static_cast<std::size_t>(i)]->Visible = mayGrant;
		SetCheck(i, mayGrant && targetHas(i));
	}
	// These two are never shown, yet their states are still sent, so they are worked out here too.
	for (std::int32_t i : { 3, 4 }) {
		SetCheck(i, holds(i, false) && targetHas(i));
		Checks[static_cast<std::size_t>(i)]->Visible = false;
	}
	// On the battle page 7 stays hidden, but a target holding it keeps state 1, so confirming
	// sends it as 1. Elsewhere the block below sets it again from the player's own right.
	if (targetHas(7)) SetCheck(7, true);
	Checks[7]->Visible = false;
	if (!OwnGuildOnBattlePage()) {
		const bool mayGrant = holds(7, true);
		Checks[7]->Visible = mayGrant;
		SetCheck(7, mayGrant && targetHas(7));
	}
}

void TCirva_setauthorityForm::TogglePermission(std::int32_t Tag)
{
	// The tag indexes the permission arrays, so it is checked first; then the player may switch
	// only a right held in the player's own record.
	if (Tag < 2 || Tag > 7) return;
	const rGuildMemberRec *mine = RightsOwnRecord();
	if (mine == nullptr || mine->Permissions[static_cast<std::size_t>(Tag)] == 0) return;
	SetCheck(Tag, PermissionState[static_cast<std::size_t>(Tag)] == 0);
}

void TCirva_setauthorityForm::ToggleViceCheck()
{
	std::int32_t selected = 0;
	for (std::int32_t i = 1; i <= RightsLastMember(); ++i)
		if (RightsMember(i).Selected != 0) ++selected;
	// With two or more selected only the picture is reset. ViceCheckState can stay, because
	// ConfirmPermissions looks at it only for a single member.
	if (selected >= 2) {
		ViceCheck->Setup("btn_UnCheck_1", ViceCheck->Left, ViceCheck->Top, 16, 16, true, 0, 0, 16, 16);
		return;
	}
	if (selected == 1 && Hobra_OrganManage != nullptr && Hobra_OrganManage->IsGuildLeader())
		SetCheck(0, ViceCheckState == 0);
}

void TCirva_setauthorityForm::ConfirmPermissions()
{
	SocialHost *host = GetSocialHost();
	net::GuildRights rights;
	// The same seven pairs go to every selected member; only memberId changes between sends.
	for (std::uint8_t i = 1; i <= 7; ++i)
		rights.rights.emplace_back(i, PermissionState[i]);
	std::int32_t count = 0, lastIndex = 0;
	for (std::int32_t i = 1; i <= RightsLastMember(); ++i) {
		rGuildMemberRec &rec = RightsMember(i);
		if (rec.Selected == 0) continue;
		rights.memberId = rec.Id;
		// Filled just before Send and emptied after it, so rights nobody took cannot leak into a
		// later message.
		PendingRights = rights;
		if (host != nullptr) host->Send(kRightsKind, kRightsSub, 0);
		PendingRights.reset();
		rec.Selected = 0;
		if (Jarvo_EmotiomForm != nullptr)
			Jarvo_EmotiomForm->CheckedCount = std::max(0, Jarvo_EmotiomForm->CheckedCount - 1);
		// Selected is already cleared by now, so the slot is remembered for the vice step after
		// the loop.
		lastIndex = i;
		++count;
	}
	if (Jarvo_EmotiomForm != nullptr) {
		Jarvo_EmotiomForm->UncheckRows();
		Jarvo_EmotiomForm->CheckAllOn = 0;
	}
	THobra_OrganManage *guild = Hobra_OrganManage;
	// A vice change needs exactly one member and the guild leader, and is sent only when the check
	// differs from the slot. Slot 4 unchecked sends the removal, slot 8 checked sends the
	// appointment, and slot 4 still checked sends nothing.
	if (count == 1 && guild != nullptr && guild->IsGuildLeader() && host != nullptr) {
		const bool vice = lastIndex >= 2 && lastIndex <= 5;
		const std::int32_t id = RightsMember(lastIndex).Id;
		if (ViceCheckState == 0 && vice) {
			guild->TargetId = id;
			host->Send(kRightsKind, kRemoveViceSub, 0);
			guild->TargetId = 0;
		} else if (ViceCheckState == 1 && !vice) {
			guild->TargetId = id;
			guild->Answer = kAppointViceCode;
			host->Send(kRightsKind, kAppointViceSub, 0);
			guild->TargetId = 0;
			guild->Answer = 0;
		}
	}
	Hide();
}

// Moves the rights out and leaves the field empty, so a second call gets nothing.
std::optional<net::GuildRights> TCirva_setauthorityForm::TakePendingRights() { return std::exchange(PendingRights, std::nullopt); }

void TCirva_setauthorityForm::Draw()
{
	if (!Visible) return;
	TJarvo_panel::Draw();
	// Worked out again on each draw, so the vice check follows the number of ticked rows while the
	// window is open.
	ViceCheck->Visible = Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->CheckedCount == 1;
	if (!OwnGuildOnBattlePage() && SummMercPic >= 0) UiDrawPic(SummMercPic, ScreenX() + kSummMercX, ScreenY() + kSummMercY);
}

TCirva_MYauthorityForm::TCirva_MYauthorityForm()
{
	ClassText = "TCirva_MYauthorityForm";
	SetupAuthorityFrame(*this, "Form_MYauthority_1", NameLabel);
	GuildButton(this, "Btn_Close_s_1", 164, 20, 17, 17)->OnMouseUp = [this] { Hide(); };
	// Nothing can be edited here, so OK merely hides the window as the close buttons do.
	GuildButton(this, "Btn_OK_s", 28, 304, 67, 25)->OnMouseUp = [this] { Hide(); };
	auto *close = GuildButton(this, "Btn_Close_s", 96, 304, 67, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	for (std::int32_t i = 1; i <= 7; ++i) {
		auto *mark = Make<TJarvo_panel>(this);
		// Mark 1 has its own place because PermissionY(1) would give 77, not 80.
		mark->Setup("Btn_check_2", i == 1 ? 17 : 19, i == 1 ? 80 : PermissionY(i), 15, 15);
		mark->HoverHighlight = false;
		mark->Visible = i != 3 && i != 4;
		Marks[static_cast<std::size_t>(i)] = mark;
	}
	ViceMark = Make<TJarvo_panel>(this);
	ViceMark->Setup("Btn_check_2", 19, 167, 15, 15);
	ViceMark->HoverHighlight = false;
	SummMercPic = UiPicIndex("SummMerc");
	if (Cirva_MYauthorityForm == nullptr) Cirva_MYauthorityForm = this;
}

TCirva_MYauthorityForm::~TCirva_MYauthorityForm()
{
	if (Cirva_MYauthorityForm == this) Cirva_MYauthorityForm = nullptr;
}

void TCirva_MYauthorityForm::Show()
{
	TJarvo_Form::Show();
	NameLabel->SetText(Player != nullptr ? Player->Name : std::string {});
	OwnSlot = OwnSlotOfPlayer();
	// Everything is hidden first, so the early return below leaves just the name. Index 0 of Marks
	// is never filled, hence the null test.
	for (TJarvo_panel *m : Marks)
		if (m != nullptr) m->Visible = false;
	ViceMark->Visible = false;
	const rGuildMemberRec &own = RightsMember(OwnSlot);
	// Slot 0 means not found, and the id comparison keeps another member's rights from being shown
	// when the slot no longer matches the player.
	if (OwnSlot == 0 || own.Id != RightsPlayerId()) return;
	for (std::size_t i : { 2u, 5u, 6u })
		Marks[i]->Visible = own.Permissions[i] != 0;
	Marks[7]->Visible = own.Permissions[7] != 0 && !OwnGuildOnBattlePage();
	// Vice standing comes from the slot alone, the same 2 to 5 range that the editing window uses.
	ViceMark->Visible = OwnSlot >= 2 && OwnSlot <= 5;
}

void TCirva_MYauthorityForm::Draw()
{
	if (!Visible) return;
	TJarvo_panel::Draw();
	if (!OwnGuildOnBattlePage() && SummMercPic >= 0) UiDrawPic(SummMercPic, ScreenX() + kSummMercX, ScreenY() + kSummMercY);
}

} // namespace orvel

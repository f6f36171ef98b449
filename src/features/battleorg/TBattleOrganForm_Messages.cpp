// The battle organisation's messages, its confirmation and the team recovery.
#include "features/battleorg/TBattleOrganForm.h"

#include "features/battleorg/BattleOrgHost.h"

namespace orvel {

namespace {

// Past the end of the body this yields zero, so callers may index without a length check. The cast
// keeps bytes above 127 positive.
std::uint8_t OrgBodyByte(std::string_view body, std::size_t at)
{
	return at < body.size() ? static_cast<std::uint8_t>(body[at]) : 0;
}

// Low byte first: the bytes 34 12 (hex) give 0x1234. If only the low byte is there, the high one
// counts as zero.
std::uint16_t OrgBodyWord(std::string_view body, std::size_t at)
{
	return static_cast<std::uint16_t>(OrgBodyByte(body, at) | (OrgBodyByte(body, at + 1) << 8));
}

// The slot's partner number, 0 when no number maps to the slot.
std::uint8_t OrgNoOfSlot(const BattleOrgHost &host, std::uint8_t slot)
{
	// Searched by trial, since the host is asked from number to slot. The lowest matching number
	// wins.
	for (std::uint8_t no = 1; no <= kOrgRows; ++no)
		if (host.PartnerSlotByNo(no) == slot) return no;
	return 0;
}

constexpr int kOrgMainPartnerKind = 4;
constexpr int kOrgExtraPartnerKind = 24;

} // namespace

// Byte 1 holds the count. Entries of four bytes follow from byte 2: npc word, level, mode. The
// Reset also empties the forbidden list and the picks, so a forbidden list has to be read after
// the ally list.
void TBattleOrganForm::ReadAllyList(std::string_view payload)
{
	Reset();
	// Only the entries wholly inside the body are read.
	const std::size_t count = OrgBodyByte(payload, 1);
	// A body of 11 bytes gives (11 - 2) / 4 = 2 entries, even when the count says 3.
	const std::size_t whole = payload.size() > 2 ? (payload.size() - 2) / 4 : 0;
	for (std::size_t i = 0; i < count && i < whole; ++i) {
		const std::size_t at = 2 + 4 * i;
		AddAlly(OrgBodyWord(payload, at), OrgBodyByte(payload, at + 2), OrgBodyByte(payload, at + 3));
	}
}

// The count is in byte 1, the mode in byte 2, and the npc words start at byte 3. A body under
// three bytes changes nothing, not even the mode.
void TBattleOrganForm::ReadForbiddenList(std::string_view payload)
{
	if (payload.size() < 3) return;
	const std::size_t count = OrgBodyByte(payload, 1);
	ForbiddenMode = OrgBodyByte(payload, 2);
	const std::size_t whole = (payload.size() - 3) / 2;
	// Places past the list, or past the words present, keep their numbers: 86/11 and 86/14
	// empty them.
	for (std::size_t i = 0; i < count && i < whole && i < kOrgRows; ++i)
		Forbidden[i + 1] = OrgBodyWord(payload, 3 + 2 * i);
}

// Unlike OpenForEvent, this keeps the allies and picks already there. RefusalNotice is 0 during
// the load, so a ToggleChosen reached from it turns a partner down without a notice.
void TBattleOrganForm::OpenForTeam(std::uint8_t teamSize)
{
	// Set before the load, because HasRoomForPartner measures picks against it.
	AllowedCount = AllowedForTeamSize(teamSize);
	RefusalNotice = 0;
	LoadBattleOrg();
	RefusalNotice = 1;
	ResetOnLeave = 1;
	Show();
}

void TBattleOrganForm::OpenForEvent(std::uint8_t teamSize)
{
	// Has to come first: it zeroes AllowedCount and ReportEmpty, which are set below.
	Reset();
	AllowedCount = AllowedForTeamSize(teamSize);
	RefusalNotice = 0;
	LoadBattleOrg();
	RefusalNotice = 1;
	ReportEmpty = 1;
	// Runs after the load, since ApplyFile may have put rows on auto. On these maps they go back
	// to manual and their buttons are hidden.
	if (OnEventMap()) {
		for (std::uint8_t no = 1; no <= kOrgRows; ++no) {
			const std::uint16_t npc = RowNpc(no);
			if (npc == 0 || IsForbidden(npc)) continue;
			RowAuto[no] = 0;
			if (AutoButtons[no] != nullptr) {
				AutoButtons[no]->SetPicture("Btn_Manual_s");
				AutoButtons[no]->Visible = false;
			}
		}
	}
	Show();
}

void TBattleOrganForm::ResumeStory()
{
	if (host_ != nullptr && host_->StoryPlaying()) host_->ResumeStory();
	ReportDone = 0;
}

void TBattleOrganForm::RecoveryOk()
{
	if (host_ != nullptr) host_->Notice("Recovery successful", 2000);
}

void TBattleOrganForm::RecoveryNoPoints()
{
	if (host_ != nullptr) host_->Notice("No enough points for recovery", 2000);
}

// Only raises the flag. Confirm sends 86/14 later and leaves the flag set; ResumeStory and Reset
// lower it.
void TBattleOrganForm::RequestDoneReport()
{
	ReportDone = 1;
	if (host_ != nullptr) host_->HideMissionReview();
}

void TBattleOrganForm::CloseClick()
{
	if (host_ == nullptr) return;
	const int state = host_->BattleState();
	// In state 4 closing counts as confirming, and Confirm hides the form itself.
	if (state == 4) {
		Confirm();
		return;
	}
	if (state == 0) Leave();
	Hide();
}

void TBattleOrganForm::Leave()
{
	if (host_ == nullptr) return;
	// Filled before the Send below: one byte, 1 while a story plays, else 0. Confirm empties it
	// again.
	LeaveText = std::string(1, static_cast<char>(host_->StoryPlaying() ? 1 : 0));
	if (ResetOnLeave != 0) Reset();
	host_->Send(86, 13, 0);
}

void TBattleOrganForm::OkClick()
{
	if (host_ == nullptr) return;
	const std::uint16_t map = host_->MapNo();
	if (map >= 10507 && map <= 10511) {
		// The battle partner counts too: with it and one pick the sum is 2 and the question
		// appears, with two picks it is 3 and Confirm runs at once.
		int count = host_->BattlePartnerId() != 0 ? 1 : 0;
		for (std::size_t slot = 1; slot <= kOrgRows; ++slot)
			if (Chosen[slot] != 0) ++count;
		if (count < 3) {
			// Both answers call back into this form, so it must still exist when the player
			// replies. Declining runs CloseClick, which in state 4 confirms all the same.
			host_->Ask("This event can use upto 3 partners. Are you sure to use less than 3?", true, [this] { Confirm(); },
			    [this] { CloseClick(); });
			return;
		}
	}
	Confirm();
}

// Sends the picks not sent before. Sent marks a slot once its pick has gone out, so a second
// confirmation skips it.
void TBattleOrganForm::Confirm()
{
	if (host_ == nullptr) return;
	LeaveText.clear();
	ListText.clear();
	const bool battle = InBattle();
	// Out of turn nothing is sent or saved, and the form stays open with its picks.
	if (battle && !host_->LocalPlayersTurn()) return;
	std::string words;
	std::uint8_t count = 0;
	for (std::uint8_t slot = 1; slot <= kOrgRows; ++slot) {
		// Done for unpicked slots as well. A slot without a number gives 0, which ApplyRowAutoMode
		// ignores.
		if (battle) ApplyRowAutoMode(OrgNoOfSlot(*host_, slot));
		if (Chosen[slot] == 0 || Sent[slot] != 0) continue;
		words.push_back(static_cast<char>(Chosen[slot] & 0xFF));
		words.push_back(static_cast<char>(Chosen[slot] >> 8));
		++count;
		Sent[slot] = 1;
	}
	if (count > 0) {
		// A count byte, then the npc words low byte first. Picks 300 and 258 give 02 2C 01 02 01
		// in hex.
		ListText = std::string(1, static_cast<char>(count)) + words;
		host_->Send(86, 12, 0);
	} else if (ReportEmpty != 0) {
		ListText = std::string(3, '\0');
		host_->Send(86, 12, 0);
	}
	ListText.clear();
	// Must precede ClearChosen, because BuildFile reads the picks from Chosen.
	SaveBattleOrg();
	ClearChosen();
	Hide();
	if (battle && count > 0) {
		const bool another = host_->PassCommandTurn();
		Hide();
		// ReportDone stays set here, so 86/14 can still go out with a later confirmation.
		if (another) return;
	}
	if (ReportDone != 0) host_->Send(86, 14, 0);
}

void TBattleOrganForm::HealAllClick()
{
	if (host_ == nullptr) return;
	host_->Send(34, 1, 1);
	RecoveryAsked = 1;
}

void TBattleOrganForm::CheckRecovery()
{
	if (host_ == nullptr) return;
	RecoveryAsked = 0;
	bool full = host_->HpSpFull();
	// Ends at the first partner that lacks HP or SP. Slots with npc 0 don't count against full.
	for (std::uint8_t slot = 1; slot <= kOrgRows && full; ++slot) {
		const OrgPartner p = host_->Partner(slot);
		if (p.npc != 0 && (p.hp != p.maxHp || p.sp != p.maxSp)) full = false;
	}
	if (full) {
		host_->Notice("Team's HP and SP full. Recovery not needed.", 2000);
	} else if (host_->PointBalance() >= 1) {
		// The answer captures the host instead of the form, so it works even if the form is gone
		// by then.
		BattleOrgHost *host = host_;
		host_->Ask("Do you want to spend 1 Point to fully recover?", false, [host] { host->Send(88, 21, 0); }, [] { });
	} else {
		host_->Notice("No enough points for recovery", 2000);
	}
}

// Works once until the next Reset. AutoApplied is set only after the field and command input are
// ready, so an early call can be repeated. Manual rows are left alone, whereas ApplyRowAutoMode
// clears them.
void TBattleOrganForm::ApplyAutoModes()
{
	if (host_ == nullptr || AutoApplied != 0 || !host_->FieldExists() || !host_->CommandInputRunning()) return;
	AutoApplied = 1;
	for (std::uint8_t no = 1; no <= kOrgRows; ++no) {
		if (RowAuto[no] != 3 || RowNpc(no) == 0) continue;
		const std::uint8_t slot = host_->PartnerSlotByNo(no);
		host_->ApplyAutoMode(slot == host_->MainPartnerSlot() ? kOrgMainPartnerKind : kOrgExtraPartnerKind, slot);
	}
}

void TBattleOrganForm::ApplyRowAutoMode(std::uint8_t no)
{
	if (host_ == nullptr || no < 1 || no > kOrgRows || !host_->FieldExists() || !host_->CommandInputRunning()) return;
	const std::uint8_t slot = host_->PartnerSlotByNo(no);
	if (slot == 0 || slot > kOrgRows) return;
	if (RowAuto[no] == 3)
		host_->ApplyAutoMode(slot == host_->MainPartnerSlot() ? kOrgMainPartnerKind : kOrgExtraPartnerKind, slot);
	else
		host_->ClearAutoMode(slot);
}

// The reverse of ApplyRowAutoMode: the battle's state overwrites the rows. It bypasses SetRowAuto,
// so a forbidden partner's row is updated too.
void TBattleOrganForm::SyncAutoFromBattle()
{
	if (host_ == nullptr) return;
	for (std::uint8_t slot = 1; slot <= kOrgRows; ++slot) {
		const std::uint8_t no = OrgNoOfSlot(*host_, slot);
		if (no == 0) continue;
		const bool on = host_->PartnerFighterOnAuto(slot);
		RowAuto[no] = on ? 3 : 0;
		if (AutoButtons[no] != nullptr) AutoButtons[no]->SetPicture(on ? "Btn_Auto" : "Btn_Manual_s");
	}
}

} // namespace orvel

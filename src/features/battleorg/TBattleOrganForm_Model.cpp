// The battle organisation's model and its file "BattleOrg.Dat".
#include "features/battleorg/TBattleOrganForm.h"

#include <algorithm>

#include "base/DamagedSave.h"
#include "features/battleorg/BattleOrgHost.h"
#include "features/battleorg/BattleStatusPopups.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// DeleteBattleOrg adds this for place 2: a base id of 1000 leads to "user\4501000BattleOrg.Dat".
constexpr std::uint32_t kSecondPlaceIdOffset = 4500000;
constexpr std::size_t kOrgAllyPart = 0;
// BuildFile first writes three bytes for each of the kOrgRows allies, so this must equal 3 *
// kOrgRows. Otherwise ApplyFile would read partner entries from the wrong bytes.
constexpr std::size_t kOrgPartnerPart = 30;

void OrgPutU16(std::string &out, std::uint16_t v)
{
	out.push_back(static_cast<char>(v & 0xFF));
	out.push_back(static_cast<char>(v >> 8));
}

std::uint8_t OrgByteAt(std::string_view bytes, std::size_t at)
{
	return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

std::uint16_t OrgU16At(std::string_view bytes, std::size_t at)
{
	return static_cast<std::uint16_t>(OrgByteAt(bytes, at) | (OrgByteAt(bytes, at + 1) << 8));
}

} // namespace

// Returns the model to its resting state, in which refusals are announced and AllowedCount 0
// leaves no room for partners. The pictures of the auto buttons are not touched.
void TBattleOrganForm::Reset()
{
	RowState.fill(0);
	RowAuto.fill(0);
	Sent.fill(0);
	Chosen.fill(0);
	AllyCount = 0;
	Allies.fill(OrgAlly {});
	ForbiddenMode = 0;
	Forbidden.fill(0);
	AllowedCount = 0;
	ResetOnLeave = 0;
	AutoApplied = 0;
	RecoveryAsked = 0;
	GuideOn = GuidePartner = 0;
	ReportEmpty = 0;
	ReportDone = 0;
	RefusalNotice = 1;
}

// Yields 0 for a missing host, a number out of range or a number without a slot, so callers need
// just one test.
std::uint16_t TBattleOrganForm::RowNpc(std::uint8_t no) const
{
	if (host_ == nullptr || no < 1 || no > kOrgRows) return 0;
	const std::uint8_t slot = host_->PartnerSlotByNo(no);
	return slot != 0 && slot <= kOrgRows ? host_->Partner(slot).npc : 0;
}

// States 0 and 4 both count as outside battle, as does a missing host.
bool TBattleOrganForm::InBattle() const
{
	const int state = host_ != nullptr ? host_->BattleState() : 0;
	return state != 0 && state != 4;
}

bool TBattleOrganForm::OnEventMap() const
{
	const std::uint16_t map = host_ != nullptr ? host_->MapNo() : 0;
	// Narrower than the range in OkClick: 10507 and 10510 ask about few partners but are not
	// matched here.
	return map == 10508 || map == 10509 || map == 10511;
}

bool TBattleOrganForm::IsForbidden(std::uint16_t npc) const
{
	// Mode 2 forbids every npc, whatever the list holds. Otherwise zeros in the list are empty
	// places and match nothing.
	if (ForbiddenMode == 2) return true;
	return std::any_of(Forbidden.begin() + 1, Forbidden.end(), [npc](std::uint16_t f) { return f != 0 && f == npc; });
}

bool TBattleOrganForm::IsLockedAlly(std::uint16_t npc) const
{
	for (std::size_t i = 1; i <= AllyCount && i <= kOrgRows; ++i)
		if (Allies[i].npc == npc && Allies[i].locked != 0) return true;
	return false;
}

// The main pet takes no room. With AllowedCount 2 and two picks, one of them the main pet, the
// count is 1 and another partner fits.
bool TBattleOrganForm::HasRoomForPartner() const
{
	const std::uint16_t mainPet = host_ != nullptr ? host_->MainPetNpc() : 0;
	const auto count = std::count_if(
	    Chosen.begin() + 1, Chosen.end(), [mainPet](std::uint16_t c) { return c != 0 && c != mainPet; });
	return count < 4 && count < AllowedCount;
}

// For sizes 2 to 5 the team and its partners add up to five. Other sizes, 0 and 1 among them,
// allow four.
std::int32_t TBattleOrganForm::AllowedForTeamSize(std::uint8_t size)
{
	switch (size) {
	case 2:
		return 3;
	case 3:
		return 2;
	case 4:
		return 1;
	case 5:
		return 0;
	default:
		return 4;
	}
}

void TBattleOrganForm::ToggleChosen(std::uint8_t no, bool removeOnly, bool mainPetRequest)
{
	if (host_ == nullptr || no < 1 || no > kOrgRows) return;
	const std::uint8_t slot = host_->PartnerSlotByNo(no);
	if (slot == 0 || slot > kOrgRows) return;
	// Comes before the limit checks, so a pick can be taken back even when there is no room left.
	if (Chosen[slot] != 0) {
		Chosen[slot] = 0;
		host_->RideToggleOff(slot);
		return;
	}
	if (host_->FirstFreeExtraPlace() == 0 || removeOnly) return;
	// The main partner is not picked here. Outside battle, and only on request, 19/2 is sent
	// instead, and Chosen stays as it is.
	if (slot == host_->MainPartnerSlot()) {
		if (!InBattle() && mainPetRequest) host_->Send(19, 2, 0);
		return;
	}
	if (!HasRoomForPartner()) {
		if (RefusalNotice != 0) host_->Notice("Max number of players", 2000);
		return;
	}
	// Holds the npc number, not a plain mark, because Confirm sends this value.
	Chosen[slot] = host_->Partner(slot).npc;
	host_->RideToggleOff(slot);
}

void TBattleOrganForm::AddAlly(std::uint16_t npc, std::uint8_t level, std::uint8_t mode)
{
	if (host_ == nullptr || AllyCount >= kOrgRows) return;
	const std::optional<OrgAllyFigures> figures = host_->AllyFigures(npc, level);
	// An npc without figures takes no place: AllyCount has not been raised yet.
	if (!figures) return;
	// Places start at 1, so the first ally goes to Allies[1] and index 0 stays unused.
	OrgAlly &a = Allies[++AllyCount];
	a = OrgAlly {};
	a.npc = npc;
	a.level = figures->level;
	a.requestedLevel = level;
	a.maxHp = figures->maxHp;
	a.maxSp = figures->maxSp;
	std::copy(std::begin(figures->stats), std::end(figures->stats), a.stats.begin());
	std::copy(std::begin(figures->attributes), std::end(figures->attributes), a.attributes.begin());
	// Mode 2 picks and locks the ally. The matching partner is written straight to Chosen, past
	// the room check of ToggleChosen. Without a matching slot the ally is still locked.
	if (mode != 2) return;
	a.selected = 1;
	a.locked = 1;
	const std::uint8_t slot = host_->PartnerSlotById(npc);
	if (slot == 0 || slot > kOrgRows) return;
	Chosen[slot] = npc;
	host_->RideToggleOff(slot);
}

// Auto is stored as 3 and manual as 0. Empty and forbidden rows are refused, so their mode and
// picture stay unchanged.
void TBattleOrganForm::SetRowAuto(std::uint8_t no, bool on)
{
	if (no < 1 || no > kOrgRows) return;
	const std::uint16_t npc = RowNpc(no);
	if (npc == 0 || IsForbidden(npc)) return;
	RowAuto[no] = on ? 3 : 0;
	if (AutoButtons[no] != nullptr) AutoButtons[no]->SetPicture(on ? "Btn_Auto" : "Btn_Manual_s");
}

void TBattleOrganForm::ToggleRowAuto(std::uint8_t no)
{
	if (no >= 1 && no <= kOrgRows) SetRowAuto(no, RowAuto[no] != 3);
}

std::string TBattleOrganForm::FileName(std::uint32_t characterId)
{
	return "user\\" + std::to_string(characterId) + "BattleOrg.Dat";
}

// Each ally takes three bytes and each partner row four: npc word, picked flag, auto flag. A
// picked partner 300 on auto gives 2C 01 01 01 in hex.
std::string TBattleOrganForm::BuildFile() const
{
	std::string out;
	out.reserve(kOrgFileSize);
	for (std::size_t i = 1; i <= kOrgRows; ++i) {
		const OrgAlly &a = Allies[i];
		OrgPutU16(out, a.npc);
		// A locked ally is the server's choice, never the player's: it is kept as not chosen.
		out.push_back(static_cast<char>(a.npc == 0 || a.locked != 0 ? 0 : a.selected));
	}
	for (std::uint8_t no = 1; no <= kOrgRows; ++no) {
		const std::uint8_t slot = host_ != nullptr ? host_->PartnerSlotByNo(no) : 0;
		const std::uint16_t npc = slot != 0 && slot <= kOrgRows ? host_->Partner(slot).npc : 0;
		if (npc == 0) {
			// An empty row still fills its four bytes, so the rows after it keep their offsets.
			out.append(4, '\0');
			continue;
		}
		const bool chosen = Chosen[slot] != 0;
		OrgPutU16(out, chosen ? Chosen[slot] : npc);
		out.push_back(static_cast<char>(chosen ? 1 : 0));
		out.push_back(static_cast<char>(RowAuto[no] == 3 ? 1 : 0));
	}
	return out;
}

void TBattleOrganForm::SaveBattleOrg()
{
	if (host_ == nullptr) return;
	// The contents are built during this call, so clearing the picks afterwards does not change
	// what is saved. The failure callback needs the host to live on, but not the form.
	platform::SaveGameFileLater(FileName(host_->CharacterId()), BuildFile(),
	    [host = host_] { host->Notice(kSaveFailedText, kSaveFailedMs); });
}

void TBattleOrganForm::LoadBattleOrg()
{
	if (host_ == nullptr) return;
	const std::string name = FileName(host_->CharacterId());
	const std::optional<std::string> bytes = platform::TryReadGameFile(name);
	// Without a file the current choices stay.
	if (!bytes) return;
	// A file of the wrong size is logged but still applied.
	base::LogWrongSizeSave(name, bytes->size(), kOrgFileSize, "counted the missing entries as zero");
	ApplyFile(*bytes);
}

// Entries are matched by npc and not by position, so a saved choice follows its partner to another
// row. Npcs that match nothing are passed over.
void TBattleOrganForm::ApplyFile(std::string_view bytes)
{
	if (host_ == nullptr) return;
	// Bytes past the end of a short file count as zero.
	for (std::size_t i = 1; i <= kOrgRows; ++i) {
		OrgAlly &a = Allies[i];
		// A locked ally keeps the selection AddAlly gave it, whatever the file says.
		if (a.locked != 0) continue;
		for (std::size_t k = 0; k < kOrgRows; ++k)
			if (OrgU16At(bytes, kOrgAllyPart + 3 * k) == a.npc) a.selected = OrgByteAt(bytes, kOrgAllyPart + 3 * k + 2);
	}
	const std::uint16_t mainPet = host_->MainPetNpc();
	const std::uint16_t crafting = host_->CraftingPartnerNpc();
	for (std::size_t k = 0; k < kOrgRows; ++k) {
		// The third entry, k = 2, starts at 30 + 8 = 38.
		const std::size_t at = kOrgPartnerPart + 4 * k;
		const std::uint16_t npc = OrgU16At(bytes, at);
		if (npc == 0) continue;
		const bool chosen = OrgByteAt(bytes, at + 2) != 0;
		const bool automatic = OrgByteAt(bytes, at + 3) != 0;
		for (std::uint8_t no = 1; no <= kOrgRows; ++no) {
			const std::uint8_t slot = host_->PartnerSlotByNo(no);
			if (slot == 0 || slot > kOrgRows || host_->Partner(slot).npc != npc) continue;
			// Stands before the test below, so the main pet and the crafting partner regain auto
			// mode though they are not picked. A zero flag does not switch auto off.
			if (automatic) SetRowAuto(no, true);
			if ((mainPet != 0 && npc == mainPet) || (crafting != 0 && npc == crafting)) continue;
			if (!IsForbidden(npc) && !host_->PartnerCannotFight(slot, false) && chosen) RunPetChoice(slot, no, 3);
		}
	}
}

// A place other than 1 or 2 deletes nothing, and a missing file is passed over.
void TBattleOrganForm::DeleteBattleOrg(std::uint32_t baseId, std::uint8_t place)
{
	std::uint32_t id = 0;
	if (place == 1)
		id = baseId;
	else if (place == 2)
		id = baseId + kSecondPlaceIdOffset;
	else
		return;
	const std::string name = FileName(id);
	if (platform::GameFileExists(name)) platform::DeleteGameFile(name);
}

void TBattleOrganForm::RunPetChoice(std::uint8_t slot, std::uint8_t row, int choice)
{
	// Without the popup, picks from the file are dropped.
	if (petPopup_ == nullptr) return;
	// Slot and Row are filled in before Choose is called, so the popup already stands on the right
	// partner.
	petPopup_->Slot = slot;
	petPopup_->Row = row;
	petPopup_->Choose(choice);
}

} // namespace orvel

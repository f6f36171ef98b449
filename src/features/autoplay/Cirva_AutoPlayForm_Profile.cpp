// The auto-play tool window: the options and battle profile files.
#include <charconv>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/DamagedSave.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/Morla_AutoPlayFormPlus.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

std::int32_t ProfileEditorValue(const TJarvo_Editor *e)
{
	std::int32_t v = 0;
	if (e != nullptr && !e->Text.empty()) std::from_chars(e->Text.data(), e->Text.data() + e->Text.size(), v);
	return v;
}

std::uint32_t ProfileOwnId() { return Player != nullptr ? Player->Id : 0; }

} // namespace

std::string TCirva_AutoPlayForm::ProfileNumber(std::uint32_t Id) const
{
	return orvel::ProfileNumber(Id == 0 ? ProfileOwnId() : Id);
}

OptionsProfile TCirva_AutoPlayForm::WorkingProfile() const
{
	OptionsProfile p;
	for (std::size_t i = 1; i <= 11; ++i)
		p.Checks[i] = CheckState[i];
	for (std::size_t i = 1; i <= 7; ++i)
		p.Values[i] = ProfileEditorValue(ValueEditors[i]);
	for (std::size_t i = 1; i <= 2; ++i)
		p.SlotRange[i] = ProfileEditorValue(SlotRangeEditors[i]);
	p.DiscardIds = DiscardItemIds;
	if (Morla_AutoPlayFormPlus != nullptr) {
		p.Plus[1] = Morla_AutoPlayFormPlus->Working[1];
		p.Plus[2] = Morla_AutoPlayFormPlus->Working[2];
	}
	p.ExpIds = ExpItemIds;
	p.LogoutMode = LogoutMode;
	return p;
}

void TCirva_AutoPlayForm::ApplyProfile(const OptionsProfile &p)
{
	for (std::size_t i = 1; i <= 11; ++i) {
		CheckState[i] = p.Checks[i];
		ShowCheck(static_cast<std::int32_t>(i));
	}
	for (std::size_t i = 1; i <= 7; ++i)
		ValueEditors[i]->SetText(std::to_string(p.Values[i]));
	for (std::size_t i = 1; i <= 2; ++i)
		SlotRangeEditors[i]->SetText(std::to_string(p.SlotRange[i]));
	DiscardItemIds = p.DiscardIds;
	if (Morla_AutoPlayFormPlus != nullptr) {
		Morla_AutoPlayFormPlus->Working[1] = p.Plus[1];
		Morla_AutoPlayFormPlus->Working[2] = p.Plus[2];
	}
	ExpItemIds = p.ExpIds;
	LogoutMode = p.LogoutMode;
}

void TCirva_AutoPlayForm::CopyWorkingToPlayer()
{
	AutoPlayState *s = LocalAutoPlay();
	if (s == nullptr) return;
	for (std::size_t i = 1; i <= 11; ++i)
		s->AutoOptions[i] = CheckState[i] ? 1 : 0;
	for (std::size_t i = 1; i <= 7; ++i)
		s->AutoValues[i] = ProfileEditorValue(ValueEditors[i]);
	s->AutoDiscardIds = DiscardItemIds;
	s->AutoExpItemIds = ExpItemIds;
	// The slot range as the bytes the player holds; Start checks it before it is used.
	s->AutoSlotFirst = static_cast<std::uint8_t>(ProfileEditorValue(SlotRangeEditors[1]));
	s->AutoSlotLast = static_cast<std::uint8_t>(ProfileEditorValue(SlotRangeEditors[2]));
}

void TCirva_AutoPlayForm::SaveProfile(bool Report)
{
	// The notice tells the profile is on the disk; a failed save tells that instead.
	platform::SaveGameFileLater(OptionsProfileName(ProfileOwnId()), EncodeOptionsProfile(WorkingProfile()),
	    [] { AutoHost().Notice(kSaveFailedText, kSaveFailedMs); },
	    Report ? platform::SaveDone([] { AutoHost().Notice("Remote profile archived", 2000); }) : platform::SaveDone {});
}

void TCirva_AutoPlayForm::LoadProfile(bool Manual, bool Report)
{
	AutoPlayHost &host = AutoHost();
	ResetSettings();
	if (Morla_AutoPlayFormPlus != nullptr) Morla_AutoPlayFormPlus->LoadFromPlayer();
	const std::string name = OptionsProfileName(ProfileOwnId());
	const std::optional<std::string> file = platform::TryReadGameFile(name);
	if (!file) {
		if (Manual && Report) host.Notice("No remote profile", 2000);
		if (Morla_AutoPlayFormPlus != nullptr) Morla_AutoPlayFormPlus->Apply();
		return;
	}
	// Entries a short file does not hold keep what the window shows.
	OptionsProfile read = WorkingProfile();
	const OptionsProfileResult result = DecodeOptionsProfile(*file, read);
	if (result.Status == ProfileRead::VersionMismatch) {
		if (Manual && Report) host.Notice("Remote file does not match", 2000);
		if (!Manual && result.Version < ProfileVersion) UpgradeNotice = true;
		platform::DeleteGameFile(name);
		base::LogDamagedSave(name, "deleted it (version " + std::to_string(result.Version) + ")");
		return;
	}
	ApplyProfile(read);
	// Reading stops at a cut or corrupt entry: what was read up to there stays in the
	// window, the rest keeps its defaults, and nothing goes to the player.
	if (result.Status == ProfileRead::Broken) {
		if (Manual && Report) host.Notice("Can't read remote config", 2000);
		base::LogDamagedSave(name, "kept the entries before the damage, the defaults for the rest");
		return;
	}
	if (Manual) {
		if (Morla_AutoPlayFormPlus != nullptr) Morla_AutoPlayFormPlus->MarkLoaded();
		if (Report) host.Notice("Remote config set", 2000);
		return;
	}
	CopyWorkingToPlayer();
	if (Morla_AutoPlayFormPlus != nullptr) Morla_AutoPlayFormPlus->Apply();
}

void TCirva_AutoPlayForm::SaveBattleProfile()
{
	if (Player == nullptr) return;
	std::array<AutoPlaySet, BattleProfileRecords> records {};
	for (std::size_t n = 0; n < BattleProfileRecords; ++n) {
		records[n] = Player->GetAutoPlaySet(static_cast<std::uint8_t>(n), false);
		std::uint32_t owner = 0;
		if (n != 0) {
			const std::uint8_t slot = Player->PartnerSlotByNo(static_cast<std::uint8_t>(n));
			if (slot != 0) owner = Player->PartnerAt(slot).Id;
		}
		records[n].OwnerId = owner;
	}
	platform::SaveGameFileLater(BattleProfileName(Player->Id), EncodeBattleProfile(records),
	    [] { AutoHost().Notice(kSaveFailedText, kSaveFailedMs); });
}

void TCirva_AutoPlayForm::LoadRemoteProfile(bool Manual, bool Report)
{
	if (Player == nullptr) return;
	AutoPlayHost &host = AutoHost();
	Player->ResetAutoPlaySets();
	if (AutoSlgPlayForm != nullptr) AutoSlgPlayForm->LoadFromPlayer();
	const std::string name = BattleProfileName(Player->Id);
	const std::optional<std::string> file = platform::TryReadGameFile(name);
	if (!file) return;
	std::array<AutoPlaySet, BattleProfileRecords> records {};
	const BattleProfileResult result = DecodeBattleProfile(*file, records);
	if (result.Status == ProfileRead::VersionMismatch) {
		if (Manual && Report) host.Notice("Remote file does not match", 2000);
		if (!Manual && result.Version < BattleProfileVersion) UpgradeNotice = true;
		platform::DeleteGameFile(name);
		base::LogDamagedSave(name, "deleted it (version " + std::to_string(result.Version) + ")");
		return;
	}
	// Reading stops at a cut record: the whole records before it are copied, no fighter
	// takes half of one.
	for (std::size_t k = 0; k < result.RecordsRead; ++k) {
		if (k == 0) {
			Player->OwnAutoPlaySet = records[0];
			continue;
		}
		const std::uint32_t owner = records[k].OwnerId;
		if (owner == 0) continue;
		// Matched by the partner's character id, whatever number it has now.
		for (std::size_t slot = 1; slot <= 10; ++slot)
			if (Player->PartnerAt(slot).Id == owner) Player->PartnerAutoPlaySets[slot] = records[k];
	}
	if (result.Status == ProfileRead::Broken) {
		if (Manual && Report) host.Notice("Can't read remote config", 2000);
		base::LogDamagedSave(name,
		    "kept its first " + std::to_string(result.RecordsRead) + " of "
		        + std::to_string(BattleProfileRecords) + " records, the defaults for the rest");
		return;
	}
	if (AutoSlgPlayForm != nullptr) AutoSlgPlayForm->LoadFromPlayer();
}

void TCirva_AutoPlayForm::DeleteProfile(std::int32_t Number, std::uint8_t Kind)
{
	std::int64_t id = 0;
	if (Kind == 1)
		id = Number;
	else if (Kind == 2)
		id = static_cast<std::int64_t>(Number) + 4500000;
	else
		return;
	if (id == 0) return;
	const std::string name = OptionsProfileName(static_cast<std::uint32_t>(id));
	if (platform::GameFileExists(name)) platform::DeleteGameFile(name);
}

} // namespace orvel

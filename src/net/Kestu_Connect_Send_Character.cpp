// Character creation, naming and profile messages (server protocol).
#include "net/Kestu_Connect_Send_Character.h"

#include <exception>

#include "base/Log.h"
#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

base::ByteWriter CharacterRecordBody(CharacterCreateSub sub, const CreationRecord &r)
{
	auto w = StartBody(MsgKind::CharacterCreate, sub);
	w.U8(r.figureSet).U8(0).U8(r.figureNo).U8(static_cast<std::uint8_t>(r.figureWord));
	w.I32(r.lookCode1).I32(r.lookCode2).U8(r.patronNo);
	// stat 1, then 5, 4, 3, 2
	w.U8(r.statBytes[0]).U8(r.statBytes[4]).U8(r.statBytes[3]).U8(r.statBytes[2]).U8(r.statBytes[1]);
	w.U8(r.personality);
	return w;
}

// Accounts 100 and 101 keep no reconnection file.
bool CharacterKeepsReconnectFile(std::int32_t playerId) { return playerId != 100 && playerId != 101; }

} // namespace

std::string EncodeCreateCharacter(const CreationRecord &record, const std::optional<CreationPasswords> &passwords)
{
	auto w = CharacterRecordBody(CharacterCreateSub::Create, record);
	if (passwords) {
		Str8(w, passwords->password);
		Str8(w, passwords->secondPassword);
	}
	return w.Take();
}

std::string EncodeCreateTestAccount(const CreationRecord &record, std::string_view newPassword)
{
	auto w = CharacterRecordBody(CharacterCreateSub::CreateTestAccount, record);
	return Str8(w, newPassword).Take();
}

std::string EncodeAskName(std::string_view name)
{
	return HeaderAndText(MsgKind::CharacterCreate, CharacterCreateSub::AskName, name);
}

std::string EncodeProfileName(std::string_view name)
{
	auto w = StartBody(MsgKind::Profile, ProfileSub::Name);
	return Str8(w, name).Take();
}

std::string EncodeProfile(const ProfileRequest &request)
{
	return StartBody(MsgKind::Profile, ProfileSub::Profile)
	    .U8(request.flag1)
	    .U8(request.flag2)
	    .U8(request.values[0])
	    .U8(request.values[1])
	    .U8(request.values[2])
	    .Take();
}

std::string EncodeRename(std::int32_t itemSlot, std::string_view newName)
{
	return StartBody(MsgKind::Profile, ProfileSub::Rename).I32(itemSlot).Bytes(newName).Take();
}

void TFConnect::SendCharacterCreate(std::uint8_t sub)
{
	using S = CharacterCreateSub;
	const auto state = [this] { return Source(sources_.character, MsgKind::CharacterCreate); };
	switch (static_cast<S>(sub)) {
	case S::Create:
		if (auto *st = state()) SendCreateCharacter(*st);
		return;
	case S::AskName:
		if (auto *st = state()) Queue(EncodeAskName(st->WizardName()));
		return;
	case S::CreateTestAccount:
		if (auto *st = state()) SendCreateTestAccount(*st);
		return;
	}
}

void TFConnect::SendCreateCharacter(CharacterSendState &state)
{
	const bool hasPassword = state.NoPassword() == 0;
	std::optional<CreationPasswords> passwords;
	if (hasPassword) passwords = CreationPasswords { state.WizardPassword(), state.WizardSecondPassword() };
	Queue(EncodeCreateCharacter(state.Creation(), passwords));
	state.SetSecondPass(defaultSecondPass_);
	SaveReconnectRecord(state, hasPassword ? passwords->password : state.KeptAccountPassword());
}

void TFConnect::SendCreateTestAccount(CharacterSendState &state)
{
	Queue(EncodeCreateTestAccount(state.Creation(), state.TestAccountNewPassword()));
	// The code field stays: it is the password the record now keeps.
	SaveReconnectRecord(state, state.SecondPass());
}

// The message is already queued; a failure to write the record is only noted.
void TFConnect::SaveReconnectRecord(CharacterSendState &state, std::string_view password)
{
	state.SetReconnectRecord(state.ChosenSlot(), password);
	if (!CharacterKeepsReconnectFile(state.PlayerId())) return;
	try {
		state.SaveConnectFile();
	} catch (const std::exception &e) {
		base::LogWarn(std::string("reconnection record not written: ") + e.what());
	}
}

void TFConnect::SendProfile(std::uint8_t sub)
{
	using S = ProfileSub;
	const auto state = [this] { return Source(sources_.character, MsgKind::Profile); };
	switch (static_cast<S>(sub)) {
	case S::Name:
		if (auto *st = state()) Queue(EncodeProfileName(st->PlayerName()));
		return;
	case S::Profile:
		if (auto *st = state()) Queue(EncodeProfile(st->Profile()));
		return;
	case S::Rename:
		if (auto *st = state()) Queue(EncodeRename(st->RenameItemSlot(), st->RenameText()));
		return;
	}
}

} // namespace orvel::net

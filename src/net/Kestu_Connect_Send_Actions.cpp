// Skill study, emote and action, settings, message board, world entry, hot key,
// partner upgrade and cafe code messages (server protocol).
#include "net/Kestu_Connect_Send_Actions.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

// Encodes and queues eight small message kinds in two layers. The free functions build a body from
// their arguments alone, so they need neither a connection nor client state. The TFConnect methods
// match the sub-code, get the shared actions state through Source, read the field they need and
// pass the encoded body to Queue. When that state is null, Source logs it and nothing is queued; a
// sub-code that matches no case is dropped without a log line.
std::string EncodeSkillStudy(std::string_view studyBody)
{
	return HeaderAndText(MsgKind::SkillStudy, SkillStudySub::Study, studyBody);
}

std::string BuildSkillStudyText(std::uint16_t skill, std::uint8_t nextLevel)
{
	// Holds only the fields, three bytes in this order: two for the skill, one for the level. The
	// kind and sub-code are put in front by EncodeSkillStudy.
	base::ByteWriter w;
	return w.U16(skill).U8(nextLevel).Take();
}

std::string EncodeEmote(EmoteSub sub, std::uint8_t value) { return StartBody(MsgKind::Emote, sub).U8(value).Take(); }

std::string EncodeActionEnd() { return HeaderOnly(MsgKind::Emote, EmoteSub::ActionEnd); }

std::string EncodeSetting(SettingsSub sub, std::uint8_t value)
{
	return StartBody(MsgKind::Settings, sub).U8(value).Take();
}

std::string EncodeBoardPost(std::string_view text)
{
	return HeaderAndText(MsgKind::MessageBoard, MessageBoardSub::Post, text);
}

std::string EncodeBoardDelete(std::uint16_t entry)
{
	return StartBody(MsgKind::MessageBoard, MessageBoardSub::Delete).U16(entry).Take();
}

std::string EncodeEnterWorld(std::string_view peerAddress)
{
	return HeaderAndText(MsgKind::EnterWorld, EnterWorldSub::Address, peerAddress);
}

std::string EncodeHotKey(std::string_view keyBody) { return HeaderAndText(MsgKind::HotKey, HotKeySub::Store, keyBody); }

std::string BuildHotKeyText(std::uint8_t slot, std::uint16_t number, std::uint8_t a, std::uint8_t b)
{
	// Five bytes whose order is part of the message: slot, two-byte number, then a and b.
	base::ByteWriter w;
	return w.U8(slot).U16(number).U8(a).U8(b).Take();
}

std::string EncodePartnerUpgrade(std::uint8_t entry)
{
	return StartBody(MsgKind::PartnerUpgrade, PartnerUpgradeSub::Upgrade).U8(entry).Take();
}

std::string EncodeCafeCode(std::uint8_t sub, std::string_view code)
{
	return HeaderAndText(MsgKind::CafeCode, sub, code);
}

void TFConnect::SendSkillStudy(std::uint8_t sub)
{
	switch (static_cast<SkillStudySub>(sub)) {
	case SkillStudySub::Study:
		if (auto *st = Source(sources_.actions, MsgKind::SkillStudy)) Queue(EncodeSkillStudy(st->SkillStudyBody()));
		return;
	}
}

void TFConnect::SendEmote(std::uint8_t sub)
{
	using S = EmoteSub;
	const auto s = static_cast<S>(sub);
	// Looked up inside the cases that read a field, so an action end or an unknown sub-code never
	// logs an unwired state.
	const auto state = [this] { return Source(sources_.actions, MsgKind::Emote); };
	switch (s) {
	case S::Emote:
		if (auto *st = state()) Queue(EncodeEmote(s, st->EmoteNo()));
		return;
	case S::ActionStart:
		if (auto *st = state()) Queue(EncodeEmote(s, st->PlayerActionNo()));
		return;
	case S::ActionEnd:
		// Carries no field, so it goes out even while the actions state is null.
		Queue(EncodeActionEnd());
		return;
	}
}

void TFConnect::SendSettings(std::uint8_t sub)
{
	using S = SettingsSub;
	// The matched value is also what EncodeSetting writes as the sub-code, so each case only
	// chooses which field is read.
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.actions, MsgKind::Settings); };
	switch (s) {
	case S::Switch1:
		if (auto *st = state()) Queue(EncodeSetting(s, st->SystemSwitch1()));
		return;
	case S::Switch2:
		if (auto *st = state()) Queue(EncodeSetting(s, st->SystemSwitch2()));
		return;
	case S::Channels:
		if (auto *st = state()) Queue(EncodeSetting(s, st->ChannelMask()));
		return;
	case S::Switch6:
		if (auto *st = state()) Queue(EncodeSetting(s, st->SystemSwitch6()));
		return;
	}
}

void TFConnect::SendMessageBoard(std::uint8_t sub)
{
	const auto state = [this] { return Source(sources_.actions, MsgKind::MessageBoard); };
	switch (static_cast<MessageBoardSub>(sub)) {
	case MessageBoardSub::Post:
		if (auto *st = state()) Queue(EncodeBoardPost(st->BoardEditorText()));
		return;
	case MessageBoardSub::Delete:
		// The selected index counts from 0 and the message from 1: index 0 is sent as entry 1. The
		// sum is made in 64 bits so that it can't overflow before the range check; index 65534
		// gives 65535, the last value that fits. A range error leaves before Queue is reached.
		if (auto *st = state())
			Queue(
			    EncodeBoardDelete(CheckedU16(static_cast<std::int64_t>(st->BoardSelectedIndex()) + 1, "board entry")));
		return;
	}
}

void TFConnect::SendEnterWorld(std::uint8_t sub)
{
	switch (static_cast<EnterWorldSub>(sub)) {
	case EnterWorldSub::Address:
		if (auto *st = Source(sources_.actions, MsgKind::EnterWorld)) Queue(EncodeEnterWorld(st->PeerAddress()));
		return;
	}
}

void TFConnect::SendHotKey(std::uint8_t sub)
{
	switch (static_cast<HotKeySub>(sub)) {
	case HotKeySub::Store:
		if (auto *st = Source(sources_.actions, MsgKind::HotKey)) Queue(EncodeHotKey(st->HotKeyBody()));
		return;
	}
}

void TFConnect::SendPartnerUpgrade(std::uint8_t sub)
{
	switch (static_cast<PartnerUpgradeSub>(sub)) {
	case PartnerUpgradeSub::Upgrade:
		// The slot is sent as the state gives it, without the plus one of the board delete.
		if (auto *st = Source(sources_.actions, MsgKind::PartnerUpgrade))
			Queue(EncodePartnerUpgrade(st->UpgradeSlot()));
		return;
	}
}

// The cafe code has no sub-code test: the byte is written as given.
void TFConnect::SendCafeCode(std::uint8_t sub)
{
	// Only a null state stops this message.
	if (auto *state = Source(sources_.actions, MsgKind::CafeCode)) Queue(EncodeCafeCode(sub, state->CafeCodeText()));
}

} // namespace orvel::net

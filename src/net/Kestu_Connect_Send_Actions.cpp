// Skill study, emote and action, settings, message board, world entry, hot key,
// partner upgrade and cafe code messages (server protocol).
#include "net/Kestu_Connect_Send_Actions.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

std::string EncodeSkillStudy(std::string_view studyBody)
{
	return HeaderAndText(MsgKind::SkillStudy, SkillStudySub::Study, studyBody);
}

std::string BuildSkillStudyText(std::uint16_t skill, std::uint8_t nextLevel)
{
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
	if (static_cast<SkillStudySub>(sub) != SkillStudySub::Study) return;
	if (auto *state = Source(sources_.actions, MsgKind::SkillStudy)) Queue(EncodeSkillStudy(state->SkillStudyBody()));
}

void TFConnect::SendEmote(std::uint8_t sub)
{
	using S = EmoteSub;
	const auto s = static_cast<S>(sub);
	if (s == S::ActionEnd) {
		Queue(EncodeActionEnd());
		return;
	}
	if (s != S::Emote && s != S::ActionStart) return;
	if (auto *state = Source(sources_.actions, MsgKind::Emote))
		Queue(EncodeEmote(s, s == S::Emote ? state->EmoteNo() : state->PlayerActionNo()));
}

void TFConnect::SendSettings(std::uint8_t sub)
{
	using S = SettingsSub;
	const auto s = static_cast<S>(sub);
	if (sub < static_cast<std::uint8_t>(S::Switch1) || sub > static_cast<std::uint8_t>(S::Switch6)) return;
	auto *state = Source(sources_.actions, MsgKind::Settings);
	if (state == nullptr) return;
	switch (s) {
	case S::Switch1:
		Queue(EncodeSetting(s, state->SystemSwitch1()));
		break;
	case S::Switch2:
		Queue(EncodeSetting(s, state->SystemSwitch2()));
		break;
	case S::Channels:
		Queue(EncodeSetting(s, state->ChannelMask()));
		break;
	case S::Switch6:
		Queue(EncodeSetting(s, state->SystemSwitch6()));
		break;
	}
}

void TFConnect::SendMessageBoard(std::uint8_t sub)
{
	const auto s = static_cast<MessageBoardSub>(sub);
	if (s != MessageBoardSub::Post && s != MessageBoardSub::Delete) return;
	auto *state = Source(sources_.actions, MsgKind::MessageBoard);
	if (state == nullptr) return;
	if (s == MessageBoardSub::Post)
		Queue(EncodeBoardPost(state->BoardEditorText()));
	else
		Queue(EncodeBoardDelete(CheckedU16(static_cast<std::int64_t>(state->BoardSelectedIndex()) + 1, "board entry")));
}

void TFConnect::SendEnterWorld(std::uint8_t sub)
{
	if (static_cast<EnterWorldSub>(sub) != EnterWorldSub::Address) return;
	if (auto *state = Source(sources_.actions, MsgKind::EnterWorld)) Queue(EncodeEnterWorld(state->PeerAddress()));
}

void TFConnect::SendHotKey(std::uint8_t sub)
{
	if (static_cast<HotKeySub>(sub) != HotKeySub::Store) return;
	if (auto *state = Source(sources_.actions, MsgKind::HotKey)) Queue(EncodeHotKey(state->HotKeyBody()));
}

void TFConnect::SendPartnerUpgrade(std::uint8_t sub)
{
	if (static_cast<PartnerUpgradeSub>(sub) != PartnerUpgradeSub::Upgrade) return;
	if (auto *state = Source(sources_.actions, MsgKind::PartnerUpgrade))
		Queue(EncodePartnerUpgrade(state->UpgradeSlot()));
}

// The cafe code has no sub-code test: the byte is written as given.
void TFConnect::SendCafeCode(std::uint8_t sub)
{
	if (auto *state = Source(sources_.actions, MsgKind::CafeCode)) Queue(EncodeCafeCode(sub, state->CafeCodeText()));
}

} // namespace orvel::net

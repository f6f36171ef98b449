// The gift window's answers from the rest of the game.
#include "features/social/GiftForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "hud/HudWindows.h"
#include "hud/TalkMsgForm.h"
#include "net/Kestu_Connect.h"
#include "ui/Jarvo_UI_Notice.h"
#include "wiring/features/social/SocialWiring.h"
#include "wiring/actors/WorldPlayerNames.h"

namespace orvel {

namespace {

// Answers the gift window from the running game: the connection, the friend and guild tables, the
// world-player records, the map's NPCs and the mark table. It holds no data of its own; each call
// reads the shared globals again, so an answer reflects the moment of the call. Where a global
// pointer is null, the call sends nothing or answers with zero, an empty string, false or no
// value. The single instance is reached through ShellGiftHostInstance, while the mark test is a
// free function that MarkOwned passes on to.
class ShellGiftHost final : public GiftHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void ChatSystemLine(std::string_view text) override
	{
		if (TTalkMsgForm *box = HudWindows().TalkMsgForm) box->AddMessage(0, text, static_cast<std::uint8_t>(ChatChannel::System));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	std::vector<GiftCandidate> Friends() const override
	{
		std::vector<GiftCandidate> out;
		// Rows count from 1, and the second bound stops the walk at kMaxFriends even if
		// FriendCount is larger. A count of 0 gives an empty list.
		for (std::int32_t i = 1; i <= FriendCount && i <= kMaxFriends; ++i) {
			const rFriendRec &f = FriendTable[static_cast<std::size_t>(i)];
			out.push_back({ f.Name, f.BodyType, f.PlayerId });
		}
		return out;
	}
	std::vector<GiftCandidate> GuildMembers() const override
	{
		std::vector<GiftCandidate> out;
		for (std::int32_t row = 1; row <= GuildMemberCount && row <= kGuildRows; ++row) {
			// The namespace is spelled out because inside this class the plain name GuildMembers
			// means the method, not the table.
			const rGuildMemberRec &m = orvel::GuildMembers[static_cast<std::size_t>(row)];
			// The record's sex byte (byte 25, as a friend record's), known also for a member
			// who is not on the map.
			out.push_back({ m.Name, m.Attr2, m.Id });
		}
		return out;
	}
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	std::uint8_t PlayerSex() const override { return Player != nullptr ? Player->BodyType : 0; }
	std::optional<GiftReceiver> WorldPlayer(std::string_view name) const override
	{
		const TWorldPlayer *p = WorldPlayerNamed(name);
		if (p == nullptr) return std::nullopt;
		// The second career byte counts the rebirths.
		return GiftReceiver { p->Id, p->Level, p->SecondCareer, p->BodyType };
	}
	std::string WorldName(std::int32_t id) const override
	{
		return WHumManage != nullptr ? WHumManage->NameOfId(id) : std::string {};
	}
	bool MarkOwned(std::uint16_t mark) const override { return PlayerOwnsMark(mark); }
	void ClearNpcSign(std::uint16_t npc) override
	{
		for (std::int32_t slot = 1; slot <= MaxMapNpcs; ++slot) {
			TMapNpc *n = MapNpc.At(slot);
			// Only the first slot with this id is cleared; if none matches, nothing changes.
			if (n != nullptr && n->Id == npc) {
				n->SceneFlag = 0;
				return;
			}
		}
	}
};

ShellGiftHost gShellGiftHost;

} // namespace

bool PlayerOwnsMark(std::uint16_t mark)
{
	// Mark 0 and a mark the table does not know (index 0) are refused before its record is read.
	if (Player == nullptr || FMark == nullptr || mark == 0 || FMark->IndexOfId(mark) == 0) return false;
	const std::uint16_t flag = FMark->GetMarkRecord(mark).FlagNo;
	// Flag 0 means the mark can't be owned, and 4000 is the last number looked up: 4001 gives
	// false without asking the player.
	return flag != 0 && flag <= 4000 && Player->GetMarkFlag(flag) != 0;
}

GiftHost &ShellGiftHostInstance() { return gShellGiftHost; }

} // namespace orvel

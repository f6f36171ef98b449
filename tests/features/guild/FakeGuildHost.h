// A guild host for the guild tests: a local player, world and map players as the test
// lists them, and every send, notice, question and chat line recorded.
#pragma once

#include <cstring>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/guild/Hobra_Organ.h"
#include "net/BodyReader.h"

namespace orvel::test {

// Lets the guild tests run the guild manager without a game: a host answers from fields the tests
// fill, and a builder writes the message bodies they feed in. The host registers itself with the
// manager and also keeps a reference to it. On each send it copies the target, answer, emblem
// request, ally target and permission the manager holds at that moment into the record here, so
// later changes to the manager do not alter what was sent. Map players are handed out as pointers
// into the host's own list, so what the manager writes through them shows up in the test.
struct GuildSent {
	std::uint8_t kind = 0, sub = 0;
	std::int32_t target = 0;
	std::uint8_t answer = 0;
	std::string emblemRequest;
	std::uint32_t allyTarget = 0;
	std::optional<THobra_OrganManage::PermissionChange> permission;
};

// The local player's id the guild host answers unless a test sets another.
constexpr std::int32_t kMe = 100;

class FakeGuildHost : public GuildHost {
public:
	// The two refer to each other, so the manager has to exist first, and neither may call on the
	// other once it is gone.
	explicit FakeGuildHost(THobra_OrganManage &m) : m_(m) { m.SetHost(this); }

	std::int32_t playerId = kMe;
	std::uint16_t map = 1;
	std::uint32_t guildId = 0;
	std::string guildName;
	std::int32_t emblemIndex = -1;
	std::uint8_t availability = 0;
	std::uint8_t clickAction = 0;
	bool postFlag = false;
	std::optional<GuildMapPlayer> inviteTarget;
	std::map<std::int32_t, GuildWorldFacts> world;
	// Holds the guild fields themselves, because MapPlayer hands out their addresses.
	struct MapSlot {
		std::int32_t id = 0;
		std::uint32_t guildId = 0;
		std::string guildName;
		std::int32_t emblemIndex = -1;
	};
	std::vector<MapSlot> mapPlayers; // slot k at k - 1
	std::vector<GuildSent> sent;
	std::vector<std::string> notices;
	std::vector<GuildQuestion> questions;
	std::vector<std::string> chat;
	int villages = 0;
	// -1 until the buttons are arranged, then 1 with the eighth button and 0 without it.
	int arranged = -1;
	std::vector<GuildEvent> events;
	std::array<std::uint32_t, 3> siege {};

	// Other facts keep their defaults, and adding the same id again replaces the earlier entry.
	void AddWorld(std::int32_t id, std::string name)
	{
		GuildWorldFacts f;
		f.Id = id;
		f.Name = std::move(name);
		world[id] = f;
	}

	std::int32_t PlayerId() const override { return playerId; }
	std::uint16_t PlayerMap() const override { return map; }
	std::uint32_t PlayerGuildId() const override { return guildId; }
	void SetPlayerGuildId(std::uint32_t Id) override { guildId = Id; }
	std::string PlayerGuildName() const override { return guildName; }
	void SetPlayerGuildName(std::string_view Name) override { guildName = Name; }
	std::int32_t PlayerEmblemIndex() const override { return emblemIndex; }
	void SetPlayerEmblemIndex(std::int32_t Index) override { emblemIndex = Index; }
	std::uint8_t PlayerAvailability() const override { return availability; }
	void SetPlayerAvailability(std::uint8_t State) override { availability = State; }
	bool MinigameRunning() const override { return false; }
	// Map 10079 is the single one where interaction is refused.
	bool IsNoInteractionMap(std::uint16_t Map) const override { return Map == 10079; }
	// The upper bound is excluded: 150 and 199 give 105, 149 and 200 give 0.
	int MapKindOf(std::int32_t Number) const override { return Number >= 150 && Number < 200 ? 105 : 0; }
	int MapPlayerCount() const override { return static_cast<int>(mapPlayers.size()); }
	// Slots start at 1, and a slot outside the list gives nothing. The pointers in the result stay
	// good only until mapPlayers grows or is replaced, so a test should fill the list first.
	std::optional<GuildMapPlayer> MapPlayer(int Slot) override
	{
		if (Slot < 1 || Slot > static_cast<int>(mapPlayers.size())) return std::nullopt;
		MapSlot &s = mapPlayers[static_cast<std::size_t>(Slot - 1)];
		return GuildMapPlayer { s.id, &s.guildId, &s.guildName, &s.emblemIndex, false };
	}
	// Goes through MapPlayer so that the caller gets the same writable pointers as by slot. The
	// first entry with the id wins.
	std::optional<GuildMapPlayer> MapPlayerById(std::int32_t Id) override
	{
		for (int k = 1; k <= static_cast<int>(mapPlayers.size()); ++k)
			if (mapPlayers[static_cast<std::size_t>(k - 1)].id == Id) return MapPlayer(k);
		return std::nullopt;
	}
	std::optional<GuildMapPlayer> InviteTarget() override { return inviteTarget; }
	std::uint8_t PendingClickAction() const override { return clickAction; }
	// Hands out a copy, unlike the map players: the stored facts change only through the world
	// field.
	std::optional<GuildWorldFacts> WorldPlayer(std::int32_t Id) const override
	{
		const auto it = world.find(Id);
		if (it == world.end()) return std::nullopt;
		return it->second;
	}
	// The change is dropped, so a world player keeps the guild facts the test gave.
	void SetWorldPlayerGuild(std::int32_t, std::uint32_t) override { }
	std::string TaggedName(std::int32_t Id) const override
	{
		const auto it = world.find(Id);
		return it != world.end() ? it->second.Name : std::string {};
	}
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		// The values are matched by position, so their order must follow the fields of GuildSent.
		sent.push_back({ Kind, Sub, m_.TargetId, m_.Answer, m_.EmblemRequest, m_.AllyTarget, m_.PendingPermission });
	}
	void Notice(std::string_view Text, std::int32_t) override { notices.emplace_back(Text); }
	void Ask(GuildQuestion Question) override { questions.push_back(std::move(Question)); }
	void AddChatLine(std::string_view Text, std::int32_t, std::uint8_t) override { chat.emplace_back(Text); }
	void SetGuildPostFlag(bool On) override { postFlag = On; }
	bool GuildPostFlag() const override { return postFlag; }
	void ArrangeFuncButtons(bool WithEighth) override { arranged = WithEighth ? 1 : 0; }
	void Event(GuildEvent E) override { events.push_back(E); }
	int CountGuildVillages(std::uint32_t) const override { return villages; }
	int EmblemServerNumber() const override { return 7; }
	std::uint16_t ServerGroupNo() const override { return 7; }
	std::string NpcName(std::uint16_t) const override { return "Npc"; }
	std::string ItemName(std::uint16_t) const override { return "Item"; }
	// Written to siege, while SiegeResources reads from resources; a value set here is therefore
	// not read back, and a test fills the two apart.
	void SetSiegeResources(std::uint32_t A, std::uint32_t B, std::uint32_t C) override { siege = { A, B, C }; }
	std::array<std::int32_t, 3> resources {};
	std::array<std::int32_t, 3> SiegeResources() const override { return resources; }
	// 17927 alone has a name ending in digits; any other number gives Archer, with the same grade
	// and stats.
	MercNpc MercNpcRecord(std::uint16_t Npc) const override
	{
		MercNpc n;
		n.Name = Npc == 17927 ? "Ironclad10" : "Archer";
		n.Grade = 3;
		n.MaxHp = 500;
		n.MaxSp = 40;
		n.Stats = { 1, 2, 3, 4, 5 };
		return n;
	}
	void DrawNumber(int, std::int32_t, std::int32_t, std::int32_t) override { }
	void DrawMercFigure(THuman &, std::uint16_t, std::int32_t, std::int32_t) override { }
	void AllianceInfoRow(std::uint32_t, std::uint8_t, std::uint8_t, std::int32_t, std::uint8_t, std::uint16_t,
	    std::uint8_t) override
	{
	}
	void AllianceInfoStatus(std::uint32_t, std::int32_t, std::uint8_t, std::uint16_t) override { }
	std::map<std::string, std::uint16_t> prosperity;
	// The view is turned into a string because the map is searched by string. A village that is
	// not listed has prosperity 0.
	std::uint16_t VillageProsperityOfName(std::string_view Name) const override
	{
		const auto it = prosperity.find(std::string(Name));
		return it != prosperity.end() ? it->second : 0;
	}
	// Both name checks agree to any text, so a name is not turned down through this host.
	bool IsNameAllowed(std::string_view) const override { return true; }
	bool HasNoSubText(std::string_view, std::string_view) const override { return true; }
	void HoldEvents() override { }
	void ToggleFriendListGuildTab() override { }
	WeaponNpc WeaponNpcRecord(std::uint32_t) const override { return {}; }
	void SetSocialDeclaration(std::string_view) override { }
	Duty DutyRecord(std::uint8_t, std::uint8_t) const override { return {}; }
	std::uint32_t CubeExpTotal(std::uint16_t) const override { return 0; }

private:
	THobra_OrganManage &m_;
};

// A little-endian body builder: kind, sub-code, then fields.
class GuildBody {
public:
	// Kind and sub-code are always there, so Rest and Run can count on two bytes.
	GuildBody(std::uint8_t kind, std::uint8_t sub) { bytes_ = { static_cast<char>(kind), static_cast<char>(sub) }; }
	// Keeps the low eight bits: 0x1FF is written as FF. Returning the builder is what allows
	// fields to be chained.
	GuildBody &U8(std::uint32_t v)
	{
		bytes_.push_back(static_cast<char>(v & 0xFF));
		return *this;
	}
	// The low byte goes first, so 258 becomes 02 01; bits above the sixteenth are dropped.
	GuildBody &U16(std::uint32_t v) { return U8(v).U8(v >> 8); }
	// Converted to unsigned before shifting, so a negative number keeps its bit pattern: -1
	// becomes four bytes FF.
	GuildBody &I32(std::int32_t v)
	{
		const auto u = static_cast<std::uint32_t>(v);
		return U16(u & 0xFFFF).U16(u >> 16);
	}
	GuildBody &U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
	// Copies the eight bytes as they lie in memory, so the order is that of the machine, unlike
	// the integers above.
	GuildBody &F64(double v)
	{
		char b[8];
		std::memcpy(b, &v, 8);
		bytes_.append(b, 8);
		return *this;
	}
	// A length byte and then the characters. The length holds at most 255: a text of 256 would be
	// announced as 0 and still be appended in full.
	GuildBody &Text(std::string_view t)
	{
		U8(static_cast<std::uint32_t>(t.size()));
		bytes_.append(t);
		return *this;
	}
	// Adds the characters without a length byte, for fixed fields or deliberately odd bodies.
	GuildBody &Raw(std::string_view t)
	{
		bytes_.append(t);
		return *this;
	}
	// Fills n bytes with zero, for a stretch whose content does not matter to the test.
	GuildBody &Zero(std::size_t n)
	{
		bytes_.append(n, '\0');
		return *this;
	}
	// Includes the kind byte, which a caller of the dispatcher has to pass separately.
	const std::string &Bytes() const { return bytes_; }
	// The body after its kind byte, as the dispatcher takes it.
	std::string Rest() const { return bytes_.substr(1); }
	// Runs a handler on the body with the cursor after the sub-code.
	template <class F> void Run(F handler) const
	{
		// The reader looks into bytes_ without copying, so the handler must not keep it past the
		// call.
		net::BodyReader r(static_cast<std::uint8_t>(bytes_[0]), std::string_view(bytes_).substr(1), 1);
		// Positions count the kind byte as 0 and the sub-code as 1, so 2 is the first field.
		r.Seek(2);
		handler(r);
	}

private:
	std::string bytes_;
};

} // namespace orvel::test

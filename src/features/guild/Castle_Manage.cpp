// The castle and guild-war state: the war notices, the owner and defender names, and the
// castle-city rules the other subsystems ask.
#include "features/guild/Castle_Manage.h"

#include <algorithm>
#include <optional>

#include "features/guild/CastleHost.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/guild/SummonMercenaryForm.h"
#include "net/BodyReader.h"

namespace orvel {

// Turns received castle and guild-war messages into notices and chat lines, and keeps the war
// flag, phase, owner guild and defender names they report. HandleWarNotice picks a handler by the
// message's code or takes a row of a fixed table, and the text leaves through Notice, OwnLine or
// SystemLine, which pass it to the host. The map and NPC questions rest on a small city table
// indexed by selectors 1 to 3, and the same selectors index the defender names. Without a host the
// text is dropped and the player and NPC lookups answer no or empty.
TCastleManage *CastleManage = nullptr;

namespace {

// In milliseconds. The trade and stall refusals pass their own 2000 instead.
constexpr std::int32_t kWarNoticeMs = 3000;
constexpr std::uint16_t kEmblemMap = 60002;
// A position on the map, not on the screen: with the view at 3000, 2500 DrawOwnerEmblem draws at
// 655, 470.
constexpr std::int32_t kEmblemMapX = 3655, kEmblemMapY = 2970;

struct CastleCity {
	std::uint16_t map, guard, defence;
};
// Row 0 is a filler, so a selector is the row index itself and 0 can mean "no castle city". The
// row order is fixed by the messages, which carry selectors. The defence ids don't rise with the
// map number, and 10067 isn't a castle city.
constexpr std::array<CastleCity, 4> kCastleCities { { { 0, 0, 0 }, { 10065, 12083, 20160 }, { 10066, 12084, 20158 },
	{ 10068, 12085, 20159 } } };

// None marks a table row that shows nothing and changes nothing. Own and System both end in the
// castle chat channel, but Own passes the local player's id with the line and System passes 0.
enum class Where : std::uint8_t { None, Notice, Own, System };
// What a plain notice code does; the codes with their own bodies are handled beside it.
struct WarNoticeRule {
	Where where;
	const char *text;
	// Signed, so that -1 fits beside the real phases. A blank row has phase 0 here, not -1, which
	// is why HandleWarNotice must test for None before it applies the phase.
	std::int8_t phase; // -1 unchanged
	bool cursor;
	bool warOn;
};
// The received code is the row index, so a row added or removed in the middle shifts the text of
// every later code. The blank rows hold the places of code 0 and of the codes with their own case
// in HandleWarNotice, such as 7, 8, 10 and 51.
constexpr WarNoticeRule kPlain[52] = {
	{},
	{ Where::Notice, "Have to be in guild to enter", -1, true, false },
	{ Where::Notice, "Go to branch 1 for Guild War", -1, false, false },
	{ Where::Notice, "?reparing Guild War", 2, false, false },
	{ Where::Own, "Weekly Guild War starts in 5 mins.", 2, false, false },
	{ Where::Own, "Guild War started!", 3, false, true },
	{ Where::Own, "Guild War ending in 5 min. Last chance to siege the Castle!", 4, false, false },
	{}, {},
	{ Where::Notice, "Guild War time:\nSun 7:00 to 9:00 PM", -1, false, false },
	{}, {},
	{ Where::Notice, "Restrictions hasn't over yet", -1, true, false },
	{ Where::Notice, "Guild War event", -1, false, false },
	{ Where::Notice, "Conditions not met", -1, true, false },
	{},
	{ Where::Notice, "Can't team opposing", -1, false, false },
	{ Where::Notice, "Can't team other guild", -1, false, false },
	{ Where::Notice, "Have to be LV10 to join", -1, true, false },
	{ Where::Own, "Guild War event has begun! Go to the battlefield to join!", -1, false, true },
	{ Where::Notice, "Can't use. Friends below 40", -1, true, false },
	{}, {}, {},
	{ Where::System, "Please leave this venue 5mins before the event", -1, false, false },
	{ Where::Notice, "Have to own 2 weeks", -1, false, false },
	{ Where::Notice, "Attacker cant defend", -1, true, false },
	{ Where::Notice, "No defenders in team", -1, false, false },
	{ Where::Notice, "Spectator can't team", -1, false, false },
	{ Where::Notice, "Spectator can't join", -1, false, false },
	{ Where::Notice, "Forge level at max", -1, false, false },
	{ Where::Notice, "Forging success", -1, false, false },
	{ Where::Notice, "Forging failed", -1, false, false },
	{},
	{ Where::Notice, "Have to be in guild to join", -1, false, false },
	{ Where::Notice, "Guild War suspended", -1, false, false },
	{ Where::Notice, "Less than 7 days ", -1, false, false },
	{ Where::Notice, "Less than 7 days ", -1, false, false },
	{ Where::Notice, "Unavailable during Guild War", -1, false, false },
	{ Where::Notice, "Guildless cant join GuildWar", -1, false, false },
	{ Where::Notice, "Guild War time:\nSun 7:00 to 9:00 PM", -1, false, false },
	{ Where::Notice, "Mixed guilds team can't participate", -1, false, false },
	{ Where::Notice, "Guild War event. Right click on fight to defend", -1, false, false },
	{}, {},
	{ Where::Notice, "Can't join until LV30", -1, false, false },
	{ Where::Notice, "Teammate below LV30 can't join", -1, false, false },
	{ Where::Notice, "Can't start. Finish prev. floor", -1, false, false },
	{ Where::Notice, "Can't start. Someone hasn't finish previous", -1, false, false },
	{ Where::Notice, "Battle only for same Guild", -1, false, false },
	{ Where::Notice, "Mixed guilds in team", -1, false, false },
	{},
};

// Returns null for a map that isn't a castle city, so callers must test the result. Otherwise it
// points into the constant table, which nobody has to free.
const CastleCity *CityOf(std::uint16_t map)
{
	const int s = CastleSelectorOfMap(map);
	return s != 0 ? &kCastleCities[static_cast<std::size_t>(s)] : nullptr;
}

} // namespace

std::uint16_t CastleMapOfSelector(int Selector)
{
	return Selector >= 1 && Selector <= 3 ? kCastleCities[static_cast<std::size_t>(Selector)].map : 0;
}

int CastleSelectorOfMap(std::uint16_t MapNo)
{
	for (int s = 1; s <= 3; ++s)
		if (kCastleCities[static_cast<std::size_t>(s)].map == MapNo) return s;
	return 0;
}

bool TCastleManage::IsCastleMap(std::uint16_t MapNo) { return CastleSelectorOfMap(MapNo) != 0; }
bool TCastleManage::IsExcludedMap(std::uint16_t) { return false; }
// 20159, the defence NPC of map 10068, is left out on purpose of the test: it passes
// IsCastleDefenceNpc but not this one, so the two can't be merged into one range.
bool TCastleManage::IsCastleGateNpc(std::uint16_t NpcId) { return NpcId == 20158 || NpcId == 20160; }
// This range and the one in IsCityGuardNpc repeat the id columns of kCastleCities. A city added to
// the table needs both of them checked, as well as the selector limit of 3 used throughout.
bool TCastleManage::IsCastleDefenceNpc(std::uint16_t NpcId) { return NpcId >= 20158 && NpcId <= 20160; }
bool TCastleManage::IsCityGuardNpc(std::uint16_t NpcId) { return NpcId >= 12083 && NpcId <= 12085; }

bool TCastleManage::IsPlayerInCityWar() const
{
	return host_ != nullptr && IsCastleMap(host_->PlayerMap()) && host_->PlayerWarFlag() != 0;
}

bool TCastleManage::IsEnemyPlayer(std::uint32_t PlayerId) const
{
	if (host_ == nullptr || !IsCastleMap(host_->PlayerMap())) return false;
	const std::uint32_t own = host_->PlayerId();
	if (PlayerId == own) return false;
	const std::optional<CastlePlayer> other = host_->FindPlayer(PlayerId);
	// An id the host can't find is no enemy. Only the other player's war flag counts here; the
	// local player's own flag is not asked for.
	if (!other || other->WarFlag == 0) return false;
	const std::uint8_t t = other->TeamState;
	const std::uint32_t l = other->TeamLeaderId, m = host_->PlayerTeamLeaderId();
	// TeamState 0 makes the other player an enemy whatever the leader ids say; 1 does so when the
	// leaders differ; any other state needs a nonzero leader who is neither the local player nor
	// the local player's leader. With own id 500 and leader 700, a player in state 2 is an enemy
	// under leader 900, but not under 700, 500 or 0.
	return t == 0 || (t == 1 && l != m) || (l != 0 && l != own && l != m);
}

// True means refused, and the notice is a side effect, so ask only when a trade is really being
// tried. Without a host the trade is still refused, just silently.
bool TCastleManage::RefuseTradeOnCastleMap(std::uint16_t MapNo) const
{
	if (!IsCastleMap(MapNo)) return false;
	if (host_ != nullptr) host_->Notice("Can't trade here", 2000);
	return true;
}

bool TCastleManage::RefuseStallOnCastleMap(std::uint16_t MapNo) const
{
	if (!IsCastleMap(MapNo)) return false;
	if (host_ != nullptr) host_->Notice("Stalls not allowed", 2000);
	return true;
}

bool TCastleManage::IsDefenceNpcAtCell(std::uint8_t X, std::uint8_t Y) const
{
	// No host and no NPC on the cell both give an empty optional, which the return line turns into
	// false.
	const auto npc = host_ != nullptr ? host_->NpcFighterAt(X, Y) : std::nullopt;
	return npc && IsCastleDefenceNpc(*npc);
}

bool TCastleManage::IsCityGuardAtCell(std::uint8_t X, std::uint8_t Y) const
{
	const auto npc = host_ != nullptr ? host_->NpcFighterAt(X, Y) : std::nullopt;
	return npc && IsCityGuardNpc(*npc);
}

bool TCastleManage::IsSiegeNpcAtCell(std::uint8_t X, std::uint8_t Y) const
{
	return IsDefenceNpcAtCell(X, Y) || IsCityGuardAtCell(X, Y);
}

std::string TCastleManage::GetCityGuardName(std::uint16_t MapNo) const
{
	const CastleCity *c = CityOf(MapNo);
	if (c == nullptr || host_ == nullptr) return {};
	// An NPC the host has no name for gives the same empty string as a map without a castle, so
	// callers can't tell the two apart.
	return host_->NpcName(c->guard).value_or(std::string {});
}

std::string TCastleManage::GetDefenceNpcName(std::uint16_t MapNo) const
{
	const CastleCity *c = CityOf(MapNo);
	if (c == nullptr || host_ == nullptr) return {};
	return host_->NpcName(c->defence).value_or(std::string {});
}

std::string TCastleManage::GetDefenderName(std::uint16_t MapNo, int N) const
{
	const int s = CastleSelectorOfMap(MapNo);
	if (s == 0 || N < 1) return {};
	int seen = 0;
	for (int slot = 1; slot <= 4; ++slot) {
		const std::string &name = DefenderNames[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)];
		// The count rises only on filled slots, because the empty test comes first. With names in
		// slots 2 and 4 only, N = 1 returns slot 2, N = 2 returns slot 4 and N = 3 falls through
		// to the empty string.
		if (!name.empty() && ++seen == N) return name;
	}
	return {};
}

void TCastleManage::Notice(std::string_view Text) const
{
	if (host_ != nullptr) host_->Notice(Text, kWarNoticeMs);
}

void TCastleManage::OwnLine(std::string_view Text) const
{
	if (host_ != nullptr) host_->ChatLine(Text, static_cast<std::int32_t>(host_->PlayerId()), kCastleChatChannel);
}

void TCastleManage::SystemLine(std::string_view Text) const
{
	if (host_ != nullptr) host_->ChatLine(Text, 0, kCastleChatChannel);
}

void TCastleManage::StopReturnCountdown() const
{
	if (host_ != nullptr) host_->SetReturnCountdown(0, false);
}

void TCastleManage::ResetCursor()
{
	if (host_ != nullptr) host_->ResetCursor();
}

// Switching on leaves the phase alone, so a notice can set both. Switching off also zeroes the
// phase and resets the mercenary window, so a handler that wants a phase to survive must set it
// after this call.
void TCastleManage::SetWarActive(bool Value)
{
	WarActive = Value ? 1 : 0;
	if (Value) return;
	WarPhase = 0;
	if (SummonMercenaryForm != nullptr) SummonMercenaryForm->Reset();
}

void TCastleManage::SetOwner(std::int32_t Id)
{
	OwnerGuildId = Id;
	// -1 means the guild isn't resolved yet, either because there is no guild list or because the
	// guild isn't in it. DrawOwnerEmblem tries again later.
	OwnerGuildIndex = Hobra_OrganManage != nullptr ? Hobra_OrganManage->IndexOfGuild(Id) : -1;
}

void TCastleManage::HandleWarNotice(net::BodyReader &Body)
{
	const std::uint8_t code = Body.U8(2);
	// Keeps the index into the 52 rows of kPlain in range; a higher code is ignored.
	if (code == 0 || code > 51) return;
	switch (code) {
	case 7: {
		const std::string name(Body.Str8(3));
		OwnLine(name.empty() ? std::string("Guild War over! NPCs have defended!")
		                     : "Guild War over! Congrat " + name + " defended Castle");
		OwnLine("Welcome to join Guild War next time!");
		// This ending leaves the owner id and name as they were; codes 8, 10 and 23 are the ones
		// that change them.
		SetWarActive(false);
		StopReturnCountdown();
		return;
	}
	case 8: ApplyWarEnd(Body); return;
	case 10: ApplyOwnerResult(Body); return;
	case 11: SetReturnCountdown(Body); return;
	case 15: ShowCastleDefended(Body); return;
	case 21: ShowNamesInPlace(Body, false); return;
	case 22: ShowNamesInPlace(Body, true); return;
	case 23: SetCastleOwner(Body); return;
	case 33:
		OwnLine("Guild War starting. Defender guild: " + std::string(Body.Str8(3))
		    + " and its allies, prepare yourselves!");
		return;
	case 43:
	case 44: {
		const std::string text = code == 43
		    ? std::string("No action or standby timeout") + "9" + "round, you leave next turn due to idle"
		    : std::string("No action or standby timeout") + "10" + "round, leaving fight";
		Notice(text);
		SystemLine(text);
		return;
	}
	case 51: ShowStructureBroken(Body); return;
	default: break;
	}
	const WarNoticeRule &rule = kPlain[code];
	if (rule.where == Where::None) return;
	// Code 5, for example, sets phase 3, writes its chat line and then switches the war on, while
	// code 19 switches it on and keeps the current phase.
	if (rule.phase >= 0) WarPhase = static_cast<std::uint8_t>(rule.phase);
	if (rule.where == Where::Notice) Notice(rule.text);
	if (rule.where == Where::Own) OwnLine(rule.text);
	if (rule.where == Where::System) SystemLine(rule.text);
	if (rule.cursor) ResetCursor();
	if (rule.warOn) SetWarActive(true);
}

void TCastleManage::ApplyOwnerResult(net::BodyReader &Body)
{
	const std::uint8_t result = Body.U8(3);
	const std::string name(Body.Str8(4));
	// The name's length byte is at 4 and its text starts at 5, so the id's place depends on the
	// name: a name of 6 bytes puts the id at 11.
	const std::int32_t id = Body.I32(5 + name.size());
	// A negative id drops the whole message before any state changes, so the war flag and the
	// return countdown stay as they are.
	if (id < 0) return;
	SetOwner(id);
	SetWarActive(false);
	// The id is stored by now whatever the result is. Results 2 and 3 empty the name, and a result
	// outside 1 to 3 keeps the old one.
	if (result == 1) {
		Notice("Grats " + name + "New castle owner!");
		OwnerGuildName = name;
	} else if (result == 2) {
		Notice("No guild own castle");
		OwnerGuildName.clear();
	} else if (result == 3) {
		Notice("No Guild War this week");
		OwnerGuildName.clear();
	}
	StopReturnCountdown();
}

// Reads the same body layout as ApplyOwnerResult, but reports in chat lines instead of timed
// notices.
void TCastleManage::ApplyWarEnd(net::BodyReader &Body)
{
	const std::uint8_t result = Body.U8(3);
	const std::string name(Body.Str8(4));
	const std::int32_t id = Body.I32(5 + name.size());
	if (id < 0) return;
	SetOwner(id);
	SetWarActive(false);
	if (result == 1) {
		OwnLine("Grats [" + name + "]" + "New castle owner!");
		OwnerGuildName = name;
	} else if (result == 2) {
		OwnLine("no Guild [" + name + " ]" + "City currently unoccupied");
		OwnerGuildName.clear();
	} else if (result == 3) {
		OwnerGuildName.clear();
	}
	// Result 3 empties the owner's name without any chat line.
	if (result != 3) OwnLine("Guild War over! Come again next week");
	StopReturnCountdown();
	WarPhase = 0;
}

void TCastleManage::SetCastleOwner(net::BodyReader &Body)
{
	const std::string name(Body.Str8(3));
	// There is no result byte in this body, so name and id sit one byte earlier than in
	// ApplyWarEnd. The war flag and phase aren't touched.
	const std::int32_t id = Body.I32(4 + name.size());
	if (id < 0) return;
	SetOwner(id);
	OwnerGuildName = name;
}

void TCastleManage::SetReturnCountdown(net::BodyReader &Body)
{
	const std::int32_t seconds = Body.I32(3);
	if (host_ == nullptr) return;
	host_->SetReturnCountdown(seconds, true);
	// The countdown itself starts in any case; only the text depends on the war being active.
	if (WarActive != 0) host_->Notice2("Left" + std::to_string(seconds) + "sec" + " to continue battle", kWarNoticeMs);
}

void TCastleManage::ShowCastleDefended(net::BodyReader &Body)
{
	const std::string name(Body.Str8(4));
	SetWarActive(false);
	OwnLine("Grats [" + name + " ]" + "Castle been defended");
}

void TCastleManage::ShowNamesInPlace(net::BodyReader &Body, bool Sanctum)
{
	std::string list;
	try {
		const std::uint8_t count = Body.U8(3);
		// The count is read by offset, but ReadStr8 works from a moving cursor, which must first
		// be put on the first name's length byte.
		Body.Seek(4);
		for (int k = 0; k < count; ++k) {
			if (k > 0) list += ",";
			list += Body.ReadStr8();
		}
	} catch (const std::exception &) {
		return; // a cut body writes nothing
	}
	OwnLine(list + " " + (Sanctum ? " in Sanctum!" : " in Castle!"));
}

void TCastleManage::ShowStructureBroken(net::BodyReader &Body)
{
	const std::uint8_t l1 = Body.U8(3);
	// Keeps the second length byte, at 4 + l1, within offset 255: 251 still fits, 252 would put it
	// at 256.
	if (l1 >= 252) return;
	const std::size_t p = 4 + static_cast<std::size_t>(l1);
	const std::string first(Body.Text(4, l1));
	const std::uint8_t l2 = Body.U8(p);
	// Two length-prefixed texts come before the NPC id. With lengths 5 and 4 the second length is
	// at 9, its text starts at 10 and the id is at 14.
	const std::size_t idAt = p + 1 + l2;
	if (idAt > 255) return;
	const std::string second(Body.Text(p + 1, l2));
	const std::uint16_t npc = Body.U16(idAt);
	if (host_ == nullptr) return;
	const std::optional<std::string> npcName = host_->NpcName(npc);
	if (!npcName) return;
	OwnLine(*npcName + " of " + "[" + first + "]" + " of " + second + " broken");
}

void TCastleManage::HandleSiegeDamage(net::BodyReader &Body)
{
	const std::uint8_t event = Body.U8(2);
	const std::string name(Body.Str8(3));
	if (host_ == nullptr) return;
	// The message names no city, so the NPC names come from the map the local player stands on; on
	// any other map they are empty.
	const std::uint16_t map = host_->PlayerMap();
	if (event == 1)
		OwnLine(GetDefenceNpcName(map) + " by " + name + " broken" + ", " + GetCityGuardName(map) + "Defense deducted");
	else if (event == 2)
		Notice(name.empty() ? std::string("Guard has been destoryed") : "City guard is " + name + " broken");
}

// Selector is used as an index without a test, so callers must have checked that it is 1 to 3.
void TCastleManage::StoreDefenderEntries(net::BodyReader &Body, int Selector, int Count)
{
	Body.Seek(4);
	for (int k = 0; k < Count; ++k) {
		const std::uint8_t slot = Body.ReadU8();
		const std::string_view name = Body.ReadStr8();
		// The entry has been read in full by now, so a bad slot skips only itself and the cursor
		// stands on the next entry.
		if (slot < 1 || slot > 4) continue;
		// Cuts by bytes, not characters. If a slot comes twice, the later name wins.
		DefenderNames[static_cast<std::size_t>(Selector)][slot] = std::string(name.substr(0, kDefenderNameBytes));
	}
}

void TCastleManage::ReplaceDefenderNames(net::BodyReader &Body)
{
	const std::uint8_t selector = Body.U8(2);
	if (selector < 1 || selector > 3) return;
	const std::uint8_t count = Body.U8(3);
	// Emptied before the entries are stored, so a slot the message doesn't list ends up empty, and
	// a count of 0 clears the whole city.
	for (int slot = 1; slot <= 4; ++slot)
		DefenderNames[selector][static_cast<std::size_t>(slot)].clear();
	StoreDefenderEntries(Body, selector, count);
}

// Merges into the names already held, unlike ReplaceDefenderNames. Count and selector also come in
// the opposite order here, count first.
void TCastleManage::SetDefenderNames(net::BodyReader &Body)
{
	const std::uint8_t count = Body.U8(2);
	const std::uint8_t selector = Body.U8(3);
	if (selector < 1 || selector > 3) return;
	StoreDefenderEntries(Body, selector, count);
}

void TCastleManage::ClearDefenderName(net::BodyReader &Body)
{
	const std::uint8_t selector = Body.U8(2);
	const std::uint8_t slot = Body.U8(3);
	if (selector < 1 || selector > 3 || slot < 1 || slot > 4) return;
	DefenderNames[selector][slot].clear();
}

std::string TCastleManage::Describe() const
{
	std::string out = "castle war " + std::to_string(WarActive) + " phase " + std::to_string(WarPhase) + " city-war "
	    + std::to_string(IsPlayerInCityWar() ? 1 : 0) + " owner \"" + OwnerGuildName + "\" id "
	    + std::to_string(OwnerGuildId) + "\n";
	// Writes one line for each city that has a name, such as: castle defenders 10065 1 "A" 3 "B".
	// A city without names gets no line.
	for (int s = 1; s <= 3; ++s) {
		std::string names;
		for (int slot = 1; slot <= 4; ++slot) {
			const std::string &n = DefenderNames[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)];
			if (!n.empty()) names += " " + std::to_string(slot) + " \"" + n + "\"";
		}
		if (!names.empty()) out += "castle defenders " + std::to_string(CastleMapOfSelector(s)) + names + "\n";
	}
	if (SummonMercenaryForm != nullptr && SummonMercenaryForm->MercBattleCount > 0)
		out += "merc battles " + std::to_string(SummonMercenaryForm->MercBattleCount) + "\n";
	if (Ruvo_JoinWarForm != nullptr && Ruvo_JoinWarForm->SiegeOn != 0) out += "siege on\n";
	return out;
}

void TCastleManage::DrawOwnerEmblem()
{
	if (host_ == nullptr || host_->PlayerMap() != kEmblemMap || Hobra_OrganManage == nullptr) return;
	// Retries the lookup SetOwner couldn't finish, for instance when the owner was reported before
	// the guild list held that guild. Once found, the index is kept until the next SetOwner.
	if (OwnerGuildIndex == -1) OwnerGuildIndex = Hobra_OrganManage->IndexOfGuild(OwnerGuildId);
	if (OwnerGuildIndex == -1 || !Hobra_OrganManage->HasGuildEmblem(OwnerGuildIndex)) return;
	const rGuildRec *rec = Hobra_OrganManage->GetGuild(OwnerGuildIndex);
	if (rec == nullptr) return;
	EmblemSurface surface;
	surface.Render(rec->Emblem);
	surface.DrawAt(kEmblemMapX - host_->ViewX(), kEmblemMapY - host_->ViewY());
}

} // namespace orvel

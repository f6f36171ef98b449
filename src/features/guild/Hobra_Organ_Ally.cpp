// The guild manager's alliance: the alliance list and its order, the alliance messages
// (kind 43) and the questions around them.
#include <algorithm>
#include <climits>
#include <string>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// A DWord of the alliance messages that would be negative as an Int drops the message.
std::uint32_t ReadDword(net::BodyReader &Body, std::string_view What)
{
	const std::uint32_t v = Body.ReadU32();
	// A value of 0x7FFFFFFF still passes while 0x80000000 does not.
	net::CheckRange(v, 0, INT32_MAX, What);
	return v;
}

} // namespace

// Clears the player's own record too. ReceiveAllyList needs that, because it writes OwnAlliance
// again only if the message holds a row for the player's guild.
void THobra_OrganManage::ClearAllyList()
{
	AllyList.clear();
	OwnAlliance = rAllyGuildRec {};
}

// Returns how many other guilds share the player's alliance. The player's own guild is not
// counted, since ReceiveAllyList puts it in OwnAlliance and not in AllyList. Without an alliance
// both are emptied, because id 0 would otherwise match the guilds that have no alliance either.
int THobra_OrganManage::KeepOwnAlliance()
{
	if (AllyList.empty()) return 0;
	if (OwnAlliance.AllianceId == 0) {
		ClearAllyList();
		return 0;
	}
	std::erase_if(AllyList, [this](const auto &rec) { return rec->AllianceId != OwnAlliance.AllianceId; });
	AllyList.shrink_to_fit();
	return static_cast<int>(AllyList.size());
}

// Members of the player's alliance come first, then the higher SortKey. With own alliance 7, a
// guild of alliance 7 with key 2 stands before one of alliance 9 with key 5, while inside alliance
// 7 key 5 stands before key 2. With no own alliance the key alone decides.
int THobra_OrganManage::CompareAllyGuilds(const rAllyGuildRec &A, const rAllyGuildRec &B) const
{
	const std::uint32_t own = OwnAlliance.AllianceId;
	if (own != 0) {
		const bool a = A.AllianceId == own, b = B.AllianceId == own;
		if (a && !b) return -1;
		if (b && !a) return 1;
	}
	if (A.SortKey > B.SortKey) return -1;
	return A.SortKey == B.SortKey ? 0 : 1;
}

void THobra_OrganManage::SortAllyList()
{
	// Only a result below 0 counts as "before", which gives the sort the strict order it requires.
	// Guilds that compare equal keep the order they had.
	std::stable_sort(AllyList.begin(), AllyList.end(),
	    [this](const auto &a, const auto &b) { return CompareAllyGuilds(*a, *b) < 0; });
	if (host_ != nullptr) host_->Event(GuildEvent::AllyButtonsChanged);
}

// Rebuilds the alliance state from nothing: each row goes either to OwnAlliance or to AllyList,
// and the host gets a copy of its values for the info table. Sorting waits until after the loop
// because the player's own row, which decides who comes first, may stand anywhere in the message.
void THobra_OrganManage::ReceiveAllyList(net::BodyReader &Body)
{
	ClearAllyList();
	if (host_ != nullptr) host_->Event(GuildEvent::AllianceInfoCleared);
	while (Body.Remaining() >= 2) {
		auto rec = std::make_unique<rAllyGuildRec>();
		rec->AllianceId = ReadDword(Body, "alliance id");
		rec->GuildId = ReadDword(Body, "guild id");
		rec->LeaderId = Body.ReadI32();
		rec->LeaderName = std::string(Body.ReadStr8());
		rec->GuildName = CutGuildName(Body.ReadStr8());
		rec->SortKey = Body.ReadU8();
		const std::uint8_t b2 = Body.ReadU8();
		const std::uint8_t b3 = Body.ReadU8();
		rec->Value32 = Body.ReadI32();
		rec->Value8 = Body.ReadU8();
		rec->Value16 = Body.ReadU16();
		if (host_ != nullptr) {
			host_->AllianceInfoRow(rec->GuildId, b2, b3, rec->Value32, rec->Value8, rec->Value16, rec->SortKey);
			// The message may leave the name empty; it is then filled in if the host knows the
			// leader as a world player, and otherwise stays empty.
			if (rec->LeaderName.empty())
				if (const auto w = host_->WorldPlayer(rec->LeaderId)) rec->LeaderName = w->Name;
		}
		// The own guild is recognised by its leader. GuildLeaderId is 0 while the player has no
		// guild, so without the second test a row with leader id 0 would be taken for the player's
		// own.
		if (rec->LeaderId == GuildLeaderId && GuildLeaderId != 0)
			OwnAlliance = *rec;
		else
			AllyList.push_back(std::move(rec));
	}
	SortAllyList();
	if (Windows.AllyList != nullptr && Windows.AllyList->Visible) Windows.AllyList->FillList();
}

// Stores who asks and for which guild, then puts the question for ten seconds. The fields must
// last until AnswerAlly runs, which uses the asker's id to choose between sending and the offline
// notice.
void THobra_OrganManage::ReceiveAllyRequest(net::BodyReader &Body)
{
	AllyTarget = ReadDword(Body, "alliance target");
	AllyAskerId = Body.ReadI32();
	AllyAskerExtra = Body.ReadI32();
	if (host_ == nullptr) return;
	std::string guild;
	// An asker who is not on the map, or has no guild name there, leaves the name in the question
	// empty.
	if (const std::optional<GuildMapPlayer> p = host_->MapPlayerById(AllyAskerId))
		if (p->GuildName != nullptr) guild = *p->GuildName;
	GuildQuestion q;
	q.Text = "Do you want to " + guild + " be ally?";
	q.DurationMs = 10000;
	q.AllianceBox = true;
	// The three callbacks capture the manager itself, so it must outlive the question.
	q.OnOk = [this] { AnswerAlly(kAnswerOk); };
	q.OnCancel = [this] { AnswerAlly(kAnswerCancel); };
	q.OnHide = [this] { AnswerAlly(kAnswerTimedOut); };
	host_->Ask(std::move(q));
}

// Sends the answer if the asker is still known in the world; otherwise it shows a notice and sends
// nothing.
void THobra_OrganManage::AnswerAlly(std::uint8_t Value)
{
	if (host_ != nullptr && host_->WorldPlayer(AllyAskerId)) {
		// Send takes just the kind and sub number, so the answer is set in its field before the
		// call and the request fields are cleared after it.
		Answer = Value;
		Send(kAllianceKind, 2);
		AllyAskerId = AllyAskerExtra = 0;
		AllyTarget = 0;
		Answer = 0;
		return;
	}
	Notice("Leader offline", 0);
	Answer = 0;
	AllyTarget = 0;
}

// Reports how a guild's request to join ended and, on result 1, records the new alliance. A guild
// that FindAllyGuild does not know ends the handler before anything is stored or shown.
void THobra_OrganManage::ReceiveAllyJoinResult(net::BodyReader &Body)
{
	const std::uint8_t result = Body.ReadU8();
	const std::uint32_t guild = ReadDword(Body, "guild id");
	// The alliance id is read for result 1 alone; with the other results it is taken as 0 and not
	// read from the body.
	const std::uint32_t alliance = result == 1 ? ReadDword(Body, "alliance id") : 0;
	rAllyGuildRec *rec = FindAllyGuild(guild);
	if (rec == nullptr) return;
	std::string leader;
	if (host_ != nullptr)
		if (const auto w = host_->WorldPlayer(rec->LeaderId)) leader = w->Name;
	std::string text = rec->GuildName + " " + leader;
	switch (result) {
	case 1:
		text += " join Ally";
		OwnAlliance.AllianceId = alliance;
		// The player's own id is already stored in OwnAlliance above. For another guild its list
		// row changes as well, and the list is sorted again because that row may now belong among
		// the allies at the top.
		if (guild != OwnAlliance.GuildId) {
			rec->AllianceId = alliance;
			SortAllyList();
		}
		break;
	case 2: text += " Refused ally"; break;
	case 3: text += " No ally"; break;
	case 4: text += " Join failed"; break;
	case 5: text += " Target's ally off"; break;
	default: break;
	}
	if (Windows.AllyList != nullptr) Windows.AllyList->FillList();
	Notice(text, 6000);
}

// Result 0 carries a second byte: 1 means that one guild has left and its id follows, 2 empties
// the whole alliance. The other results change no data and just choose a text.
void THobra_OrganManage::ReceiveAllyLeaveResult(net::BodyReader &Body)
{
	const std::uint8_t result = Body.ReadU8();
	std::string text;
	if (result == 0) {
		const std::uint8_t kind = Body.ReadU8();
		if (kind == 1) {
			const std::uint32_t guild = ReadDword(Body, "guild id");
			text = "Quit allies";
			const auto it = std::find_if(
			    AllyList.begin(), AllyList.end(), [guild](const auto &r) { return r->GuildId == guild; });
			if (it != AllyList.end()) {
				// The name must be copied before the erase, which destroys the record.
				text = (*it)->GuildName + text;
				AllyList.erase(it);
			}
			SortAllyList();
		} else if (kind == 2) {
			AllyList.clear();
			// Just the alliance id is reset, so OwnAlliance keeps the guild's name, leader and
			// other values.
			OwnAlliance.AllianceId = 0;
		}
	} else if (result == 1) {
		text = "No alliance";
	} else if (result == 2) {
		text = "Only leader can use";
	} else if (result == 255) {
		text = "Error leaving alliance";
	}
	Notice(text, 5000);
	if (Windows.AllyList != nullptr && Windows.AllyList->Visible) Windows.AllyList->FillList();
	if (host_ != nullptr) {
		host_->Event(GuildEvent::AllyButtonsChanged);
		host_->Event(GuildEvent::EmblemListChanged);
	}
}

void THobra_OrganManage::ReceiveAllianceSwitch(net::BodyReader &Body)
{
	AllianceOff = Body.ReadU8();
	Notice(AllianceOff != 0 ? "Alliance is off" : "Alliance is on", 4000);
	if (Windows.AllyList != nullptr) Windows.AllyList->Refresh();
}

void THobra_OrganManage::ReceiveAllyError(net::BodyReader &Body)
{
	static constexpr const char *kTexts[] = { nullptr, "No guild to ally", "Target has no guild",
		"Only Leader can Ally", "Player is not a Leader", "Can't make alliance again", "Target offline",
		"Leader can disband", "Allied", "joined alliance", "Already allied", "3 Guilds per Alliance",
		"Ally not exist", "Alliance refused", "No response" };
	const std::uint8_t code = Body.ReadU8();
	// Entry 0 of the table is a null pointer and the last index is 14, so the range test must stay
	// in step with the table. Code 11, for example, shows "3 Guilds per Alliance".
	if (code >= 1 && code <= 14) Notice(kTexts[code], 2000);
}

} // namespace orvel

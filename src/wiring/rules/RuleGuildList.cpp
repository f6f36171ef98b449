// The guild member list as the rules read it: the guild manager's member records.
#include "wiring/rules/RuleGuildList.h"

#include "features/guild/Hobra_Organ.h"

namespace orvel {

namespace {

class ShellGuildList final : public RuleGuildList {
public:
	std::int32_t MemberId(int slot) const override { return Row(slot) != nullptr ? Row(slot)->Id : 0; }
	std::string MemberName(int slot) const override { return Row(slot) != nullptr ? Row(slot)->Name : std::string(); }

private:
	static const rGuildMemberRec *Row(int slot)
	{
		return slot >= 1 && slot <= kGuildRows ? &GuildMembers[static_cast<std::size_t>(slot)] : nullptr;
	}
};

ShellGuildList gGuildList;

} // namespace

const RuleGuildList &ShellRuleGuildList() { return gGuildList; }

} // namespace orvel

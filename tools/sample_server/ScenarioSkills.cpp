// The "skills" scenario of the sample server: the own character knows the sample's skills
// (no free points) and has 40 energy (8/1, code 66), a second player stands beside the
// sign-in point and the bag holds a rename card. The player's skill memory starts with a
// basic attack of another weapon (5/11 at sign-in), is kept as the client sets it (5/18)
// and sent back (5/11, then "set"); any chat line asks the client to open the job change
// window (79/1), whose request is refused for want of space (79/2, field 1 = 1); the
// rename card's use (23/181) opens the rename window (23/179, field 1 = 1) and a rename
// request (10/3) succeeds (10/4, 0).
#include <array>
#include <utility>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kSkillsVisitorId = 4;
constexpr std::uint8_t kSkillsOtherRecordKind = 4;
constexpr std::uint8_t kSkillsMemoryKind = 5, kSkillsMemorySet = 18, kSkillsMemorySlots = 11;
constexpr std::uint8_t kSkillsChatKind = 2, kSkillsCareerKind = 79, kSkillsRenameKind = 10;
constexpr std::uint16_t kSkillsRenameCard = 2102;
// The memory at sign-in: a basic attack of another weapon (10003), which the client shows
// as the basic attack and keeps.
constexpr std::array<std::uint32_t, 5> kSkillsMemoryStart { 10003, 0, 0, 0, 0 };

// The skill table's keys of the sample's skills: attack, heal, fire ball, the passive and
// the energy skill.
std::vector<SampleLearnedSkill> SkillsLearned() { return { { 1, 3 }, { 2, 2 }, { 3, 1 }, { 4, 1 }, { 5, 2 } }; }

SamplePlayerRecord SkillsVisitor()
{
	SamplePlayerRecord visitor;
	visitor.id = kSkillsVisitorId;
	visitor.name = "Patient";
	visitor.x = 330;
	visitor.y = 300;
	visitor.looks = { { SampleCoatItem, 0 } };
	return visitor;
}

// 8/1: the player's energy (attribute 66), over the energy skill's 30.
std::string SkillsEnergyBody()
{
	std::string b { 8, 1, 66, 1 };
	for (const std::uint32_t v : { 40u, 0u })
		for (int i = 0; i < 4; ++i)
			b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
	b.push_back(1);
	return b;
}

std::uint32_t SkillsU32(std::string_view body, std::size_t at)
{
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4 && at + i < body.size(); ++i)
		v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body[at + i])) << (8 * i);
	return v;
}

} // namespace

std::string SkillMemorySlotsBody(const std::array<std::uint32_t, 5> &slots)
{
	std::string b { static_cast<char>(kSkillsMemoryKind), static_cast<char>(kSkillsMemorySlots), 1 };
	for (const std::uint32_t s : slots)
		detail::PutU16(b, s);
	return b;
}

void InstallSkillMemoryAnswers(scripted::ScriptedServer &server, const std::array<std::uint32_t, 5> &start)
{
	// The memory operations: 1 set, 2 clear (byte slot, 32-bit skill), 3 swap two slots.
	auto slots = std::make_shared<std::array<std::uint32_t, 5>>(start);
	server.Respond(scripted::KindSub(kSkillsMemoryKind, kSkillsMemorySet),
	    [slots](std::string_view body) -> std::vector<std::string> {
		    if (body.size() < 8) return {};
		    const auto op = static_cast<std::uint8_t>(body[2]);
		    const auto slot = static_cast<std::uint8_t>(body[3]);
		    if (slot < 1 || slot > 5) return {};
		    std::array<std::uint32_t, 5> &s = *slots;
		    if (op == 1) s[slot - 1u] = SkillsU32(body, 4);
		    if (op == 2) s[slot - 1u] = 0;
		    if (op == 3 && body.size() >= 13) {
			    const auto other = static_cast<std::uint8_t>(body[8]);
			    if (other >= 1 && other <= 5) std::swap(s[slot - 1u], s[other - 1u]);
		    }
		    return { SkillMemorySlotsBody(s), SampleBody(kSkillsMemoryKind, kSkillsMemorySlots, std::string { 2, 1 }) };
	    });
}

void InstallSkillsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] {
		return std::vector<std::string> { SampleBagBody({ { 1, kSkillsRenameCard, 1 }, { 2, SampleRedHerb, 5 } }),
			SampleServerTimeBody(), SampleAttributesBody(0, SkillsLearned()), SkillsEnergyBody(),
			PlayerRecordBody(kSkillsOtherRecordKind, SkillsVisitor()), SkillMemorySlotsBody(kSkillsMemoryStart) };
	});
	InstallItemAnswers(server);
	InstallSkillMemoryAnswers(server, kSkillsMemoryStart);
	server.Answer(scripted::Kind(kSkillsChatKind), { SampleBody(kSkillsCareerKind, 1) });
	server.Answer(
	    scripted::KindSub(kSkillsCareerKind, 1), { SampleBody(kSkillsCareerKind, 2, std::string(1, '\1')) });
	server.Answer(scripted::KindSub(SampleItemKind, 181), { SampleBody(SampleItemKind, 179, std::string(1, '\1')) });
	server.Answer(scripted::KindSub(kSkillsRenameKind, 3), { SampleBody(kSkillsRenameKind, 4, std::string(1, '\0')) });
}

} // namespace orvel::sample

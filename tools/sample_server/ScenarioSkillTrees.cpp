// The "skill-trees" scenario of the sample server: the own character knows the sample's
// attack skill at its maximum grade and Heal at grade 2, so the fire skill tree shows a
// glowing attack, a raisable Heal, and Fire Ball (which needs the attack) and Power Slash
// blinking; Heal holds 300 skill experience and a forget card lies in bag slot 1. Any chat
// line opens the tree (23/244); a learn request (23/139) raises the entry's skill by one
// grade (8/1, code 110); a forget request (94/8) takes the skill to grade 0 with no
// experience left. After the sign-in the study window offers Fire Ball and Power Slash
// (23/251).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kTreeItemKind = 23, kTreeOpen = 244, kTreeLearn = 139, kTreeStudyList = 251, kTreeChatKind = 2;
constexpr std::uint8_t kTreeAttrKind = 8, kTreeSkillGrade = 110, kTreeSkillExp = 111;
constexpr std::uint8_t kTreeAssortedKind = 94, kTreeForget = 8;
constexpr std::uint16_t kTreeForgetCard = 34408, kTreeHeal = 10101;
// The sample skill table's skills by record index 1..6.
constexpr std::array<std::uint16_t, 6> kTreeRecords { 10100, 10101, 10102, 10103, 10104, 10001 };
// The skills of the sample's skill-menu entries 1..4, with their skill-table keys.
constexpr std::array<std::uint16_t, 4> kTreeSkills { 10100, 10101, 10102, 10104 };
constexpr std::array<std::uint16_t, 4> kTreeKeys { 1, 2, 3, 5 };

void TreePut32(std::string &b, std::uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// 8/1: the skill's grade (code 110) or experience (111), the skill id as the extra value.
std::string TreeSkillBody(std::uint8_t code, std::uint16_t skill, std::uint32_t value)
{
	std::string b { static_cast<char>(code), 1 };
	TreePut32(b, value);
	TreePut32(b, skill);
	return SampleBody(kTreeAttrKind, 1, b);
}

} // namespace

void InstallSkillTreesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	auto grades = std::make_shared<std::array<std::uint8_t, 4>>(std::array<std::uint8_t, 4> { 10, 2, 0, 0 });
	InstallSignIn(server, false, [grades] {
		std::vector<SampleLearnedSkill> learned;
		for (std::size_t i = 0; i < kTreeKeys.size(); ++i)
			if ((*grades)[i] != 0) learned.push_back({ kTreeKeys[i], (*grades)[i] });
		return std::vector<std::string> { SampleBagBody({ { 1, kTreeForgetCard, 1 } }), SampleServerTimeBody(),
			SampleAttributesBody(0, learned), TreeSkillBody(kTreeSkillExp, kTreeHeal, 300),
			SampleBody(kTreeItemKind, kTreeStudyList, std::string("\x02\x76\x27\x78\x27", 5)) };
	});
	server.Answer(scripted::Kind(kTreeChatKind), { SampleBody(kTreeItemKind, kTreeOpen) });
	// 1, then the entry as a 16-bit number.
	server.Respond(scripted::KindSub(kTreeItemKind, kTreeLearn), [grades](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 5 || body[2] != 1) return {};
		const auto entry = static_cast<std::size_t>(static_cast<std::uint8_t>(body[3]) | static_cast<std::uint8_t>(body[4]) << 8);
		if (entry < 1 || entry > kTreeSkills.size()) return {};
		std::uint8_t &grade = (*grades)[entry - 1];
		if (grade < 10) ++grade;
		return { TreeSkillBody(kTreeSkillGrade, kTreeSkills[entry - 1], grade) };
	});
	// The card's slot, then the skill's record index as 32 bits.
	server.Respond(scripted::KindSub(kTreeAssortedKind, kTreeForget), [grades](std::string_view body) -> std::vector<std::string> {
		if (body.size() < 7) return {};
		const auto index = static_cast<std::size_t>(static_cast<std::uint8_t>(body[3]));
		if (index < 1 || index > kTreeRecords.size()) return {};
		const std::uint16_t skill = kTreeRecords[index - 1];
		for (std::size_t i = 0; i < kTreeSkills.size(); ++i)
			if (kTreeSkills[i] == skill) (*grades)[i] = 0;
		return { TreeSkillBody(kTreeSkillExp, skill, 0), TreeSkillBody(kTreeSkillGrade, skill, 0) };
	});
}

} // namespace orvel::sample

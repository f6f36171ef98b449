// The "castle-edit" scenario: slot 1 enters as a guild leader on the castle-editing map
// 10504, and the server puts it into building mode on castle map 1 (70/8/1) with a layout of
// two barricades (70/8/6), as its answer to the guild page's start request (70/8) would. Each
// layout request (70/11: place, delete, move) is answered by the slots it changes (70/8/5).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kCastleKind = 70, kEditorSub = 8, kLayoutSub = 11;
// The barricades already standing: columns and rows of castle map 1.
constexpr SampleCell kStanding[] = { { 5, 3 }, { 8, 2 } };

std::string EditorBody(const std::string &rest) { return SampleBody(kCastleKind, kEditorSub, rest); }

// The slot on a cell of castle map 1; column 0 when none lies there.
SampleCell SlotOn(int x, int y)
{
	for (int c = 1; c <= SampleCastleColumns; ++c)
		for (int r = 1; r <= SampleCastleRows; ++r)
			if (SampleCastleSlotCell(c, r) == SampleCell { x, y }) return { c, r };
	return {};
}

std::string SlotBody(int map, SampleCell slot, int kind)
{
	return EditorBody(std::string {
	    5, static_cast<char>(map), static_cast<char>(slot.X), static_cast<char>(slot.Y), static_cast<char>(kind) });
}

} // namespace

void InstallCastleEditScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		SamplePlayerRecord self = SampleOwnCharacter();
		self.map = SampleCastleEditMap;
		self.x = 950;
		self.y = 750;
		std::string layout { 6, 1 };
		for (int c = 1; c <= SampleCastleColumns; ++c)
			for (int r = 1; r <= SampleCastleRows; ++r) {
				bool standing = false;
				for (const SampleCell s : kStanding)
					standing = standing || (s.X == c && s.Y == r);
				layout.push_back(standing ? 1 : 0);
			}
		return std::vector<std::string> { PlayerRecordBody(SampleOwnRecordKind, self), SampleBody(5, 4),
			EditorBody(std::string { 1, 2, 1 }), EditorBody(layout) };
	});
	server.Respond(scripted::KindSub(kCastleKind, kLayoutSub), [](std::string_view body) {
		std::vector<std::string> answers;
		if (body.size() < 6) return answers;
		const int op = static_cast<std::uint8_t>(body[2]), map = static_cast<std::uint8_t>(body[3]);
		const SampleCell target = SlotOn(static_cast<std::uint8_t>(body[4]), static_cast<std::uint8_t>(body[5]));
		if (target.X == 0) return answers;
		if (op == 1 && body.size() >= 7) answers.push_back(SlotBody(map, target, static_cast<std::uint8_t>(body[6])));
		if (op == 2) answers.push_back(SlotBody(map, target, 0));
		if (op == 3 && body.size() >= 8) {
			const SampleCell from = SlotOn(static_cast<std::uint8_t>(body[6]), static_cast<std::uint8_t>(body[7]));
			answers.push_back(SlotBody(map, target, 1));
			if (from.X != 0) answers.push_back(SlotBody(map, from, 0));
		}
		return answers;
	});
}

} // namespace orvel::sample

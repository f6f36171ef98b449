// A recording castle host for the war state, battle-royale, summoning and siege list tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "features/guild/CastleHost.h"

namespace orvel::test {

// Answers the castle code's questions from public fields that a test fills in, and records its
// notices, chat lines, sends and state changes for the test to read back. The castle code holds it
// as its host, so a field changed between two messages counts from the next question on. Nothing
// here clears the records; a test does that itself or assigns a new host over the old one. Several
// fields start at values the tested code is not expected to write, which tells an untouched field
// from one set to zero.
class FakeCastleHost : public CastleHost {
public:
	// The defaulted comparison covers text, speaker and channel, so whole vectors of lines can be
	// compared in one expectation.
	struct Line {
		std::string text;
		std::int32_t speaker;
		std::uint8_t channel;
		bool operator==(const Line &) const = default;
	};
	using Application = std::tuple<std::uint8_t, std::int32_t, std::uint16_t>;

	std::uint32_t playerId = 1;
	std::uint16_t map = 10065;
	std::uint8_t warFlag = 0;
	std::uint32_t leaderId = 0;
	CastleLocalStates states;
	std::vector<CastlePlayer> players; // slots 1..n
	std::map<std::uint16_t, std::string> npcNames;
	std::optional<std::uint16_t> fighterNpc;

	std::vector<std::string> notices, notices2;
	std::vector<Line> lines;
	std::vector<std::pair<std::uint8_t, std::uint8_t>> sent;
	std::vector<Application> applications;
	int cursorResets = 0;
	bool spectator = false;
	// -1 means that no countdown was ever set, as 0 is what the end of a war writes.
	std::int32_t countdown = -1;
	bool countdownRunning = false;
	// Not 0, so that a win count of 0 can be recognised as written.
	std::uint16_t royaleWins = 99;
	// Empty until the first call, which keeps never told apart from told false.
	std::optional<bool> royaleRunning;

	std::uint32_t PlayerId() const override { return playerId; }
	std::uint16_t PlayerMap() const override { return map; }
	std::uint8_t PlayerWarFlag() const override { return warFlag; }
	std::uint32_t PlayerTeamLeaderId() const override { return leaderId; }
	CastleLocalStates PlayerStates() const override { return states; }
	void SetSpectatorFlag() override { spectator = true; }
	void SetReturnCountdown(std::int32_t s, bool running) override
	{
		countdown = s;
		countdownRunning = running;
	}
	void SetRoyaleWins(std::uint16_t w) override { royaleWins = w; }
	void SetRoyaleRunning(bool r) override { royaleRunning = r; }
	// Counts the listed entries, also those with id 0, which OtherPlayerAt then reports as empty
	// slots.
	int OtherPlayerCount() const override { return static_cast<int>(players.size()); }
	// Slots start at 1 and lie one place lower in the vector: slot 1 is players[0], and slot 0 is
	// refused before the subtraction.
	std::optional<CastlePlayer> OtherPlayerAt(int slot) const override
	{
		if (slot < 1 || slot > OtherPlayerCount() || players[static_cast<std::size_t>(slot - 1)].Id == 0)
			return std::nullopt;
		return players[static_cast<std::size_t>(slot - 1)];
	}
	// Id 0 finds nobody, even when an empty slot with id 0 is listed. The result is a copy, so
	// changing it does not reach the list.
	std::optional<CastlePlayer> FindPlayer(std::uint32_t id) const override
	{
		for (const CastlePlayer &p : players)
			if (p.Id == id && id != 0) return p;
		return std::nullopt;
	}
	// Writes into the list itself, so a test can read the mark there; an id that is not listed
	// changes nothing.
	void SetGuestMark(std::uint32_t id, bool on) override
	{
		for (CastlePlayer &p : players)
			if (p.Id == id) p.GuestMark = on;
	}
	std::string SceneName() const override { return "Castle"; }
	void Notice(std::string_view t, std::int32_t) override { notices.emplace_back(t); }
	void Notice2(std::string_view t, std::int32_t) override { notices2.emplace_back(t); }
	// The text is copied into a string, as a view may not outlive the call.
	void ChatLine(std::string_view t, std::int32_t speaker, std::uint8_t channel) override
	{
		lines.push_back({ std::string(t), speaker, channel });
	}
	void ResetCursor() override { ++cursorResets; }
	void Send(std::uint8_t kind, std::uint8_t sub) override { sent.emplace_back(kind, sub); }
	void SendApplication(std::uint8_t kind, std::int32_t target, std::uint16_t param) override
	{
		applications.emplace_back(kind, target, param);
	}
	// There are three answers: nothing for 60000, an empty string for an unlisted id, and the
	// listed name. 60000 is checked first, so listing a name for it has no effect.
	std::optional<std::string> NpcName(std::uint16_t npc) const override
	{
		if (npc == 60000) return std::nullopt; // stands for a record past the table's limit
		const auto it = npcNames.find(npc);
		return it != npcNames.end() ? it->second : std::string {};
	}
	// The cell is ignored: the same fighter, or none, stands everywhere.
	std::optional<std::uint16_t> NpcFighterAt(std::uint8_t, std::uint8_t) const override { return fighterNpc; }
	std::int32_t ViewX() const override { return 0; }
	std::int32_t ViewY() const override { return 0; }

	// For tests that check the wording alone; speaker and channel are left out.
	std::vector<std::string> LineTexts() const
	{
		std::vector<std::string> out;
		for (const Line &l : lines)
			out.push_back(l.text);
		return out;
	}
};

} // namespace orvel::test

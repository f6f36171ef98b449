// What the server's small battle messages, the result summary and the fighter tip ask of
// the client around the battle that neither the manager's nor the field's host gives: the
// second notice box, the allied speech, the event manager's story hold, automatic play's
// stop counters, the tags of cross-server names and the information option. The shell
// implements it; tests record the calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class FightEventsHost {
public:
	virtual ~FightEventsHost() = default;
	// The second notice box (retreat notices).
	virtual void SecondNotice(std::string_view Text, std::uint32_t Ms) = 0;
	// The dialogue box of allied speech, its speaker the NPC of SpeakerNpcId.
	virtual void AllySpeech(std::int32_t SpeakerNpcId, std::string_view Text, std::uint32_t Ms) = 0;
	// The event manager runs a story: the summary waits and no level-up effect starts.
	virtual bool StoryHeld() const = 0;
	// Automatic play's stop counters (1 or 2): counted only while it runs with that stop on.
	virtual void CountAutoPlayStop(int Which) = 0;
	// Two of automatic play's step flags, cleared as a fighter leaves.
	virtual void ClearAutoPlaySteps() = 0;
	// "[xx]" before a player's name while the cross-server option is on, else empty.
	virtual std::string ServerTag(std::uint32_t PlayerId) const = 0;
	// The local player asked to leave by its escape command.
	virtual bool EscapeRequested() const = 0;
	// A castle war runs and the local player is on a castle map.
	virtual bool CastleWarOnCastleMap() const = 0;
	// The battle window's commands of a fighter and its command buttons.
	virtual void ShowFighterCommands(std::int32_t Slot) = 0;
	// The battle information option is on and the battle skill window is hidden.
	virtual bool InfoTipAllowed() const = 0;
	// The main status bar's level digits.
	virtual void DrawLevelNumber(std::int32_t Level, std::int32_t X, std::int32_t Y) = 0;
	// A line on the main window's debug panel.
	virtual void DebugLine(std::string_view Text) = 0;
};

} // namespace orvel

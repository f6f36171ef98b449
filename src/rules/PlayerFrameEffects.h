// The local player's per-frame effects (player state and game rules): the centred notice
// picture (the battle's end banner), the castle maps' countdown, the short lock after an
// item use and the repeated gathering from an NPC.
#pragma once

#include <cstdint>

namespace orvel {

class TPlayerFrameEffects {
public:
	// Shows a picture centred on the drawing surface for 3 s from the frame tick.
	void ShowCenterNotice(std::int32_t picture, std::uint32_t now);
	// Draws the centred notice and clears it 3 s after it was shown; once a frame.
	void DrawCenterNotice(std::uint32_t now);
	// On the castle-city maps the countdown runs only outside a battle or while watching
	// one; while it runs it counts down once a second. Once a frame.
	void TickCastleCountdown(std::uint32_t now);
	// Item uses wait while the lock is on; it lifts once more than 1 s has passed.
	void LockItemUse(std::uint32_t now);
	void TickUseLock(std::uint32_t now);
	// A gathering in progress talks to its NPC again every 190 s. Once a frame.
	void TickGathering(std::uint32_t now);

	std::uint8_t CenterNoticeOn = 0;
	std::uint32_t CenterNoticeStart = 0; // 0: not set
	std::int32_t CenterNoticePic = -1;
	std::uint32_t CastleCountdownTick = 0;
	std::uint8_t UseLockOn = 0;
	std::uint32_t UseLockTick = 0;
};

TPlayerFrameEffects &PlayerFrameEffects();

} // namespace orvel

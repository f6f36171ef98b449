// What a skill performance asks of the client around the battle library: the player's
// battle option, the sound and voice files it may name, the main interface, and the drawing
// of hit numbers; and the close-up view the main window scales to the whole screen. The
// shell fills the hooks at start-up; tests set their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/GfxTypes.h"

namespace orvel {

struct PerformanceHooks {
	// The per-player "BattleSwitch" option: 0 lets the close-up zoom run.
	std::function<std::uint8_t()> BattleSwitch;
	// The system settings' voice option, and whether effect sounds play at all.
	std::function<bool()> VoiceOption;
	std::function<bool()> EffectSoundsOn;
	// One hit number: its value in the digit font at a style and a scale in percent.
	std::function<void(std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view Font, std::uint8_t Style,
	    std::uint16_t Scale)>
	    DrawHitNumber;
	// The guild of a player (0 none) and the drawing of a guild's emblem (false when it has
	// none), for the siege marks; the guild wiring sets them. Unset, no player has a guild.
	std::function<std::int32_t(std::uint32_t PlayerId)> PlayerGuild;
	std::function<bool(std::int32_t Guild, std::int32_t X, std::int32_t Y)> DrawGuildEmblem;
};
PerformanceHooks &Performance();

// The close-up of the stage performance: while Zoomed the frame shows Rect of the screen
// scaled to the whole screen.
struct CloseUpView {
	TRect Rect { 0, 0, 800, 600 };
	bool Zoomed = false;
	float Zoom = 0;
};
CloseUpView &BattleCloseUp();

// The waves of the game's "Sound\" and "Voice\" folders and whether its "data" folder
// exists, read once through the platform's file access: a performance asks for many
// names every time it starts.
class BattleFileIndex {
public:
	BattleFileIndex() = default;
	BattleFileIndex(std::vector<std::string> Sound, std::vector<std::string> Voice, bool DataFolder);
	// Reads the folders; later calls answer from what was read.
	void Load();
	bool Loaded() const { return loaded_; }
	bool HasSound(std::string_view Name) const; // a file of "Sound\", any letter case
	bool HasVoice(std::string_view Name) const;
	bool HasDataFolder() const { return data_; }

private:
	std::vector<std::string> sound_, voice_;
	bool data_ = false, loaded_ = false;
};
// The index in use; Load runs on its first use in a performance.
BattleFileIndex &BattleFiles();

} // namespace orvel

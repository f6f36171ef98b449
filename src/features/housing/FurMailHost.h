// What the house mailbox's windows need beyond the housing host (housing and furniture):
// the saved mail box that keeps every received letter, the chat bar's mail notice, the
// maids among the player's partners, the names the writer offers, and the talk rights.
// The wiring answers it; tests set a fake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class FurMailHost {
public:
	virtual ~FurMailHost() = default;
	// The saved mail box: a letter filed (kind 0), its last index (1-based, 0 when empty),
	// an entry shown in the reader of its kind and marked read, an entry deleted with its
	// notices, its unread count, the box itself shown, its furniture-mail log loaded.
	virtual void FileLetter(std::int32_t senderId, std::string_view name, std::string_view text, double time) = 0;
	virtual std::int32_t SavedLastIndex() const = 0;
	virtual void ShowSavedEntry(std::int32_t index) = 0;
	virtual void DeleteSavedEntry(std::int32_t index) = 0;
	virtual std::int32_t SavedUnread() const = 0;
	virtual void ShowSavedBox() = 0;
	virtual void LoadLetterLog() = 0;
	// The place all mail windows share, and the friend-mail readers hidden.
	virtual void SetMailWindowsPlace(std::int32_t left, std::int32_t top) = 0;
	virtual void HideFriendReaders() = 0;
	// The message-notice blink of the chat bar in use.
	virtual void SetMailBlink(bool on) = 0;
	// The maid names of the NPC table: the name of an NPC id, the NPC id of a name (0 for
	// any other name), the NPC id of maid kind 1..9.
	virtual std::string MaidName(std::uint16_t npcId) const = 0;
	virtual std::uint16_t MaidIdOfName(std::string_view name) const = 0;
	virtual std::uint16_t MaidOfKind(int kind) const = 0;
	// The start-up's spare figure dressed as that maid NPC, in the look of the last partner
	// slot 1..10 holding her, drawn as a window figure standing at a screen point with its
	// blink frame while blinking.
	virtual void DrawMaidFigure(std::uint16_t npcId, std::int32_t x, std::int32_t y, bool blinking) = 0;
	// The name of the last partner slot 1..10 holding that NPC; empty when none does.
	virtual std::string PartnerNameOf(std::uint16_t npcId) const = 0;
	// In the game, and allowed to talk (false while muted).
	virtual bool InGame() const = 0;
	virtual bool MayTalk() const = 0;
	// The names the writer's list offers: the team's (leader first), the friends', the
	// army members' (without the player).
	virtual std::vector<std::string> TeamNames() const = 0;
	virtual std::vector<std::string> FriendNames() const = 0;
	virtual std::vector<std::string> ArmyNames() const = 0;
	// The emote pickers of the chat bars write into: 2 the chat line, 3 the mailbox.
	virtual void SetEmoteTarget(int target) = 0;
	// A uniform draw 0..below-1 from the housing windows' one seeded source.
	virtual int Random(int below) = 0;
};

} // namespace orvel

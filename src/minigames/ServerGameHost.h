// What the games played against the server and the quiz windows need beyond the minigame
// host (minigames): the local player and the world-wide player registry, the bag, the item
// names, the trade lock, the chat windows and the figures of players drawn by id. The
// composition root installs the one implementation; tests install a fake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/Big5Cut.h"

namespace orvel {

class TJarvo_TalkMsgFormPlus;

class ServerGameHost {
public:
	virtual ~ServerGameHost() = default;

	// ---- The local player.
	virtual std::uint32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual std::int32_t PlayerGold() const = 0;
	virtual std::uint16_t PlayerMapNo() const = 0;
	virtual bool PlayerInBattle() const = 0;
	// TPlayer.CountBagItem, and the free cells of the equipment window's bag grid.
	virtual std::int32_t CountBagItem(std::uint16_t item) const = 0;
	virtual int FreeBagCells() const = 0;
	// The count of the item over the bag slots neither locked nor unusable.
	virtual std::int32_t CountUsableBagItem(std::uint16_t item) = 0;
	// The point balance the server's 35/4 last gave.
	virtual std::int32_t PlayerPoints() const = 0;
	// The local player takes the pose (action and motion), stops where it stands and starts
	// the pose's animation from its first frame.
	virtual void PosePlayer(std::uint8_t action, std::uint8_t motion) = 0;
	// The trade lock refuses (its own message shown).
	virtual bool TradeLocked() = 0;

	// ---- Other players and the item table.
	virtual bool WorldPlayerKnown(std::uint32_t id) const = 0;
	virtual std::string WorldPlayerName(std::uint32_t id) const = 0;
	// Empty for an item not in the table.
	virtual std::string ItemName(std::uint16_t item) const = 0;
	// The picture-cache index of the item's icon.
	virtual std::int32_t ItemPicture(std::uint16_t item) = 0;

	// ---- Chat.
	// Both chat input bars whisper to the player.
	virtual void SetWhisperTarget(std::uint32_t id) = 0;
	// Only the bar in use: the separate chat window's while it shows, else the main one.
	virtual void SetWhisperTargetInUse(std::uint32_t id) = 0;
	virtual void AddChatLine(std::uint32_t speaker, std::string_view text) = 0;
	// The chat box and the chat input bar, when shown, are made the active windows.
	virtual void KeepChatActive() = 0;
	virtual void SetSystemVolume(std::uint8_t mode) = 0;
	// The dialogue box named by its global ("Jarvo_TalkMsgFormPlus19") shows the text for ms.
	virtual void ShowBoxText(std::string_view box, std::string_view text, std::int32_t ms) = 0;
	// The dialogue box named by its global; nullptr when there is none.
	virtual TJarvo_TalkMsgFormPlus *DialogueBox(std::string_view box) = 0;

	// ---- Figures of players, kept per slot until ForgetPlayerFigures: id 0 draws nothing,
	// the local player's id a copy of the local player, another id the look of its record
	// in the world-player registry (hand look cleared). True when the pointer is over the
	// figure as drawn.
	virtual bool DrawPlayerFigure(int slot, std::uint32_t id, std::int32_t x, std::int32_t y, std::uint8_t motion) = 0;
	// The same figure as a window portrait with the given expression frame; true when the
	// pointer is over it as drawn.
	virtual bool DrawPlayerPortrait(int slot, std::uint32_t id, std::int32_t x, std::int32_t y, std::uint8_t frame) = 0;
	// The same figure as a head model: action first3 (body type 3) or first4 (body type 4)
	// plus its look byte; other body types draw nothing.
	virtual void DrawPlayerHeadModel(
	    int slot, std::uint32_t id, std::int32_t x, std::int32_t y, std::int32_t first3, std::int32_t first4)
	    = 0;
	// The sprite-file family in use: the content level the start-up measured, 3..6.
	virtual std::uint8_t SpriteSetNumber() const = 0;
	virtual void ForgetPlayerFigures() = 0;
	// The local player becomes the speaker of the dialogue box.
	virtual void SpeakAsPlayer(TJarvo_TalkMsgFormPlus &box) = 0;
	// Makes the slot's figure now from the player's present looks (a seat taken), so that it
	// stays when the player later leaves the registry.
	virtual void TakePlayerFigure(int slot, std::uint32_t id) = 0;
};

void SetServerGameHost(ServerGameHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
ServerGameHost *ServerGameHostOf();

// The second (mid-screen) notice box shows the text for ms milliseconds; the notice box
// while there is none.
void ShowSecondNotice(std::string_view text, std::int32_t ms);

} // namespace orvel

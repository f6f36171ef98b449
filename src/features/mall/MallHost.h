// What the item mall asks of the rest of the game (item mall): the notice windows and the
// dialogue box, the send builder, the chat box, the local player's balances and state, the
// bag and house space of a cart, the equipment window's bag cells for forging, the friends
// and guild lists, the minigame and scene states that close the mall, and the figures drawn
// in its windows. The wiring answers it; tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/UiServices.h"

namespace orvel {

class THuman;

// One cart line as the space check sees it: the item and how many of it the line gives.
struct MallSpaceLine {
	std::uint16_t ItemId = 0;
	std::int32_t Pieces = 0; // pieces x quantity
};

// A bag cell of the equipment window as the forge page reads it.
struct MallBagCell {
	std::uint16_t ItemId = 0;
	std::int32_t Count = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint8_t LockCode = 0;
	std::uint8_t PendingCode = 0;
	std::int32_t PicIndex = -1;
};

// A guild member of the gift window's pick list.
struct MallGuildMember {
	std::int32_t Id = 0;
	std::string Name;
};

// The local player's values the character card shows.
struct MallPlayerCard {
	std::int32_t Hp = 0, MaxHp = 0, Sp = 0, MaxSp = 0;
	std::uint32_t Exp = 0;
	std::int32_t Pow = 0, FreePoints = 0;
	std::int32_t Attr[5] {}; // STR, CON, INT, WIS, AGI
	std::int32_t Stat[7] {}; // MaxHp, MaxSp, ATK, DEF, MATK, MDEF, SPD, less the set totals
	std::uint32_t LevelExp = 0; // the EXP total of the player's level
	std::uint32_t NextLevelExp = 0; // the EXP of the next level
	std::uint8_t Job = 0, Element = 0, RankIcon = 0, BodyType = 0;
	std::uint8_t ExpFlag = 0; // the EXP formulas' flag (second career)
};

class MallHost {
public:
	virtual ~MallHost() = default;

	// ---- Notices, questions, the server and the chat box.
	virtual void Notice(std::string_view text, std::int32_t ms) = 0; // the queued notice window
	virtual void PlainNotice(std::string_view text, std::int32_t ms) = 0; // the one without a queue
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void PlaySound(std::string_view file) = 0;
	// One chat line under the local player's id, channel 0.
	virtual void ChatLine(std::string_view text) = 0;
	// The chat box's prize-announced flag: true (and cleared) when it was set.
	virtual bool TakePrizeAnnounced() = 0;
	virtual TPoint Pointer() const = 0;
	virtual std::uint32_t Tick() const = 0;

	// ---- The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual std::int32_t PlayerLevel() const = 0;
	virtual std::int32_t PlayerPoints() const = 0; // the player's points as the last 35/4 gave them
	virtual std::int32_t GoldCoins() const = 0;
	virtual std::int32_t BonusPoints() const = 0;
	virtual bool InBattle() const = 0;
	virtual std::uint8_t TeamState() const = 0;
	virtual std::uint16_t MapNumber() const = 0;
	virtual bool SpecialAction(int flag) const = 0;
	// The trade lock forbids buying (its own text shown when asked).
	virtual bool MallBuyLocked(bool show) = 0;
	virtual bool CanEquipItem(std::uint16_t item) = 0;
	virtual MallPlayerCard Card() const = 0;

	// ---- Space for a cart: 0 fits, 1 the bag has no room, 2 the house has no free place;
	// the real bag and house are not changed. The extra store's free entries.
	virtual int CartSpace(std::span<const MallSpaceLine> lines) const = 0;
	virtual int ExtraStoreFree() const = 0;

	// ---- What closes the mall.
	virtual std::uint8_t RunningMinigame() const = 0;
	virtual bool StarSkyActive() const = 0;
	virtual bool QuizShown() const = 0;
	virtual bool OnInterserver() const = 0;

	// ---- The gift window's receivers.
	virtual std::int32_t OnlinePlayerId(std::string_view name) const = 0; // 0 when not online
	virtual std::vector<std::string> FriendNames() const = 0;
	virtual std::vector<MallGuildMember> GuildMembers() const = 0;

	// ---- Other windows.
	virtual void RunSystemCommand(int command) = 0; // 10: the top-up window
	virtual void ToggleTradeLockWindow() = 0;
	// The NPC store buys its selected entry (the points-card box's OK).
	virtual void NpcStoreBuy(std::int32_t count) = 0;

	// ---- The equipment window's bag cells 1..50 (forging).
	virtual MallBagCell BagCell(int slot) const = 0;
	virtual void SetBagCellLock(int slot, std::uint8_t code) = 0;
	virtual void SetBagCellPending(int slot, std::uint8_t code) = 0;
	virtual void SetForgeLevel(int slot, std::uint8_t level) = 0; // the bag item and its cell
	// 0 when free, else the lock (its notice shown when asked and not allowed).
	virtual std::uint8_t CheckSlotLock(int slot, bool show, std::uint8_t allowed) = 0;
	virtual bool CanUseSlot(int slot) = 0;
	virtual int FindFreeGridCell(std::uint16_t item) = 0;

	// ---- Figures: the model as a copy of the local player, and drawn at a screen point.
	virtual void CopyPlayerLook(THuman &model) = 0;
	virtual void DrawFigure(THuman &figure, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) = 0;
	// The title or rank icon 1..11 with its hint while the pointer is on it.
	virtual void DrawRankIcon(std::int32_t rank, std::int32_t x, std::int32_t y) = 0;
};

// The host every part of the mall works with, set once at start-up.
void SetMallHost(MallHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
MallHost *Mall();
// Bags (flag 0) or practice items (flag 1) sold two for one: the cells' "send one" badge.
inline bool MallTwoForOne(const MallHost &h) { return h.SpecialAction(0) || h.SpecialAction(1); }

} // namespace orvel

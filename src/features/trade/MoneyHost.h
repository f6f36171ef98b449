// What the security lock, the auction house and the money windows ask of the rest of the
// game (trade, stalls, auctions and money): the notice window and dialogue boxes, the send
// builder and the raw send queue, the chat window, the local player's values, the bag
// cells the equipment window shows, the world list of online players, the social lists, a
// few neighbouring windows, the local clock and the per-player files. The wiring answers
// it; tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class THuman;

// Who speaks a level offer of the points store.
enum class LevelOfferSpeaker { Player, ActivePartner };

// A bag item with the instance fields the auction and the money windows read.
struct MoneyBagItem {
	std::uint16_t id = 0;
	std::uint8_t count = 0;
	std::uint8_t wear = 0;
	std::uint8_t attrA = 0; // the further attribute byte
	std::uint8_t forgeLevel = 0;
	std::int32_t useValue = 0;
	std::uint16_t extraWord = 0;
	std::uint16_t contentItem = 0;
	std::uint16_t socketItem = 0;
	double startTime = 0;
	std::uint8_t upgradeLevel = 0;
	std::uint8_t elementBonus = 0;
	std::uint16_t modelItem = 0;
	std::uint8_t bagContents = 0; // a tactics bag's content flag
};

// The first minimap frame as the lottery's icon sees it.
struct MoneyMapFrame {
	bool shown = false;
	std::int32_t left = 0, top = 0;
	bool eventBlinking = false; // its event calendar button blinks
};

class MoneyHost {
public:
	virtual ~MoneyHost() = default;

	// ---- Notices, questions, chat and the server.
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	// A question with a third button beside OK and Cancel (the lottery's bet details); OK and
	// the third button show the pictures named.
	virtual void Ask3(std::string_view text, std::string_view okPicture, std::function<void()> ok,
	    std::string_view thirdPicture, std::function<void()> third)
	    = 0;
	// The chat window's line (TTalkMsgForm.AddMessage, the channel's own colour).
	virtual void ChatLine(std::int32_t speaker, std::string_view text, std::uint8_t channel) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void SendBody(std::string body) = 0; // a body built here, queued as it is
	virtual void PlaySound(std::string_view file) = 0;
	virtual void ShowSaleNet() = 0; // the web window's sale page
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;

	// ---- The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual std::int32_t Gold() const = 0;
	virtual void SetGold(std::int32_t gold) = 0;
	virtual std::int32_t TotalLevel() const = 0; // attribute 40
	virtual bool WeddingInProgress() const = 0;
	virtual bool OnlineTimeEnough() const = 0;
	virtual std::uint16_t ServerNumber() const = 0;
	virtual bool OnInterserver() const = 0;
	virtual std::uint16_t MapNumber() const = 0;
	virtual bool InBattle() const = 0;
	// The security lock's rule for an action 1..7 (it shows its own notice when asked).
	virtual bool ItemActionLocked(int action, bool showMessage, std::uint8_t subKind) = 0;
	// The piggy bank's amount (one number per player).
	virtual std::int32_t PiggySavings() const = 0;
	virtual void SetPiggySavings(std::int32_t amount) = 0;
	// The owner of the house whose utensils are loaded.
	virtual std::int32_t HouseOwnerId() const = 0;

	// ---- The bag (slots 1..50) as the equipment window's cells show it.
	virtual MoneyBagItem BagItem(int slot) const = 0;
	virtual std::uint8_t CellLock(int slot) const = 0;
	virtual void SetCellLock(int slot, std::uint8_t code) = 0;
	virtual std::uint8_t CellPending(int slot) const = 0;
	virtual void SetCellPending(int slot, std::uint8_t mark) = 0;
	virtual bool CanUseSlot(int slot) = 0; // may show its own notice
	virtual int FreeBagSlots() const = 0;
	// Coins of item 30000 plus 50 for each item 30328 in the bag.
	virtual std::int32_t CarriedSilver() const = 0;

	// ---- Other players and lists.
	virtual std::optional<std::string> WorldPlayerName(std::int32_t id) const = 0;
	virtual std::optional<std::int32_t> WorldPlayerId(std::string_view name) const = 0;
	virtual std::string TaggedPlayerName(std::int32_t id) const = 0; // the name with its tags
	virtual std::vector<std::string> FriendNames() const = 0;
	// The guild members' names, without the local player and empty entries.
	virtual std::vector<std::string> GuildMemberNames() const = 0;

	// ---- Neighbouring windows and managers.
	virtual void ShowSystemLockButton(bool shown) = 0; // the system window's lock button
	virtual std::int32_t EquipWindowTop() const = 0;
	// A service window closed: the event manager's hold byte set, so the NPC's event goes
	// on. Only the windows that also stop the wait for an answer clear the waiting byte.
	virtual void ReleaseEventHold() = 0;
	virtual void ClearEventWaiting() = 0;
	// The points store's keeper speaking in the NPC talk box, the interface hidden, without a
	// time limit.
	virtual void KeeperSays(const THuman &keeper, std::string_view text) = 0;
	// A level offer's question with its speaker beside it, the interface hidden.
	virtual void AskLevelOffer(LevelOfferSpeaker speaker, std::string_view text, std::function<void()> ok,
	    std::function<void()> cancel)
	    = 0;
	// The quantity prompt in its purchase mode; chosen gets the number typed.
	virtual void AskQuantity(std::uint16_t item, std::int32_t price, std::function<void(int)> chosen) = 0;
	// Hides the prompt whatever it was opened for.
	virtual void HideQuantityPrompt() = 0;
	// Hides the prompt only when it is open in its purchase mode.
	virtual void HidePurchasePrompt() = 0;
	virtual bool CtrlHeld() const = 0; // Ctrl was held at the last click
	// The minimap frame and the event calendar the lottery returns to.
	virtual MoneyMapFrame MapFrame() const = 0;
	virtual void OpenActivity() = 0; // the frame's calendar button's own opening
	virtual void ShowCalendar() = 0;
	virtual bool CalendarFirstFlag() const = 0;
	virtual void ClearCalendarSecondFlag() = 0;
	// The calendar button stops blinking and moves 2 pixels right and 2 down.
	virtual void StopEventBlink() = 0;
	virtual bool HasActivePartner() const = 0;
	virtual std::int32_t ActivePartnerLevel() const = 0;

	// ---- The clock and the player's files under the game folder.
	virtual double LocalNow() const = 0; // a date-time: days since 30 December 1899
	virtual std::uint32_t TickNow() const = 0;
	virtual std::optional<std::string> ReadUserFile(std::string_view name) const = 0;
	// Handed to the save writer; a refused write keeps the old file and tells the player.
	virtual bool WriteUserFile(std::string_view name, std::string_view bytes) = 0;
};

// The host every money window works with, set once at start-up.
void SetMoneyHost(MoneyHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
MoneyHost *Money();

// The points store and the teller windows also stop the event's wait for an answer.
inline void ReleaseEventHoldAndWait(MoneyHost &host)
{
	host.ReleaseEventHold();
	host.ClearEventWaiting();
}

} // namespace orvel

// What the instance-room windows, the recorded-point and destination windows and the small
// travel windows need of the rest of the game: the scene, mark and NPC tables as plain
// facts, the local player, the refusal checks of other subsystems, the notice box, the chat
// box, the dialogue box and the server. The running client installs one implementation;
// tests install a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/GpsPoint.h"

namespace orvel {

namespace net {
class BodyReader;
} // namespace net

class TJarvo_GrBasic;

// The scene record of a map as the instance windows read it.
struct RoomScene {
	bool exists = false;
	std::string name;
	std::uint8_t maxPlayers = 0;
	std::uint8_t hourlyReset = 0;
	std::uint16_t markWord = 0; // mark id + 1, 0 none
	std::uint16_t levelLimit = 0;
	std::uint16_t timeLimit = 0; // minutes
	std::uint8_t sceneClass = 0; // 14 under the sea
	std::uint8_t rules = 0; // the scene's rule bits
};

struct RoomMark {
	bool exists = false;
	std::string name;
	std::string text;
	std::uint16_t flagNo = 0;
};

// The local player's state that these windows read.
struct RoomPlayer {
	std::int32_t id = 0;
	std::string name;
	std::uint16_t mapNo = 0;
	bool inBattle = false;
	std::uint8_t teamRole = 0; // 0 none, 1 leader, 2 member
	bool inEvent = false;
	bool itemStall = false, secondStall = false, thirdStall = false;
	bool inVehicle = false;
	bool fishing = false, collecting = false, mining = false;
	std::uint8_t rebirths = 0;
	std::int32_t totalLevel = 0;
	bool crafting = false; // crafting and not finished
	bool minigame = false;
	bool houseMapOrFloor = false; // a house map, or a special house floor under the player
	bool bathing = false;
	std::uint16_t vehicleItem = 0; // the vehicle item in use, 0 none
};

// The vehicle the player drives, as the transport window reads it.
struct RoomVehicle {
	std::uint8_t kind = 0; // 1..3 the transport vehicles, 0 any other
	std::uint8_t grade = 0; // the vehicle item's grade byte
	std::int32_t used = 0; // the bag item's 32-bit value
	std::uint16_t extra = 0; // and its 16-bit value
};

// A map NPC and a door of the scene, as the send-to-NPC list reads them.
struct RoomMapNpc {
	std::int32_t slot = 0;
	std::string name;
	std::uint8_t lookByte = 0; // the first look byte its scene role gave it
	std::int32_t x = 0, y = 0; // map pixels
};
struct RoomDoor {
	std::int32_t slot = 0;
	bool flagged = false;
	std::int32_t left = 0, top = 0, width = 0, height = 0;
};

struct RoomGuildMember {
	std::int32_t id = 0;
	std::string name;
};

struct RoomWindowRect {
	std::int32_t left = 0, top = 0, width = 0, height = 0;
};

// One step of the player's stored route.
struct RoomRouteStep {
	std::uint32_t id = 0;
	std::vector<std::uint16_t> maps; // the step's maps in order, at most 10
};

class TravelRoomHost {
public:
	virtual ~TravelRoomHost() = default;

	// ---- The frame clock, the boxes and the server.
	virtual std::uint64_t NowMs() const = 0;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void ChatLine(std::string_view text) = 0; // a system line of the chat box
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	// A question that folds away unanswered after ms; Cancel and the time-out do nothing.
	virtual void AskFor(std::string_view text, std::int32_t ms, std::function<void()> ok) = 0;
	// A question that leaves the other windows shown.
	virtual void AskKeepingWindows(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual std::int32_t ScreenWidth() const = 0;
	virtual std::int32_t ScreenHeight() const = 0;

	// ---- The tables.
	virtual RoomScene Scene(std::uint16_t mapNo) const = 0;
	virtual RoomMark Mark(std::uint16_t markId) const = 0;
	virtual std::string NpcName(std::uint16_t npcId) const = 0;
	virtual std::string ItemName(std::uint16_t itemId) const = 0;

	// ---- The local player, other players and the rules.
	virtual RoomPlayer Player() const = 0;
	virtual bool HasMarkFlag(std::uint16_t flagNo) const = 0;
	// The name of a player of the world player table; false when absent.
	virtual bool WorldPlayerName(std::int32_t id, std::string &name) const = 0;
	// The local player's recorded point of slot 1 or 2 (map 0: not set, also with no player).
	virtual rGpsPointRec GpsPoint(std::uint8_t slot) const = 0;
	virtual void SetGpsPoint(std::uint8_t slot, const rGpsPointRec &point) = 0;
	// 74/2: the world record's state byte and the other player's on-map flag cleared.
	virtual void ClearOnMapFlag(std::int32_t id) = 0;
	virtual bool IsTeleportBlocked() = 0; // shows its own reason
	virtual bool IsNoTeleportMap(std::uint16_t map) const = 0;
	virtual bool IsCityMap(std::uint16_t map) const = 0;
	virtual bool IsCastleEditMap(std::uint16_t map) const = 0;
	virtual bool InterServer() const = 0;
	virtual bool IsTextClean(std::string_view text) const = 0;
	virtual bool WindowVisible(std::string_view name) const = 0;
	virtual void HideWindow(std::string_view name) = 0;
	virtual void ShowWindow(std::string_view name) = 0;
	virtual void PlaceWindow(std::string_view name, std::int32_t left, std::int32_t top) = 0;
	virtual void SwitchStagePage(bool missionPage) = 0; // the stage window's info or mission page
	virtual void GiveFocus(TJarvo_GrBasic &element) = 0; // the keyboard focus

	// ---- Walking and teleports.
	virtual void StopWalking() = 0;
	virtual void StartGpsEffect() = 0; // the casting effect with modes 0, 0
	virtual void StartAutoTravel(std::string_view text) = 0;
	virtual std::vector<RoomRouteStep> RouteSteps() const = 0;
	virtual void WalkStoredRoute(std::uint16_t step, std::uint16_t mapPos) = 0;

	// ---- The developer panel and the send-to-NPC list.
	virtual std::vector<RoomMapNpc> MapNpcs() const = 0; // slots 1.. in order
	virtual std::vector<RoomDoor> Doors() const = 0; // slots 1.. in order
	virtual void SendJump(std::uint16_t map, std::int32_t x, std::int32_t y) = 0; // message 7
	virtual void SetMouseMode(std::uint8_t mode) = 0;
	virtual void ShowCareerForm() = 0; // on its first page

	// ---- Vehicles and the car case.
	virtual RoomVehicle Vehicle() const = 0;
	virtual void StartTransmitEffect() = 0;
	// The main window's hidden developer jump panel (scene number and cell editors).
	virtual void HideJumpPanel() = 0;
	virtual std::uint16_t UtensilItem(std::uint16_t utensilNo) const = 0; // 0 none
	// The item in a car case cell 1..4 (the utensil manager's slot record), 0 empty.
	virtual std::uint16_t CarCaseItem(std::uint16_t utensilNo, std::uint8_t cell) const = 0;
	// A cell taken out: the display-case window lets go of it when it shows it (62/49).
	virtual void ReleaseDisplayCell(std::uint8_t cell) = 0;

	// ---- The inventory (the GPS upgrade).
	virtual std::uint16_t BagItem(int slot) const = 0; // 1..50, 0 empty
	virtual bool SlotLocked(int slot) = 0; // shows the lock's own message
	virtual bool SlotUsable(int slot) const = 0;
	virtual bool BagHasRoomFor(std::uint16_t itemId) const = 0;
	virtual std::uint8_t CellLock(int slot) const = 0; // the bag cell's lock code, 1..50
	virtual void SetCellLock(int slot, std::uint8_t code) = 0;
	virtual void RevDurability(net::BodyReader &body) = 0; // the inventory's durability update

	// ---- The people a feather can reach.
	virtual std::vector<std::int32_t> TeamMemberIds() const = 0; // the team table's entries 1..3
	virtual std::vector<std::string> FriendNames() const = 0; // entries 1..count
	virtual std::vector<RoomGuildMember> GuildMemberList() const = 0; // entries 1..count
	virtual std::int32_t WorldPlayerId(std::string_view name) const = 0; // 0: not online
	virtual std::uint16_t WorldPlayerMap(std::int32_t id) const = 0; // the online player's map, 0 unknown
	// The local player follows that player across scenes (the follow target and flag).
	virtual void FollowPlayer(std::int32_t id) = 0;
	virtual void StopFollowing() = 0; // the follow flag cleared
	virtual bool IsCastleCityMap(std::uint16_t map) const = 0;
	virtual std::string MapCharacterName(std::int32_t id) const = 0; // "" when not on the map
	// The ten-second flower light on the local player or a map character; false for none.
	virtual bool StartFlower(std::int32_t id) = 0;
	// The local player's feather message under way (set on sending, cleared by the answer).
	virtual bool FeatherPending() const = 0;
	virtual void SetFeatherPending(bool pending) = 0;
	virtual RoomWindowRect WindowRect(std::string_view name) const = 0;

	// ---- The spa window.
	virtual void QueueBody(std::string body) = 0; // a whole body onto the send queue
	virtual bool MaidBusy() const = 0; // the house maid manager at work

	// ---- The pet status window: the party window's order bytes and partner action.
	virtual bool SocialWindowExists() const = 0;
	// At home in the own house, using one of the two partner-training utensils.
	virtual bool TrainingUtensilInUse() const = 0;
	virtual void SetPartnerOrder(std::uint8_t slot, std::uint8_t order) = 0; // slot 0..10
	virtual void RunPartnerAction(std::uint8_t slot) = 0;

	// ---- The sightseeing window.
	virtual std::int32_t PetAffection(std::uint16_t petNo, int field) const = 0; // 0 for no pet
	// The event manager's window wait answered (result 0): its script goes on.
	virtual void ReleaseEventWait() = 0;
	virtual void DrawStatusBar(std::int32_t max, std::int32_t value, std::int32_t x, std::int32_t y) = 0;

	// ---- The scene EXP window.
	virtual std::uint16_t ServerNumber() const = 0; // the game server in use (1/9)
};

// A button of these windows: its picture and place, the release sound, no focus.
class TJarvo_FixedButton;
TJarvo_FixedButton *TravelButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::function<void()> onUp);

// The same, as wide as its picture and a third of its height (the picture's three rows);
// the given size stands in while the picture is not there.
TJarvo_FixedButton *TravelPictureButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::function<void()> onUp);

// A list's scroll bar of these windows: the track picture and place, the "bar_H4" thumb
// (11 x 17), end caps 7 and 16, no focus; the list is attached to it.
class TJarvo_ScrollButton;
class TJarvo_SelectText;
TJarvo_ScrollButton *TravelListBar(TJarvo_SelectText *list, const char *track, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h);

inline constexpr std::uint32_t kRoomTextColour = 0xFFFFFF;

void SetTravelRoomHost(TravelRoomHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
TravelRoomHost *TravelRooms();

} // namespace orvel

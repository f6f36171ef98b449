// A host for the instance and GPS windows' tests: scene and mark tables, NPC and item
// names, the player and the bag as plain fields, a fake clock, and a record of what was
// sent, noticed, said in the chat box and asked.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "features/sceneevents/Yorva_DupMis.h"
#include "features/travel/RoomHost.h"

namespace orvel::test {

// Stands in for the game behind TravelRoomHost: queries answer from public containers and flags
// that a test fills, and actions append to records or raise counters that it reads afterwards.
// Some state is both, such as the visible windows, the GPS points and the cell locks, where an
// action changes what the next query returns. Questions are stored with their callbacks, and
// nothing is answered until the test does so. RoomHostScope makes a fake the registered host for
// as long as the scope lives, and InstanceGroupsScope does the same for the instance mission
// manager. Both must be set up before the code that uses them runs.
struct RoomSent {
	int kind, sub, param;
	// Lets a test compare the whole sent vector with an expected one, which checks order and count
	// along with the values.
	bool operator==(const RoomSent &) const = default;
};

// The class stays copyable, so a test can prepare one host and give each case a copy. Lookups
// without an entry give an empty value or 0, so a test fills in just what it needs.
class FakeRoomHost : public TravelRoomHost {
public:
	// Stands still until a test changes it, so timed behaviour doesn't depend on the real clock.
	std::uint64_t now = 1000;
	// Each text with its display time in milliseconds.
	std::vector<std::pair<std::string, std::int32_t>> notices;
	std::vector<std::string> chat;
	struct Question {
		std::string text;
		std::function<void()> ok, cancel;
		std::int32_t ms = 0; // 0: until answered
		bool keepsWindows = false;
	};
	std::vector<Question> asked;
	std::vector<RoomSent> sent;
	std::vector<std::uint8_t> releasedCells; // cells the display case let go of
	std::map<std::uint16_t, RoomScene> scenes;
	std::map<std::uint16_t, RoomMark> marks;
	std::set<std::uint16_t> flags;
	std::map<std::uint16_t, std::string> npcNames, itemNames;
	std::map<std::int32_t, std::string> worldPlayers;
	RoomPlayer player;
	std::set<std::uint16_t> noTeleportMaps, cityMaps;
	bool teleportBlocked = false, interServer = false, dirtyText = false;
	std::set<std::string> visible;
	int stopWalks = 0, gpsEffects = 0;
	std::vector<std::string> travels;
	std::vector<RoomRouteStep> route;
	std::vector<std::pair<std::uint16_t, std::uint16_t>> routeWalks;
	std::map<int, std::uint16_t> bag;
	std::set<int> lockedSlots, busySlots;
	std::vector<int> lockChecks;
	bool bagRoom = true;

	// Answers the last question with OK.
	void Ok()
	{
		// Works on a copy, because ok may ask a further question, and the growing vector could
		// then move the one being run. The question isn't removed, so a second call answers it
		// again unless a new one was added. At least one must have been asked.
		auto q = asked.back();
		q.ok();
	}
	std::vector<std::string> NoticeTexts() const
	{
		std::vector<std::string> out;
		for (const auto &n : notices) out.push_back(n.first);
		return out;
	}

	std::uint64_t NowMs() const override { return now; }
	void Notice(std::string_view text, std::int32_t ms) override { notices.emplace_back(std::string(text), ms); }
	void ChatLine(std::string_view text) override { chat.emplace_back(text); }
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		asked.push_back({ std::string(text), std::move(ok), std::move(cancel) });
	}
	void AskFor(std::string_view text, std::int32_t ms, std::function<void()> ok) override
	{
		// This kind has no cancel of its own. The empty function keeps cancel callable, where an
		// unset std::function would throw.
		asked.push_back({ std::string(text), std::move(ok), [] {}, ms });
	}
	void AskKeepingWindows(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		// The 0 fills ms, so that the last flag can be set.
		asked.push_back({ std::string(text), std::move(ok), std::move(cancel), 0, true });
	}
	std::function<void()> onSend; // runs before a send is recorded: what the send states read then
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// An unset hook must not be called, as an empty std::function throws. While the hook runs,
		// sent doesn't hold this send yet.
		if (onSend) onSend();
		sent.push_back({ kind, sub, param });
	}
	std::int32_t ScreenWidth() const override { return 800; }
	std::int32_t ScreenHeight() const override { return 600; }
	RoomScene Scene(std::uint16_t mapNo) const override
	{
		// Uses find, since operator[] would add an entry and isn't available in a const method. An
		// unknown map gets a default RoomScene.
		const auto it = scenes.find(mapNo);
		return it != scenes.end() ? it->second : RoomScene {};
	}
	RoomMark Mark(std::uint16_t markId) const override
	{
		const auto it = marks.find(markId);
		return it != marks.end() ? it->second : RoomMark {};
	}
	std::string NpcName(std::uint16_t id) const override { return npcNames.count(id) ? npcNames.at(id) : std::string {}; }
	std::string ItemName(std::uint16_t id) const override { return itemNames.count(id) ? itemNames.at(id) : std::string {}; }
	RoomPlayer Player() const override { return player; }
	bool HasMarkFlag(std::uint16_t flagNo) const override { return flags.count(flagNo) != 0; }
	bool WorldPlayerName(std::int32_t id, std::string &name) const override
	{
		const auto it = worldPlayers.find(id);
		// On false, name is left as the caller had it.
		if (it == worldPlayers.end()) return false;
		name = it->second;
		return true;
	}
	// Just slots 1 and 2 hold points. Another slot reads as an empty point, and writing to it does
	// nothing.
	rGpsPointRec GpsPoint(std::uint8_t slot) const override { return slot == 1 || slot == 2 ? gpsPoints[slot] : rGpsPointRec {}; }
	void SetGpsPoint(std::uint8_t slot, const rGpsPointRec &point) override
	{
		if (slot == 1 || slot == 2) gpsPoints[slot] = point;
	}
	// Three elements, so that slots 1 and 2 index directly; element 0 stays unused.
	std::array<rGpsPointRec, 3> gpsPoints {};
	void ClearOnMapFlag(std::int32_t id) override { clearedOnMap.push_back(id); }
	std::vector<std::int32_t> clearedOnMap;
	bool IsTeleportBlocked() override { return teleportBlocked; }
	bool IsNoTeleportMap(std::uint16_t map) const override { return noTeleportMaps.count(map) != 0; }
	bool IsCityMap(std::uint16_t map) const override { return cityMaps.count(map) != 0; }
	bool IsCastleEditMap(std::uint16_t) const override { return false; }
	bool InterServer() const override { return interServer; }
	// One verdict for all texts: the text itself isn't looked at.
	bool IsTextClean(std::string_view) const override { return !dirtyText; }
	// Visibility is membership in a set of names that HideWindow and ShowWindow edit, so a test
	// can open a window by inserting its name and later see whether the code closed it.
	bool WindowVisible(std::string_view name) const override { return visible.count(std::string(name)) != 0; }
	void HideWindow(std::string_view name) override { visible.erase(std::string(name)); }
	void ShowWindow(std::string_view name) override { visible.insert(std::string(name)); }
	// Placing, page switching and focus leave no record, so tests can't check them through this
	// host.
	void PlaceWindow(std::string_view, std::int32_t, std::int32_t) override { }
	void SwitchStagePage(bool) override { }
	void GiveFocus(TJarvo_GrBasic &) override { }
	void StopWalking() override { ++stopWalks; }
	void StartGpsEffect() override { ++gpsEffects; }
	void StartAutoTravel(std::string_view text) override { travels.emplace_back(text); }
	std::vector<RoomRouteStep> RouteSteps() const override { return route; }
	void WalkStoredRoute(std::uint16_t step, std::uint16_t pos) override { routeWalks.emplace_back(step, pos); }
	std::vector<RoomMapNpc> npcs;
	std::vector<RoomDoor> doors;
	std::vector<std::tuple<std::uint16_t, std::int32_t, std::int32_t>> jumps;
	int mouseMode = 0, careerShows = 0;
	std::vector<RoomMapNpc> MapNpcs() const override { return npcs; }
	std::vector<RoomDoor> Doors() const override { return doors; }
	void SendJump(std::uint16_t map, std::int32_t x, std::int32_t y) override { jumps.emplace_back(map, x, y); }
	void SetMouseMode(std::uint8_t mode) override { mouseMode = mode; }
	void ShowCareerForm() override { ++careerShows; }
	RoomVehicle vehicle;
	int transmits = 0;
	std::map<std::uint16_t, std::uint16_t> utensils;
	std::map<std::uint8_t, std::uint16_t> carCells;
	RoomVehicle Vehicle() const override { return vehicle; }
	void StartTransmitEffect() override { ++transmits; }
	void HideJumpPanel() override { ++jumpPanelHides; }
	int jumpPanelHides = 0;
	std::uint16_t UtensilItem(std::uint16_t no) const override { return utensils.count(no) ? utensils.at(no) : 0; }
	// The first argument is ignored: a cell gives the same item whatever it is.
	std::uint16_t CarCaseItem(std::uint16_t, std::uint8_t cell) const override
	{
		return carCells.count(cell) ? carCells.at(cell) : 0;
	}
	void ReleaseDisplayCell(std::uint8_t cell) override { releasedCells.push_back(cell); }
	std::uint16_t BagItem(int slot) const override { return bag.count(slot) ? bag.at(slot) : 0; }
	bool SlotLocked(int slot) override
	{
		// Keeps the slots in the order they were asked about, refused or not, so a test can see
		// which ones were checked. This is why the method isn't const.
		lockChecks.push_back(slot);
		return lockedSlots.count(slot) != 0;
	}
	// Separate from lockedSlots: a slot can be locked and still count as usable here.
	bool SlotUsable(int slot) const override { return busySlots.count(slot) == 0; }
	bool BagHasRoomFor(std::uint16_t) const override { return bagRoom; }
	// The codes SetCellLock writes and CellLock returns, with 0 for a slot without one. They don't
	// affect SlotLocked.
	std::map<int, std::uint8_t> cellLocks;
	int durabilityUpdates = 0;
	std::uint8_t CellLock(int slot) const override { return cellLocks.count(slot) ? cellLocks.at(slot) : 0; }
	void SetCellLock(int slot, std::uint8_t code) override { cellLocks[slot] = code; }
	// Counts the call and leaves the reader's position untouched.
	void RevDurability(net::BodyReader &) override { ++durabilityUpdates; }
	std::vector<std::int32_t> teamIds;
	std::vector<std::string> friendNames;
	std::vector<RoomGuildMember> guildMembers;
	std::map<std::int32_t, std::string> mapCharacters;
	std::vector<std::int32_t> flowers;
	std::map<std::string, RoomWindowRect> rects;
	std::vector<std::int32_t> TeamMemberIds() const override { return teamIds; }
	std::vector<std::string> FriendNames() const override { return friendNames; }
	std::vector<RoomGuildMember> GuildMemberList() const override { return guildMembers; }
	std::int32_t WorldPlayerId(std::string_view name) const override
	{
		// An exact match, tried in rising id order, so of two players with one name the lower id
		// is returned. 0 means not online and can't serve as a player's id in a test.
		for (const auto &[id, n] : worldPlayers)
			if (n == name) return id;
		return 0;
	}
	std::uint16_t WorldPlayerMap(std::int32_t id) const override
	{
		return worldMaps.count(id) ? worldMaps.at(id) : std::uint16_t { 0 };
	}
	void FollowPlayer(std::int32_t id) override { followed = id; }
	void StopFollowing() override { followed = 0; }
	bool IsCastleCityMap(std::uint16_t map) const override { return castleMaps.count(map) != 0; }
	std::map<std::int32_t, std::uint16_t> worldMaps;
	// 0 both before the first FollowPlayer and after StopFollowing.
	std::int32_t followed = 0;
	std::set<std::uint16_t> castleMaps;
	std::string MapCharacterName(std::int32_t id) const override
	{
		return mapCharacters.count(id) ? mapCharacters.at(id) : std::string {};
	}
	bool StartFlower(std::int32_t id) override
	{
		// The player himself needs no entry in mapCharacters. For another id without one the call
		// fails and nothing is recorded.
		if (id != player.id && mapCharacters.count(id) == 0) return false;
		flowers.push_back(id);
		return true;
	}
	bool featherPending = false;
	bool FeatherPending() const override { return featherPending; }
	void SetFeatherPending(bool pending) override { featherPending = pending; }
	std::vector<std::string> queued;
	bool maidBusy = false;
	void QueueBody(std::string body) override { queued.push_back(std::move(body)); }
	bool MaidBusy() const override { return maidBusy; }
	// By default the social window exists and no training runs, so partner orders go through
	// unless a test changes this.
	bool socialWindow = true, training = false;
	// A map, so that a slot never written can be told from one written with 0, which is itself an
	// order byte.
	std::map<int, std::uint8_t> partnerOrders;
	std::vector<int> partnerActions;
	bool SocialWindowExists() const override { return socialWindow; }
	bool TrainingUtensilInUse() const override { return training; }
	void SetPartnerOrder(std::uint8_t slot, std::uint8_t order) override { partnerOrders[slot] = order; }
	void RunPartnerAction(std::uint8_t slot) override { partnerActions.push_back(slot); }
	std::map<std::pair<int, int>, std::int32_t> affection;
	int eventReleases = 0;
	std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> bars; // value, x, y
	std::int32_t PetAffection(std::uint16_t petNo, int field) const override
	{
		const auto it = affection.find({ petNo, field });
		return it != affection.end() ? it->second : 0;
	}
	void ReleaseEventWait() override { ++eventReleases; }
	std::uint16_t serverNumber = 203;
	std::uint16_t ServerNumber() const override { return serverNumber; }
	// The first argument isn't kept.
	void DrawStatusBar(std::int32_t, std::int32_t value, std::int32_t x, std::int32_t y) override { bars.emplace_back(value, x, y); }
	RoomWindowRect WindowRect(std::string_view name) const override
	{
		// The map is keyed by std::string and has no lookup by string_view, hence the conversion.
		const auto it = rects.find(std::string(name));
		return it != rects.end() ? it->second : RoomWindowRect {};
	}
};

// Must be declared after the host it registers and before the windows that use it. The end of a
// scope registers null and doesn't bring back an earlier host, so after a nested scope the outer
// one no longer has its host in place.
class RoomHostScope {
public:
	explicit RoomHostScope(TravelRoomHost &host) { SetTravelRoomHost(&host); }
	~RoomHostScope() { SetTravelRoomHost(nullptr); }
	// A copy's destructor would unregister the host while the first scope is still in use.
	RoomHostScope(const RoomHostScope &) = delete;
	RoomHostScope &operator=(const RoomHostScope &) = delete;
};

// The instance mission manager for a test: groups of the given base maps.
class InstanceGroupsScope {
public:
	explicit InstanceGroupsScope(std::initializer_list<std::uint16_t> baseMaps)
	{
		int pos = 1;
		// Positions count from 1 in the order of the list.
		for (const std::uint16_t m : baseMaps) manager.AddGroup(m, pos++);
		DupMisManage = &manager;
	}
	// The body runs before the member manager is destroyed, so the global pointer doesn't outlive
	// what it points to.
	~InstanceGroupsScope() { DupMisManage = nullptr; }
	// DupMisManage points into this very object, so a copy would hold a second manager that isn't
	// registered, and its end would clear the pointer.
	InstanceGroupsScope(const InstanceGroupsScope &) = delete;
	InstanceGroupsScope &operator=(const InstanceGroupsScope &) = delete;
	TDupMisManage manager;
};

} // namespace orvel::test

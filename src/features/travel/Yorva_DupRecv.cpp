// The instance-room messages of kind 85: each routine reads its fields in order and stops
// at the first field the body does not hold, keeping what it stored before.
#include <string>

#include "base/ByteWriter.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "features/travel/Yorva_Menu.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Reads a body from the sub-code on (sub-code at 0); every read fails once a field would
// pass the end.
class RoomCursor {
public:
	// The view is not copied, so the body's bytes must outlive the cursor. The handlers here
	// satisfy this by keeping the cursor as a local.
	explicit RoomCursor(std::string_view body)
	    : b_(body)
	{
	}
	bool U8(std::uint8_t &v)
	{
		// The test comes before the read and leaves v and pos_ unchanged on failure. An empty body
		// fails here too: pos_ starts at 1, and 1 + 1 > 0.
		if (pos_ + 1 > b_.size()) return false;
		v = static_cast<std::uint8_t>(b_[pos_++]);
		return true;
	}
	bool U16(std::uint16_t &v)
	{
		if (pos_ + 2 > b_.size()) return false;
		// The low byte comes first: bytes 34 12 (hex) give 0x1234.
		v = static_cast<std::uint16_t>(Byte(0) | Byte(1) << 8);
		pos_ += 2;
		return true;
	}
	bool I32(std::int32_t &v)
	{
		if (pos_ + 4 > b_.size()) return false;
		// The top byte is widened to unsigned before the shift by 24, so a value with its high bit
		// set does not overflow a signed int. Bytes FF FF FF FF come out as -1.
		v = static_cast<std::int32_t>(Byte(0) | Byte(1) << 8 | Byte(2) << 16 | static_cast<std::uint32_t>(Byte(3)) << 24);
		pos_ += 4;
		return true;
	}
	// A length byte and that many characters, whole.
	bool Str(std::string &v)
	{
		std::uint8_t n = 0;
		// If the text is cut short, v stays untouched but the length byte is already consumed. A
		// caller must stop at the first failed read, because a later read would start inside the
		// text.
		if (!U8(n) || pos_ + n > b_.size()) return false;
		v.assign(b_.substr(pos_, n));
		pos_ += n;
		return true;
	}

private:
	// Going through uint8_t prevents sign extension: a plain char holding 0xB5 could otherwise
	// widen to a negative number and spoil the other bytes when they are combined with OR. No
	// bounds are checked here; the callers test the length first.
	std::uint32_t Byte(std::size_t k) const { return static_cast<std::uint8_t>(b_[pos_ + k]); }
	std::string_view b_;
	std::size_t pos_ = 1;
};

// Without a travel host the notice is dropped, so handlers can call this without a check of their
// own. RoomChat and RoomSend follow the same rule.
void RoomNotice(std::string_view text, std::int32_t ms)
{
	if (TravelRooms() != nullptr) TravelRooms()->Notice(text, ms);
}

void RoomChat(std::string_view text)
{
	if (TravelRooms() != nullptr) TravelRooms()->ChatLine(text);
}

void RoomSend(std::uint8_t kind, std::uint8_t sub)
{
	if (TravelRooms() != nullptr) TravelRooms()->Send(kind, sub, 0);
}

} // namespace

// Rows are added as they are read, so a body cut off after two of five rooms leaves those two in
// the list and skips OpenCreateIfNoRooms. The list can also end up shorter than n, since AddRoom
// drops maps that are not instance maps.
void TDupMisForm::RevRoomList(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t count = 0, page = 0, n = 0;
	if (!c.U8(count)) return;
	RoomPageCount = count;
	if (!c.U8(page)) return;
	RoomPage = page;
	RoomList->Clear();
	if (!c.U8(n)) return;
	for (int i = 0; i < n; ++i) {
		std::uint16_t map = 0;
		std::string creator, text;
		std::uint8_t players = 0;
		if (!c.U16(map) || !c.Str(creator) || !c.Str(text) || !c.U8(players)) return;
		RoomList->AddRoom(map, creator, players, text);
	}
	OpenCreateIfNoRooms();
}

// The page count is stored whichever page is showing, but the row is added only when the player is
// on the last page. With 3 pages and page 2 on show, the count becomes 3 and the list stays as it
// is.
void TDupMisForm::RevRoomAdded(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t count = 0;
	if (!c.U8(count)) return;
	RoomPageCount = count;
	if (RoomPageCount != RoomPage) return;
	std::uint16_t map = 0;
	std::string creator, text;
	std::uint8_t players = 0;
	if (!c.U16(map) || !c.Str(creator) || !c.Str(text) || !c.U8(players)) return;
	// A repeated message for a room already in the list must not create a second row, because
	// RowOf finds only the first match.
	if (!IsRoomListed(map)) RoomList->AddRoom(map, creator, players, text);
}

void TDupMisForm::RevRoomClosed(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t code = 0;
	std::uint16_t map = 0;
	if (!c.U8(code) || !c.U16(map)) return;
	// The notice and the hiding apply only if the detail window is showing this very room; details
	// of another room stay open.
	if (DupDetailForm != nullptr && DupDetailForm->Visible && DupDetailForm->Detail.RoomMap == map) {
		if (code == 1) RoomNotice("Instance started", 1500);
		if (code == 2) RoomNotice("Instance aborted", 1500);
		DupDetailForm->Hide();
	}
	// This is the message the room page buttons send. Outgoing and incoming sub-codes are numbered
	// separately: an incoming 85/2 goes to RevResult.
	if (IsRoomListed(map)) RoomSend(85, 2);
}

void TDupMisForm::RevStartCount(std::string_view Body)
{
	// The count is a 16-bit field held in the window's 32-bit count.
	RoomCursor c(Body);
	std::uint16_t n = 0;
	// OpenCreateIfNoRooms reads this count when a room list arrives, so a count that comes after
	// the list has no effect on that decision.
	if (c.U16(n)) StartedCount = n;
}

void TDupMisForm::RevMarkedMaps(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t n = 0;
	if (!c.U8(n)) return;
	// Index 0 is a filler that IsMarkedMap skips with begin() + 1. Dropping it would hide the
	// first real map from that search and make the search invalid on an empty vector.
	MarkedMaps.assign(1, 0);
	for (int i = 0; i < n; ++i) {
		std::uint16_t map = 0;
		if (!c.U16(map)) return;
		MarkedMaps.push_back(map);
	}
	// Reached only when the whole list was read; a body cut short keeps the maps read so far and
	// leaves Filled alone.
	if (CreateDupMisForm != nullptr) CreateDupMisForm->Filled = 0;
}

void TDupMisForm::RevRoomState(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t mode = 0;
	if (!c.U8(mode)) return;
	switch (mode) {
	case 1: {
		std::uint8_t state = 0, members = 0;
		std::uint16_t map = 0;
		std::string creator;
		std::int32_t creatorId = 0;
		// All five fields are read before anything is stored, so a short body cannot leave a
		// half-changed room.
		if (!c.U8(state) || !c.U16(map) || !c.U8(members) || !c.Str(creator) || !c.I32(creatorId)) return;
		DupState = state;
		DupMap = map;
		// SetRoom ignores a map that is not an instance map, while DupState and DupMap above are
		// stored regardless. It also selects page 1, which the next Draw keeps only because
		// DupState is not 0.
		SetRoom(map, members, creator, creatorId);
		// State 1 wipes goals, boss and clock, so nothing from an earlier run shows. Other states
		// keep them, so a repeated message during a run does not lose progress.
		if (state == 1) {
			Room.Goals = {};
			Room.Boss = Room.BossState = 0;
			Room.RemainMinutes = 0;
			Room.RemainPrefix.clear();
		}
		return;
	}
	case 2:
	case 4:
		// With DupState at 0 the next Draw falls back to the room list page, so no page change is
		// needed here.
		DupState = 0;
		DupMap = 0;
		Room = rDupRoomRec {};
		if (mode == 2) {
			RoomNotice("Has left instance", 1500);
		} else {
			RoomNotice("Creator has removed you", 5000);
			RoomNotice("Has left instance", 5000);
		}
		return;
	case 3:
		// State 2 is what lets MinuteTick count down, and it swaps the start button for the enter
		// button. The clock starts from the scene's time limit; if the scene does not exist, the
		// old value stays.
		DupState = 2;
		if (TravelRooms() != nullptr) {
			const RoomScene s = TravelRooms()->Scene(Room.RoomMap);
			if (s.exists) Room.RemainMinutes = s.timeLimit;
		}
		RoomChat("Started inst");
		return;
	default:
		return;
	}
}

void TDupMisForm::RevMemberPage(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t pages = 0, page = 0, count = 0, n = 0;
	if (!c.U8(pages)) return;
	MemberPageCount = pages;
	if (!c.U8(page)) return;
	MemberPage = page;
	if (!c.U8(count)) return;
	Room.MemberCount = count;
	MemberIds.clear();
	if (!c.U8(n)) return;
	for (int i = 0; i < n; ++i) {
		std::int32_t id = 0;
		if (!c.I32(id)) return;
		// Zero ids are skipped so that MemberIds has no gaps: ids 7, 0, 9 are stored as 7, 9.
		// KickClick depends on this when it takes row i as entry i - 1.
		if (id != 0) MemberIds.push_back(std::to_string(id));
	}
}

void TDupMisForm::RevMemberJoined(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t pages = 0, count = 0;
	std::int32_t id = 0;
	std::uint16_t map = 0;
	if (!c.U8(pages) || !c.U8(count) || !c.I32(id) || !c.U16(map)) return;
	// The player's own room changes only for a new id in the same room, so a repeated message adds
	// no second entry. The detail window and the list row below are updated in either case, since
	// they may concern another room.
	if (id != 0 && map != 0 && !HasMember(id) && map == Room.RoomMap) {
		Room.MemberCount = count;
		MemberPageCount = pages;
		MemberIds.push_back(std::to_string(id));
	}
	if (DupDetailForm != nullptr) DupDetailForm->AddMember(id, count, map);
	UpdateRoomRow(map, count, 0);
}

void TDupMisForm::RevMemberLeft(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t count = 0, creatorLeft = 0;
	std::int32_t id = 0;
	std::uint16_t map = 0;
	if (!c.U8(count) || !c.I32(id) || !c.U16(map) || !c.U8(creatorLeft)) return;
	if (HasMember(id)) {
		Room.MemberCount = count;
		// Clearing the creator id takes away the kick right, because KickClick compares the
		// player's id with it.
		if (creatorLeft == 1) Room.CreatorId = 0;
	}
	// The id is not taken out of MemberIds here. The message is the one the member page buttons
	// send, and RevMemberPage rebuilds the ids when a page arrives.
	RoomSend(85, 11);
	if (DupDetailForm != nullptr) DupDetailForm->RemoveMember(id, count, map);
	UpdateRoomRow(map, count, creatorLeft);
}

// Flag 1 means the creator left and blanks the name in the row. Map 0, an unknown scene or a room
// not in the list changes nothing. With 3 members and a limit of 5 the row reads "3/5".
void TDupMisForm::UpdateRoomRow(std::uint16_t RoomMap, std::uint8_t Count, std::uint8_t Flag)
{
	if (RoomMap == 0 || TravelRooms() == nullptr) return;
	const RoomScene s = TravelRooms()->Scene(RoomMap);
	const std::int32_t row = RoomList->RowOf(RoomMap);
	if (!s.exists || row < 0) return;
	RoomList->Players[static_cast<std::size_t>(row)] = std::to_string(Count) + "/" + std::to_string(s.maxPlayers);
	if (Flag == 1) RoomList->Creators[static_cast<std::size_t>(row)].clear();
}

void TDupMisForm::RevRemainTime(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t mode = 0;
	if (!c.U8(mode)) return;
	if (mode == 1) {
		std::int32_t minutes = 0;
		// The received value replaces the local countdown, which MinuteTick then carries on from
		// here.
		if (c.I32(minutes)) Room.RemainMinutes = minutes;
	} else if (mode == 2) {
		RoomNotice("Clear instance", 1300);
	}
}

void TDupMisForm::RevGoalProgress(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t mode = 0;
	if (!c.U8(mode)) return;
	TravelRoomHost *h = TravelRooms();
	// "等人給擊敗!" in Big5.
	static constexpr const char *kBeatenByText = "\xB5\xA5\xA4\x48\xB5\xB9\xC0\xBB\xB1\xD1\x21";
	// An empty name selects the plain "defeated" line; otherwise the name is built into the text.
	const auto announce = [h](std::uint16_t npc, const std::string &name) {
		if (h == nullptr) return;
		const std::string enemy = h->NpcName(npc);
		h->ChatLine(name.empty() ? "Enemy " + enemy + " defeated" : "Enemy " + enemy + " been " + name + kBeatenByText);
	};
	switch (mode) {
	case 1: {
		std::uint8_t slot = 0, done = 0;
		std::string name;
		// Slots run from 0 to 11. The check must come before Goals is indexed, since the slot
		// comes straight from the message.
		if (!c.U8(slot) || !c.U8(done) || !c.Str(name) || slot > 11) return;
		rDupGoalSlot &g = Room.Goals[slot];
		// Announces only the step from unfinished to finished, and only for goals with a target of
		// 1. With Target 1 and Done 0, done = 1 announces; the same message again finds Done at 1
		// and stays quiet. Done is therefore stored after the test.
		if (OnInstanceMap() && g.Target == 1 && g.Done < g.Target && done >= g.Target && g.NpcId != 0)
			announce(g.NpcId, name);
		g.Done = done;
		return;
	}
	case 2: {
		std::uint8_t state = 0;
		std::string name;
		if (!c.U8(state) || !c.Str(name)) return;
		// The same one-time rule holds for the boss: only a change from 0 to 1 is announced, so
		// BossState is stored afterwards.
		if (OnInstanceMap() && Room.BossState == 0 && Room.Boss != 0 && state == 1) announce(Room.Boss, name);
		Room.BossState = state;
		return;
	}
	case 3: {
		std::uint8_t slot = 0, target = 0;
		std::uint16_t npc = 0;
		if (!c.U8(slot) || !c.U8(target) || !c.U16(npc) || slot > 11) return;
		Room.Goals[slot].Target = target;
		Room.Goals[slot].NpcId = npc;
		return;
	}
	case 4: {
		std::uint16_t npc = 0;
		if (c.U16(npc)) Room.Boss = npc;
		return;
	}
	default:
		return;
	}
}

void TDupMisForm::RevResult(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t code = 0;
	if (!c.U8(code)) return;
	const bool onInstance = OnInstanceMap();
	// A non-empty prefix switches RemainText to its clearing form. The minutes are set even when
	// the player is not on an instance map; only the messages depend on that.
	const auto clearing = [this](std::int32_t minutes) {
		Room.RemainMinutes = minutes;
		Room.RemainPrefix = "and also";
	};
	// A hidden window stays hidden; an open one is turned to the room page, where the enter button
	// is.
	const auto backToRoom = [this] {
		if (!Visible) return;
		Tab = 1;
		Show();
	};
	switch (code) {
	case 0:
		RoomNotice("Instance created", 1500);
		RoomSend(85, 1);
		if (!Visible) Show();
		return;
	case 1: return RoomNotice("Max number reached", 1500);
	case 2: return RoomNotice("Too low LV", 1500);
	case 3: return RoomNotice("Already completed", 1500);
	case 4:
		if (onInstance) {
			RoomNotice("Instance complete, get the reward\rRoom will clear in 10m", 5000); // the notice breaks lines at CR
			RoomChat("Instance complete, get rewarded");
			RoomChat("Room clears in 10 mins");
		}
		return clearing(10);
	case 5:
		if (onInstance) {
			RoomNotice("System clear the room in 5 mintues\rLeave instance", 5000);
			RoomChat("Room clears in 5 mins");
			RoomChat("Leave the instance ASAP");
		}
		return clearing(5);
	case 6: return RoomNotice("Instance has been cleared", 1500);
	case 7:
		if (onInstance) {
			RoomNotice("Instance time is out!", 5000);
			RoomChat("Instance time is out!");
		}
		return clearing(10);
	case 8:
		RoomChat("Can't teleport from this map");
		RoomChat("Enter instance from menu");
		return backToRoom();
	case 9:
		RoomChat("Busy, can't start instance");
		RoomChat("Enter instance from menu");
		return backToRoom();
	case 10:
		RoomNotice("Instance cleared", 3000);
		return RoomChat("Instance cleared");
	case 11: return RoomNotice("Instance suspend", 3000);
	case 12: return RoomNotice("Instance completed", 3000);
	case 13: return RoomNotice("Someone's LV is not enough", 3000);
	case 14: return RoomNotice("Someone has done this instance", 3000);
	case 16: return RoomNotice("Guildless can't join", 2000);
	case 17: return RoomNotice("Teammate is in instance", 2000);
	case 18: return RoomNotice("Player can't create", 2000);
	case 255: return RoomNotice("Failed to create", 1500);
	default: return;
	}
}

void TDupDetailForm::RevJoinResult(std::string_view Body)
{
	RoomCursor c(Body);
	std::uint8_t code = 0;
	if (!c.U8(code)) return;
	// Used when the room can no longer be joined as shown: it asks for the list again and closes
	// the details. Refusals such as a full room leave the window open.
	const auto refresh = [this] {
		RoomSend(85, 2);
		Hide();
	};
	switch (code) {
	case 0:
		RoomNotice("Joined instance", 1500);
		return Hide();
	case 1: return RoomNotice("Max number reached", 1500);
	case 2: return RoomNotice("Too low LV", 1500);
	case 3: RoomNotice("Instance started", 1500); return refresh();
	case 4: RoomNotice("Instance aborted", 1500); return refresh();
	case 5: return RoomNotice("Already completed", 1500);
	case 6: RoomNotice("Instance is over", 1500); return refresh();
	case 12: return RoomNotice("Instance completed", 3000);
	case 13: return RoomNotice("Someone's LV is not enough", 3000);
	case 14: return RoomNotice("Someone has done this instance", 3000);
	case 15: return RoomNotice("Can't join, you are in blacklist", 3000);
	case 16: return RoomNotice("Can't join, someone is in blacklist", 3000);
	case 255: return RoomNotice("Failed to join", 1500);
	default: return;
	}
}

void TDupDetailForm::RevRoomDetail(std::string_view Body)
{
	// Everything is cleared before the first read, so a short body leaves no members of the
	// previous room behind. In that case SetDetail and Show are not reached.
	Detail = rDupRoomRec {};
	Members.clear();
	MemberList->Clear();
	RoomCursor c(Body);
	std::uint16_t map = 0;
	std::uint8_t n = 0;
	if (!c.U16(map) || !c.U8(n)) return;
	for (int i = 0; i < n; ++i) {
		MemberLine line;
		if (!c.Str(line.Name) || !c.I32(line.Id)) return;
		// The list item must be added before the move on the next line, which may leave line.Name
		// empty.
		MemberList->AddItem(line.Name, {}, std::to_string(line.Id));
		Members.push_back(std::move(line));
	}
	SetDetail(map, n);
	Show();
}

void RegisterInstanceRoutes(net::ReceiveRegistry &registry)
{
	using Handler = void (TDupMisForm::*)(std::string_view);
	constexpr std::pair<std::uint8_t, Handler> kRoutes[] = {
		{ 1, &TDupMisForm::RevRoomList },
		{ 2, &TDupMisForm::RevResult },
		{ 5, &TDupMisForm::RevRoomState },
		{ 6, &TDupMisForm::RevMemberPage },
		{ 7, &TDupMisForm::RevMemberJoined },
		{ 8, &TDupMisForm::RevRoomAdded },
		{ 9, &TDupMisForm::RevRemainTime },
		{ 10, &TDupMisForm::RevGoalProgress },
		{ 11, &TDupMisForm::RevRoomClosed },
		{ 12, &TDupMisForm::RevMemberLeft },
		{ 13, &TDupMisForm::RevStartCount },
		{ 20, &TDupMisForm::RevMarkedMaps },
	};
	for (const auto &route : kRoutes) {
		// The lambda copies the handler because the table is local and gone by the time a message
		// arrives. The window pointer is instead tested on each message, as the window may be
		// created or destroyed in between.
		const Handler handler = route.second;
		registry.Register(85, route.first, [handler](net::BodyReader &b) {
			if (DupMisForm != nullptr) (DupMisForm->*handler)(b.Payload());
		});
	}
	registry.Register(85, 3, [](net::BodyReader &b) {
		if (DupDetailForm != nullptr) DupDetailForm->RevJoinResult(b.Payload());
	});
	registry.Register(85, 4, [](net::BodyReader &b) {
		if (DupDetailForm != nullptr) DupDetailForm->RevRoomDetail(b.Payload());
	});
	// This reply and the next one only show a notice, so they need neither window to exist.
	registry.Register(85, 14, [](net::BodyReader &b) {
		std::string name;
		RoomCursor c(b.Payload());
		if (!c.Str(name)) return;
		RoomNotice("Player:" + name + " Cant leave when joining", 2000);
	});
	registry.Register(85, 15, [](net::BodyReader &) { RoomNotice("Leave team to join inst", 2000); });
}

} // namespace orvel

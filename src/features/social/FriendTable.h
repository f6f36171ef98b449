// The friend table (friends, mail, rankings and social): the built-in GM centre contact in
// entry 0 and up to 50 friends in entries 1..FriendCount, in the order they were added,
// with the look-ups other subsystems use and the changes the friend messages make.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

namespace net {
class BodyReader;
}

inline constexpr std::int32_t GmCentreId = 100;
inline constexpr std::int32_t GmCentreAltId = 101;
inline constexpr int kMaxFriends = 50;
inline constexpr std::size_t kFriendTextBytes = 14;
// "GM" and the Big5 word for centre.
inline constexpr std::string_view kGmCentreName = "GM\xA4\xA4\xA4\xDF";

struct rFriendRec {
	std::int32_t PlayerId = 0;
	std::uint8_t MailFlag = 0;
	std::uint8_t FigureByte = 0;
	std::string Name;
	std::uint8_t Level = 0;
	std::uint8_t Job = 0;
	std::uint8_t SecondCareer = 0;
	std::uint8_t Element = 0;
	std::uint8_t BodyType = 0;
	std::uint8_t LookStyle = 0;
	std::int32_t LookCode1 = 0;
	std::int32_t LookCode2 = 0;
	std::string ShortTextA;
	std::string ShortTextB;
	std::uint8_t Selected = 0;
	std::uint8_t ExtraAttr = 0;
};

extern std::array<rFriendRec, kMaxFriends + 1> FriendTable;
extern std::int32_t FriendCount;

// The GM centre ids; 101 is filed and shown as 100.
constexpr bool IsGmCentreId(std::int32_t id) { return id == GmCentreId || id == GmCentreAltId; }
// Ids the map draws with the GM figure and that may not be befriended.
constexpr bool IsGmId(std::int32_t id) { return id >= 100 && id <= 500; }

// Index 1..FriendCount of the first entry with that id, 0 when none.
int FindFriend(std::int32_t id);
// The same by exact, case-sensitive name.
int FindFriendByName(std::string_view name);
bool IsFriendOrGM(std::int32_t id);
// The name of a listed friend (the GM centre's for its ids), empty when not listed.
std::string FriendListedName(std::int32_t id);
// The names of the friends 1..FriendCount in table order.
std::vector<std::string> FriendNameList();
// Writes the GM centre's id, name, element and body type into entry 0.
void SeedGmCentre();
// Every entry zero and no friends (the reset of the game state).
void ClearFriends();

// One friend entry as the list (14/5), update (14/8) and add (14/11) messages carry it.
struct FriendEntryWire {
	std::int32_t Id = 0;
	std::string Name;
	std::uint8_t Level = 0, ExtraAttr = 0, Job = 0, Element = 0, BodyType = 0, LookStyle = 0;
	std::int32_t LookCode1 = 0, LookCode2 = 0;
	std::string TextA, TextB;
};
// Reads one entry at the reader's position; WithTextB false for 14/11.
FriendEntryWire ReadFriendEntry(net::BodyReader &body, bool WithTextB);

// 14/5: the whole list. GM entries go to entry 0 and restart the numbering; a 51st friend
// is not stored. The job byte also tells the second career.
void LoadFriendList(net::BodyReader &body);
// 14/8: rewrites a listed friend (the job byte as SecondCareer); false when not listed.
bool UpdateFriend(const FriendEntryWire &entry);
// 14/11: entry 0 for a GM id, the listed entry, else a new last entry unless the table is
// full (false then).
bool AddOrUpdateFriend(const FriendEntryWire &entry);
// Removes a listed friend, moving the later ones down, and gives the name it had; false
// when the id is not listed.
bool RemoveFriendEntry(std::int32_t id, std::string &name);
// A new entry at the end for 14/3's accepted request; nullptr when the table is full or
// the id is the GM centre's alternative id.
rFriendRec *AppendFriend(std::int32_t id);

} // namespace orvel

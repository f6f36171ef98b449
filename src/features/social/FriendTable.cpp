// The friend table and the changes the friend messages make to it.
#include "features/social/FriendTable.h"

#include "actors/Kestu_WorldPlayer.h"
#include "net/BodyReader.h"
#include "rules/ItemSetRules.h"

namespace orvel {

// Holds the friend records that the look-ups scan and the friend messages change. Scans run from 1
// to FriendCount and skip entry 0, so index 0 can mean not found. A message entry is first read
// into a FriendEntryWire, then copied into a row by the load, update or add function. Rows stay
// contiguous, since removal closes the gap; an index or pointer kept across a removal may
// therefore name another friend.
std::array<rFriendRec, kMaxFriends + 1> FriendTable {};
std::int32_t FriendCount = 0;

namespace {

// Clamps the public count so that the scans stay inside the 51 entries: -1 gives 0 and 60 gives
// 50.
int FriendLimit() { return FriendCount < 0 ? 0 : (FriendCount > kMaxFriends ? kMaxFriends : FriendCount); }

// Leaves Job and SecondCareer to the callers, which treat the job byte differently. MailFlag,
// FigureByte and Selected keep their values too.
void StoreEntry(rFriendRec &r, const FriendEntryWire &e)
{
	r.PlayerId = e.Id;
	r.Name = CutBig5(e.Name, kFriendTextBytes);
	r.Level = e.Level;
	r.ExtraAttr = e.ExtraAttr;
	r.Element = e.Element;
	r.BodyType = e.BodyType;
	r.LookStyle = e.LookStyle;
	r.LookCode1 = e.LookCode1;
	r.LookCode2 = e.LookCode2;
	r.ShortTextA = CutBig5(e.TextA, kFriendTextBytes);
	r.ShortTextB = CutBig5(e.TextB, kFriendTextBytes);
}

// The update and add messages carry the job byte as the second-career flag.
void StoreUpdate(rFriendRec &r, const FriendEntryWire &e)
{
	StoreEntry(r, e);
	r.SecondCareer = e.Job;
}

} // namespace

int FindFriend(std::int32_t id)
{
	for (int k = 1; k <= FriendLimit(); ++k)
		if (FriendTable[static_cast<std::size_t>(k)].PlayerId == id) return k;
	return 0;
}

int FindFriendByName(std::string_view name)
{
	for (int k = 1; k <= FriendLimit(); ++k)
		if (FriendTable[static_cast<std::size_t>(k)].Name == name) return k;
	return 0;
}

bool IsFriendOrGM(std::int32_t id) { return IsGmCentreId(id) || (id != 0 && FindFriend(id) != 0); }

std::string FriendListedName(std::int32_t id)
{
	if (IsGmCentreId(id)) return FriendTable[0].Name;
	// Id 0 is the default of a blank record, so it is never looked up as a friend.
	const int k = id != 0 ? FindFriend(id) : 0;
	return k != 0 ? FriendTable[static_cast<std::size_t>(k)].Name : std::string {};
}

std::vector<std::string> FriendNameList()
{
	std::vector<std::string> names;
	for (int k = 1; k <= FriendLimit(); ++k)
		names.push_back(FriendTable[static_cast<std::size_t>(k)].Name);
	return names;
}

void SeedGmCentre()
{
	rFriendRec &gm = FriendTable[0];
	gm.PlayerId = GmCentreId;
	gm.Name = std::string(kGmCentreName);
	gm.Element = 0;
	gm.BodyType = 0;
}

void ClearFriends()
{
	FriendTable.fill(rFriendRec {});
	FriendCount = 0;
}

FriendEntryWire ReadFriendEntry(net::BodyReader &b, bool WithTextB)
{
	// Each read moves the reader on, so the order is fixed; asking for a second text that the
	// message lacks would consume the bytes after it.
	FriendEntryWire e;
	e.Id = b.ReadI32();
	e.Name = std::string(b.ReadStr8());
	e.Level = b.ReadU8();
	e.ExtraAttr = b.ReadU8();
	e.Job = b.ReadU8();
	e.Element = b.ReadU8();
	e.BodyType = b.ReadU8();
	e.LookStyle = b.ReadU8();
	e.LookCode1 = b.ReadI32();
	e.LookCode2 = b.ReadI32();
	e.TextA = std::string(b.ReadStr8());
	if (WithTextB) e.TextB = std::string(b.ReadStr8());
	return e;
}

void LoadFriendList(net::BodyReader &b)
{
	FriendCount = 0;
	while (b.Remaining() > 0) {
		const FriendEntryWire e = ReadFriendEntry(b, true);
		rFriendRec *r = nullptr;
		if (IsGmCentreId(e.Id)) {
			// Friends read before a GM entry lose their places: A, B, GM, C ends with C in entry 1
			// and a count of 1.
			FriendCount = 0;
			r = &FriendTable[0];
		} else if (FriendCount < kMaxFriends) {
			// A friend past entry 50 has nowhere to go: it is read and dropped.
			++FriendCount;
			r = &FriendTable[static_cast<std::size_t>(FriendCount)];
		}
		if (r == nullptr) continue;
		StoreEntry(*r, e);
		r->Job = e.Job;
		r->SecondCareer = IsSecondCareerJob(e.Job) ? 1 : 0;
	}
}

bool UpdateFriend(const FriendEntryWire &e)
{
	const int k = FindFriend(e.Id);
	if (k == 0) return false;
	StoreUpdate(FriendTable[static_cast<std::size_t>(k)], e);
	return true;
}

bool AddOrUpdateFriend(const FriendEntryWire &e)
{
	rFriendRec *r = nullptr;
	if (IsGmCentreId(e.Id))
		r = &FriendTable[0];
	else if (const int k = FindFriend(e.Id); k != 0)
		r = &FriendTable[static_cast<std::size_t>(k)];
	else if (FriendCount < kMaxFriends)
		r = &FriendTable[static_cast<std::size_t>(++FriendCount)];
	if (r == nullptr) return false;
	StoreUpdate(*r, e);
	// The add message has no second text, so the row ends with an empty one whatever it held
	// before.
	r->ShortTextB.clear();
	return true;
}

bool RemoveFriendEntry(std::int32_t id, std::string &name)
{
	const int k = FindFriend(id);
	if (k == 0) return false;
	name = FriendTable[static_cast<std::size_t>(k)].Name;
	// Removing entry 2 of 4 copies 3 to 2 and 4 to 3; entry 4 is then blanked before the count
	// drops to 3.
	for (int i = k; i < FriendCount; ++i)
		FriendTable[static_cast<std::size_t>(i)] = FriendTable[static_cast<std::size_t>(i + 1)];
	FriendTable[static_cast<std::size_t>(FriendCount)] = rFriendRec {};
	--FriendCount;
	return true;
}

// Sets only the id, and the row counts at once, so look-ups find it before its other fields are
// filled.
rFriendRec *AppendFriend(std::int32_t id)
{
	if (id == GmCentreAltId || FriendCount >= kMaxFriends) return nullptr;
	rFriendRec &r = FriendTable[static_cast<std::size_t>(++FriendCount)];
	r.PlayerId = id;
	return &r;
}

} // namespace orvel

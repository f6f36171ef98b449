// The local player's progress marks: the count list and the flag set the server keeps
// in step with kind 24, and the matchmaking notices some flags raise.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "net/SendSink.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Two separate records are kept here: a list of counted marks found by mark number, and a bit set
// addressed by flag number. FMark translates between mark ids and flag numbers, so an id has to go
// through FlagOfMarkId before the flag methods can use it. The Rev methods write server bytes
// straight into the records, while SetMarkFlag changes one flag and raises the matchmaking
// notices. Changes to either record set its own changed marker.
constexpr std::uint16_t kMarkFlagCount = 4000;
constexpr std::uint8_t kMaxMarkCount = 255;
constexpr std::uint8_t kMarkClaimKind = 24;
constexpr std::uint8_t kMarkClaim = 6;
constexpr std::uint16_t kMark13001 = 13001;
constexpr std::string_view kCancelMatch = "Cancel match";

struct MatchmakingNotice {
	std::uint16_t Mark;
	std::string_view Text; // empty: none shown when set
	bool CancelNotice; // "Cancel match" when cleared
};

// The last two entries have no text and no cancel notice, so changing them shows nothing.
constexpr std::array<MatchmakingNotice, 8> kMatchmakingMarks { {
	{ 50015, "Do not use PVP auto matchmaking?", true },
	{ 50013, "PVP matchmaking...", true },
	{ 50017, "PVP matchmaking...", true },
	{ 50127, "4-player matchmaking", true },
	{ 21073, "PVP matchmaking?", true },
	{ 21075, "City Group PVP matchmaking?", true },
	{ 10753, "", false },
	{ 10755, "", false },
} };

// The marks whose flags keep a matchmaking open after one is cancelled.
constexpr std::array<std::uint16_t, 4> kOpenMatchMarks { 50013, 50017, 21075, 21073 };

struct PartnerStoryMark {
	std::uint32_t Npc;
	std::uint16_t Mark;
};
constexpr std::array<PartnerStoryMark, 7> kPartnerStoryMarks { {
	{ 12002, 21083 },
	{ 12004, 21085 },
	{ 12007, 21089 },
	{ 12009, 16059 },
	{ 12015, 21091 },
	{ 12017, 21087 },
	{ 12052, 16057 },
} };

// Without the table the result is 0, which GetMarkFlag reads as not set.
std::uint16_t FlagOfMarkId(std::uint16_t id) { return FMark != nullptr ? FMark->GetMarkRecord(id).FlagNo : 0; }

std::uint16_t MarkIdOfFlag(std::uint16_t flag)
{
	return FMark != nullptr ? FMark->RecordAt(FMark->IndexOfFlagNumber(flag)).Id : 0;
}

const MatchmakingNotice *MatchmakingOf(std::uint16_t id)
{
	for (const MatchmakingNotice &m : kMatchmakingMarks)
		if (m.Mark == id) return &m;
	return nullptr;
}

void CheckFlagNumber(std::uint16_t flag)
{
	// 4000 is the last valid number and 4001 throws. Number 0 passes, so the callers deal with it
	// themselves before they work out a byte.
	if (flag > kMarkFlagCount) throw std::out_of_range("mark flag " + std::to_string(flag));
}

} // namespace

std::uint16_t TPlayer::IndexOfMark(std::uint16_t Number) const
{
	// Entries count from 1, which leaves 0 free to mean not found.
	for (std::uint16_t i = 1; i <= MarkEntryCount; ++i)
		if (MarkEntries[i].Number == Number) return i;
	return 0;
}

std::uint8_t TPlayer::MarkCount(std::uint16_t Number) const
{
	const std::uint16_t i = IndexOfMark(Number);
	return i != 0 ? MarkEntries[i].Count : 0;
}

std::uint16_t TPlayer::FreeMarkEntry() const
{
	if (MarkEntriesUsed >= MarkEntryCount) return 0;
	// A free entry is one whose number is 0, so the ordinary search finds it.
	return IndexOfMark(0);
}

std::uint16_t TPlayer::AddMarkCount(std::uint16_t Number, std::uint8_t N)
{
	std::uint16_t i = IndexOfMark(Number);
	if (i != 0) {
		// Tested before anything is written, so the count cannot wrap: at 250 there is room for 5,
		// and adding 6 returns 0 with the entry unchanged.
		if (kMaxMarkCount - MarkEntries[i].Count < N) return 0;
	} else {
		i = FreeMarkEntry();
		if (i == 0) return 0;
		MarkEntries[i].Number = Number;
		++MarkEntriesUsed;
	}
	// The count is added to for a new entry too, which relies on a freed entry holding count 0, as
	// SubMarkCount and DeleteMark leave it.
	MarkEntries[i].Count = static_cast<std::uint8_t>(MarkEntries[i].Count + N);
	MarkListChanged = 1;
	return i;
}

std::uint16_t TPlayer::SubMarkCount(std::uint16_t Number, std::uint8_t N)
{
	const std::uint16_t i = IndexOfMark(Number);
	// Taking more than is there changes nothing and returns 0.
	if (i == 0 || MarkEntries[i].Count < N) return 0;
	MarkEntries[i].Count = static_cast<std::uint8_t>(MarkEntries[i].Count - N);
	// A count that reaches 0 gives the entry back: its number becomes 0 and AddMarkCount can take
	// it again.
	if (MarkEntries[i].Count == 0 && MarkEntriesUsed > 0) {
		--MarkEntriesUsed;
		MarkEntries[i].Number = 0;
	}
	MarkListChanged = 1;
	return i;
}

std::uint16_t TPlayer::DeleteMark(std::uint16_t Number)
{
	const std::uint16_t i = IndexOfMark(Number);
	if (i == 0) return 0;
	if (MarkEntriesUsed > 0) --MarkEntriesUsed;
	MarkEntries[i] = {};
	MarkListChanged = 1;
	return i;
}

std::uint8_t TPlayer::GetMarkFlag(std::uint16_t FlagNumber) const
{
	if (FlagNumber == 0) return 0;
	CheckFlagNumber(FlagNumber);
	// Both flags and bytes count from 1: flag 1 is bit 0 of byte 1, flag 8 is bit 7 of byte 1,
	// flag 9 is bit 0 of byte 2, and flag 4000 is bit 7 of byte 500.
	const std::size_t byte = (FlagNumber + 7u) / 8u;
	const unsigned bit = FlagNumber - (byte - 1) * 8u - 1u;
	return static_cast<std::uint8_t>((MarkFlags[byte] >> bit) & 1u);
}

void TPlayer::SetMarkFlag(std::uint16_t FlagNumber, std::uint8_t Value)
{
	const std::uint16_t id = MarkIdOfFlag(FlagNumber);
	bool cancelled = false;
	if (const MatchmakingNotice *m = MatchmakingOf(id)) {
		// The old value has to be read before the bit is written below, since the notices depend
		// on the direction of the change.
		const std::uint8_t now = GetMarkFlag(FlagNumber);
		if (Value > now) {
			if (!m->Text.empty()) ShowNoticeText(m->Text, 0);
		} else if (Value < now && m->CancelNotice) {
			// In a fight the cancel notice is shown at once. Otherwise it waits until the bit is
			// cleared, because the check at the end reads the flags and must not find the one just
			// cancelled.
			if (FightState != 0)
				ShowNoticeText(kCancelMatch, 1000);
			else
				cancelled = true;
		}
	}
	if (FlagNumber == 0) return;
	CheckFlagNumber(FlagNumber);
	const std::size_t byte = (FlagNumber + 7u) / 8u;
	const unsigned bit = FlagNumber - (byte - 1) * 8u - 1u;
	// Only the value 1 sets the bit; any other value clears it.
	if (Value == 1)
		MarkFlags[byte] = static_cast<std::uint8_t>(MarkFlags[byte] | (1u << bit));
	else
		MarkFlags[byte] = static_cast<std::uint8_t>(MarkFlags[byte] & ~(1u << bit));
	MarkFlagsChanged = 1;
	if (!cancelled) return;
	// The notice is held back while another matchmaking is open: clearing mark 50013 says nothing
	// as long as 50017 is set.
	for (std::uint16_t mark : kOpenMatchMarks)
		if (GetMarkFlag(FlagOfMarkId(mark)) == 1) return;
	ShowNoticeText(kCancelMatch, 0);
}

bool TPlayer::IsMark13001Set() const
{
	const std::uint16_t flag = FlagOfMarkId(kMark13001);
	return flag != 0 && GetMarkFlag(flag) == 1;
}

bool TPlayer::ClaimPartnerStoryMark()
{
	// Slot 0 means no active partner. The id then stays 0, which matches no entry in the table,
	// and the result is false.
	const TFollowNpc *partner
	    = ActivePartner != 0 && ActivePartner < PartnerSlotCount ? PartnerSlot[ActivePartner].get() : nullptr;
	const std::uint32_t npc = partner != nullptr ? partner->Id : 0;
	for (const PartnerStoryMark &story : kPartnerStoryMarks) {
		if (story.Npc != npc) continue;
		const std::uint16_t flag = FlagOfMarkId(story.Mark);
		// A mark that has no flag, or whose flag is already set, is not claimed.
		if (flag == 0 || GetMarkFlag(flag) != 0) return false;
		// The body is kind, sub-number, the mark with its low byte first, and a 1. Mark 21083 is
		// 0x525B and goes out as 24, 6, 0x5B, 0x52, 1.
		std::string body { static_cast<char>(kMarkClaimKind), static_cast<char>(kMarkClaim),
			static_cast<char>(story.Mark & 0xFF), static_cast<char>(story.Mark >> 8), '\x01' };
		if (net::SendSink *queue = LooksSendQueue()) queue->Hobra_AddSedQueue(std::move(body));
		return true;
	}
	return false;
}

void TPlayer::RevMarkCounts(std::string_view groups)
{
	// Each group is entry, number low byte, number high byte, count: 2, 0xC9, 0x32, 5 puts mark
	// 13001 with count 5 into entry 2. An incomplete group at the end is ignored.
	for (std::size_t g = 0; g + 4 <= groups.size(); g += 4) {
		const auto entry = static_cast<std::uint8_t>(groups[g]);
		// A bad entry number ends the load; groups already written stay.
		if (entry > MarkEntryCount) break;
		MarkEntries[entry].Number = static_cast<std::uint16_t>(
		    static_cast<std::uint8_t>(groups[g + 1]) | static_cast<std::uint8_t>(groups[g + 2]) << 8);
		MarkEntries[entry].Count = static_cast<std::uint8_t>(groups[g + 3]);
		// One per group as the load comes, entry 0 and repeated entries too; the free-entry
		// search still finds an entry whose number is 0.
		++MarkEntriesUsed;
	}
	MarkListChanged = 1;
}

void TPlayer::RevMarkFlagBytes(std::string_view groups)
{
	// Pairs of byte index and value, each replacing eight flags at once: index 2 covers flags 9 to
	// 16. No matchmaking notice is raised on this path.
	for (std::size_t g = 0; g + 2 <= groups.size(); g += 2) {
		const std::size_t index = static_cast<std::uint8_t>(groups[g]);
		if (index < 1 || index > MarkFlagBytes) break;
		MarkFlags[index] = static_cast<std::uint8_t>(groups[g + 1]);
	}
	MarkFlagsChanged = 1;
}

} // namespace orvel

// Riding pets: the NPC-to-picture index, the built-in rider tables, the placement file and
// the rider's pose and offsets on a pet (characters subsystem).
#include "actors/Fivra_RidePet.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "base/TextLines.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "platform/Files.h"

namespace orvel {

// Finds a pet's picture by NPC id and works out how its rider sits: the pose, and offsets by body
// type and motion. The built-in tables come first, then the records of the placement file, then a
// small default for standing. The constructor reads the file, while the NPC index stays apart and
// is filled by BuildFromNpcTable. A motion is first turned into a column 1..8, and the same column
// numbering serves the built-in tables and the file.
Fivra_TRidePet *RidePetTable = nullptr;

namespace {

using PetRow = std::array<std::int32_t, 8>; // columns 1..8

// A built-in pair: rows by body type 1..4; rows the game's art does not give stay zero.
struct PetPair {
	std::uint16_t Picture;
	// Indexed by body type - 1, then column - 1. Dx and Dy are read at the same place, so their
	// rows must stay in step.
	std::array<PetRow, 4> Dx;
	std::array<PetRow, 4> Dy;
};

constexpr PetRow PetZero {};
constexpr PetRow PetRow1000X { 1, 0, 5, 4, 2, -4, -5, 0 };
constexpr PetRow PetRow1000Y { 10, 10, 10, 10, 10, 10, 10, 10 };
constexpr PetRow PetRow1043X { 1, 0, 5, 3, 0, -3, -5, 0 };
constexpr PetRow PetRow1043Y { -10, -5, 0, 0, 5, 0, 0, -5 };
constexpr PetRow PetRow2335X { 0, 2, 4, 9, 0, -8, -3, -2 };
constexpr PetRow PetRow2335Y { 81, 72, 43, 20, 0, 21, 44, 72 };

// A picture found here is settled here, zero rows included: 1140 with body type 2 gives 0, 0 and
// looks neither at the placement file nor at the default.
constexpr std::array<PetPair, 5> PetStandPairs { {
	{ 1000, { PetRow1000X, PetRow1000X, PetRow1000X, PetRow1000X },
	    { PetRow1000Y, PetRow1000Y, PetRow1000Y, PetRow1000Y } },
	{ 1043, { PetRow1043X, PetRow1043X, PetRow1043X, PetRow1043X },
	    { PetRow1043Y, PetRow1043Y, PetRow1043Y, PetRow1043Y } },
	{ 1140, { PetZero, PetZero, PetZero, PetRow { 0, 3, 0, 3, 0, -3, 0, -3 } },
	    { PetRow { 20, 33, 28, 18, 15, 18, 28, 33 }, PetZero, PetZero, PetRow { 25, 35, 30, 20, 15, 20, 30, 35 } } },
	{ 1324, { PetRow { -1, 4, 3, 3, 0, -3, -3, -4 }, PetZero, PetZero, PetZero },
	    { PetRow { -9, -16, -25, -23, -25, -23, -25, -16 }, PetZero, PetZero, PetZero } },
	{ 2335, { PetRow2335X, PetRow2335X, PetRow2335X, PetRow2335X },
	    { PetRow2335Y, PetRow2335Y, PetRow2335Y, PetRow2335Y } },
} };

constexpr PetRow PetMove1185Y { 0, 0, -20, -25, -10, -25, -20, 0 };
constexpr PetRow PetMove1456X { 1, -2, 0, 2, 1, -2, 0, -2 };
constexpr PetRow PetMove1456X4 { 0, -2, 0, 2, 0, -2, 0, -2 };
constexpr PetRow PetMove1456Y { 3, 3, 3, -3, 10, -3, 3, 3 };
constexpr PetRow PetMove1456Y3 { 3, 3, 3, -10, 10, -10, 3, 3 };
constexpr PetRow PetMove2071Y { 0, 0, 0, -20, -10, -20, 0, 0 };
constexpr PetRow PetMove2136X { -10, -40, -50, -50, 13, 50, 50, 40 };
constexpr PetRow PetMove2136Y { 26, -10, 10, 20, 0, 20, 10, -10 };
constexpr PetRow PetMove2343Y { 0, 0, 34, 34, 12, 34, 34, 0 };

constexpr std::array<PetPair, 6> PetMovePairs { {
	{ 1185, { PetZero, PetZero, PetZero, PetZero }, { PetMove1185Y, PetMove1185Y, PetMove1185Y, PetMove1185Y } },
	{ 1456, { PetMove1456X, PetMove1456X, PetMove1456X, PetMove1456X4 },
	    { PetMove1456Y, PetMove1456Y, PetMove1456Y3, PetMove1456Y3 } },
	{ 2071, { PetZero, PetZero, PetZero, PetZero }, { PetMove2071Y, PetMove2071Y, PetMove2071Y, PetMove2071Y } },
	{ 2136, { PetMove2136X, PetMove2136X, PetMove2136X, PetMove2136X },
	    { PetMove2136Y, PetMove2136Y, PetMove2136Y, PetMove2136Y } },
	{ 2343, { PetZero, PetZero, PetZero, PetZero }, { PetMove2343Y, PetMove2343Y, PetMove2343Y, PetMove2343Y } },
	{ 2346, { PetZero, PetZero, PetZero, PetZero }, { PetMove2343Y, PetMove2343Y, PetMove2343Y, PetMove2343Y } },
} };

// Pictures whose rider uses motions 46..53 rather than 18..25. Standing and moving have separate
// lists: 1192, for example, is in the standing one alone.
constexpr std::array<std::uint16_t, 21> PetSeatedStand { 1043, 1046, 1122, 1128, 1192, 1210, 1307, 1310, 1311, 1312,
	1316, 1324, 1342, 1562, 1573, 2030, 2068, 2162, 2260, 2266, 2290 };
constexpr std::array<std::uint16_t, 15> PetSeatedMove { 1043, 1046, 1122, 1128, 1210, 1307, 1310, 1311, 1312, 1316,
	1324, 1342, 2030, 2068, 2162 };
constexpr std::array<std::uint16_t, 33> PetFixedFirst { 1023, 1035, 1146, 1185, 1192, 1317, 1318, 1447, 1456, 1457,
	1562, 1563, 1568, 1569, 1573, 1575, 1577, 2071, 2083, 2128, 2133, 2148, 2153, 2155, 2166, 2201, 2215, 2225, 2271,
	2290, 2302, 2343, 2346 };

template <std::size_t N> bool PetListed(const std::array<std::uint16_t, N> &list, std::int32_t picture)
{
	// The picture is compared at full width, so a negative one or one above 65,535 matches nothing
	// instead of being cut down to a listed number.
	return std::find(list.begin(), list.end(), picture) != list.end();
}

template <std::size_t N> const PetPair *PetFindPair(const std::array<PetPair, N> &pairs, std::int32_t picture)
{
	for (const PetPair &pair : pairs)
		if (pair.Picture == picture) return &pair;
	return nullptr;
}

std::string PetLower(std::string_view text)
{
	std::string out(text);
	std::transform(
	    out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return out;
}

// A number of the placement file: decimal, or hexadecimal after "$" or "0x"; a malformed
// one counts as its leading digits, without a sign.
std::int64_t PetNumber(std::string_view item)
{
	bool negative = false;
	std::string_view digits = item;
	if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
		negative = digits[0] == '-';
		digits.remove_prefix(1);
	}
	int base = 10;
	if (!digits.empty() && digits[0] == '$') {
		base = 16;
		digits.remove_prefix(1);
	} else if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
		base = 16;
		digits.remove_prefix(2);
	}
	std::int64_t value = 0;
	std::size_t used = 0;
	for (char c : digits) {
		const int d = std::isdigit(static_cast<unsigned char>(c))          ? c - '0'
		    : (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) ? std::tolower(c) - 'a' + 10
		                                                                   : -1;
		if (d < 0) break;
		// Capped before the next digit is added, so a digit run of any length cannot overflow the
		// 64-bit product.
		value = std::min<std::int64_t>(value * base + d, 0xFFFFFFFFll);
		++used;
	}
	// The sign counts only if the whole item was used: "-12" gives -12, "-12px" gives 12, "$1F"
	// gives 31, and an item without digits gives 0.
	const bool wellFormed = used == digits.size() && used > 0;
	return wellFormed && negative ? -value : value;
}

// The items of a line: split at "," and "=", blanks at an item's start skipped, empty
// items dropped, quoted stretches kept whole.
std::vector<std::string> PetItems(std::string_view line)
{
	std::vector<std::string> items;
	std::string current;
	char quote = 0;
	auto finish = [&] {
		if (!current.empty()) items.push_back(current);
		current.clear();
	};
	for (char c : line) {
		if (quote != 0) {
			// Inside quotes "," and "=" are plain text, and only the same quote character ends the
			// stretch; one left open runs to the end of the line.
			if (c == quote)
				quote = 0;
			else
				current += c;
		} else if (c == '\'' || c == '"') {
			quote = c;
		} else if (c == ',' || c == '=') {
			// Two separators in a row yield no empty item, so "1,,2" gives two items and the later
			// values move up a column.
			finish();
		} else if (c == ' ' && current.empty()) {
			continue;
		} else {
			current += c;
		}
	}
	finish();
	return items;
}

std::string_view PetTrim(std::string_view text)
{
	// Control characters such as tabs and carriage returns go as well as blanks. The unsigned cast
	// keeps bytes from 128 up from counting as negative and being trimmed.
	while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
		text.remove_prefix(1);
	while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
		text.remove_suffix(1);
	return text;
}

} // namespace

Fivra_TRidePet::Fivra_TRidePet() { LoadAdjustFile(); }

void Fivra_TRidePet::BuildFromNpcTable()
{
	// Needs the NPC table loaded beforehand; without it nothing is added. Entries are appended
	// after the present entryCount_, so a second call would add the pets again.
	if (FNpc == nullptr) return;
	const std::uint16_t count = FNpc->RecordCount();
	// The counter is wider than the 16-bit count: one of the same width would wrap at 65,535 and
	// the loop would not end.
	for (int i = 1; i <= count; ++i) {
		const rNpcRec &npc = FNpc->RecordAt(i);
		// The break of the listed types leaves the switch alone and goes on to add the NPC; the
		// default's continue passes to the next record.
		switch (npc.Type) {
		case 1:
		case 2:
		case 3:
		case 4:
		case 5:
		case 7:
		case 11:
		case 12:
			break;
		default:
			continue;
		}
		// The entries have room for 4,000 pets; further ones are left out.
		if (entryCount_ >= static_cast<std::int32_t>(MaxEntries)) break;
		// Counted up before storing, so entries begin at 1 and an index of 0 can mean "no pet".
		// Where two records share an id, the later one holds the index.
		++entryCount_;
		entries_[static_cast<std::size_t>(entryCount_)] = { npc.Id, npc.PicWord };
		index_[npc.Id] = entryCount_;
	}
}

void Fivra_TRidePet::LoadAdjustFile()
{
	const std::optional<std::string> text = platform::TryReadGameFile("\\Data\\AdjustRidePetPos.txt");
	// A file that cannot be read counts as empty text, which leaves no placement records and the
	// built-in tables in force.
	LoadAdjustText(text ? std::string_view(*text) : std::string_view {});
}

void Fivra_TRidePet::LoadAdjustText(std::string_view text)
{
	// The reading keeps its place in three values: the announced record count, the record being
	// filled and the body type its offset rows belong to. A line can therefore depend on those
	// before it: npccount, then npcpic, then sex, then the offsets. Where the reading ends early,
	// the records filled so far are kept.
	adjusts_.clear();
	std::int64_t announced = 0;
	std::size_t current = 0;
	int bodyType = 0; // 0 none selected
	for (std::string_view raw : base::SplitTextLines(text)) {
		// The comment is cut off before quotes are looked at, so "//" inside a quoted stretch also
		// ends the line.
		const std::size_t comment = raw.find("//");
		const std::string_view line = PetTrim(comment == std::string_view::npos ? raw : raw.substr(0, comment));
		if (line.empty()) continue;
		const std::vector<std::string> items = PetItems(line);
		if (items.size() < 2) continue;
		const std::string key = PetLower(items[0]);
		if (key == "npccount") {
			const std::int64_t n = PetNumber(items[1]);
			// A count outside 1..65,535 ends the reading.
			if (n < 1 || n > 65535) return;
			// The list is made records 0 to N: a smaller count drops the records past it.
			announced = n;
			// Record 0 is a placeholder, which lets a current of 0 mean that no npcpic line has
			// come yet.
			adjusts_.resize(static_cast<std::size_t>(n) + 1);
			continue;
		}
		auto record = [&](std::size_t number) -> RidePetAdjust * {
			// The null result ends the reading in both callers: a pose line ahead of the first
			// npcpic asks for record 0, and one npcpic too many asks for a record past the
			// announced count.
			if (number == 0 || static_cast<std::int64_t>(number) > announced) return nullptr;
			return &adjusts_[number];
		};
		if (key == "npcpic") {
			bodyType = 0;
			const std::int64_t picture = PetNumber(items[1]);
			// A picture of 0 or less begins no record, so current still names the record before
			// it.
			if (picture <= 0) continue;
			RidePetAdjust *next = record(current + 1);
			if (next == nullptr) return;
			++current;
			next->Picture = static_cast<std::uint16_t>(picture);
			// Holds until a pose line changes it.
			next->Pose = 18;
			continue;
		}
		if (key == "pose" || key == "fixedposonfirst" || key == "sex" || key == "standposx" || key == "standposy"
		    || key == "moveposx" || key == "moveposy") {
			RidePetAdjust *held = record(current);
			if (held == nullptr) return;
			if (key == "pose") {
				bodyType = 0;
				const std::string word = PetLower(items[1]);
				// The pose is the motion of column 1, which PetColumn relies on: with "stand",
				// motions 8..15 are columns 1..8, with "sit" 46..53, otherwise 18..25.
				held->Pose = word == "stand" ? 8 : word == "sit" ? 46 : 18;
			} else if (key == "fixedposonfirst") {
				bodyType = 0;
				held->FixedFirst = PetLower(items[1]) == "true" ? 1 : 0;
			} else if (key == "sex") {
				const std::int64_t b = PetNumber(items[1]);
				// Any other number selects no body type, and the offset lines after it are passed
				// over until a valid sex line comes.
				bodyType = b >= 1 && b <= 4 ? static_cast<int>(b) : 0;
			} else if (bodyType != 0) {
				// The key and eight numbers are needed; a shorter row ends the whole reading, not
				// just this line.
				if (items.size() < 9) return;
				auto &target = key == "standposx" ? held->StandX
				    : key == "standposy"          ? held->StandY
				    : key == "moveposx"           ? held->MoveX
				                                  : held->MoveY;
				for (std::size_t c = 0; c < 8; ++c)
					target[static_cast<std::size_t>(bodyType - 1)][c]
					    = static_cast<std::int32_t>(PetNumber(items[c + 1]));
			}
		}
	}
}

std::uint16_t Fivra_TRidePet::IndexOfNpc(std::int32_t npcId) const
{
	// The range test comes before the array access; 0 is the answer for an id outside it.
	if (npcId < 1 || npcId > 65535) return 0;
	return static_cast<std::uint16_t>(index_[static_cast<std::size_t>(npcId)]);
}

std::uint16_t Fivra_TRidePet::PictureOfNpc(std::int32_t npcId) const
{
	const std::uint16_t slot = IndexOfNpc(npcId);
	return slot != 0 ? entries_[slot].Picture : 0;
}

const RidePetAdjust *Fivra_TRidePet::FindAdjust(std::uint16_t picture) const
{
	// The search starts past the placeholder, and the first of several records with one picture
	// wins. Picture 0 matches no record.
	for (std::size_t i = 1; i < adjusts_.size(); ++i)
		if (adjusts_[i].Picture == picture && picture != 0) return &adjusts_[i];
	return nullptr;
}

bool Fivra_TRidePet::HasAdjust(std::uint16_t picture) const { return FindAdjust(picture) != nullptr; }

std::uint8_t Fivra_TRidePet::AdjustPose(std::uint16_t picture) const
{
	const RidePetAdjust *adjust = FindAdjust(picture);
	return adjust != nullptr ? adjust->Pose : 0;
}

std::uint8_t Fivra_TRidePet::AdjustFixedFirst(std::uint16_t picture) const
{
	const RidePetAdjust *adjust = FindAdjust(picture);
	return adjust != nullptr ? adjust->FixedFirst : 0;
}

RiderPoint Fivra_TRidePet::AdjustStandPos(std::uint16_t picture, std::uint8_t bodyType, std::uint8_t column) const
{
	const RidePetAdjust *adjust = FindAdjust(picture);
	// Body type and column are tested before 1 is taken off them, as 0 would index outside the
	// rows. A failed test gives the same empty point as a missing record.
	if (adjust == nullptr || bodyType < 1 || bodyType > 4 || column < 1 || column > 8) return {};
	return { adjust->StandX[bodyType - 1u][column - 1u], adjust->StandY[bodyType - 1u][column - 1u] };
}

RiderPoint Fivra_TRidePet::AdjustMovePos(std::uint16_t picture, std::uint8_t bodyType, std::uint8_t column) const
{
	const RidePetAdjust *adjust = FindAdjust(picture);
	if (adjust == nullptr || bodyType < 1 || bodyType > 4 || column < 1 || column > 8) return {};
	return { adjust->MoveX[bodyType - 1u][column - 1u], adjust->MoveY[bodyType - 1u][column - 1u] };
}

bool Fivra_TRidePet::IsFixedFirst(std::int32_t picture) const
{
	if (PetListed(PetFixedFirst, picture)) return true;
	// The file can add a picture to the built-in list but not take one off it. The range test
	// stops a larger number from being cut down to another pet's picture by the cast.
	return picture > 0 && picture <= 65535 && AdjustFixedFirst(static_cast<std::uint16_t>(picture)) != 0;
}

namespace {

std::int32_t PetColumn(const Fivra_TRidePet &table, bool seated, std::uint8_t motion, std::int32_t picture)
{
	// The seated list outranks the file's pose, as in ApplyRiderPose; the two must agree or the
	// columns no longer fit the motion set there. The result is not limited to 1..8, so callers
	// have to test it.
	if (seated) return motion - 45;
	if (picture > 0 && picture <= 65535 && table.HasAdjust(static_cast<std::uint16_t>(picture)))
		return motion - (table.AdjustPose(static_cast<std::uint16_t>(picture)) - 1);
	return motion - 17;
}

// A built-in pair's value; a body type or column outside the table gives none.
RiderPoint PetPairAt(const PetPair &pair, std::uint8_t bodyType, std::int32_t column)
{
	if (bodyType < 1 || bodyType > 4 || column < 1 || column > 8) return {};
	return { pair.Dx[bodyType - 1u][static_cast<std::size_t>(column - 1)],
		pair.Dy[bodyType - 1u][static_cast<std::size_t>(column - 1)] };
}

} // namespace

RiderPoint Fivra_TRidePet::RiderOffset(std::uint8_t bodyType, std::uint8_t motion, std::int32_t picture) const
{
	const std::int32_t column = PetColumn(*this, PetListed(PetSeatedStand, picture), motion, picture);
	// Also keeps the sideways default from seated pictures: motion 20 gives them column 20 - 45 =
	// -25. A worked case: seated picture 1324 with motion 47 and body type 1 has column 2 and
	// gives 4, -16.
	if (column < 0) return {};
	if (const PetPair *pair = PetFindPair(PetStandPairs, picture)) return PetPairAt(*pair, bodyType, column);
	if (picture > 0 && picture <= 65535 && HasAdjust(static_cast<std::uint16_t>(picture)))
		return AdjustStandPos(
		    static_cast<std::uint16_t>(picture), bodyType, static_cast<std::uint8_t>(std::min(column, 255)));
	// For pictures with neither a pair nor a record: motions 20 and 21 are columns 3 and 4, and 23
	// and 24 are columns 6 and 7, which move the other way.
	if (motion == 20 || motion == 21) return { 5, 0 };
	if (motion == 23 || motion == 24) return { -5, 0 };
	return {};
}

RiderPoint Fivra_TRidePet::MoveOffset(std::uint8_t bodyType, std::uint8_t motion, std::int32_t picture) const
{
	// The same steps as RiderOffset with the moving list and pairs, but with no sideways default
	// at the end. Picture 2136 with motion 18 has column 1 and gives -10, 26 for any valid body
	// type.
	const std::int32_t column = PetColumn(*this, PetListed(PetSeatedMove, picture), motion, picture);
	if (column < 0) return {};
	if (const PetPair *pair = PetFindPair(PetMovePairs, picture)) return PetPairAt(*pair, bodyType, column);
	if (picture > 0 && picture <= 65535 && HasAdjust(static_cast<std::uint16_t>(picture)))
		return AdjustMovePos(
		    static_cast<std::uint16_t>(picture), bodyType, static_cast<std::uint8_t>(std::min(column, 255)));
	return {};
}

void Fivra_TRidePet::ApplyRiderPose(std::uint32_t ownerId, std::int32_t picture) const
{
	THuman *owner = nullptr;
	// The local player is looked for first and needs no HumManage; other owners are found through
	// their slot, and an unknown id leaves everything as it is.
	if (Player != nullptr && Player->Id == ownerId)
		owner = Player;
	else if (HumManage != nullptr) {
		const std::int32_t slot = HumManage->IndexOfId(ownerId);
		owner = slot > 0 ? Players.At(slot) : nullptr;
	}
	if (owner == nullptr) return;
	// The pose goes through the motion rules (the facing kept, a mounted rider riding).
	if (PetListed(PetSeatedStand, picture)) {
		owner->SetMotion(18);
		// SetMotion settles the facing within the 18..25 range, and 28 more moves it to the seated
		// range: 20 becomes 48, which PetColumn reads as column 3. Calling SetMotion after this
		// step could undo the shift.
		owner->Motion = static_cast<std::uint8_t>(owner->Motion + 28);
	} else if (picture > 0 && picture <= 65535 && HasAdjust(static_cast<std::uint16_t>(picture))) {
		owner->SetMotion(AdjustPose(static_cast<std::uint16_t>(picture)));
	} else {
		owner->SetMotion(18);
	}
}

} // namespace orvel

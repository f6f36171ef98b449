// Rider offsets on vehicles (characters subsystem): vehicle items to kinds, kinds to
// movement classes, and where the driver and each passenger are drawn by seat, body type
// and facing.
#include "actors/RiderOffset.h"

#include <array>

namespace orvel {

// RiderTuneX and RiderTuneY are plain mutable globals read on each RiderOffset call, so a change
// shows from the next call on. They touch the driver of kind 18 alone; passengers of that kind
// keep their table offsets.
std::int32_t RiderTuneX = 0;
std::int32_t RiderTuneY = 0;

namespace {

using RiderRow = std::array<std::int32_t, 9>;
// Offsets by body type 1..4 (body type 0 rides on the spot), column by motion.
using RiderTable = std::array<RiderRow, 4>;

// Both tables start at zero, so an empty {} entry in the arrays below means "on the spot" and
// lookups need no separate test for kinds without offsets.
struct RiderPair {
	RiderTable Dx {};
	RiderTable Dy {};
};

// A table whose four body types ride alike, and a row of one offset past column 0.
constexpr RiderTable Each(const RiderRow &row) { return { row, row, row, row }; }
// Column 0 stays 0, as it does in the rows written out in full: Flat(-25) gives 0 followed by
// eight times -25.
constexpr RiderRow Flat(std::int32_t v) { return { 0, v, v, v, v, v, v, v, v }; }

// Driver pairs by kind 1..18 (index 0 unused); kinds 10, 12, 15 and 16 ride on the spot.
constexpr std::array<RiderPair, 19> DriverPairs { {
	{},
	/* 1 */
	{ { { { 0, 0, 5, 7, 6, 0, -6, -7, -5 }, { 0, 0, 5, 7, 7, 0, -7, -7, -5 }, { 0, 0, 7, 5, 4, 0, -4, -5, -7 },
	      { 0, 0, 7, 9, 10, 0, -10, -9, -7 } } },
	    { { { 0, 5, -4, -5, -7, -5, -7, -5, -4 }, { 0, 5, -2, -5, -8, -5, -8, -5, -2 }, { 0, 5, 3, 0, -1, 0, -1, 0, 3 },
	        { 0, 5, 3, 0, -3, 0, -3, 0, 3 } } } },
	/* 2 */ { {}, Each(Flat(-25)) },
	/* 3 */ { Each({ 0, -15, -15, -10, 10, 15, 15, 10, -10 }), Each({ 0, 20, 10, 15, 15, 15, 10, 0, 10 }) },
	/* 4 */
	{ { { { 0, 0, -10, -17, -10, 0, 10, 17, 10 }, { 0, 0, -10, -17, -10, 0, 10, 17, 10 },
	      { 0, 0, -10, -17, -5, 0, 5, 17, 10 }, { 0, 0, -10, -17, -10, 0, 10, 17, 10 } } },
	    { { { 0, -12, -7, -2, 8, 13, 8, -2, -7 }, { 0, -12, -7, -2, 8, 13, 8, -2, -7 },
	        { 0, -12, -2, -2, 8, 8, 8, -2, -2 }, { 0, -12, -7, -2, 8, 13, 8, -2, -7 } } } },
	/* 5 */
	{ { { { 0, 0, 0, 0, 0, 0, 3, 5, 3 }, { 0, 1, 0, 0, 0, 0, 3, 5, 3 }, { 0, 1, 0, 0, 0, 0, 3, 5, 3 },
	      { 0, 1, 0, 0, 0, 0, 3, 5, 3 } } },
	    { { { 0, 3, 5, 3, 5, 3, 5, 3, 2 }, { 0, 3, 3, 0, 5, 3, 5, 0, 2 }, { 0, 3, 3, 3, 3, 3, 5, 3, 3 },
	        { 0, 3, 1, 3, 5, 3, 5, 3, 1 } } } },
	/* 6 */ { {}, Each(Flat(-48)) },
	/* 7 */
	{ Each({ 0, 0, -25, -30, -20, 0, 20, 30, 25 }),
	    { { { 0, 0, -15, 5, 15, 20, 15, 5, -15 }, { 0, 0, -15, 0, 15, 20, 15, 0, -15 },
	        { 0, 0, -15, 0, 15, 20, 15, 0, -15 }, { 0, 0, -15, 0, 15, 20, 15, 0, -15 } } } },
	/* 8 */ { Each({ 0, 0, -10, -20, -15, 0, 15, 20, 10 }), Each({ 0, -78, -78, -68, -53, -48, -53, -68, -78 }) },
	/* 9 */ { {}, Each(Flat(-58)) },
	/* 10 */ {},
	/* 11 */ { Each({ 0, -15, -15, -10, 0, 12, 30, 10, -5 }), Each({ 0, 15, 20, 20, 25, 25, 15, 10, 10 }) },
	/* 12 */ {},
	/* 13 */
	{ { { { 0, 0, -2, -3, 0, -2, 0, 3, 2 }, { 0, -2, -2, -3, 0, -2, 0, 3, 2 }, { 0, 0, -2, -3, 0, -2, 0, 3, 2 },
	      { 0, 0, -2, -3, 0, -2, 0, 3, 2 } } },
	    { { { 0, -48, -50, -40, -40, -40, -40, -40, -50 }, { 0, -48, -50, -40, -40, -40, -40, -40, -50 },
	        { 0, -45, -48, -40, -40, -40, -40, -40, -48 }, { 0, -45, -48, -40, -40, -40, -40, -40, -48 } } } },
	/* 14 */ { Each({ 0, -2, 0, -5, 0, -2, 0, 5, 0 }), Each(Flat(-58)) },
	/* 15 */ {},
	/* 16 */ {},
	/* 17 */ { {}, Each(Flat(-90)) },
	/* 18 */
	{ { { { 0, 0, 5, 7, 6, 0, -6, -7, -5 }, { 0, 0, 5, 7, 7, 0, -7, -7, -5 }, { 0, 3, 7, 5, 4, 3, -6, -6, -5 },
	      { 0, 3, 8, 11, 12, 3, -8, -10, -5 } } },
	    { { { 0, 5, -4, -5, -7, -5, -7, -5, -4 }, { 0, 5, -2, -5, -8, -5, -8, -5, -2 }, { 0, 3, 1, 3, 5, 5, 6, 5, 4 },
	        { 0, 3, -1, 1, 0, 3, 0, 3, 0 } } } },
} };

// The passengers' sideways offsets of kinds 2, 4, 5 and 6.
constexpr RiderTable kPassengerSideDx { { { 0, 0, 15, 15, 15, 0, -15, -15, -15 },
	{ 0, 0, 10, 15, 15, 0, -15, -15, -10 }, { 0, 0, 15, 15, 15, 0, -15, -15, -15 },
	{ 0, 0, 12, 15, 15, 0, -15, -15, -12 } } };
// Kept apart because two entries of PassengerPairs share it; it has to stand before that array to
// be usable in its constant initialiser.
constexpr RiderPair kPassenger5 { kPassengerSideDx,
	{ { { 0, 18, 8, 1, -2, -12, -2, 1, 8 }, { 0, 8, 5, -2, -4, -12, -4, -2, 5 }, { 0, 18, 8, -2, -12, -2, -7, -2, 8 },
	    { 0, 8, 4, -2, -7, -7, -7, -2, 4 } } } };

// Passenger pairs by kind, one for all seats (kinds 11 and 12 use the seat pairs); kinds 13,
// 14 and 17 seat their passengers as their drivers, kind 6 as kind 5.
constexpr std::array<RiderPair, 19> PassengerPairs { {
	{},
	/* 1 */
	{ { { { 0, 0, 25, 29, 26, 0, -26, -29, -25 }, { 0, 0, 25, 30, 27, 0, -27, -30, -25 },
	      { 0, 0, 22, 27, 26, 0, -26, -27, -22 }, { 0, 0, 25, 30, 27, 0, -27, -30, -25 } } },
	    { { { 0, 5, 1, -5, -17, -8, -17, -5, 1 }, { 0, 10, 3, -5, -18, -10, -18, -5, 3 },
	        { 0, 15, 6, 0, -11, 0, -11, 0, 6 }, { 0, 15, 7, -5, -12, -3, -12, -5, 7 } } } },
	/* 2 */
	{ kPassengerSideDx,
	    { { { 0, -20, -20, -27, -35, -40, -35, -27, -20 }, { 0, -30, -23, -30, -37, -40, -37, -30, -23 },
	        { 0, -20, -20, -30, -40, -40, -40, -30, -20 }, { 0, -30, -24, -30, -36, -35, -36, -30, -24 } } } },
	/* 3 */ { Each({ 0, 15, 5, -10, -10, -15, -5, 10, 10 }), Each({ 0, 20, 5, 0, 7, 15, 15, 15, 15 }) },
	/* 4 */
	{ kPassengerSideDx,
	    { { { 0, 18, 8, 1, -7, -12, -2, 1, 8 }, { 0, 8, 5, -2, -9, -12, -2, -2, 5 },
	        { 0, 18, 8, -2, -12, -2, -7, -2, 8 }, { 0, 8, 4, -2, -8, -7, -2, -2, 4 } } } },
	/* 5 */ kPassenger5,
	/* 6 */ kPassenger5,
	/* 7 */ {},
	/* 8 */ { Each({ 0, 0, 10, 10, 10, 0, -10, -10, -10 }), Each({ 0, -63, -63, -68, -63, -68, -63, -68, -63 }) },
	/* 9 */ { Each({ 0, 0, 20, 20, 20, 0, -20, -20, -20 }), Each({ 0, -48, -48, -58, -68, -68, -68, -58, -48 }) },
	/* 10 */ {},
	/* 11 */ {},
	/* 12 */ {},
	/* 13 */ DriverPairs[13],
	/* 14 */ DriverPairs[14],
	/* 15 */ {},
	/* 16 */ {},
	/* 17 */ DriverPairs[17],
	/* 18 */
	{ { { { 0, 0, 25, 29, 26, 0, -26, -29, -25 }, { 0, 0, 25, 30, 27, 0, -27, -30, -25 },
	      { 0, 3, 26, 30, 22, 0, -26, -27, -22 }, { 0, 0, 25, 30, 27, 0, -27, -30, -25 } } },
	    { { { 0, 5, 1, -5, -17, -8, -17, -5, 1 }, { 0, 10, 3, -5, -18, -10, -18, -5, 3 },
	        { 0, 15, 2, -5, -11, 0, -11, 0, 6 }, { 0, 15, 7, -5, -12, -3, -12, -5, 7 } } } },
} };

// Seats 2..4 of kinds 11 and 12 (kind 12's all on the spot).
constexpr std::array<std::array<RiderPair, 3>, 2> SeatPairs { {
	{ {
	    { Each({ 0, 15, 5, -10, -25, -15, 5, 10, 15 }), Each({ 0, 15, 15, 5, 15, 25, 25, 20, 20 }) },
	    { Each({ 0, -15, -5, 15, 20, 12, 10, -15, -15 }), Each({ 0, 20, 30, 20, 10, 0, 0, 10, 15 }) },
	    { Each({ 0, 15, 15, 15, 0, -15, -15, -15, 5 }), Each({ 0, 20, 20, 5, 0, 0, 10, 20, 25 }) },
	} },
	{},
} };
// Indexed by item id minus 48000, with index 0 as filler. Several items may share a kind: 48010
// and 48016 both give kind 4, so the mapping can't be turned round to find the item of a kind.
constexpr std::array<std::uint8_t, 20> VehicleKindOfItem { 0, 6, 8, 5, 9, 7, 10, 1, 2, 3, 4, 11, 12, 13, 14, 15, 4, 16,
	17, 18 };

} // namespace

// The result feeds RideClassOfKind and the kind parameter of RiderOffset, both of which take 0 as
// "no vehicle".
std::uint8_t RideKindOfVehicleItem(std::uint32_t itemId)
{
	// The test must come before the subtraction: the id is unsigned, and one below 48000 would
	// wrap to a huge index. Item 48001 reads index 1 and gives kind 6.
	if (itemId < 48001 || itemId > 48019) return 0;
	return VehicleKindOfItem[itemId - 48000];
}

std::uint8_t RideClassOfKind(std::uint8_t kind)
{
	switch (kind) {
	case 1:
	case 2:
	case 3:
	case 11:
	case 14:
	case 18:
		return 1;
	case 4:
	case 5:
	case 7:
	case 10:
	case 12:
	case 15:
	case 16:
		return 2;
	case 6:
	case 8:
	case 9:
	case 13:
	case 17:
		return 3;
	default:
		return 0;
	}
}

// The seat and kind pick a table pair, the body type its row and the motion its column. A driver
// of kind 2 with body type 1 in motion 46 reads column 1 of Flat(-25) and is drawn at (x, y - 25).
RiderPoint RiderOffset(
    std::uint8_t bodyType, std::uint8_t motion, std::uint8_t seat, std::uint8_t kind, std::int32_t x, std::int32_t y)
{
	// These limits keep the table indexes below within their arrays. Body type 0 passes, since it
	// has no row but may still get the kind-18 tuning. Kind 10 returns at once for all seats.
	if (seat < 1 || seat > 4 || kind < 1 || kind > 18 || kind == 10 || bodyType > 4) return { x, y };
	// The nine columns start at a different motion by kind: 45..53 for kinds 2..9, 11, 12 and
	// 15..17, and 17..25 for kinds 1, 13, 14 and 18.
	const bool seated = (kind >= 2 && kind <= 12) || (kind >= 15 && kind <= 17);
	// Computed as a signed number, so a motion before the row comes out negative and is caught by
	// the next test: motion 20 on kind 2 gives -25.
	const std::int32_t column = motion - (seated ? 45 : 17);
	if (column < 0 || column > 8) return { x, y };
	const RiderPair *pair = nullptr;
	// Kinds 11 and 12 have a pair for each passenger seat, so seat 3 of kind 11 reads
	// SeatPairs[0][1]. The other kinds draw seats 2..4 with one shared pair.
	if (seat == 1)
		pair = &DriverPairs[kind];
	else if (kind == 11 || kind == 12)
		pair = &SeatPairs[kind - 11u][seat - 2u];
	else
		pair = &PassengerPairs[kind];
	std::int32_t dx = 0, dy = 0;
	// Rows start at body type 1; without this test body type 0 would wrap the unsigned index. It
	// keeps an offset of zero instead.
	if (bodyType >= 1) {
		dx = pair->Dx[bodyType - 1u][static_cast<std::size_t>(column)];
		dy = pair->Dy[bodyType - 1u][static_cast<std::size_t>(column)];
	}
	// Added after the table lookup, so it also moves a driver of body type 0. A motion outside
	// 17..25 has already returned above and gets no tuning.
	if (kind == 18 && seat == 1) {
		dx += RiderTuneX;
		dy += RiderTuneY;
	}
	return { x + dx, y + dy };
}

} // namespace orvel

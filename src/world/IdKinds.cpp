// Character id kinds and the action table of the staff functions (maps and effects
// subsystem).
#include "world/IdKinds.h"

#include <array>

namespace orvel {

namespace {

// The second server block's ids count by their local part (so 9,000,000 folds to 0).
constexpr std::int32_t IdKindsFold(std::int32_t id) { return id >= 4500001 && id <= 9000000 ? id % 4500000 : id; }

struct IdKindsRange {
	std::int32_t first, last;
	std::uint8_t kind;
};

constexpr IdKindsRange IdKindsTable[] = {
	{ 1, 80, IdKindDeveloper },
	{ 90, 93, IdKindMonitor },
	{ 100, 200, IdKindGm105 },
	{ 201, 350, IdKindGm106 },
	{ 351, 500, IdKindGm107 },
	{ 1001, 1057, IdKind1001 },
	{ 1058, 1119, IdKind1058 },
	{ 64006, 64007, IdKind1058 },
	{ 1201, 2000, IdKind1201 },
};

// Who may use an action: one bit per kind that can be allowed anything.
enum : std::uint8_t { AllowDev = 1, Allow105 = 2, Allow106 = 4, Allow107 = 8 };

constexpr std::uint8_t IdKindsBit(std::uint8_t kind)
{
	switch (kind) {
	case IdKindDeveloper:
		return AllowDev;
	case IdKindGm105:
		return Allow105;
	case IdKindGm106:
		return Allow106;
	case IdKindGm107:
		return Allow107;
	default:
		return 0;
	}
}

constexpr std::array<std::uint8_t, 107> IdKindsActions = [] {
	std::array<std::uint8_t, 107> t {};
	for (int a : { 1, 2, 3, 5, 6, 10, 13, 14, 15, 17, 18, 19, 21, 23, 24, 27, 35, 36, 37, 38, 39, 40, 101, 102, 103 })
		t[static_cast<std::size_t>(a)] = AllowDev | Allow105 | Allow106 | Allow107;
	for (int a : { 4, 7, 9, 11, 12, 16, 25, 26, 28, 29, 30, 31, 33 })
		t[static_cast<std::size_t>(a)] = AllowDev | Allow105;
	t[8] = AllowDev | Allow105 | Allow106;
	t[20] = t[22] = Allow105 | Allow106 | Allow107;
	for (int a : { 32, 50, 51, 70, 71, 72, 73, 100, 104, 105, 106 })
		t[static_cast<std::size_t>(a)] = AllowDev;
	return t;
}();

} // namespace

std::uint8_t IdKindOf(std::int32_t Id)
{
	const std::int32_t id = IdKindsFold(Id);
	for (const IdKindsRange &r : IdKindsTable)
		if (id >= r.first && id <= r.last) return r.kind;
	return IdKindOrdinary;
}

bool IdAllowsAction(std::int32_t Id, std::uint8_t Action)
{
	if (Action >= IdKindsActions.size()) return false;
	return (IdKindsActions[Action] & IdKindsBit(IdKindOf(Id))) != 0;
}

bool IsGameMasterId(std::int32_t Id)
{
	const std::uint8_t kind = IdKindOf(Id);
	return kind == IdKindGm105 || kind == IdKindGm106 || kind == IdKindGm107;
}

} // namespace orvel

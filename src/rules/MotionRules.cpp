// Motion, look and voice rules (player state and game rules).
#include "rules/MotionRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "data/DataTables.h"
#include "rules/RuleActors.h"

namespace orvel {

namespace {

using U8 = std::uint8_t;

// Translates motion codes and states between numberings, mirrors them, and picks the looks, voices
// and pictures that go with an NPC or item. The motion functions work on the caller's code and
// state in place and leave unlisted values as they are; arithmetic is done in int and narrowed
// back through this helper. NPC questions go through KnownNpc, so an unknown id ends in a plain
// default. RoleShowForPicNo works from fixed lists of sprite set names and the first picture
// numbers of the loaded sets.
U8 B(int v) { return static_cast<U8>(v); }

const rNpcRec *KnownNpc(std::int32_t id)
{
	// The range is tested before the id is cut to 16 bits, so a large id cannot pass for another
	// NPC.
	if (!FNpc || id <= 0 || id > 0xFFFF || FNpc->IndexOfId(static_cast<std::uint16_t>(id)) == 0) return nullptr;
	return &FNpc->GetNpcRecord(static_cast<std::uint16_t>(id));
}

// Codes whose mirror steps by the state: up to loMax the low delta, loMax < mid range
// [midMin, midMax] the middle delta, other states unchanged.
struct MirrorRow {
	U8 code;
	int loMax, loDelta, midMin, midMax, midDelta;
};
// The rows undo each other: code 26 in state 4 goes to 29, and 29 in state 4 goes back to 26. A
// changed delta or range needs the same change in its counterpart.
constexpr MirrorRow kMirrorRows[] = {
	{ 26, 2, 1, 4, 5, 3 },
	{ 27, 2, -1, 4, 5, 1 },
	{ 28, 0, 1, 4, 5, -1 },
	{ 29, 0, -1, 4, 5, -3 },
	{ 30, 0, 1, 4, 4, 3 },
	{ 31, 0, -1, 4, 4, 1 },
	{ 32, 3, 1, 4, 4, -1 },
	{ 33, 3, -1, 4, 4, -3 },
	{ 34, 3, 1, 4, 5, 3 },
	{ 35, 3, -1, 4, 5, 1 },
	{ 36, 3, 1, 4, 5, -1 },
	{ 64, 3, 1, 4, 5, -1 },
	{ 37, 3, -1, 4, 5, -3 },
	{ 65, 3, -1, 4, 5, -3 },
	{ 40, 3, 1, 4, 7, 3 },
	{ 41, 3, -1, 4, 7, 1 },
	{ 42, 3, 1, 4, 7, -1 },
	{ 43, 3, -1, 4, 7, -3 },
	{ 62, 1, 1, 4, 5, 3 },
	{ 63, 1, -1, 4, 5, 1 },
};

// A name in recognised, or the base itself, selects the family; order lists the sets that may then
// be chosen. The lists differ: 001_01 is recognised but never chosen.
struct Family {
	std::string_view base;
	std::vector<std::string_view> recognised;
	std::vector<std::string_view> order;
};

// The sequence inside each order list matters, because RoleShowForPicNo lets a later match replace
// an earlier one.
const std::vector<Family> &Families()
{
	static const std::vector<Family> families = {
		{ "001",
		    { "001_01", "001_1", "001_a01", "001_b01", "001_b02", "001_b03", "001_b04", "001_b05", "001_c01", "002",
		        "003", "003_d01", "003j", "003j_c01", "003j_d01", "009", "009_a01", "009_c01", "009_d01", "009sr" },
		    { "001_a01", "001_b01", "001_b02", "001_b03", "001_b04", "001_b05", "001_c01", "002", "002_a01", "002_b01",
		        "002_b02", "002_b03", "002_b04", "002_b05", "002_b06", "002_c01", "002_d01", "002_d02", "003",
		        "003_d01", "003j", "003j_c01", "003j_d01", "009", "009_a01", "009_c01", "009_d01", "009sr" } },
		{ "004a", { "004a_b02", "004a_d01" }, { "004a_b02", "004a_d01" } },
		{ "004c", { "004c1", "004c_01", "004c_1", "004c_b02", "004c_c01", "004c_d01" },
		    { "004c_b02", "004c_c01", "004c_d01", "004c1" } },
		{ "004e", { "004e1", "004e1_c01", "004e2", "004e_1", "004e_a01", "004e_b01", "004e_b02" },
		    { "004e_a01", "004e_b01", "004e_b02", "004e1", "004e1_c01", "004e2" } },
		{ "004s", { "004s1", "004s_b01", "004s_b02", "004s_c01", "004s_d01" },
		    { "004s_b01", "004s_b02", "004s_c01", "004s_d01", "004s1" } },
		{ "004w",
		    { "004w1", "004w1_a01", "004w1_b01", "004w1_b02", "004w1_c01", "004w1_d01", "004w1j", "004w1j_c01",
		        "004w1j_d01", "004w2" },
		    { "004w1", "004w1_a01", "004w1_b01", "004w1_b02", "004w1_c01", "004w1_d01", "004w1j", "004w1j_c01",
		        "004w1j_d01", "004w2" } },
		{ "005a", { "005a_b02", "005a_d01" }, { "005a_b02", "005a_d01" } },
		{ "005c", { "005c1", "005c_01", "005c_1", "005c_b02", "005c_c01", "005c_d01" },
		    { "005c_b02", "005c_c01", "005c_d01", "005c1" } },
		{ "005e", { "005e1", "005e1_c01", "005e2", "005e_1", "005e_a01", "005e_b01", "005e_b02" },
		    { "005e_a01", "005e_b01", "005e_b02", "005e1", "005e1_c01", "005e2" } },
		{ "005h", {}, { "005h_b01" } },
		{ "005s", { "005s1", "005s_b01", "005s_b02", "005s_c01", "005s_d01" },
		    { "005s_b01", "005s_b02", "005s_c01", "005s_d01", "005s1" } },
		{ "005w",
		    { "005w1", "005w1_a01", "005w1_b01", "005w1_b02", "005w1_c01", "005w1_d01", "005w1j", "005w1j_c01",
		        "005w1j_d01", "005w2", "005w_01" },
		    { "005w1", "005w1_a01", "005w1_b01", "005w1_b02", "005w1_c01", "005w1_d01", "005w1j", "005w1j_c01",
		        "005w1j_d01", "005w2" } },
		{ "006", { "006_a01" }, { "006_a01" } },
		{ "007", { "007_a01", "007_b01", "007_b02", "007_c01", "007_d01", "007j", "007j_c01", "007j_d01" },
		    { "007_a01", "007_b01", "007_b02", "007_c01", "007_d01", "007j", "007j_c01", "007j_d01" } },
		{ "008",
		    { "008_01", "008_1", "008_a01", "008_b01", "008_c01", "008f", "008f_d01", "008j", "008j_c01", "008j_d01" },
		    { "008_a01", "008_b01", "008_c01", "008f", "008f_d01", "008j", "008j_c01", "008j_d01" } },
		{ "008sh", { "008sh_b02" }, { "008sh_b02" } },
		{ "008un",
		    { "008ci", "008nc", "008sw", "008sw_c01", "008sw_d01", "008un_a01", "008un_b01", "008un_c01", "008un_d01",
		        "009pb" },
		    { "008un_a01", "008un_b01", "008un_c01", "008un_d01", "008unj", "008unj_c01", "008unj_d01", "008sw",
		        "008sw_c01", "008sw_d01", "008swj", "008swj_c01", "008swj_d01", "008ci", "008nc", "009pb" } },
	};
	return families;
}

constexpr std::string_view kStandAloneSets[] = { "001w", "003a", "003bd", "003bk", "003h", "003sh", "003w", "003w2" };

} // namespace

void ReducedMotionOfAction(U8 &code, U8 &state)
{
	if (code > 87) return;
	// Splits the code into its block of eight and the place in it. Code 21 gives base 16 and f 5,
	// hence code 36, and its state 3 becomes 5. Codes 0..7 fall to the default and stay.
	const int base = code / 8 * 8, f = code % 8;
	switch (base) {
	case 8:
		// Lands on the odd codes 9, 11, 13 and 15, for which RemapMotionCode takes the added 4 off
		// the state again.
		code = B(9 + 2 * (f / 2));
		state = B(state + 4);
		break;
	case 16:
		code = B(34 + f / 2);
		state = B(state / 2 + 4);
		break;
	case 24:
		code = B(62 + f / 2);
		state = B(state / 2 + 4);
		break;
	case 32:
		// Eight codes fold into two: 32..35 give 28 and 36..39 give 29, with the state kept.
		code = B(28 + f / 4);
		break;
	case 40:
		code = B(30 + f / 2);
		state = 4;
		break;
	case 48:
		code = B(26 + f / 2);
		state = 4;
		break;
	case 56:
		code = B(38 + f / 4);
		break;
	case 64:
	case 72:
		// Both blocks land on 0..7, so 66 and 74 each become 2 and can't be told apart afterwards.
		code = B(f);
		state = 4;
		break;
	case 80:
		// The same codes as for 48..55; only state 5 instead of 4 tells them apart.
		// RemapMotionCode relies on it: code 26 goes to 49 in state 4 and to 81 in state 5.
		code = B(26 + f / 2);
		state = 5;
		break;
	default:
		break;
	}
}

void RemapMotionCode(U8 &code, U8 &state)
{
	// The tests below use these copies, so that writing code or state early does not disturb a
	// later test.
	const int c = code, s = state;
	// For the codes whose row says "0 after", a listed state picks the code.
	const auto pick = [&](std::initializer_list<std::pair<int, int>> byState) {
		for (auto [st, to] : byState)
			if (st == s) code = B(to);
		// The state is cleared even when it was not listed: code 26 in state 3 keeps its code but
		// ends in state 0.
		state = 0;
	};
	const auto twoStateTail = [&] {
		if (s == 4)
			state = 0;
		else if (s == 5)
			state = 1;
	};
	if (c <= 7) {
		if (s == 4) {
			code = B(c + 64);
			state = 0;
		}
	} else if (c == 9 || c == 11 || c == 13 || c == 15) {
		if (s >= 4) state = B(s - 4);
	} else if (c == 16) {
		code = 10;
	} else if (c == 17) {
		code = 14;
	} else if (c >= 18 && c <= 25) {
		// Maps 18..25 onto 8..15 and keeps the state.
		code = B(c - 10);
	} else if (c == 26) {
		pick({ { 0, 50 }, { 1, 81 }, { 5, 81 }, { 2, 83 }, { 4, 49 } });
	} else if (c == 27) {
		pick({ { 0, 54 }, { 1, 87 }, { 2, 85 }, { 4, 51 }, { 5, 83 } });
	} else if (c == 28) {
		pick({ { 0, 34 }, { 4, 53 }, { 5, 85 } });
	} else if (c == 29) {
		pick({ { 0, 38 }, { 4, 55 }, { 5, 87 } });
	} else if (c == 30) {
		pick({ { 0, 42 }, { 4, 41 } });
	} else if (c == 31) {
		pick({ { 0, 46 }, { 4, 43 } });
	} else if (c == 32 || c == 33) {
		if (s < 4)
			code = c == 32 ? 18 : 22;
		else {
			code = c == 32 ? 45 : 47;
			state = 0;
		}
	} else if (c == 34 || c == 35) {
		const U8 to = c == 34 ? 17 : 19;
		// States 4 and 5 become 1 and 3. ReducedMotionOfAction halves the states of 16..23 and
		// adds 4, so 2 and 3 both come back as 3.
		if (s == 4) {
			code = to;
			state = 1;
		} else if (s == 5) {
			code = to;
			state = 3;
		} else {
			code = c == 34 ? 18 : 22;
		}
	} else if (c == 36 || c == 37) {
		// Guards the six-entry tables; higher states leave everything unchanged. Code 37 in state
		// 2 gives 77 in state 0, in state 5 it gives 23 in state 3.
		if (s > 5) return;
		constexpr int kTo36[6] = { 67, 66, 75, 76, 21, 21 };
		constexpr int kTo37[6] = { 69, 70, 77, 76, 23, 23 };
		code = B(c == 36 ? kTo36[s] : kTo37[s]);
		state = s < 4 ? 0 : s == 4 ? 1 : 3;
	} else if (c == 38 || c == 39) {
		if (s > 3) return;
		constexpr int kTo38[4] = { 50, 65, 74, 18 };
		constexpr int kTo39[4] = { 54, 71, 78, 22 };
		code = B(c == 38 ? kTo38[s] : kTo39[s]);
		// State 3 is kept, so code 38 in state 3 becomes 18 in state 3.
		if (s <= 2) state = 0;
	} else if (c >= 40 && c <= 43) {
		constexpr int kLow[4] = { 18, 22, 11, 13 };
		constexpr int kHigh[4] = { 9, 11, 13, 15 };
		if (s < 4)
			code = B(kLow[c - 40]);
		else if (s <= 7) {
			// Code 42 in state 6 becomes 13 in state 2. Below 4 the state is kept, and above 7
			// nothing changes.
			code = B(kHigh[c - 40]);
			state = B(s - 4);
		}
	} else if (c == 44) {
		// The result is final: 26 is not looked up again under its own rule.
		code = 26;
	} else if (c == 45) {
		code = 30;
	} else if (c >= 46 && c <= 53) {
		code = B(c + 2);
	} else if (c >= 54 && c <= 61) {
		code = B(c - 46);
		state = 0;
	} else if (c == 62 || c == 63) {
		if (s <= 1)
			code = c == 62 ? 26 : 30;
		else if (s == 4 || s == 5)
			code = c == 62 ? 25 : 27;
		// Runs after the code is chosen but reads the original state, turning 4 into 0 and 5 into
		// 1.
		twoStateTail();
	} else if (c == 64 || c == 65) {
		if (s < 4)
			code = c == 64 ? 2 : 6;
		else if (s == 4 || s == 5)
			code = c == 64 ? 29 : 31;
		twoStateTail();
	} else if (c >= 66 && c <= 73) {
		// All eight codes collapse into one, so this step can't be reversed.
		code = 94;
		state = 0;
	}
}

void MirrorMotionCode(U8 &code, U8 state)
{
	if (code > 73) return;
	// These blocks do not overlap, and none of their codes has a row in kMirrorRows, so the order
	// of the searches does not matter.
	for (int base : { 0, 8, 18, 46, 54, 66 }) {
		if (code >= base && code < base + 8) {
			code = B(base + 8 - (code - base));
			return;
		}
	}
	if (code == 16 || code == 38 || code == 44) {
		code = B(code + 1);
		return;
	}
	if (code == 17 || code == 39 || code == 45) {
		code = B(code - 1);
		return;
	}
	// The remaining codes depend on the state. A state between the two ranges keeps the code: 26
	// in state 3 stays 26.
	for (const MirrorRow &r : kMirrorRows) {
		if (r.code != code) continue;
		if (state <= r.loMax)
			code = B(code + r.loDelta);
		else if (state >= r.midMin && state <= r.midMax)
			code = B(code + r.midDelta);
		return;
	}
}

int MotionGroupSize(U8 code)
{
	// Only the first code of a group gives its size: 18 gives 8, while 19 gives 0.
	switch (code) {
	case 0:
	case 8:
	case 18:
	case 46:
	case 54:
		return 8;
	case 16:
	case 26:
	case 28:
	case 30:
	case 32:
	case 34:
	case 36:
	case 38:
	case 40:
	case 42:
	case 44:
	case 62:
	case 64:
		return 2;
	default:
		return 0;
	}
}

std::uint16_t LookIdWithItem(int kind, std::uint16_t defaultId, std::uint16_t itemId)
{
	if (kind < 1 || kind > 4 || itemId == 0 || !FItem) return defaultId;
	// The kind was held to 1..4 above, which makes kind - 1 a valid index. An item whose entry is
	// 1000 leaves the default look.
	return FItem->GetItemRecord(itemId).BodyPic[static_cast<std::size_t>(kind - 1)] != 1000 ? itemId : defaultId;
}

bool IsLookDrawnInDirection(int kind, std::uint16_t defaultId, std::uint16_t itemId, int direction)
{
	// The flags must come from the look that is really used, so the item is resolved first; an id
	// the table does not know counts as drawn.
	const std::uint16_t id = LookIdWithItem(kind, defaultId, itemId);
	if (!FItem || FItem->IndexOfId(id) == 0) return true;
	const U8 flags = FItem->GetItemRecord(id).LookStyle;
	// Bit 128 hides directions 0 and 2 and is tested first. Bit 32 then allows only directions
	// from 6 up.
	if ((flags & 128) != 0 && (direction == 0 || direction == 2)) return false;
	if ((flags & 32) != 0) return direction >= 6;
	return true;
}

bool IsNpcClass4Or5(std::int32_t npcId)
{
	const rNpcRec *npc = KnownNpc(npcId);
	// The thousands decide, so 4000..4999 and 5000..5999 match; an unknown NPC gives group 0.
	const int group = npc ? npc->ClassCode / 1000 : 0;
	return group == 4 || group == 5;
}

bool IsCharacterNpcGroup18082(const RuleHuman &c)
{
	return c.Kind() != 1 && c.Kind() != 2 && IsNpcGroup18082(c.NpcId());
}

bool IsPet12052WithItem19071(const RuleHuman &c)
{
	if (c.Kind() == 1 || c.Kind() == 2) return false;
	return c.NpcId() == 12052 && c.StateByte() == 1 && c.EquipItemId(12) == 19071;
}

int NpcVoiceNo(std::int32_t npcId)
{
	const rNpcRec *npc = KnownNpc(npcId);
	return npc ? npc->VoiceNo : 0;
}

int NpcPlayerVoiceNo(std::int32_t npcId)
{
	// Six voice numbers have a player voice; any other, and the 0 of an unknown NPC, gives 0.
	switch (NpcVoiceNo(npcId)) {
	case 201:
		return 3;
	case 206:
		return 6;
	case 211:
		return 2;
	case 216:
		return 5;
	case 221:
		return 1;
	case 226:
		return 4;
	default:
		return 0;
	}
}

std::string RoleShowForPicNo(const RuleSpriteSets &sets, std::int32_t pictureNo, std::string_view set)
{
	if (pictureNo < 1 || !sets.Loaded()) return {};
	if (std::find(std::begin(kStandAloneSets), std::end(kStandAloneSets), set) != std::end(kStandAloneSets))
		return std::string(set);
	for (const Family &family : Families()) {
		const bool member = family.base == set
		    || std::find(family.recognised.begin(), family.recognised.end(), set) != family.recognised.end();
		if (!member) continue;
		std::string_view chosen = family.base;
		for (std::string_view variant : family.order) {
			const std::int32_t first = sets.FirstPicNo(variant);
			// The last listed variant that starts at or below the picture wins. If variants start
			// at 100, 400 and 600, picture 500 takes the second. A first number below 1 is passed
			// over.
			if (first >= 1 && first <= pictureNo) chosen = variant;
		}
		return std::string(chosen);
	}
	return {};
}

NpcPosePicture NpcPosePictureOf(std::int32_t npcId, int pose)
{
	const rNpcRec *npc = KnownNpc(npcId);
	if (!npc || pose < 1 || pose > 13) return {};
	// Poses 1..12 share four words, three poses to each: pose 8 gives group 2 and step 1. Pose 13
	// would give group 4, past the end of words, so it takes the first word and step 0 like pose
	// 1.
	const int group = pose == 13 ? 0 : (pose - 1) / 3;
	const std::uint16_t words[4] = { npc->PosePic1, npc->PosePics[0], npc->PosePics[1], npc->PosePics[2] };
	return { words[group], pose == 13 ? 0 : (pose - 1) % 3 };
}

} // namespace orvel

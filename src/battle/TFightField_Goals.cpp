// Mission goals, their win and lose lines, and the end banner (battle engine). Texts are Big5
// bytes; every cut counts bytes and keeps a double-byte character whole.
#include <algorithm>
#include <cctype>
#include <string>

#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Goal lists from the server become records in Goals, each with its raw condition at the same
// index of GoalConditions, and their texts are sorted into the win and lose lines of the goal
// window. ReadGoalList only stores goals; the lines appear when message 200 reaches AddGoalLines,
// or when BuildGoalTexts rebuilds them all. The Shown flag of a goal ties these together, since
// AddGoalLines passes over goals already shown. The stored targets also tell which fighters and
// structures a win goal is aimed at. At the end of a battle the banner follows the given result or
// a count of the fighters left.
bool IsWinKind(std::int32_t Kind) { return Kind == 2 || Kind == 11; }

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
		return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
	});
}

std::string SideLabel(std::uint8_t Side)
{
	switch (Side) {
	case 1:
		return "Ally ";
	case 2:
		return "Enemy ";
	case 3:
		return "Neutral";
	default:
		return "";
	}
}

// The 13 bytes every goal entry carries.
rGoalCondition ReadCondition(net::BodyReader &Body, std::size_t At)
{
	rGoalCondition c;
	c.GoalKind = Body.U8(At);
	c.SubKind = Body.U16(At + 1);
	c.Value1 = Body.U16(At + 3);
	c.Value2 = Body.U16(At + 5);
	c.Value3 = Body.U8(At + 7);
	c.Value4 = Body.I32(At + 8);
	c.Group = Body.U8(At + 12);
	return c;
}

} // namespace

// Goals are numbered from 1 and stop at 10, so the returned index 0 can only mean that the list
// was full.
std::uint8_t TFightField::AddGoal(const rBattleGoalRec &Goal)
{
	if (GoalCount > 9) return 0;
	++GoalCount;
	Goals[GoalCount] = Goal;
	return GoalCount;
}

// ReadGoalList asks this before it adds a goal, so an entry sent twice takes up one place only.
bool TFightField::HasGoalCondition(const rGoalCondition &Condition) const
{
	for (std::int32_t i = 1; i <= GoalCount && i < FieldGoals; ++i)
		if (GoalConditions[static_cast<std::size_t>(i)] == Condition) return true;
	return false;
}

// Besides returning the line, this fills in Goal.TargetNpc or Goal.TargetElement, which
// IsKillTarget, IsDestroyTarget and RefreshGoalText read later. An empty text means the
// combination has no wording; ReadGoalList stores the goal all the same.
std::string TFightField::GoalText(
    std::uint8_t ListKind, const rGoalCondition &C, rBattleGoalRec &Goal, std::uint16_t NpcId, std::uint8_t Side)
{
	const std::string v1 = std::to_string(C.Value1), v4 = std::to_string(C.Value4);
	const auto npc = [this](std::int32_t id) { return host_.NpcName(id); };
	if (ListKind == 1 && IsWinKind(C.GoalKind)) {
		switch (C.SubKind) {
		case 1:
			return "Kill Foe";
		case 2:
			if (C.Value1 != 1) return "";
			Goal.TargetNpc = C.Value2;
			// The inner cut leaves room for the last word: "Enemy " takes 6 of the 14 bytes, the
			// name gets at most 8, and the 4 bytes of "Dead" then fit within 18.
			return CutBig5(CutBig5("Enemy " + npc(C.Value2), 14) + "Dead", 18);
		case 3:
			Goal.TargetElement = C.Value4;
			return ElementName(C.Value4) + "Destroy";
		case 4:
			return "Arrived (" + v1 + "," + std::to_string(C.Value2) + ")";
		case 5:
			if (C.Value1 != 1) return "";
			Goal.TargetNpc = C.Value2;
			return CutBig5(CutBig5("Enemy " + npc(C.Value2), 14) + "\tHP below ", 22) + v4 + "%";
		case 7:
			Goal.TargetElement = C.Value4;
			return ElementName(C.Value4) + "State below" + v1 + "%";
		case 8:
			// This is noted on the field and not on the goal, so it is set even when ReadGoalList
			// then drops the entry as a duplicate.
			TurnLimitGoal = 1;
			return "Spent more " + v4 + "Turn";
		default:
			return "";
		}
	}
	if (ListKind == 1) {
		switch (C.SubKind) {
		case 1:
			return "All Players Killed";
		case 2:
			// In the lose list Value1 tells who must not die: 1 is the player, 2 an ally NPC whose
			// number is in Value2.
			if (C.Value1 == 1) return "Player dead";
			if (C.Value1 != 2) return "";
			Goal.TargetNpc = C.Value2;
			return CutBig5(CutBig5("Ally " + npc(C.Value2), 14) + "Dead", 18);
		case 3:
			Goal.TargetElement = C.Value4;
			return ElementName(C.Value4) + "Destroy";
		case 5:
			Goal.TargetElement = C.Value4;
			return ElementName(C.Value4) + "State below" + v1 + "%";
		case 6:
			TurnLimitGoal = 1;
			return "Spent more " + v4 + "Turn";
		default:
			return "";
		}
	}
	if (ListKind == 2) {
		// The reaching player is named only if ReachTargetId is set and a fighter of kind 1 or 2
		// has that id; otherwise the general line below is used.
		if (ReachTargetId != 0)
			for (std::int32_t s = 1; s < FieldSlots; ++s) {
				const TFightHum &f = Fighter(s);
				if ((f.Kind == 1 || f.Kind == 2) && f.Id == static_cast<std::uint32_t>(ReachTargetId))
					// "Player" + name + "reached" + "the red target area", in Big5.
					return CutBig5(CutBig5(CutBig5("\xAA\xB1\xAE\x61" + f.Name, 21) + "\xA8\xEC\xB9\x46", 25)
					        + "\xAC\xF5\xA6\xE2\xA5\xD8\xBC\xD0\xB0\xCF",
					    35);
			}
		return "Player reached target";
	}
	const std::string label = SideLabel(Side);
	if (ListKind == 3) {
		if (IsWinKind(C.GoalKind)) {
			if (C.SubKind == 2 && (C.Value1 == 1 || C.Value1 == 2)) {
				Goal.TargetNpc = NpcId;
				return label + npc(NpcId) + "Dead";
			}
			if (C.SubKind == 5 && C.Value1 == 1) {
				Goal.TargetNpc = NpcId;
				return label + npc(NpcId) + " HP below " + v4 + "%";
			}
			return "";
		}
		if (C.SubKind == 2 && C.Value1 == 1) return " been killed";
		if (C.SubKind == 2 && C.Value1 >= 2 && C.Value1 <= 4) {
			Goal.TargetNpc = NpcId;
			return label + npc(NpcId) + "Dead";
		}
		return "";
	}
	if (ListKind == 4) {
		std::string rank;
		// The rank word is used on this one map; elsewhere it stays empty and the line reads the
		// same without it.
		if (BattleMap == 11374002) rank = IsWinKind(C.GoalKind) ? "Captain" : (C.GoalKind == 3 ? "Lower" : "");
		if (C.GoalKind == 3 && C.SubKind == 3 && C.Value1 == 8) return label + " Reach " + "Target Area";
		return label + npc(NpcId) + " Reach " + rank + "Target Area";
	}
	// List kind 5: counts of NPC fighters.
	Goal.TargetNpc = NpcId;
	const std::string countLabel = Side == 2 ? "Enemy " : (Side == 3 ? "\xA4\xA4\xA5\xDF" : "");
	if (C.GoalKind == 2) return countLabel + npc(NpcId) + "Qty" + "down to" + v4 + "Next ";
	if (C.GoalKind == 3) return countLabel + npc(NpcId) + "Qty" + "Reinf. " + v4 + "Prev";
	return countLabel;
}

void TFightField::RevGoals(net::BodyReader &Body)
{
	const std::uint8_t list = Body.U8(2);
	if (list == 200) {
		GoalWindowOn = Body.Bool(3) ? 1 : 0;
		AddGoalLines();
		return;
	}
	if (list < 1 || list > 5) return;
	// Unlike RevGoalMessage, list 1 starts everything afresh here each time. Setting GoalsReceived
	// also makes a later list 1 that comes through RevGoalMessage add to these goals instead of
	// clearing them.
	if (list == 1) {
		WinTexts.clear();
		LoseTexts.clear();
		ClearGoals();
		GoalConditions.fill(rGoalCondition {});
		GoalsReceived = 1;
	}
	ReadGoalList(Body, list);
}

// An entry is the 13 condition bytes plus what its list adds: lists 4 and 5 put 3 bytes of NPC and
// side before them, list 3 puts those 3 after them, and lists 2 and 4 end with 4 area bytes. List
// 4 thus takes 3 + 13 + 4 = 20.
void TFightField::ReadGoalList(net::BodyReader &Body, std::uint8_t list)
{
	const std::uint8_t n = Body.U8(3);
	// A body shorter than its count ends the list at the first entry that is not whole.
	const std::size_t entrySize = list == 1 ? 13 : list == 2 ? 17 : list == 4 ? 20 : 16;
	std::size_t at = 4;
	for (std::uint8_t e = 0; e < n; ++e) {
		if (!Body.Has(at, entrySize)) return;
		rGoalCondition c;
		rBattleGoalRec goal;
		std::uint16_t npcId = 0;
		std::uint8_t side = 0;
		if (list == 4 || list == 5) {
			npcId = Body.U16(at);
			side = Body.U8(at + 2);
			at += 3;
		}
		c = ReadCondition(Body, at);
		at += 13;
		if (list == 2 || list == 4) {
			goal.AreaX = Body.U8(at);
			goal.AreaY = Body.U8(at + 1);
			goal.AreaWidth = Body.U8(at + 2);
			goal.AreaHeight = Body.U8(at + 3);
			at += 4;
			// Such an entry carries 4 more bytes and is 21 long, which entrySize does not cover,
			// hence the second length check. The id must be stored before GoalText runs, as the
			// text of list 2 looks the player up by it.
			if (list == 2 && c.GoalKind == 2 && c.SubKind == 4 && c.Value2 == 0) {
				if (!Body.Has(at, 4)) return;
				ReachTargetId = Body.I32(at);
				at += 4;
			}
		} else if (list == 3) {
			npcId = Body.U16(at);
			side = Body.U8(at + 2);
			at += 3;
		}
		// The skip comes only after the whole entry is read, so that the offset already stands at
		// the next one. In lists 1 and 3 the kinds 2, 3 and 11 are kept; the other lists keep
		// every kind.
		if ((list == 1 || list == 3) && !IsWinKind(c.GoalKind) && c.GoalKind != 3) continue;
		goal.GoalKind = c.GoalKind;
		goal.SubKind = c.SubKind;
		goal.Value = c.Value1;
		goal.Group = c.Group;
		goal.Text = CutBig5(GoalText(list, c, goal, npcId, side), 40);
		// Only the condition is compared: two entries with equal conditions count as one goal even
		// if their NPC or area differs.
		if (HasGoalCondition(c)) continue;
		// The condition goes to the index AddGoal gave, which keeps both arrays in step;
		// RevGoalRemove relies on this when it finds a goal by its condition and shifts both.
		if (const std::uint8_t index = AddGoal(goal)) GoalConditions[index] = c;
	}
}

void TFightField::RevGoalsOverridden(net::BodyReader &) { GoalsOverridden = 1; }

void TFightField::BuildGoalTexts()
{
	if (GoalCount == 0 || GoalCount > 10) return;
	WinTexts.clear();
	LoseTexts.clear();
	// AddGoalLines skips goals marked as shown, so without this reset the cleared lists would stay
	// empty.
	for (std::int32_t i = 1; i <= GoalCount; ++i)
		Goals[static_cast<std::size_t>(i)].Shown = 0;
	for (std::int32_t i = 1; i <= GoalCount; ++i) {
		rBattleGoalRec &g = Goals[static_cast<std::size_t>(i)];
		// Structure names are looked up again here, because the structures known now may differ
		// from those known when the goal was read. This has to precede AddGoalLines, which copies
		// the text.
		g.Text = CutBig5(RefreshGoalText(i, g.Text), 40);
	}
	AddGoalLines();
}

// May be called repeatedly: each call appends only goals not yet shown. A goal without a group
// gets a line of its own, while goals sharing group and kind are gathered under one heading at the
// place of the first.
void TFightField::AddGoalLines()
{
	if (GoalCount > 10) return;
	for (std::int32_t i = 1; i <= GoalCount; ++i) {
		rBattleGoalRec &g = Goals[static_cast<std::size_t>(i)];
		if (g.Shown != 0 || IsGoalHidden(i)) continue;
		std::vector<std::string> &target = IsWinKind(g.GoalKind) ? WinTexts : LoseTexts;
		if (g.Group == 0) {
			g.Shown = 1;
			if (BattleMap == 30023 && g.GoalKind == 11 && g.SubKind == 4 && g.AreaX == 14 && g.AreaY == 42)
				WinTexts.push_back("same time");
			target.push_back(g.Text);
			continue;
		}
		// n counts the later goals of the same group and kind. With goals 1, 2 and 4 together it
		// starts at 2, falls to 1 at goal 2 and to 0 at goal 4, whose line then gets the closing
		// quote.
		std::int32_t n = 0;
		for (std::int32_t j = i + 1; j <= GoalCount; ++j) {
			const rBattleGoalRec &o = Goals[static_cast<std::size_t>(j)];
			if (o.Group == g.Group && o.GoalKind == g.GoalKind) ++n;
		}
		const bool grouped = n > 0;
		if (grouped) target.push_back("Achieve: ");
		g.Shown = 1;
		target.push_back(g.Text);
		for (std::int32_t j = i + 1; j <= GoalCount; ++j) {
			rBattleGoalRec &o = Goals[static_cast<std::size_t>(j)];
			if (o.Group != g.Group || o.GoalKind != g.GoalKind) continue;
			// Marked before the text check, so the outer loop does not list this goal again, even
			// if its text is left out below.
			o.Shown = 1;
			const bool listed = WinTexts.size() > 1
			    && std::any_of(WinTexts.begin() + 1, WinTexts.end(),
			        [&](const std::string &line) { return SameTextIgnoringCase(line, o.Text); });
			if (listed) {
				if (n > 0) --n;
				continue;
			}
			std::string line = o.Text;
			if (n > 0) {
				--n;
				if (n == 0 && grouped) line += '"';
			}
			target.push_back(line);
		}
	}
	// Replaces the win lines only. The lose lines and the goals themselves stay, so the target
	// checks go on working.
	if (GoalsOverridden != 0) WinTexts = { "None" };
}

std::string TFightField::RefreshGoalText(std::int32_t Index, const std::string &Text) const
{
	if (Index < 1 || Index >= FieldGoals) return Text;
	const rBattleGoalRec &g = Goals[static_cast<std::size_t>(Index)];
	const std::string name = ElementName(g.TargetElement);
	const std::string state = name + "State below" + std::to_string(g.Value) + "%";
	if (IsWinKind(g.GoalKind)) {
		if (g.SubKind == 3) return name + " Broken";
		if (g.SubKind == 7) return state;
	} else if (g.GoalKind == 3) {
		if (g.SubKind == 3) return name + " Broken";
		if (g.SubKind == 5) return state;
	}
	return Text;
}

// Several structures may share an id. The first with an NPC number gives the name, even after one
// with a name of its own; failing that, the first own name found is used, and with neither the
// result is empty.
std::string TFightField::ElementName(std::int32_t ElementId) const
{
	const std::string id = std::to_string(ElementId);
	std::string own;
	bool haveOwn = false;
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (std::to_string(e.Id) != id) continue;
		if (e.NpcNumber != 0) return host_.NpcName(e.NpcNumber);
		if (!haveOwn && !e.OwnName.empty()) {
			own = e.OwnName;
			haveOwn = true;
		}
	}
	return own;
}

bool TFightField::IsKillTarget(std::int32_t Slot) const
{
	if (Slot < 1 || Slot >= FieldSlots) return false;
	const TFightHum &f = Fighter(Slot);
	if (f.Hp < 1 || f.Kind == 1 || f.Kind == 2 || f.Kind == 4 || f.Kind == 24) return false;
	for (std::int32_t i = 1; i <= GoalCount && i < FieldGoals; ++i) {
		const rBattleGoalRec &g = Goals[static_cast<std::size_t>(i)];
		// A target of 0 means the goal names no NPC and must not match a fighter whose id is 0.
		if (g.TargetNpc != 0 && g.TargetNpc == f.Id && IsWinKind(g.GoalKind) && (g.SubKind == 2 || g.SubKind == 5)
		    && (g.Value == 1 || g.Value == 2))
			return true;
	}
	return false;
}

bool TFightField::IsDestroyTarget(std::int32_t ElementSlot) const
{
	if (ElementSlot < 1 || ElementSlot >= FieldElements) return false;
	const FieldElement &e = Elements[static_cast<std::size_t>(ElementSlot)];
	if (e.Broken != 0 || e.Present == 0 || e.Hidden != 0) return false;
	for (std::int32_t i = 1; i <= GoalCount && i < FieldGoals; ++i) {
		const rBattleGoalRec &g = Goals[static_cast<std::size_t>(i)];
		// Lose goals store a structure too, so the kind check keeps structures the player must
		// protect from being reported as targets.
		if (g.TargetElement != 0 && g.TargetElement == e.Id && IsWinKind(g.GoalKind)
		    && (g.SubKind == 3 || g.SubKind == 7))
			return true;
	}
	return false;
}

void TFightField::ShowBattleEnd(std::uint8_t EndResultValue)
{
	// Stored before the returns below, so the result is kept even where no banner is shown.
	EndResult = EndResultValue;
	const std::uint8_t state = host_.PlayerBattleState();
	if (state == 0 || state == 4) return;
	if (!(BattleMap == 59004 || (BattleMap == 59003 && (BattleKind == 8 || BattleKind == 9)))) return;
	if (EndResult == 1) return host_.ShowEndBanner(ResultPics[1]);
	if (EndResult == 2) return host_.ShowEndBanner(PicBattleFailed);
	if (EndResult != 0) return host_.ShowEndBanner(kKeepBannerPicture);
	// With result 0 the outcome is counted from the fighters. If the player is not found among
	// them, own stays 0.
	std::uint8_t own = 0;
	for (std::int32_t s = 1; s < FieldSlots; ++s)
		if (Fighter(s).Id == static_cast<std::uint32_t>(host_.PlayerId()) && Fighter(s).Kind == 1) {
			own = Fighter(s).Side;
			break;
		}
	std::int32_t mine = 0, others = 0;
	const bool ownOutCounts = BattleKind == 8 || BattleKind == 9;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Side == 4 || f.Hp <= 0 || f.Kind == 32) continue;
		// Fighters of kind 1 or 2 drop out by their own flag, all others together with their
		// owner. An owner index of 0 means there is none, and the fighter still counts.
		if (f.Kind == 1 || f.Kind == 2) {
			if (f.OutFlag != 0) continue;
		} else if (const std::int32_t owner = IndexOfPlayer(f.OwnerId);
		           owner != 0 && Fighter(owner).OutFlag != 0) {
			continue;
		}
		// Matters for fighters with an owner: in battle kinds 8 and 9 their own flag takes them
		// out too.
		if (ownOutCounts && f.OutFlag != 0) continue;
		(f.Side == own ? mine : others) += 1;
	}
	host_.ShowEndBanner(mine > others ? ResultPics[1] : (mine < others ? PicBattleFailed : PicBattleDeuce));
}

} // namespace orvel

// Shared fakes of the rules tests: characters with plain fields, a notice box and a host
// that records what the rules show and ask.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/NoticeBox.h"
#include "net/SendFixture.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel::test {

// Gives rules tests characters, a notice box, windows and a send queue whose state a test sets
// directly and whose calls it can read back. FakePlayer holds a FakeHuman named self and forwards
// many character queries to it, so the player's own values are prepared through self. Attribute
// writes are stored and logged, and notices and window commands are appended to lists in call
// order. RecordedSends publishes its connection through globals for its own lifetime. The body
// helpers build received bytes, and FeedBody runs a handler on such bytes at once.
class FakeHuman : public RuleHuman {
public:
	std::int32_t GetAttr(int code) const override
	{
		// The total level is worked out on each call, so a value stored under attr::TotalLevel is
		// not returned here. Jobs 7 to 10 add 120: level 30 with job 8 gives 150, with job 6 it
		// stays 30.
		if (code == attr::TotalLevel) {
			const int job = Attr(attr::Job);
			return Attr(attr::Level) + (job >= 7 && job <= 10 ? 120 : 0);
		}
		return Attr(code);
	}
	void SetAttr(int code, std::int32_t value, std::int32_t extra = 0) override
	{
		attrs[code] = value;
		extras[code] = extra;
		// Writes that leave the value unchanged are logged too, so a test can check order and
		// repeats, which the map alone would lose.
		sets.emplace_back(code, value);
	}
	void SetEquipBonusField(int code, std::int32_t value) override
	{
		attrs[code] = value;
		// The negated code marks a bonus write in the shared log: code 12 with value 5 is logged
		// as (-12, 5). The value goes into the same map as SetAttr's and replaces what stood
		// there, while extras keeps its entry.
		sets.emplace_back(-code, value);
	}
	std::int32_t Attr(int code) const
	{
		// A code that was never set reads as 0, and the lookup adds no entry to attrs.
		auto it = attrs.find(code);
		return it == attrs.end() ? 0 : it->second;
	}

	std::int32_t Id() const override { return id; }
	std::uint8_t Kind() const override { return kind; }
	std::int32_t NpcId() const override { return npcId; }
	std::string Name() const override { return name; }
	std::uint8_t BodyType() const override { return bodyType; }
	std::uint8_t LookByte() const override { return look; }
	// Slots count from 1, so element 0 of the array stays unused. Slot 0, a negative slot or one
	// above 6 gives a default RuleEquip.
	RuleEquip LookItem(int slot) const override { return slot >= 1 && slot <= 6 ? lookItems[slot] : RuleEquip {}; }
	RuleEquip EquipItem(int slot) const override { return slot >= 1 && slot <= 12 ? equip[slot] : RuleEquip {}; }
	// Going through LookItem keeps its range check, so a bad slot gives the default record's
	// ItemId.
	std::uint16_t LookItemId(int slot) const override { return LookItem(slot).ItemId; }
	std::uint16_t EquipItemId(int slot) const override { return EquipItem(slot).ItemId; }
	std::uint16_t TransformNpcId() const override { return transformNpc; }
	bool RobotForm() const override { return robot; }
	std::uint16_t VehicleItem() const override { return vehicle; }
	bool DrawFormTest() const override { return drawForm; }
	std::uint8_t PartnerNumber() const override { return partnerNumber; }
	bool InCage() const override { return cage; }
	bool SkillEnabled(int index) const override { return index >= 1 && index <= 6 && skillEnable[index]; }
	std::uint8_t Fatigue() const override { return fatigue; }
	void SetFatigue(std::uint8_t value) override { fatigue = value; }
	void SetExTrainValue(std::uint8_t value) override { exTrain = value; }
	std::uint8_t StateByte() const override { return state; }
	std::int32_t ScreenX() const override { return screenX; }
	std::int32_t ScreenY() const override { return screenY; }

	std::map<int, std::int32_t> attrs;
	std::map<int, std::int32_t> extras;
	std::vector<std::pair<int, std::int32_t>> sets;
	std::int32_t id = 0;
	std::uint8_t kind = 3;
	std::int32_t npcId = 0;
	std::string name;
	std::uint8_t bodyType = 0;
	std::uint8_t look = 0;
	std::array<RuleEquip, 7> lookItems {};
	std::array<RuleEquip, 13> equip {};
	std::uint16_t transformNpc = 0;
	bool robot = false;
	std::uint16_t vehicle = 0;
	bool drawForm = false;
	std::uint8_t partnerNumber = 0;
	bool cage = false;
	std::array<bool, 7> skillEnable {};
	std::uint8_t fatigue = 0;
	std::uint8_t exTrain = 0;
	std::uint8_t state = 0;
	std::int32_t screenX = 0;
	std::int32_t screenY = 0;
};

// Values any character has are set in self; the fields declared here belong to the player alone.
class FakePlayer : public RulePlayer {
public:
	// FakeHuman starts as kind 3, so the player's kind has to be put to 1 before a rule reads it.
	FakePlayer() { self.kind = 1; }
	// Calling self's method instead of reading self.attrs keeps the total level sum for the player
	// too. Writes likewise end up in self.sets.
	std::int32_t GetAttr(int code) const override { return self.GetAttr(code); }
	void SetAttr(int code, std::int32_t value, std::int32_t extra = 0) override { self.SetAttr(code, value, extra); }
	void SetEquipBonusField(int code, std::int32_t value) override { self.SetEquipBonusField(code, value); }
	std::int32_t Id() const override { return self.id; }
	std::uint8_t Kind() const override { return self.kind; }
	std::int32_t NpcId() const override { return self.npcId; }
	std::string Name() const override { return self.name; }
	std::uint8_t BodyType() const override { return self.bodyType; }
	std::uint8_t LookByte() const override { return self.look; }
	RuleEquip LookItem(int slot) const override { return self.LookItem(slot); }
	RuleEquip EquipItem(int slot) const override { return self.EquipItem(slot); }
	std::uint16_t LookItemId(int slot) const override { return self.LookItemId(slot); }
	std::uint16_t EquipItemId(int slot) const override { return self.EquipItemId(slot); }
	std::uint16_t TransformNpcId() const override { return self.transformNpc; }
	bool RobotForm() const override { return self.robot; }
	std::uint16_t VehicleItem() const override { return self.vehicle; }
	bool DrawFormTest() const override { return self.drawForm; }
	// From here to ScreenY the answers are fixed and the setters drop their value: setting
	// self.cage, self.fatigue or self.screenX does not show through the player.
	std::uint8_t PartnerNumber() const override { return 0; }
	bool InCage() const override { return false; }
	bool SkillEnabled(int) const override { return false; }
	std::uint8_t Fatigue() const override { return 0; }
	void SetFatigue(std::uint8_t) override { }
	void SetExTrainValue(std::uint8_t) override { }
	std::uint8_t StateByte() const override { return 0; }
	std::int32_t ScreenX() const override { return 0; }
	std::int32_t ScreenY() const override { return 0; }

	std::uint16_t MapNumber() const override { return map; }
	std::uint8_t HouseArea() const override { return houseArea; }
	std::uint8_t BattleState() const override { return battle; }
	std::uint8_t TeamRole() const override { return teamRole; }
	std::uint8_t VehicleState() const override { return vehicleState; }
	// The flags are numbered 1 and 2; another number answers false.
	bool QuestFlag(int which) const override { return which >= 1 && which <= 2 && quest[which]; }
	bool StallOpen(int kind) const override { return kind >= 1 && kind <= 3 && stall[kind]; }
	bool Fishing() const override { return fishing; }
	bool Collecting() const override { return collecting; }
	bool Mining() const override { return mining; }
	std::uint8_t LockSet() const override { return lockSet; }
	std::uint8_t Unlocked() const override { return unlocked; }
	std::uint8_t ActionLock(int action) const override { return action >= 1 && action <= 7 ? locks[action] : 0; }
	// The pointers are borrowed, so a test must keep a partner alive as long as the rules may ask
	// for it. Empty slots and slots outside 1 to 10 both give nullptr.
	RuleHuman *Partner(int slot) const override { return slot >= 1 && slot <= 10 ? partners[slot] : nullptr; }
	std::uint8_t CurrentPartner() const override { return currentPartner; }
	std::uint8_t SkillLevelOfNo(int no) const override
	{
		auto it = skillLevels.find(no);
		return it == skillLevels.end() ? 0 : it->second;
	}
	std::uint8_t EquipSkillLevel(int slot, std::uint16_t) const override
	{
		// Slot 0 is usable here, unlike in the equipment tables, so the 11 elements cover 0 to 10.
		// The skill id is ignored: a level set for a slot counts for whichever skill is asked
		// about.
		return slot >= 0 && slot <= 10 ? equipSkill[slot] : 0;
	}
	std::uint16_t SkillNoIfLearned(std::uint16_t skillId) const override
	{
		// Keyed by skill id and giving the skill's number, whereas skillLevels is keyed by that
		// number. 0 stands for not learned.
		auto it = learned.find(skillId);
		return it == learned.end() ? 0 : it->second;
	}
	bool BlockingFlag(int which) const override { return which >= 1 && which <= 2 && blocking[which]; }
	std::int32_t MapX() const override { return mapX; }
	std::int32_t MapY() const override { return mapY; }
	std::uint16_t WeeklyUsedItem(int index) const override { return index >= 1 && index <= 10 ? weekly[index] : 0; }
	std::uint8_t RemoteControlFlag() const override { return remoteFlag; }
	std::uint8_t RemoteControlOption() const override { return remoteOption; }
	std::uint16_t HouseFurnitureItem(int record) const override
	{
		// The cast comes after the range check, so a negative record never turns into a huge
		// index. The array has 131 elements to make 130 a valid one.
		return record >= 1 && record <= 130 ? furniture[static_cast<std::size_t>(record)] : 0;
	}
	std::uint16_t VendingItem(int slot) const override
	{
		return slot >= 1 && slot <= 130 ? vending[static_cast<std::size_t>(slot)] : 0;
	}
	bool PathDoneFlag() const override { return pathDone; }
	std::int32_t PathIndex() const override { return pathIndex; }
	std::int32_t PathCount() const override { return pathCount; }

	FakeHuman self;
	std::uint16_t map = 0;
	std::uint8_t houseArea = 0;
	std::uint8_t battle = 0;
	std::uint8_t teamRole = 0;
	std::uint8_t vehicleState = 0;
	std::array<bool, 3> quest {};
	std::array<bool, 4> stall {};
	bool fishing = false;
	bool collecting = false;
	bool mining = false;
	std::uint8_t lockSet = 0;
	std::uint8_t unlocked = 0;
	std::array<std::uint8_t, 8> locks {};
	std::array<RuleHuman *, 11> partners {};
	std::uint8_t currentPartner = 0;
	std::map<int, std::uint8_t> skillLevels;
	std::array<std::uint8_t, 11> equipSkill {};
	std::map<std::uint16_t, std::uint16_t> learned;
	std::array<bool, 3> blocking {};
	std::int32_t mapX = 0;
	std::int32_t mapY = 0;
	std::array<std::uint16_t, 11> weekly {};
	std::uint8_t remoteFlag = 0;
	std::uint8_t remoteOption = 0;
	std::array<std::uint16_t, 131> furniture {};
	std::array<std::uint16_t, 131> vending {};
	bool pathDone = false;
	std::int32_t pathIndex = 0;
	std::int32_t pathCount = 0;
};

// Records what is shown in the notice window.
class FakeNotice : public net::NoticeBox {
public:
	// The text is copied because the caller's buffer may be gone by the time the test looks at it.
	void ShowText(std::string_view text, int durationMs) override { shown.emplace_back(std::string(text), durationMs); }
	std::vector<std::pair<std::string, int>> shown;
};

// Windows by class: a set of shown classes, the existing ones and what was shown or hidden.
class FakeWindows : public RuleWindows {
public:
	// A shown window counts as existing without being listed in existing. Once hidden, such a
	// class no longer exists, so a test that needs a window present but hidden must add it to
	// existing.
	bool Exists(std::string_view cls) const override { return existing.count(std::string(cls)) || Shown(cls); }
	bool Shown(std::string_view cls) const override { return shown.count(std::string(cls)) != 0; }
	void Show(std::string_view cls) override
	{
		// Showing a class twice leaves one entry in the set but two in calls.
		shown.insert(std::string(cls));
		calls.push_back("Show " + std::string(cls));
	}
	void Hide(std::string_view cls) override
	{
		shown.erase(std::string(cls));
		calls.push_back("Hide " + std::string(cls));
	}
	bool Busy(std::string_view cls) const override { return busy.count(std::string(cls)) != 0; }
	int PartnerTradeSlot() const override { return partnerTradeSlot; }
	bool TradeLockEnabled() const override { return tradeLock; }
	void ResetUtensilStall() override { calls.emplace_back("ResetUtensilStall"); }
	bool CloseUtensilBuyerOf(std::uint32_t sellerId) override
	{
		calls.push_back("CloseUtensilBuyerOf " + std::to_string(sellerId));
		// The request is logged whatever the answer. With utensilSeller at its default 0, seller 0
		// gets true.
		return sellerId == utensilSeller;
	}
	std::uint32_t utensilSeller = 0;
	void HideAll() override
	{
		// Logged as a single entry, with no Hide entry for the windows that were open.
		shown.clear();
		calls.push_back("HideAll");
	}
	void ClearDragItem() override { calls.push_back("ClearDragItem"); }

	std::set<std::string> shown;
	std::set<std::string> existing;
	std::set<std::string> busy;
	std::vector<std::string> calls;
	int partnerTradeSlot = 0;
	bool tradeLock = false;
};

// A received body without its kind byte: the sub-code, then the bytes.
inline std::string SubBody(std::uint8_t sub, std::initializer_list<int> bytes)
{
	// The count-and-character constructor keeps a zero sub-code as a real byte. Values are cut to
	// their low byte, so 300 is stored as 44.
	std::string b(1, static_cast<char>(sub));
	for (int v : bytes)
		b.push_back(static_cast<char>(v));
	return b;
}

// A send builder whose queue records the bodies, the program's while it lives.
struct RecordedSends {
	RecordedSends()
	{
		// The members are built before this body runs, so the global pointer receives a finished
		// connection.
		net::FConnect = &connect;
		net::MaySend = 1;
	}
	~RecordedSends()
	{
		// This body runs before the members are destroyed, so the global does not outlive the
		// connection. The globals are reset, not restored: if two of these objects overlapped, the
		// first to go would clear the link for the other.
		net::MaySend = 0;
		net::FConnect = nullptr;
	}
	RecordedSends(const RecordedSends &) = delete;
	RecordedSends &operator=(const RecordedSends &) = delete;
	net::testing::RecordingSink sink;
	net::testing::RecordingNotice notice;
	net::testing::ScriptedRandom random;
	// Declared last because it is built from the three members above, which must exist before it
	// and be destroyed after it.
	net::TFConnect connect { sink, notice, random };
};

// A body without the kind byte: the sub-code, then little-endian fields.
class BodyBytes {
public:
	explicit BodyBytes(std::uint8_t sub)
	    : text_(1, static_cast<char>(sub))
	{
	}
	BodyBytes &U8(int v)
	{
		text_.push_back(static_cast<char>(v));
		return *this;
	}
	// The low byte goes first: 0x1234 appends 34, then 12. The masks let negative values through
	// as two's complement, -1 becoming FF FF.
	BodyBytes &U16(int v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
	BodyBytes &I32(std::int64_t v)
	{
		// The 64-bit parameter takes unsigned 32-bit values as well as negative ones; higher bits
		// are dropped. 0x01020304 becomes 04 03 02 01.
		return U16(static_cast<int>(v & 0xFFFF)).U16(static_cast<int>((v >> 16) & 0xFFFF));
	}
	// The body short of its last n bytes.
	std::string Cut(std::size_t n) const { return text_.substr(0, text_.size() - n); }
	// The reference points into the builder, so text taken from a temporary builder must be copied
	// if it is used after that statement.
	const std::string &Text() const { return text_; }

private:
	std::string text_;
};

// Hands a handler of an object the body of that kind: the sub-code, then the bytes.
template <typename T>
void FeedBody(T &object, void (T::*handler)(net::BodyReader &), std::uint8_t kind, std::uint8_t sub,
    const std::vector<int> &bytes)
{
	std::string body(1, static_cast<char>(sub));
	for (int b : bytes)
		body.push_back(static_cast<char>(b));
	// The kind is handed to the reader separately and is not part of body. Both locals end with
	// this function, so a handler must not keep the reader.
	net::BodyReader reader(kind, body, 2);
	(object.*handler)(reader);
}

} // namespace orvel::test

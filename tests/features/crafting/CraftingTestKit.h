// What the item-service window tests share: an item table of fixture records (class, kind,
// flags, effects, word 413, uses), the item model with the status window over recording
// fakes, a crafting host with partners, the sounds played, and bodies from bytes.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/TEquip.h"
#include "features/crafting/CompoundHost.h"
#include "features/crafting/CraftingHost.h"
#include "items/ItemTestSupport.h"
#include "items/windows/ItemWindowTestSupport.h"
#include "support/ByteString.h"
#include "ui/UiServices.h"

namespace orvel::test {

enum CraftItem : std::uint16_t {
	Blade = 1201, // weapon: ATK +15, tradeable
	BoundBlade = 1202, // weapon: ATK +15, not tradeable (flag 2)
	Musket = 1203, // firearm (class 11), ATK +20
	LoadedMusket = 1204, // firearm with a uses count
	Charm = 1205, // kind 0
	Robe = 1206, // kind 2, DEF +10 and MATK +5
	Tiara = 1207, // kind 1, MaxHp +30 only of kind 217
	ListedRing = 10064, // word 413 set but listed
	UnlistedRing = 10063, // word 413 set, not listed
	JobSuit = 21191,
	Excluded = 1208, // flag 0x200
	Drained = 1209, // ATK stored 100: not positive
	Wand = 1210, // class 2, with a uses count
	SlottedBlade = 1211, // weapon of sub-kind 137: its spar slot is taken
	BarredRelic = 26505, // refused by the repair window
	GeneralKit = 34104, // repair kind 1
	GunKit = 34251, // repair kind 2
	FineKit = 34288, // repair kind 3
	PlainKit = 34103, // repair kind 0
	Stone1 = 34226, // forging materials of modes 1..3
	Stone2 = 34250,
	Stone3 = 34267,
	Gem = 1301, // grade 20
	FineGem = 1302, // grade 26
	Pliers = 34152, // gem removal modes 1 and 2
	FinePliers = 34155,
	Scroll = 1303, // class 20
	Cart = 48001, // vehicle kind 6: 4 points
	Sled = 48003, // vehicle kind 5: not repaired here
	Tank = 48013, // vehicle kind 13: 25 points
	Crate = 1304, // class 39 but no vehicle
	SwordLook = 1401, // kind 3, class 1, grade 2, model group 1: a design
	Rapier = 1402, // kind 3, class 2, grade 2, model group 1: a target of the same weapon group
	Axe = 1403, // kind 3, class 4, grade 2
	Hat = 1404, // kind 1, grade 2
	PlainHat = 1405, // kind 1, grade 1
	Lookless = 1406, // kind 3, grade 2, looks 1000 and 1000
	Armour = 1407, // kind 1, grade 2, model group 3
	SewingKit1 = 34167,
	MouldKit = 34170,
	Spar = 1501, // class 52
	WeaponSpar = 1502, // class 54
	PackingBox = 34200,
	PackedBox = 34194,
	PotentialResetTool = 34389,
	PotentialMaterial = 34213,
	GiftCard = 1310, // class 40: an exchange card
	RedBottle = 34284, // the empty bottles a transfusion needs
	BlueBottle = 34286,
	WideChest = 1311, // 2 x 2 cells
	Pole = 1312, // 1 x 2 cells
	QueryBarredChest = 1313, // flag 8: kept out of the alchemist's query
};

inline rItemRec CraftRecord(std::uint16_t id, const char *name, std::uint8_t cls, std::uint8_t kind,
    std::uint16_t effect = 0, std::int32_t value = 100)
{
	rItemRec r = TestRecord(id, name, kind);
	r.Class = cls;
	r.EffectKind[0] = effect;
	r.EffectValue = { value, 100 };
	return r;
}

class CraftItems : public ItemTableFixture {
public:
	CraftItems()
	{
		std::vector<rItemRec> records {
			CraftRecord(Blade, "Blade", 1, 3, 210, 115),
			CraftRecord(BoundBlade, "Bound Blade", 1, 3, 210, 115),
			CraftRecord(Musket, "Musket", 11, 3, 210, 120),
			CraftRecord(LoadedMusket, "Loaded Musket", 11, 3, 210, 120),
			CraftRecord(Charm, "Charm", 1, 0, 210, 110),
			CraftRecord(Robe, "Robe", 1, 2, 211, 110),
			CraftRecord(Tiara, "Tiara", 1, 1, 217, 130),
			CraftRecord(ListedRing, "Listed Ring", 1, 6, 214, 103),
			CraftRecord(UnlistedRing, "Unlisted Ring", 1, 6, 214, 103),
			CraftRecord(JobSuit, "Job Suit", 1, 2, 211, 110),
			CraftRecord(Excluded, "Excluded", 1, 3, 210, 110),
			CraftRecord(Drained, "Drained", 1, 3, 210, 100),
			CraftRecord(Wand, "Wand", 2, 3, 215, 110),
			CraftRecord(SlottedBlade, "Slotted Blade", 1, 3, 210, 115),
			CraftRecord(BarredRelic, "BarredRelic", 1, 3, 210, 110),
			CraftRecord(GeneralKit, "General Kit", 3, 9),
			CraftRecord(GunKit, "Gun Kit", 3, 9),
			CraftRecord(FineKit, "Fine Kit", 3, 9),
			CraftRecord(PlainKit, "Plain Kit", 3, 9),
			CraftRecord(Stone1, "Stone One", 3, 9),
			CraftRecord(Stone2, "Stone Two", 3, 9),
			CraftRecord(Stone3, "Stone Three", 3, 9),
			CraftRecord(Gem, "Gem", 10, 9),
			CraftRecord(FineGem, "Fine Gem", 10, 9),
			CraftRecord(Pliers, "Pliers", 3, 9),
			CraftRecord(FinePliers, "Fine Pliers", 3, 9),
			CraftRecord(Scroll, "Scroll", 20, 3),
			CraftRecord(Cart, "Cart", 39, 9),
			CraftRecord(Sled, "Sled", 39, 9),
			CraftRecord(Tank, "A Very Long Tank", 39, 9),
			CraftRecord(Crate, "Crate", 39, 9),
			CraftRecord(SwordLook, "Sword Look", 1, 3),
			CraftRecord(Rapier, "Rapier", 2, 3),
			CraftRecord(Axe, "Axe", 4, 3),
			CraftRecord(Hat, "Hat", 1, 1),
			CraftRecord(PlainHat, "Plain Hat", 1, 1),
			CraftRecord(Lookless, "Lookless", 1, 3),
			CraftRecord(Armour, "Armour", 1, 1),
			CraftRecord(SewingKit1, "Sewing Kit", 3, 9),
			CraftRecord(MouldKit, "Mould Kit", 3, 9),
			CraftRecord(Spar, "Spar", 52, 9),
			CraftRecord(WeaponSpar, "Weapon Spar", 54, 9),
			CraftRecord(PackingBox, "Gift Box", 3, 9),
			CraftRecord(PackedBox, "Packed Box", 3, 9),
			CraftRecord(PotentialResetTool, "Reset Tool", 3, 9),
			CraftRecord(PotentialMaterial, "Potential Stone", 3, 9),
			CraftRecord(GiftCard, "Gift Card", 40, 9),
			CraftRecord(RedBottle, "Red Bottle", 3, 9),
			CraftRecord(BlueBottle, "Blue Bottle", 3, 9),
			CraftRecord(WideChest, "Chest", 3, 9),
			CraftRecord(Pole, "Pole", 3, 9),
			CraftRecord(QueryBarredChest, "Barred Chest", 3, 9),
		};
		for (rItemRec &r : records) {
			if (r.Id == BoundBlade) r.Flags = 2;
			if (r.Id == Excluded) r.Flags = 0x200;
			if (r.Id == ListedRing || r.Id == UnlistedRing) r.NpcWord = 7;
			if (r.Id == LoadedMusket || r.Id == Wand) r.UseCount = 5;
			if (r.Id == Robe) r.EffectKind[1] = 215, r.EffectValue[1] = 105;
			if (r.Id == Gem) r.Grade = 20;
			// A skill word keeps an item out of the compounding classes, so spars go in.
			if (r.Id == Blade || r.Id == Musket || r.Id == Hat || r.Id == SlottedBlade) r.SkillWord = 1;
			if (r.Id == SlottedBlade) r.SubKind = 137;
			if (r.Id >= SwordLook && r.Id <= Armour && r.Id != PlainHat) r.Grade = 2;
			if (r.Id == SwordLook || r.Id == Rapier) r.BodyReq = 1;
			if (r.Id == Armour) r.BodyReq = 3;
			if (r.Id == Lookless) r.BodyPic[2] = r.BodyPic[3] = 1000;
			if (r.Id == FineGem) r.Grade = 26;
			if (r.Id == WideChest) r.BagCellsAcross = r.BagCellsDown = 2;
			if (r.Id == Pole) r.BagCellsDown = 2;
			if (r.Id == QueryBarredChest) r.Flags = 8, r.BagCellsAcross = r.BagCellsDown = 2;
			if (r.Id == GeneralKit || r.Id == GunKit || r.Id == FineKit || r.Id == PlainKit) r.SubKind = 130;
		}
		Write(records);
	}
};

class FakeCraftingHost : public CraftingHost {
public:
	bool InterServer() const override { return interServer; }
	int PartnerCount() const override { return static_cast<int>(partners.size()); }
	int PartnerSlotByNo(int partnerNo) const override
	{
		return partnerNo >= 1 && partnerNo <= static_cast<int>(partners.size()) ? partnerNo : 0;
	}
	CraftPartner Partner(int slot) const override
	{
		return slot >= 1 && slot <= static_cast<int>(partners.size()) ? partners[static_cast<std::size_t>(slot - 1)]
		                                                               : CraftPartner {};
	}
	const TEquip *Worn(int holder, int position) const override
	{
		const auto it = worn.find(holder * 10 + position);
		return it == worn.end() ? nullptr : &it->second;
	}
	WindowPlace EquipWindow() const override { return equipWindow; }
	std::int32_t PointBalance() const override { return points; }
	std::uint8_t PlayerPotential() const override { return playerPotential; }
	std::string PlayerName() const override { return "Hero"; }
	void ChatLine(std::string_view text) override { chat.emplace_back(text); }
	bool UtensilIsWasher(int utensilNo) const override { return utensilNo == washerNo; }
	void DrawPlayerFigure(std::int32_t x, std::int32_t y) override { figures.push_back({ 0, x, y }); }
	void DrawPartnerFigure(int slot, std::int32_t left, std::int32_t top) override { figures.push_back({ slot, left, top }); }

	bool interServer = false;
	std::vector<CraftPartner> partners;
	std::map<int, TEquip> worn; // holder * 10 + position
	WindowPlace equipWindow { 300, 40, 380 };
	std::int32_t points = 0;
	std::uint8_t playerPotential = 0;
	std::vector<std::string> chat;
	int washerNo = 0;
	// The figures drawn: holder 0 the player (at its feet), else the partner slot (at the window).
	struct Figure {
		int holder;
		std::int32_t x, y;
		bool operator==(const Figure &) const = default;
	};
	std::vector<Figure> figures;
};

// The skills, the action lock and the options file of the compounding and life skills
// windows; the life skills answer grade 0 unless entries says otherwise.
class FakeCompoundHost : public CompoundHost {
public:
	bool SkillLearned(std::uint16_t id) const override
	{
		return std::find(skills.begin(), skills.end(), id) != skills.end();
	}
	std::optional<std::string> SkillName(std::uint16_t id) const override
	{
		if (id == 15998 && middleName) return *middleName;
		return std::nullopt;
	}
	std::optional<SkillEntry> PlayerSkill(std::uint16_t id) const override
	{
		const auto it = entries.find(id);
		if (it != entries.end()) return it->second;
		return id >= 15983 && id <= 15999 ? std::optional<SkillEntry>(SkillEntry {}) : std::nullopt;
	}
	bool CompoundingLocked() override { return locked; }
	std::map<std::uint16_t, SkillEntry> entries;
	std::optional<std::vector<std::string>> ReadOptionsFile() override { return file; }
	void WriteOptionsFile(const std::vector<std::string> &lines) override { file = lines; }
	std::string OptionsFileName() const override { return "user\\save7.dat"; }
	std::optional<std::vector<std::string>> file;
	std::vector<std::uint16_t> skills;
	std::optional<std::string> middleName;
	bool locked = false;
};

// The item windows' host that also lets a test look at a window while its request goes out
// (the send builder reads the window's fields then).
class CraftWindowHost : public FakeWindowHost {
public:
	using FakeWindowHost::FakeWindowHost;
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (onSend) onSend();
		FakeWindowHost::Send(kind, sub, param);
	}
	std::function<void()> onSend;
};

struct PlayedSound {
	std::string file;
	std::uint32_t delay;
	bool operator==(const PlayedSound &) const = default;
};

// The item model and windows over an item table of fixture records.
template <class Items> struct CraftWorldOf {
	Items items;
	FakeHost host;
	FakePlayer player;
	FakeRules rules;
	NoBagWindows bags;
	TPlayerItems lists;
	TThingManage things { items.Table(), lists, host, player, bags, rules };
	PlainEquipHost equipHost;
	TEquipManage equip { items.Table(), lists, host, player, equipHost };
	TJarvo_DragItem drag;
	CraftWindowHost windows { host };
	FakeCraftingHost craft;
	std::vector<PlayedSound> sounds;

	CraftWorldOf()
	{
		lists.Bind(items.Table(), &host, &player);
		SetItemWindowContext({ &windows, items.Table(), &things, &equip, &lists, &drag });
		SetCraftingHost(&craft);
		SetUiSoundPlayer([this](std::string_view file, std::uint32_t delay) { sounds.push_back({ std::string(file), delay }); });
	}
	~CraftWorldOf()
	{
		SetUiSoundPlayer({});
		SetCraftingHost(nullptr);
		SetItemWindowContext({});
	}
	void Hold(int slot, std::uint16_t id, int count = 1, std::uint8_t wear = 0, std::uint8_t level = 0)
	{
		TItemInstance fields;
		fields.Damage = wear;
		fields.ForgeLevel = level;
		HoldWith(slot, id, fields, count);
	}
	void HoldWith(int slot, std::uint16_t id, const TItemInstance &fields, int count = 1)
	{
		lists.Bag(slot).AddItem(items.Table(), &host, 0, id, count, fields);
		lists.RefreshCells();
	}
	std::uint8_t Lock(int slot) { return lists.SlotState(slot).LockCode; }
	// The bag slots some window still holds, as "slot:code".
	std::vector<std::string> HeldSlots()
	{
		std::vector<std::string> held;
		for (int slot = 1; slot <= 50; ++slot)
			if (Lock(slot) != 0) held.push_back(std::to_string(slot) + ":" + std::to_string(Lock(slot)));
		return held;
	}
	std::vector<std::string> Notices() const
	{
		std::vector<std::string> texts;
		for (const ShownText &n : host.notices)
			texts.push_back(n.text);
		return texts;
	}
	std::string LastNotice() const { return host.notices.empty() ? std::string {} : host.notices.back().text; }
};

using CraftWorld = CraftWorldOf<CraftItems>;

} // namespace orvel::test

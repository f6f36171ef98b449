// The skill animation and sound test lists.
#include "tools/Hobra_TestSoundSkillLists.h"

#include <algorithm>
#include <utility>

#include "tools/TestPanelParts.h"
#include "tools/FightTestHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Both pointers are null until a menu is constructed. The first instance registers itself and its
// destructor clears the pointer, so callers must test for null.
THobra_SkillListMenu *SkillListMenu = nullptr;
THobra_SoundListMenu *SoundListMenu = nullptr;

namespace {

// These two entries are buttons without a skill. The constructor compares against them to choose
// the click action, and their rows carry skill 0 so that SkillOfEntry passes over them.
constexpr std::int32_t kQuakeEntry = 0, kSwitchEntry = 51;

// The grid by rows; the duplicated captions play different skills.
constexpr std::array<SkillListEntry, 96> kSkillListEntries { {
	{ "Rockfall", 2, 10, 30, 10001 }, { "flooding", 36, 50, 30, 11001 }, { "Vet Fire", 53, 90, 30, 12001 },
	{ "Wind", 30, 130, 30, 13001 }, { "Research", 73, 170, 30, 14001 }, { "air", 46, 210, 30, 50001 },
	{ "move", 49, 230, 30, 50004 },
	{ "Log", 27, 10, 50, 10002 }, { "Ice Wall", 17, 50, 50, 11002 }, { "Fire", 54, 90, 50, 12002 },
	{ "Whirl", 16, 130, 50, 13002 }, { "Escape", 74, 170, 50, 14002 }, { "Body", 47, 210, 50, 50002 },
	{ "Turn", 50, 230, 50, 50005 },
	{ "trap", 19, 10, 70, 10003 }, { "IceSword", 8, 50, 70, 11003 }, { "Missle", 40, 90, 70, 12003 },
	{ "Dodge", 57, 130, 70, 13003 }, { "Drink", 45, 170, 70, 14006 }, { "Eart", 48, 210, 70, 50003 },
	{ "chg", kSwitchEntry, 230, 70, 0 },
	{ "Treant", 23, 10, 90, 10004 }, { "Clear", 20, 50, 90, 11004 }, { "Fireball", 18, 90, 90, 12004 },
	{ "Mad Wind", 56, 130, 90, 13004 }, { "Sleep", 41, 170, 90, 14008 }, { "Fight", 21, 210, 90, 10001 },
	{ "Catapult", 13, 10, 110, 10005 }, { "Yongquan", 34, 50, 110, 11005 }, { "Firering", 55, 90, 110, 12005 },
	{ "Hidden", 9, 130, 110, 11080 }, { "Fainted", 75, 170, 110, 14007 }, { "Tower", 10, 210, 110, 16001 },
	{ "Claw", 59, 10, 130, 10006 }, { "Recover", 44, 50, 130, 11006 }, { "Know", 28, 90, 130, 12006 },
	{ "Storm", 69, 130, 130, 13006 }, { "Heart", 76, 170, 130, 14012 }, { "quake", kQuakeEntry, 210, 130, 0 },
	{ "Stone", 39, 10, 150, 10011 }, { "Cure", 43, 50, 150, 11007 }, { "Dance", 29, 90, 150, 12007 },
	{ "Stun", 70, 130, 150, 13007 }, { "Inspire", 77, 170, 150, 14013 }, { "Net", 25, 210, 150, 15002 },
	{ "Sand", 7, 10, 170, 10008 }, { "flood", 35, 50, 170, 11008 }, { "WindFire", 31, 90, 170, 12008 },
	{ "clone", 71, 130, 170, 13008 }, { "Poison", 78, 170, 170, 14015 }, { "Catch", 32, 210, 170, 15001 },
	{ "Enchant", 3, 10, 190, 10010 }, { "Magic", 63, 50, 190, 11009 }, { "Fire", 5, 90, 190, 12009 },
	{ "Garlic", 26, 130, 190, 13009 }, { "Detox", 79, 170, 190, 14014 }, { "25%", 95, 210, 190, 20015 },
	{ "Debound", 60, 10, 210, 10009 }, { "Heal All", 64, 50, 210, 11010 }, { "Flame", 11, 90, 210, 12010 },
	{ "batter", 22, 130, 210, 13010 }, { "Strife", 80, 170, 210, 14020 }, { "Mixed", 96, 210, 210, 20014 },
	{ "Taishan", 42, 10, 230, 10007 }, { "Hail", 33, 50, 230, 11011 }, { "8 fires", 37, 90, 230, 12011 },
	{ "Zoom out", 6, 130, 230, 13011 }, { "Confused", 81, 170, 230, 14021 },
	{ "Collapse", 52, 10, 250, 10012 }, { "Except", 65, 50, 250, 11012 }, { "Mad Fire", 4, 90, 250, 12012 },
	{ "Zoom", 12, 130, 250, 13012 }, { "Unmix", 82, 170, 250, 14022 },
	{ "Herd", 15, 10, 270, 10013 }, { "Revive", 66, 50, 270, 11013 }, { "Ambition", 38, 90, 270, 12013 },
	{ "Confused", 24, 130, 270, 13013 }, { "Rock", 83, 170, 270, 10016 }, { "Phoenix", 89, 210, 270, 12016 },
	{ "Lens", 61, 10, 290, 10015 }, { "Frozen", 1, 50, 290, 11014 }, { "Bonfire", 68, 90, 290, 12014 },
	{ "vitality", 72, 130, 290, 13005 }, { "Rock", 84, 170, 290, 10017 }, { "Phoenix", 90, 210, 290, 12017 },
	{ "Unmirror", 62, 10, 310, 10014 }, { "Melt Ice", 67, 50, 310, 11015 }, { "tomorrow", 58, 90, 310, 12015 },
	{ "Big Rock", 85, 170, 310, 10018 }, { "BigPhoen", 91, 210, 310, 12018 },
	{ "Water", 86, 170, 330, 11016 }, { "Dragon", 92, 210, 330, 13015 },
	{ "In water", 87, 170, 350, 11017 }, { "Dragon", 93, 210, 350, 13016 },
	{ "BigWater", 88, 170, 370, 11018 }, { "BigDrago", 94, 210, 370, 13017 },
} };

// The rows hold no positions, unlike SkillListEntry: the constructor works them out from the
// index, so moving a row moves its button.
struct SoundListEntry {
	std::string_view caption;
	std::uint32_t entry;
	std::string_view file;
};
// Four columns by five rows; the numbers fall with the entries, but 72 and 73 play 2 and 3.
constexpr std::array<SoundListEntry, 20> kSoundListEntries { {
	{ "Mastery", 11, "sound\\WB0020.wav" }, { "Play", 21, "sound\\WB0019.wav" }, { "Swing", 22, "sound\\WB0018.wav" },
	{ "Sway", 23, "sound\\WB0017.wav" }, { "Stop", 31, "sound\\WB0016.wav" }, { "Str. Def", 32, "sound\\WB0015.wav" },
	{ "Hev. Def", 33, "sound\\WB0014.wav" }, { "Hit", 41, "sound\\WB0013.wav" }, { "Strike", 42, "sound\\WB0012.wav" },
	{ "Punch", 43, "sound\\WB0011.wav" }, { "Smack", 44, "sound\\WB0010.wav" }, { "Block", 45, "sound\\WB0009.wav" },
	{ "Short", 51, "sound\\WB0008.wav" }, { "Long", 52, "sound\\WB0007.wav" }, { "L Thorn", 61, "sound\\WB0006.wav" },
	{ "H Thorn", 62, "sound\\WB0005.wav" }, { "Swing", 71, "sound\\WB0004.wav" }, { "Heavy", 72, "sound\\WB0002.wav" },
	{ "Strike", 73, "sound\\WB0003.wav" }, { "Pullup", 81, "sound\\WB0001.wav" },
} };

// The tag carries the entry number to the click handler, which is how one PlayEntry serves all
// buttons of a list. Parent is dereferenced and must not be null.
TJarvo_Button *TestListButton(TJarvo_GrBasic *parent, std::string_view caption, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, std::int32_t tag)
{
	TJarvo_Button *b = ModuleButton(*parent, caption, left, top, width, height, 70, 25, {});
	b->Tag = tag;
	return b;
}

} // namespace

// The search is by entry number, not by row position, since the table is ordered by its place on
// screen: entry 2 is the first row and entry 36 the second, giving 10001 and 11001. Two entries
// may give one skill, as 2 and 21 both give 10001.
std::optional<std::uint16_t> SkillOfEntry(std::uint32_t entry)
{
	// The skill test keeps out "quake" and "chg", so 0 and 51 end as not found although they have
	// rows.
	const auto it = std::find_if(kSkillListEntries.begin(), kSkillListEntries.end(),
	    [entry](const SkillListEntry &e) { return e.skill != 0 && static_cast<std::uint32_t>(e.entry) == entry; });
	if (it == kSkillListEntries.end()) return std::nullopt;
	return it->skill;
}

// Entry numbers have gaps, so they can't serve as an index: 11 is followed by 21, and 12 gives
// nothing. The view returned points at a string literal and stays valid for the whole run.
std::optional<std::string_view> SoundOfEntry(std::uint32_t entry)
{
	const auto it = std::find_if(
	    kSoundListEntries.begin(), kSoundListEntries.end(), [entry](const SoundListEntry &e) { return e.entry == entry; });
	if (it == kSoundListEntries.end()) return std::nullopt;
	return it->file;
}

// ---- Skill animation list.

THobra_SkillListMenu::THobra_SkillListMenu()
{
	ClassText = "THobra_SkillListMenu";
	// The window starts hidden, and constructing it shows nothing.
	Visible = false;
	Setup("form_module", 140, 480, 260, 397, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	CloseButton = new TJarvo_FixedButton(this);
	// The button is placed from the right edge, so Setup of the form has to come first: with a
	// width of 260 it starts at 234.
	CloseButton->Setup("Btn_Close_s_1", Width - 26, 6, 17, 17, true, 0, 0, 17, 17);
	// Closing only hides the window. The object lives on and SkillListMenu keeps pointing to it,
	// so it can be shown again with its SkillNo kept.
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseButton->FocusCandidate = false;
	for (const SkillListEntry &e : kSkillListEntries) {
		// In the top three rows two buttons share the last column, at 210 and 230, so each gets a
		// width of 20; at 40 the first would cover the second. From top 90 on the button at 210
		// stands alone and has the full width.
		const bool narrow = e.left >= 210 && e.top <= 70;
		TJarvo_Button *b = TestListButton(this, e.caption, e.left, e.top, narrow ? 20 : 40, 20, e.entry);
		// The shake button uses the callback without a tag. The other two kinds use the one with a
		// tag, which the switch ignores and PlayEntry takes as its entry.
		if (e.entry == kQuakeEntry)
			b->OnMouseUp = [this] { ToggleShake(); };
		else if (e.entry == kSwitchEntry)
			b->OnMouseUpTag = [this](std::int32_t) { ToggleTestSwitch(); };
		else
			b->OnMouseUpTag = [this](std::int32_t tag) { PlayEntry(static_cast<std::uint32_t>(tag)); };
		// The order is that of the table, special buttons included, so an index here is a row
		// position and not an entry number.
		EntryButtons.push_back(b);
	}
	// A second instance does not replace the first, so code using the pointer keeps the window it
	// already had.
	if (SkillListMenu == nullptr) SkillListMenu = this;
}

THobra_SkillListMenu::~THobra_SkillListMenu()
{
	// Only the registered instance clears the pointer; destroying another one leaves it alone. No
	// remaining instance takes the place of a destroyed one.
	if (SkillListMenu == this) SkillListMenu = nullptr;
}

// Does nothing outside a battle, and then SkillNo is not changed either.
void THobra_SkillListMenu::PlayEntry(std::uint32_t entry)
{
	FightTestHost *host = FightTest();
	if (!host->BattleRunning()) return;
	// An entry without a skill leaves SkillNo as it was, so the skill played last is used again,
	// or 0 if none was played yet.
	if (const std::optional<std::uint16_t> skill = SkillOfEntry(entry)) SkillNo = *skill;
	// The skill must be set before StartSkillAction below. With no acting slot (-1) the setting is
	// skipped, but the action is still started.
	if (const std::int32_t acting = host->ActingSlot(); acting != -1)
		host->SetChosenSkill(acting, static_cast<std::uint16_t>(SkillNo));
	host->StartSkillAction(0, 1);
}

// The shaking belongs to the host's battle and no state is kept here, so a click outside a battle
// has no effect and is not remembered.
void THobra_SkillListMenu::ToggleShake()
{
	FightTestHost *host = FightTest();
	if (host->BattleRunning()) host->ToggleShake();
}

// ---- Sound list.

THobra_SoundListMenu::THobra_SoundListMenu()
{
	ClassText = "THobra_SoundListMenu";
	Visible = false;
	Setup("form_module", 580, 0, 220, 260, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	// The index gives the place, filling rows from the left: i = 6 is column 2 of row 1, so left
	// is 110 and top is 60. The last button, i = 19, ends at 210 by 180, inside the form's 220 by
	// 260.
	for (std::size_t i = 0; i < kSoundListEntries.size(); ++i) {
		const SoundListEntry &e = kSoundListEntries[i];
		const auto left = static_cast<std::int32_t>(10 + 50 * (i % 4)), top = static_cast<std::int32_t>(30 + 30 * (i / 4));
		// Buttons has a fixed size of 20, the same as the table. A row added to the table needs
		// Buttons to grow with it, or this writes past its end.
		Buttons[i] = TestListButton(this, e.caption, left, top, 50, 30, static_cast<std::int32_t>(e.entry));
		Buttons[i]->OnMouseUpTag = [this](std::int32_t tag) { PlayEntry(static_cast<std::uint32_t>(tag)); };
	}
	// Registration follows the same rule as in the skill list: the first instance keeps the
	// pointer until it is destroyed.
	if (SoundListMenu == nullptr) SoundListMenu = this;
}

THobra_SoundListMenu::~THobra_SoundListMenu()
{
	if (SoundListMenu == this) SoundListMenu = nullptr;
}

// Unlike the skill list this asks for no running battle, so sounds can be tried at any time. An
// entry without a file plays nothing.
void THobra_SoundListMenu::PlayEntry(std::uint32_t entry)
{
	const std::optional<std::string_view> file = SoundOfEntry(entry);
	if (!file) return;
	FightTest()->PlaySound(*file);
}

} // namespace orvel

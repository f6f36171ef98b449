// The developer windows.
#include "hud/Kestu_DebugMenu.h"

#include <charconv>
#include <optional>

#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/IngameWorld.h"
#include "hud/StatusValues.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Builds two forms: a small one whose middle button shows or hides the other, and a debug window
// laid out as a grid of caption buttons. BuildButtons gives each grid button a click handler, and
// many of these first ask DebugRuleHolds about the player's current map. Handlers that need input
// read the shared Editor text, check its range, put the result in a public member such as Element,
// TestValue or Body2, and then call Send. That member must be filled before the Send. Both forms
// enter themselves in HudWindows() when built and leave it when destroyed.
constexpr std::uint8_t kDebugRuleWindow = 51, kDebugRuleAcquire = 70, kDebugRuleExp = 71, kDebugRuleBlood = 72,
                       kDebugRuleMoney = 73, kDebugRuleTest = 105;
constexpr const char *kDebugClickSound = "sound\\wav0151.wav";
// The TeamState of a player who belongs to a team without leading it; the team buttons compare
// against it.
constexpr std::uint8_t kDebugMemberRole = 2;

// The map number is read afresh on each call, so a button can work on one map and do nothing on
// the next without being rebuilt.
bool DebugRuleHolds(std::uint8_t rule) { return IdAllowsAction(Ingame().Player().MapNo, rule); }

// A whole decimal number (an optional sign, digits only), nothing for any other text.
std::optional<std::int64_t> DebugNumber(std::string_view text)
{
	// std::from_chars takes a minus sign but refuses a plus, so a leading plus is dropped first:
	// "+12" gives 12.
	if (!text.empty() && text.front() == '+') text.remove_prefix(1);
	std::int64_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	// The end pointer must reach the end of the text, or "12a" would pass as 12. A number too
	// large for 64 bits is reported through ec and also gives nothing.
	if (text.empty() || ec != std::errc {} || end != text.data() + text.size()) return std::nullopt;
	return value;
}

// An empty text passes, since the loop finds nothing to refuse; a caller that needs a number must
// test for emptiness itself. Signs fail here, although DebugNumber accepts them.
bool DebugOnlyDigits(std::string_view text)
{
	for (const char c : text)
		if (c < '0' || c > '9') return false;
	return true;
}

TJarvo_Button *DebugButtonAt(TJarvo_GrBasic *parent, std::string_view caption, std::int32_t left, std::int32_t top,
    TColor colour, TNotifyEvent click)
{
	auto *b = new TJarvo_Button(parent);
	b->Setup("btn_module_1", left, top, 56, 20, true, 0, 0, 56, 20);
	b->SetFontColor(colour);
	b->SetCaption(caption);
	b->OnMouseUp = std::move(click);
	return b;
}

// The three values "Add bloo" fills: maximum HP (code 19h), maximum SP (1Ah) and 200 (42h).
std::string DebugBloodBody(std::uint8_t who, std::int32_t maxHp, std::int32_t maxSp)
{
	base::ByteWriter w;
	// After the target byte (0 for the player, 1 to 10 for a partner's slot) comes the number of
	// pairs, 3, then each pair as a one-byte code and a 32-bit value. SendExpGained writes the
	// same layout with one pair.
	w.U8(who).U8(3).U8(0x19).I32(maxHp).U8(0x1A).I32(maxSp).U8(0x42).I32(200);
	return w.Take();
}

} // namespace

// ---- Test window.

TKestu_TestForm1::TKestu_TestForm1(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TKestu_TestForm1";
	Visible = false;
	TestButton = DebugButtonAt(this, "test", 730, 10, 0xFFFFFF, [this] { TestClick(); });
	DebugButton = DebugButtonAt(this, "debug", 730, 50, 0xFFFFFF, [this] { DebugClick(); });
	LookAtButton = DebugButtonAt(this, "Look at", 730, 90, 0xFFFFFF, [this] { LookAtClick(); });
	// Registered last, so that whoever finds the window through HudWindows() finds its three
	// buttons already made.
	HudEnter(HudWindows().TestForm, this);
}

TKestu_TestForm1::~TKestu_TestForm1() { HudLeave(HudWindows().TestForm, this); }

// The panel holds its own rule (50).
void TKestu_TestForm1::TestClick() { Ingame().ToggleDevPanel(); }

void TKestu_TestForm1::DebugClick()
{
	// The rule covers closing as well as opening: on a map that refuses it, this button leaves an
	// open debug window open. With no debug window registered the click does nothing.
	if (!DebugRuleHolds(kDebugRuleWindow)) return;
	if (TKestu_DebugMenu *menu = HudWindows().DebugMenu) {
		if (menu->Visible)
			menu->Hide();
		else
			menu->Show();
	}
}

void TKestu_TestForm1::LookAtClick()
{
	// Entry 46 of the skill-animation test list.
	if (Ingame().Player().BattleState != 0) Ingame().RunAction(MenuAction::PlaySkillList46);
}

// ---- Debug window.

TKestu_DebugMenu::TKestu_DebugMenu(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TKestu_DebugMenu";
	Setup("form_module_1", 0, 600 - 570, 220, 510, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	// Has to follow Setup, because "Turn off" is centred from Width: (220 - 56) / 2 puts it at 82.
	// Editor does not exist yet at this point, which is fine as the handlers read it when clicked,
	// not while they are built.
	BuildButtons();
	Editor = new TJarvo_Editor(this);
	Editor->Setup("editorBG", 10, 430, 84, 25, true, 0, 0, 84, 25);
	Editor->SetFontColor(0xFFFFFF);
	Editor->SetText("001");
	Editor->OnEnter = [this] { PlayStory(); };
	CloseIcon = new TJarvo_FixedButton(this);
	CloseIcon->Setup("Btn_Close_s_1", Width - 25, 5, 17, 17);
	CloseIcon->OnMouseUp = [this] { Hide(); };
	SkinIcon = new TJarvo_FixedButton(this);
	SkinIcon->Setup("btn_SwitchForm", 2, Height - 19, 17, 17);
	SkinIcon->OnMouseUp = [] { Ingame().ShowWindow("Jarvo_SkinSelectForm"); };
	HudEnter(HudWindows().DebugMenu, this);
}

TKestu_DebugMenu::~TKestu_DebugMenu() { HudLeave(HudWindows().DebugMenu, this); }

// Appends in creation order, and Button() counts buttons with equal captions in that order, so
// moving an Add call can change which one a given nth finds.
TJarvo_Button *TKestu_DebugMenu::Add(std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click)
{
	TJarvo_Button *b = DebugButtonAt(this, caption, left, top, 0, std::move(click));
	Buttons.push_back(b);
	return b;
}

// Captions are compared exactly, so "close" and "Close" are two different buttons. nth counts from
// 1 and drops only on a match: Button("Bank", 2) skips the first "Bank" and returns the one that
// flips MoneyAccountForm.
TJarvo_Button *TKestu_DebugMenu::Button(std::string_view caption, int nth) const
{
	for (TJarvo_Button *b : Buttons)
		if (b->Caption == caption && --nth == 0) return b;
	return nullptr;
}

void TKestu_DebugMenu::BuildButtons()
{
	// The handlers keep a reference to this object long after the function returns, so it must
	// outlive the window.
	IngameWorld &game = Ingame();
	// Wraps an action so that the rule is tested at every click rather than once at build time. A
	// refused click is silent.
	auto guarded = [](std::uint8_t rule, auto action) {
		return [rule, action] {
			if (DebugRuleHolds(rule)) action();
		};
	};
	// Only the pointer to the name is captured, here and in flip, so pass string literals or other
	// text that lives as long as the button.
	auto toggle = [&game](const char *global) { return [&game, global] { game.ToggleWindow(global); }; };
	auto flip = [&game](const char *global) { return [&game, global] { game.FlipWindow(global); }; };
	auto send = [&game](std::uint8_t kind, std::uint8_t sub) { return [&game, kind, sub] { game.Send(kind, sub); }; };
	// Returns a handler that sets the mouse mode and, if cursor is true, the cursor kind of the
	// same number. The trade and Easy buttons pass false and so leave the cursor kind as it is.
	auto mode = [](std::uint8_t m, bool cursor) {
		return [m, cursor] {
			Hud().SetMouseMode(m);
			if (cursor) Hud().SetCursorKind(m);
		};
	};
	// A player with the member role gets the refusal text and the action is skipped; everyone else
	// runs it. Used inside guarded, it comes second, so a refused rule shows no text either.
	auto unlessMember = [&game](const char *refusal, std::int32_t ms, auto action) {
		return [&game, refusal, ms, action] {
			if (game.Player().TeamState == kDebugMemberRole) return game.ShowNotice(refusal, ms);
			action();
		};
	};

	// Windows.
	Add("close", 10, 30, guarded(kDebugRuleTest, send(22, 1)));
	Add("Mp3", 80, 30, [] { });
	Add("volume", 150, 30, [&game] {
		game.PlayEffect(kDebugClickSound);
		game.ToggleWindow("Pulvi_sound_vol_Form");
	});
	Add("play", 10, 60, [this] { PlayStory(); });
	Add("acquire", 80, 60, guarded(kDebugRuleAcquire, [&game] { game.ShowWindow("Hobra_DebugGetItem"); }));
	// mode is captured by value because the handler outlives this function's locals. The second
	// pair of brackets in mode(2, true)() runs the handler that mode has just returned.
	Add("Joined", 150, 60, guarded(kDebugRuleTest, unlessMember("Leave this team to join another", 1000, [&game, mode] {
		mode(2, true)();
		game.PlayEffect(kDebugClickSound);
	})));
	// Leave and Dissolve sit on the same spot, so one has to be hidden while the other shows.
	// Dissolve starts hidden, and clicking it brings Leave back.
	LeaveButton = Add("Leave", 10, 90, guarded(kDebugRuleTest, [&game] {
		if (game.Player().TeamState == kDebugMemberRole) game.Send(13, 4);
	}));
	DissolveButton = Add("Dissolve", 10, 90, guarded(kDebugRuleTest, [this, &game] {
		game.Send(13, 4);
		game.RunAction(MenuAction::ClearTeam);
		LeaveButton->Visible = true;
		DissolveButton->Visible = false;
	}));
	DissolveButton->Visible = false;
	Add("PK", 80, 90, guarded(kDebugRuleTest, [&game, mode] {
		if (game.Player().TeamState == kDebugMemberRole) return game.ShowNotice("Only the leader can PK", 2000);
		mode(1, true)();
	}));
	Add("Spectate", 150, 90, guarded(kDebugRuleTest, flip("MissionForm")));
	Add("Spectate", 10, 120, guarded(kDebugRuleTest, unlessMember("Not allowed", 1000, mode(3, true))));
	Add("Join", 80, 120, guarded(kDebugRuleTest, unlessMember("Can't attack", 1000, mode(4, true))));
	// The caption is the Big5 character for "add" followed by FNpc.
	Add("\xA5\x5B" "FNpc", 150, 120, guarded(kDebugRuleTest, [this, &game] {
		const std::optional<std::int64_t> npc = DebugNumber(Editor->Text);
		// The range test comes before the cast to 16 bits, which would otherwise turn 70000 into
		// 4464 and look up another entry. An index of 0 counts as not found.
		if (!npc || *npc < 10000 || *npc > 65535 || FNpc == nullptr
		    || FNpc->IndexOfId(static_cast<std::uint16_t>(*npc)) == 0)
			return;
		base::ByteWriter w;
		w.U8(0x0F).U8(1).I32(static_cast<std::int32_t>(*npc));
		Body1 = w.Take();
		game.Send(15, 1);
	}));
	Add("Pose", 10, 150, guarded(kDebugRuleTest, flip("Hobra_PoseListMenu")));
	Add("Action", 80, 150, flip("Hobra_ActionListMenu"));
	Add("Acquired", 150, 150, [this, &game] {
		const std::uint8_t element = game.Player().Element;
		// Elements 1 to 4 are stored and sent with 28/4. Any other value goes out as 28/3 and
		// leaves Element as it was.
		if (element >= 1 && element <= 4) {
			Element = element;
			game.Send(28, 4);
		} else {
			game.Send(28, 3);
		}
	});
	Add("Item", 10, 180, guarded(kDebugRuleTest, flip("Hobra_ThingMenu")));
	Add("ICQ", 80, 180, [] { });
	Add("Some skills", 150, 180, send(28, 6));
	Add("equip", 10, 210, guarded(kDebugRuleTest, [&game] { game.ShowWindow("Jarvo_EquipForm2"); }));
	Add("Skin", 80, 210, [] { });
	Add("sounds", 150, 210, guarded(kDebugRuleTest, flip("Hobra_SoundListMenu")));
	Add("DC ", 10, 240, guarded(kDebugRuleTest, [this, &game] {
		const std::optional<std::int64_t> n = DebugNumber(Editor->Text);
		// The limits make the number fit one non-zero byte. Body2 holds that byte and not the
		// digits: "200" becomes the single byte C8h.
		if (!n || *n < 1 || *n > 255) return;
		Body2 = std::string(1, static_cast<char>(*n));
		game.Send(67, 1);
	}));
	Add("Bank", 80, 240, guarded(kDebugRuleTest, [] { }));
	Add("Bank", 150, 240, guarded(kDebugRuleTest, flip("MoneyAccountForm")));
	Add("money", 10, 270, guarded(kDebugRuleMoney, flip("GoldForm")));
	Add("task", 80, 270, guarded(kDebugRuleTest, [&game] {
		game.RunAction(MenuAction::RefreshTaskView);
		game.FlipWindow("Gormi_TaskView");
	}));
	Add("Get Task", 150, 270, guarded(kDebugRuleTest, flip("Gormi_GetTask")));
	Add("GM", 10, 300, guarded(kDebugRuleTest, [] { }));
	Add("trade", 80, 300, guarded(kDebugRuleTest, mode(9, false)));
	Add("Easy", 150, 300, guarded(kDebugRuleTest, mode(10, false)));
	Add("Mining", 10, 330, guarded(kDebugRuleTest, [&game] { game.InvertMiningFlag(); }));
	Add("Compound", 80, 330, flip("Gormi_MixItem"));
	Add("Delete", 150, 330, guarded(kDebugRuleTest, send(10, 1)));
	Add("Add bloo", 10, 355, guarded(kDebugRuleBlood, [this] { SendAddBlood(); }));
	Add("Online help", 80, 355, guarded(kDebugRuleTest, flip("Gormi_OnLineTip")));
	Add("Use contract", 150, 355, guarded(kDebugRuleTest, flip("Lorvi_Agree")));
	Add("Grp PVP", 0, 380, send(24, 4));
	Add("Upgrade", 10, 380, [this, &game] {
		const std::string &text = Editor->Text;
		if (text.empty()) return;
		// The digit test refuses signs that DebugNumber would take, so "+5" brings up the notice.
		// So do 1, 196 and a number too long for 64 bits, while an empty field has already
		// returned without a word.
		const std::optional<std::int64_t> n = DebugOnlyDigits(text) ? DebugNumber(text) : std::nullopt;
		if (!n || *n < 2 || *n > 195) return game.ShowNotice("Enter the number from 2 to 195", 1000);
		game.Send(28, 13);
	});
	Add("car", 50, 380, [] { });
	Add("Carpet", 100, 380, [] { });
	Add("EXP gained ", 150, 380, guarded(kDebugRuleExp, [this] { SendExpGained(); }));
	Add("Log out", 10, 400, guarded(kDebugRuleTest, [&game] { game.ResetGameSession(); }));
	Add("Close", 80, 400, guarded(kDebugRuleTest, [this, &game] {
		Hide();
		game.AskQuit();
	}));
	Add("Sign", 150, 400, [&game] { game.FlipSignFlag(); });
	Add("Yorva", 80, 430, guarded(kDebugRuleWindow, toggle("Yorva_TestForm1")));
	Add("testing", 150, 430, [this, &game] {
		const std::optional<std::int64_t> n = DebugNumber(Editor->Text);
		// Zero is refused, and so is whatever does not fit 32 bits, so the cast below keeps the
		// value unchanged.
		if (!n || *n == 0 || *n > INT32_MAX || *n < INT32_MIN) return;
		TestValue = static_cast<std::int32_t>(*n);
		game.Send(28, 7);
		Hide();
	});
	Add("Skill+1", 10, 460, [this] { SkillPlusOne(); });
	Add("Turn off", (Width - 56) / 2, 460, [this] { Hide(); });
	Add("test", 150, 460, guarded(kDebugRuleTest, [&game] { game.ShowWindow("Elko_TestForm1"); }));
	Add("Del all", 10, 490, send(28, 8));
	Add("Niska", 80, 490, toggle("Niska_Menu"));
	Add("Tuskel", 150, 490, [&game] { game.ShowWindow("Tuskel_TestForm"); });
}

// Asks for exactly the experience still lacking for the next level: with 5000 as the total for
// level 10, a level 9 player holding 4200 sends 800.
void TKestu_DebugMenu::SendExpGained()
{
	IngameWorld &game = Ingame();
	const IngamePlayer p = game.Player();
	const hud::ExpRules *rules = hud::MainStatusValues().Rules;
	// At level 255 the cast of Level + 1 to one byte would wrap to 0 and ask for the wrong level's
	// total.
	if (rules == nullptr || p.Level == 255) return;
	const std::optional<std::uint32_t> total = rules->TotalExpOfLevel(static_cast<std::uint8_t>(p.Level + 1), p.ExpFlag);
	// Also keeps the unsigned subtraction below from wrapping round when the player already has
	// the total or more.
	if (!total || p.Exp >= *total) return;
	base::ByteWriter w;
	w.U8(0).U8(1).U8(0x24).I32(static_cast<std::int32_t>(*total - p.Exp));
	Body1 = w.Take();
	game.Send(8, 2);
}

// Sends one request for the player and one for each filled partner slot: partners in slots 1 and 4
// make three, for targets 0, 1 and 4. Body1 is overwritten between them, so Send must take its
// content during the call.
void TKestu_DebugMenu::SendAddBlood()
{
	IngameWorld &game = Ingame();
	const IngamePlayer p = game.Player();
	Body1 = DebugBloodBody(0, p.MaxHp, p.MaxSp);
	game.Send(8, 2);
	for (std::uint8_t slot = 1; slot <= 10; ++slot) {
		const std::optional<IngamePartner> partner = game.Partner(slot);
		if (!partner) continue;
		Body1 = DebugBloodBody(slot, partner->MaxHp, partner->MaxSp);
		game.Send(8, 2);
	}
}

void TKestu_DebugMenu::SkillPlusOne()
{
	IngameWorld &game = Ingame();
	// A text that is no number leaves SkillNo alone, so the skill from an earlier click is used
	// again.
	if (const std::optional<std::int64_t> n = DebugNumber(Editor->Text); n && *n >= INT32_MIN && *n <= INT32_MAX)
		SkillNo = static_cast<std::int32_t>(*n);
	// The range is tested before the 16-bit cast and FSkill before its use. A listed skill sends
	// 28/10 and ends here; otherwise the player's element decides below, and without an element
	// from 1 to 4 nothing is sent.
	if (SkillNo > 0 && SkillNo <= 65535 && FSkill != nullptr && FSkill->IndexOfId(static_cast<std::uint16_t>(SkillNo)) != 0)
		return game.Send(28, 10);
	const std::uint8_t element = game.Player().Element;
	if (element < 1 || element > 4) return;
	Element = element;
	game.Send(28, 5);
}

// Tests the rule itself because the "play" button and the editor's Enter key call it without a
// guard.
void TKestu_DebugMenu::PlayStory()
{
	IngameWorld &game = Ingame();
	if (game.ActionLocked() || !DebugRuleHolds(kDebugRuleTest)) return;
	// The script's name stays a file inside "sty\".
	std::string name = Editor->Text;
	// Path separators, a drive colon and ".." are refused before the name is joined to the folder
	// and extension. The editor's first text, "001", gives sty\001.sty.
	if (name.empty() || name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos) return;
	game.PlayStoryFile("sty\\" + name + ".sty");
	SetVisible(false);
}

} // namespace orvel

// The castle debug test panel.
#include "tools/Drobi_DebugTestForm.h"

#include <utility>

#include "tools/TestPanelParts.h"
#include "tools/TestPanelsHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Lays out castle and guild shortcut buttons and passes their clicks to the host that TestPanels()
// returns. The constructor builds them through local lambdas that differ in the kind of button and
// in what a click does: toggle a window, call a method or hand a resource tag to AddGuildResource.
// The first form built takes the global pointer and gives it up when destroyed.
TDrobi_DebugTestForm *DebugTestForm = nullptr;

namespace {

constexpr std::int32_t kCastleTestNoticeMs = 1500;

// Columns 0 to 4 give 25, 81, 137, 193 and 249.
constexpr std::int32_t CastleTestLeft(int column) { return 25 + 56 * column; }
constexpr std::int32_t CastleTestTop(int row) { return 60 + 20 * row; }

} // namespace

TDrobi_DebugTestForm::TDrobi_DebugTestForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TDrobi_DebugTestForm";
	TestPanelFrame(*this, "form_module_2", 230, 30, 320, 220, 395, 219, false);
	CloseButton = TestPanelCloseButton(*this, Width - 23, 23);
	// The four buttons that open a window hide the panel first.
	const auto opener = [this](TestPanelWindow window) {
		// The window is captured by value, since opener's parameter is gone by the time the button
		// is clicked.
		return [this, window] {
			Hide();
			TestPanels()->ToggleWindow(window);
		};
	};
	const auto push = [this](const char *caption, int column, const char *hint, TNotifyEvent click) {
		TJarvo_Button *b = TestPanelPush(*this, caption, CastleTestLeft(column), CastleTestTop(0), std::move(click));
		b->SetHint(hint);
		return b;
	};
	const auto picture = [this](const char *caption, int row, int column, const char *hint, TNotifyEvent click) {
		TJarvo_FixedButton *b
		    = TestPanelPicture(*this, caption, CastleTestLeft(column), CastleTestTop(row), std::move(click));
		b->SetHint(hint);
		return b;
	};
	ViewButton = push("View", 0, "Castle view mode", [this] { ViewClick(); });
	MercButton = push("Merc", 1, "Hire mercenaries", opener(TestPanelWindow::HireMercenary));
	SummonButton = push("Summon ", 2, "Summon mercenaries", opener(TestPanelWindow::SummonMercenary));
	WeaponButton = push("Weapon", 3, "Siege items crafting", opener(TestPanelWindow::MakeWeapon));
	DepotButton = picture("Depot", 0, 4, "Guild storage menu", opener(TestPanelWindow::GuildStorage));
	SummonedButton = picture("Summoned", 1, 0, "Call all mercenaries", [this] { SummonedClick(); });
	ResourceKind = 0;
	const auto resource = [&](const char *caption, int column, std::int32_t tag, const char *hint) {
		// The plain click handler stays empty; the press arrives through OnMouseUpTag, which
		// brings the tag, so the three buttons can share one method.
		TJarvo_FixedButton *b = picture(caption, 1, column, hint, {});
		b->Tag = tag;
		b->OnMouseUpTag = [this](std::int32_t t) { AddGuildResource(t); };
		return b;
	};
	WoodButton = resource("invested", 1, 1, "Guild wood units +10000");
	OreButton = resource("Add Mine", 2, 2, "Guild ore units +10000");
	LeatherButton = resource("invested", 3, 3, "Guild leather units +10000");
	ApplyButton = picture("Apply", 1, 4, "A team of 2 required", [this] { ApplyClick(); });
	TextField = TestPanelField(*this, 249, 120, 84, 25, 84, 25, "");
	SkillButton = picture("Skill", 2, 0, "Edit in list of effects", [this] { SkillClick(); });
	if (DebugTestForm == nullptr) DebugTestForm = this;
}

TDrobi_DebugTestForm::~TDrobi_DebugTestForm()
{
	if (DebugTestForm == this) DebugTestForm = nullptr;
}

void TDrobi_DebugTestForm::AddGuildResource(std::int32_t Tag)
{
	// Any other tag sends nothing and leaves ResourceKind as it was, so this method stores 1 to 3;
	// the 0 from the constructor means that no resource button was used yet.
	if (Tag < 1 || Tag > 3) return;
	// Set before the send, because the request carries it.
	ResourceKind = static_cast<std::uint8_t>(Tag);
	TestPanels()->Send(39, 64, 0);
}

// The panel stays shown; the editor's own checks may refuse.
void TDrobi_DebugTestForm::ViewClick()
{
	TestPanels()->CastleWatchMode();
}

// The send builder makes no body for 28/11: nothing goes out.
void TDrobi_DebugTestForm::SummonedClick()
{
	TestPanelsHost *h = TestPanels();
	// Outside a battle the click is dropped without a notice.
	if (h->PlayerInBattle()) h->Send(28, 11, 0);
}

// The same for 28/12.
void TDrobi_DebugTestForm::ApplyClick()
{
	TestPanelsHost *h = TestPanels();
	// Exactly two: a team of three gets the notice just as a lone player does.
	if (h->TeamSize() == 2)
		h->Send(28, 12, 0);
	else
		h->Notice("Have to team up 2 characters", kCastleTestNoticeMs);
}

} // namespace orvel

// The point forging window.
#include "features/crafting/PointForgeForm.h"

#include <initializer_list>

#include "actors/TEquip.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ForgeRules.h"
#include "items/Kestu_Thing.h"
#include "items/windows/ItemWindowHost.h"
#include "platform/Clock.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Drives forging and potential upgrades paid with points, as a single try or as a timed run. An
// opener sets the mode and the target, then a click passes through AskOrStart, which may ask for
// confirmation, to one of the two Start methods and on to SendTry. HandleForgeReply clears
// AwaitingReply and, in a run, stamps the time; Paint watches both and calls AutoStep for the next
// try. Running ties the steps together: it blocks a second start and keeps the window from closing
// until the try ends or StopClick clears it.
TWenki_UsePointEncForm *Wenki_UsePointEncForm = nullptr;

namespace {

constexpr std::int32_t kPointForgeWidth = 306, kPointForgeHeight = 222;
constexpr std::uint8_t kPointMaxLevel = 10;

TJarvo_Editor *NumberEditor(TJarvo_GrBasic *parent, std::int32_t x)
{
	auto *e = new TJarvo_Editor(parent);
	e->Setup("Panel27", x, 100, 30, 22, true, 0, 0, 95, 22);
	e->SetFontColor(0xFFFFFF);
	e->SetMaxLength(3);
	e->SetAlignment(2);
	e->SetCharFilter(1);
	e->SetText("1");
	return e;
}

// Reads the leading digits and stops at the first other character, so "12a" gives 12 and an empty
// text gives 0. The limit of 9999 ends the loop long before the int could overflow.
int EditorNumber(const TJarvo_Editor &e)
{
	int value = 0;
	for (const char c : e.Text) {
		if (c < '0' || c > '9') return value;
		value = value * 10 + (c - '0');
		if (value > 9999) return value;
	}
	return value;
}

CraftPartner PointPartner(int slot)
{
	const CraftingHost *host = CraftingHostOf();
	return host->Partner(slot);
}

void PointText(std::string_view text, std::int32_t x, std::int32_t y, TColor colour)
{
	UiTextBox(x, y, 0, colour, 0, 500, 15, text);
}

} // namespace

TWenki_UsePointEncForm::TWenki_UsePointEncForm()
{
	ClassText = "TWenki_UsePointEncForm";
	Setup("Form_Strengthen", (ScreenWidth - kPointForgeWidth) / 2, (ScreenHeight - kPointForgeHeight) / 2,
	    kPointForgeWidth, kPointForgeHeight);
	Visible = false;
	Dockable = false;
	PixelHitTest = false;
	const auto button = [this](const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, const char *hint) {
		TJarvo_FixedButton *b = CraftButton(this, pic, x, y, w, 25);
		b->SetHint(hint);
		return b;
	};
	SmallCloseButton = CraftButton(this, "Btn_Close_s_1", 284, 23, 17, 17);
	SmallCloseButton->SetHint("[ESC]");
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	CloseButton = button("Btn_close_1", 111, 193, 88, "[ESC]");
	CloseButton->OnMouseUp = [this] { Hide(); };
	StopButton = button("Btn_Stop", 203, 164, 67, "Stop upgrade");
	StopButton->OnMouseUp = [this] { StopClick(); };
	OnceButton = button("Btn_Strengthen", 42, 164, 67, "Upgrade once");
	OnceButton->OnMouseUp = [this] { OnceClick(); };
	AutoButton = button("Btn_continuous", 122, 164, 67, "Auto upgrade");
	AutoButton->OnMouseUp = [this] { AutoClick(); };
	GoalEditor = NumberEditor(this, 120);
	TriesEditor = NumberEditor(this, 225);
	Wenki_UsePointEncForm = this;
}

TWenki_UsePointEncForm::~TWenki_UsePointEncForm()
{
	if (Wenki_UsePointEncForm == this) Wenki_UsePointEncForm = nullptr;
}

void TWenki_UsePointEncForm::OpenForItem(std::uint8_t partnerSlot, std::uint8_t place, bool inBag)
{
	Mode = 1;
	PartnerSlot = partnerSlot;
	Place = place;
	InBag = inBag;
	Show();
}

// Place and InBag keep their values from an earlier forging. That does no harm because
// CurrentLevel and SendTry test for mode 2 before they look at either.
void TWenki_UsePointEncForm::OpenForPotential(std::uint8_t partnerSlot)
{
	Mode = 2;
	PartnerSlot = partnerSlot;
	Show();
}

std::uint8_t TWenki_UsePointEncForm::CurrentLevel() const
{
	const CraftingHost *host = CraftingHostOf();
	if (Mode == 2) {
		if (PartnerSlot == 0) return host->PlayerPotential();
		return PointPartner(PartnerSlot).Potential;
	}
	if (InBag) return BagThing(Place).ForgeLevel;
	const TEquip *worn = WornItem();
	return worn != nullptr ? worn->ForgeLevel : 0;
}

// Slots outside the ranges give null instead of a call to the host. The Current methods turn that
// null into 0, so a missing item reads as level 0 and item 0.
const TEquip *TWenki_UsePointEncForm::WornItem() const
{
	const CraftingHost *host = CraftingHostOf();
	return PartnerSlot <= 10 && Place <= 6 ? host->Worn(PartnerSlot, Place) : nullptr;
}

std::uint16_t TWenki_UsePointEncForm::CurrentItem() const
{
	if (InBag) return BagThing(Place).ItemId;
	const TEquip *worn = WornItem();
	return worn != nullptr ? worn->ItemId : 0;
}

std::uint16_t TWenki_UsePointEncForm::CurrentLook() const
{
	if (InBag) return BagThing(Place).ModelItemId;
	const TEquip *worn = WornItem();
	return worn != nullptr ? worn->ModelItemId : 0;
}

std::uint16_t TWenki_UsePointEncForm::CurrentSpar() const
{
	if (InBag) return BagThing(Place).SocketItemId;
	const TEquip *worn = WornItem();
	return worn != nullptr ? worn->SocketItemId : 0;
}

std::string TWenki_UsePointEncForm::ItemName() const
{
	const TFItem *items = CraftItems();
	return items != nullptr ? items->GetItemName(CurrentItem()) : std::string {};
}

// Uncut, unlike the forging window's.
std::string TWenki_UsePointEncForm::MaxText() const { return ItemName() + " forged to max"; }

void TWenki_UsePointEncForm::Show()
{
	const CraftingHost *host = CraftingHostOf();
	if (host->InterServer()) return CraftNotice("Doesn't work on Interserver", 3000);
	// The mode must be set before Show, as both openers do. Hide resets it to 0, so a bare Show
	// after closing stops here.
	if (Mode != 1 && Mode != 2) return;
	if (CraftPlayerInBattle()) return CraftNotice("Can't use here", 2000);
	TJarvo_Form::Show();
	Tries = Goal = 0;
	TriesDone = 0;
	SingleTry = false;
	CraftSend(34, 1);
	// Proposes the next level, so level 4 gives 5. At level 10 this writes 11, which Draw then
	// cuts back to 10.
	GoalEditor->SetText(std::to_string(CurrentLevel() + 1));
}

void TWenki_UsePointEncForm::Hide()
{
	// A run must be stopped first. Closing would set Mode to 0 while tries are still being sent
	// and answered.
	if (Running) return CraftNotice("Stop upgrade", 2000);
	Mode = 0;
	GoalEditor->SetText("1");
	TJarvo_Form::Hide();
}

void TWenki_UsePointEncForm::Draw()
{
	TJarvo_Form::Draw();
	const TPoint at = GetScreenPos();
	const CraftingHost *host = CraftingHostOf();
	PointText("Points:", at.X + 180, at.Y + 53, 0xFFFFFF);
	PointText(std::to_string(host->PointBalance()), at.X + 252, at.Y + 53, 0x00FFFF);
	if (Mode == 1)
		PointText("Equipment:" + ItemName(), at.X + 20, at.Y + 53, 0xFFFFFF);
	else {
		const std::string name = PartnerSlot == 0 ? host->PlayerName()
		                                          : PointPartner(PartnerSlot).Name;
		PointText("Potential:" + name, at.X + 20, at.Y + 53, 0xFFFFFF);
	}
	PointText("Each try cost", at.X + 20, at.Y + 78, 0xFFFFFF);
	PointText(Mode == 1 ? "11" : "35", at.X + 132, at.Y + 78, 0x0000FF);
	PointText("pts", at.X + 150, at.Y + 78, 0xFFFFFF);
	PointText("10% off!", at.X + 209, at.Y + 78, 0x00FFFF);
	PointText(Mode == 1 ? "Forge to +" : "Upgrade to +", at.X + 40, at.Y + 102, 0xFFFFFF);
	PointText("perform", at.X + 160, at.Y + 102, 0xFFFFFF);
	PointText("use", at.X + 260, at.Y + 102, 0xFFFFFF);
	// The limits are applied to the typed text at each drawing, so 250 tries turn into 100 and
	// goal 12 into 10. StartAutoTries still checks the numbers itself, as a click can come before
	// the next drawing.
	if (EditorNumber(*TriesEditor) > 100) TriesEditor->SetText("100");
	if (EditorNumber(*GoalEditor) > kPointMaxLevel) GoalEditor->SetText("10");
	PointText("Upgrades" + std::to_string(TriesDone) + "/" + std::to_string(Tries), at.X + 110, at.Y + 135, 0xFFFFFF);
}

void TWenki_UsePointEncForm::Paint(TJarvo_HInputDevice &Input)
{
	// An emptied editor becomes "0", which StartAutoTries refuses as tries not set or as a goal
	// not above the current level.
	if (TriesEditor->Text.empty()) TriesEditor->SetText("0");
	if (GoalEditor->Text.empty()) GoalEditor->SetText("0");
	// IntervalPassed has to stay last in this condition: it overwrites LastReplyTime when it
	// returns true, so it may run only once the other tests have passed. While a reply is
	// outstanding the run waits here, however long it takes.
	if (!SingleTry && Running && !AwaitingReply && IntervalPassed(1000, LastReplyTime)) AutoStep();
	TJarvo_Form::Paint(Input);
}

bool TWenki_UsePointEncForm::IntervalPassed(std::uint32_t Interval, std::uint32_t &Stamp)
{
	const std::uint32_t now = platform::TickCount();
	// The unsigned difference stays right when the tick counter wraps: with Stamp 0xFFFFFF00 and
	// now 0x00000300 it is 0x400, or 1024 ms, which passes an interval of 1000. A difference of
	// exactly 1000 doesn't pass yet.
	if (static_cast<std::uint32_t>(now - Stamp) <= Interval) return false;
	Stamp = now;
	return true;
}

bool TWenki_UsePointEncForm::PartnerUsable(bool potential) const
{
	if (PartnerSlot == 0) return true;
	const CraftPartner partner = PointPartner(PartnerSlot);
	// An unknown partner fails without a notice, unlike the two cases below. Mercenaries are
	// barred from potential only, so their worn items can still be forged.
	if (!partner.Known) return false;
	if (potential && partner.Mercenary) return CraftNotice("Mercenary can't use", 2000), false;
	if (partner.InCage) return CraftNotice("Can't use. Pet in cage.", 2000), false;
	return true;
}

void TWenki_UsePointEncForm::AskOrStart(bool autoRun)
{
	// Captures autoRun by value because the dialog may call this after AskOrStart has returned.
	// The Start methods then run their own checks on the state at that moment.
	const auto start = [this, autoRun] { autoRun ? StartAutoTries() : StartSingleTry(); };
	ItemWindowHost *h = CraftWindowHost();
	const TFItem *items = CraftItems();
	if (h == nullptr || items == nullptr) return;
	std::string question;
	if (Mode == 1) {
		if (!InBag && PartnerSlot != 0) {
			const CraftPartner partner = PointPartner(PartnerSlot);
			if (!partner.Known) return;
			if (partner.InCage) return CraftNotice("Cant upgrade pet in cage", 2000);
		}
		const std::uint16_t id = CurrentItem(), look = CurrentLook();
		// A look counts as changed when it is set and differs from the item itself. A packed box
		// (34194) in the bag is left out, so its model item doesn't count as a changed look.
		const bool lookApart = look != 0 && look != id && (!InBag || id != 34194);
		// The warning about trading is shown only for an untouched item. A forging level, a
		// changed look, a filled socket or the record's flag bit 2 starts the try without a
		// question.
		if (CurrentLevel() != 0 || lookApart || CurrentSpar() != 0 || (items->GetItemRecord(id).Flags & 2) != 0)
			return start();
		question = "Forged equipment #Rcan't be traded/#R.\nForge " + items->GetItemName(id) + "?";
	} else {
		if (PartnerSlot == 0) return start();
		if (PartnerSlot > 10) return;
		const CraftPartner partner = PointPartner(PartnerSlot);
		if (!partner.Known) return;
		if (partner.Mercenary)
			return CraftNotice("\xB6\xC4\xA7\x4C\xA4\xA3\xA5\x69\xA8\xCF\xA5\xCE\xB8\xD3\xA5\x5C\xAF\xE0", 2000);
		if (partner.InCage) return CraftNotice("Cant upgrade pet in cage", 2000);
		// As with items, the question is skipped when the partner already has potential or carries
		// the PotentialTradeFree mark.
		if (partner.PotentialTradeFree || partner.Potential != 0) return start();
		question
		    = CutBig5Bytes("\xBC\xE7\xAF\xE0\xBF\x45\xB5\x6F\xAB\xE1\xB8\xD3\xC3\x64\xAA\xAB\xB1\x4E#R\xB5\x4C\xAA\x6B"
		                   "\xA5\xE6\xA9\xF6\xC2\xE0\xC5\xFD/#R\r\xBD\x54\xA9\x77\xBC\xE7\xAF\xE0\xBF\x45\xB5\x6F:"
		              + partner.Name,
		          66)
		    + "?";
	}
	// The question mark is joined on after the cut to 66 bytes, so a long partner name can't push
	// it out. The last callback goes through StopClick, which also resets both editors.
	h->Confirm(question, 5000, start, [this] { StopClick(); });
}

void TWenki_UsePointEncForm::OnceClick() { AskOrStart(false); }
void TWenki_UsePointEncForm::AutoClick() { AskOrStart(true); }

bool TWenki_UsePointEncForm::CanForgeItem(std::uint16_t ItemId) const
{
	const TFItem *items = CraftItems();
	if (items == nullptr || items->IndexOfId(ItemId) == 0) return false;
	if (items->IsFirearm(ItemId)) return CraftNotice("Cant upgrade guns", 1000), false;
	if (!ForgeableRecord(*items, ItemId)) return CraftNotice("Unable to forge", 1000), false;
	return true;
}

// Fills RequestText before the send, as CraftSend is given nothing but the two command numbers. A
// worn item at place 3 of partner 2 gives the bytes 3, 2, 1. The text is built from a byte range,
// so a zero byte, such as the player's slot 0, is kept and doesn't end it.
void TWenki_UsePointEncForm::SendTry()
{
	// Every try ends with 1.
	const auto bytes = [](std::initializer_list<std::uint8_t> b) { return std::string(b.begin(), b.end()); };
	if (Mode == 2) {
		RequestText = bytes({ PartnerSlot, 1 });
		CraftSend(88, 24);
	} else if (InBag) {
		RequestText = bytes({ Place, 1 });
		CraftSend(88, 22);
		RequestText.clear();
	} else {
		RequestText = bytes({ Place, PartnerSlot, 1 });
		CraftSend(88, 23);
	}
	// Holds back AutoStep until HandleForgeReply has seen an answer with a code from 2 to 7.
	AwaitingReply = true;
}

void TWenki_UsePointEncForm::StartSingleTry()
{
	if (Running) return CraftNotice("Upgrade", 2000);
	const std::uint8_t level = CurrentLevel();
	if (Mode == 1) {
		if (!InBag && !PartnerUsable(false)) return;
		// Level 9 may still go to 10; level 10 would give 11 and is refused.
		if (level + 1 >= 11) return CraftNotice(MaxText(), 2000);
		Goal = static_cast<std::uint8_t>(level + 1);
		if (!CanForgeItem(CurrentItem())) return;
	} else if (Mode == 2) {
		if (!PartnerUsable(true)) return;
		if (level + 1 > kPointMaxLevel) return CraftNotice("Reached max potential", 2000);
		Goal = static_cast<std::uint8_t>(level + 1);
	} else {
		return;
	}
	SendTry();
	Tries = 1;
	// The single try counts as done at once, so the window shows 1/1 before the reply. SingleTry
	// keeps Paint from going on to AutoStep.
	TriesDone = 1;
	Running = SingleTry = true;
}

void TWenki_UsePointEncForm::StartAutoTries()
{
	if (Running) return CraftNotice("Upgrade", 2000);
	if (CraftPlayerInBattle()) return CraftNotice("Can't use here", 2000);
	const int tries = EditorNumber(*TriesEditor), goal = EditorNumber(*GoalEditor);
	if (tries == 0) return CraftNotice("Times not set", 2000);
	if (goal > kPointMaxLevel) return CraftNotice("Reached max limit", 2000);
	const std::uint8_t level = CurrentLevel();
	if (Mode == 1) {
		if (!InBag) {
			if (!PartnerUsable(false)) return;
			// The player's own worn item at level 10 passes this test and is refused below
			// instead, because the goal can't be above 10. A partner's item at level 10 gets the
			// "forged to max" notice here.
			const bool atMax = PartnerSlot != 0 ? level >= kPointMaxLevel : level > kPointMaxLevel;
			if (atMax) return CraftNotice(MaxText(), 2000);
		}
		if (level >= goal) return CraftNotice("Cant set less existing", 2000);
		Goal = static_cast<std::uint8_t>(goal);
		if (!CanForgeItem(CurrentItem())) return;
	} else if (Mode == 2) {
		if (!PartnerUsable(true)) return;
		if (level >= kPointMaxLevel) return CraftNotice("Reached max potential", 2000);
		if (level >= goal) return CraftNotice("Cant set less existing", 2000);
		Goal = static_cast<std::uint8_t>(goal);
	} else {
		return;
	}
	SendTry();
	// Caps the number before it is narrowed to a byte; without the cap 300 would turn into 44.
	Tries = static_cast<std::uint8_t>(tries > 255 ? 255 : tries);
	Running = true;
	SingleTry = false;
	// The first try is already sent, but it is counted by its reply and not here.
	TriesDone = 0;
}

// Gives two notices, the reason and then StopClick's own, and StopClick also clears the goal and
// the running flags.
void TWenki_UsePointEncForm::StopWith(const char *text, int ms)
{
	CraftNotice(text, ms);
	StopClick();
}

void TWenki_UsePointEncForm::AutoStep()
{
	const std::uint8_t level = CurrentLevel();
	if (Mode == 1) {
		// The order decides which reason is shown: with the tries used up and the goal reached
		// together, it says "Tries finished". The tests run before the send, so a run of 3 tries
		// ends at the step after the third reply.
		const char *why = TriesDone >= Tries ? "Tries finished"
		    : level >= Goal                  ? "Goal reached"
		    : level > kPointMaxLevel         ? "Enhance done"
		                                     : nullptr;
		if (why != nullptr) {
			// Every stop of a forging run says so, whatever the level reached.
			CraftNotice(MaxText(), 2000);
			const bool ownWorn = !InBag && PartnerSlot == 0 && level > kPointMaxLevel;
			return StopWith(why, ownWorn ? 2000 : 3000);
		}
	} else {
		if (TriesDone >= Tries) return StopWith("Tries finished", 3000);
		if (level >= Goal) return StopWith("Goal reached", 3000);
		if (level >= kPointMaxLevel) {
			CraftNotice("Reached max potential", 2000);
			return StopWith("Enhance done", 2000);
		}
	}
	SendTry();
}

void TWenki_UsePointEncForm::StopClick()
{
	Goal = 0;
	Running = SingleTry = false;
	CraftNotice("Stop upgrade", 2000);
	TriesEditor->SetText("1");
	// The next goal is offered only when a mode is set, since CurrentLevel would otherwise read an
	// item slot that nobody chose.
	if (Mode == 1 || Mode == 2) GoalEditor->SetText(std::to_string(CurrentLevel() + 1));
}

void TWenki_UsePointEncForm::HandleForgeReply(net::BodyReader &Body)
{
	const std::uint8_t code = Body.U8(2);
	if (code == 1) return StopClick();
	if (code == 99) {
		// Ends the run without StopClick, so the only notice is the one about points, and the goal
		// editor keeps its number.
		Goal = 0;
		Running = SingleTry = false;
		CraftNotice("Not enough points", 2000);
		TriesEditor->SetText("1");
		return;
	}
	// Keeps the table index below within 0 to 5; code 2 takes the first text and code 7 the last.
	if (code < 2 || code > 7) return;
	static constexpr const char *kReplyTexts[] = { "Equip upgraded!", "Equip upgraded!", "Potential success",
		"Potential failure", "Forge eq failed", "Forge eq failed" };
	CraftNotice(kReplyTexts[code - 2], 2000);
	CraftingHostOf()->ChatLine(kReplyTexts[code - 2]);
	AwaitingReply = false;
	if (SingleTry) {
		SingleTry = Running = false;
		const int level = CurrentLevel();
		// Picks the goal offered for the next try. If CurrentLevel reads 4, code 2 shows 6, code 6
		// with a following byte of 1 shows 4, and the other codes show 5.
		const int shown = code == 2 ? level + 2 : code == 6 && Body.U8(3) == 1 ? level : level + 1;
		GoalEditor->SetText(std::to_string(shown));
	} else {
		++TriesDone;
		// The pause of a run is measured from the reply and not from the send, so a slow answer
		// doesn't shorten it.
		LastReplyTime = platform::TickCount();
	}
}

std::string TWenki_UsePointEncForm::Describe() const
{
	return "point forge mode " + std::to_string(Mode) + " running " + std::to_string(Running ? 1 : 0) + " tries "
	    + std::to_string(TriesDone) + "/" + std::to_string(Tries) + " goal " + GoalEditor->Text;
}

} // namespace orvel

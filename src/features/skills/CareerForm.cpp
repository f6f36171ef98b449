// The job change window: its cells and models, the choice, the checks of OK and the
// requests, and the server's answers.
#include "features/skills/CareerForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "battle/BattleCommandWorld.h"
#include "data/DataTables.h"
#include "features/skills/SkillsHost.h"
#include "gfx/DrawFont.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player pick one of four job models and sends the job request once a question is
// confirmed. ShowCareerForm prepares selection, models and mode before the window appears. The
// mouse handlers set HoverCell and SelectedCell, and drawing derives ChosenJob from SelectedCell,
// so OkClick sees a new choice only after the next draw. OkClick checks and asks, and the
// confirmed answer runs SendJobChange or SendJobSwitch. The server's answers end in notices and
// leave the form's state alone.
TCareerForm *CareerForm = nullptr;

namespace {

constexpr std::uint8_t kCareerKind = 79, kCareerAskSub = 1, kCareerSwitchSub = 2;

// The job table's texts, by job 7..10. The model names and the texts the window's own
// notices lack take the job table's names and these wordings.
struct CareerJobText {
	const char *Name;
	const char *Description;
	const char *Bonus;
};
// The order is part of the lookup: CareerJob indexes this table with the job minus 7, so entry 0
// is job 7 and entry 3 is job 10.
constexpr CareerJobText kCareerJobs[] = {
	{ "Berserk",
	    "Obsessed melee warriors become Berserks. Their powerful close range attacks leaves enemy low chances to "
	    "survive. They can complete any task with half the effort!",
	    "Requirement: STR must be higher by 100 points. Bonus: Base ATK points +10% (without equip, saddles and "
	    "passive). Fixed damage addition: +300 dmg. ATK weapons will add +50% to it's value" },
	{ "Warrior",
	    "Warriors are walking strongholds, equipped with heavy armor for efficient defense to sustain even deadliest "
	    "attacks. In party Warrior role is to pull most of damage on themselves and let others advance.",
	    "Requirement: sum of CON+WIS must be higher by 150 points. Bonus: Base DEF & MDEF points +5% (without equip, "
	    "saddles and passive). Fixed damage resist: 10%. MaxHP +300.  DEF/MDEF armor will add +10% to it's value" },
	{ "Wizard",
	    "Wizards are attack type of a magic caster. They can summon spells of natural disasters to a distant enemies. "
	    "In teams they are efficient at attacking on a vast area of effect.",
	    "Requirement: INT must be higher by 100 points. Bonus: Base MATK points +10% (without equip, saddles and "
	    "passive). Fixed damage addition: +300 dmg. MATK weapons will add +50% to it's value" },
	{ "Envoy",
	    "Envoys are all about mobility and speed. They possess extreme movement range and greatly increase team "
	    "average speed to take a first turn to attack.",
	    "Requirement: AGI must be higher by 100 points. Bonus: Base SPD points +10% (without equip, saddles and "
	    "passive). Moment range is unaffected by terrain. SPD armor will add +10% to its value" },
};
constexpr const char *kCareerAlreadyText = "You already have the job of ";
constexpr const char *kCareerSwitchEnding = " done.";
constexpr const char *kNoSuitText = "#RJob suit/#R is not in your #Rinventory/#R";
constexpr const char *kNoMirrorText = "Transfer mirror required";

const CareerJobText *CareerJob(std::uint8_t Job) { return Job >= 7 && Job <= 10 ? &kCareerJobs[Job - 7] : nullptr; }

void CareerNotice(std::string_view Text, std::int32_t Ms)
{
	SkillsHostOf()->Notice(Text, Ms);
}

// Finds the bag slot of an item as a single byte, with 0 for not found. Item 0 is not searched
// for, so a job without a suit gives 0, and so does a missing world or a slot above 255.
std::uint8_t CareerItemSlot(std::uint16_t ItemId)
{
	const BattleCommandWorld *w = CmdWorld();
	const std::int32_t slot = w != nullptr && ItemId != 0 ? w->FindItemSlot(ItemId) : 0;
	return slot > 0 && slot <= 255 ? static_cast<std::uint8_t>(slot) : 0;
}

// These are the four ids JobSuitOfJob can return, so a change to the suits there has to be made
// here too.
bool CareerJobSuit(std::uint16_t ItemId) { return ItemId >= 21191 && ItemId <= 21194; }

// The windows the job change window keeps closed while it is shown.
constexpr const char *kCareerClosedWindows[] = { "TMoneyAccountForm", "TThingSaleForm", "TINNAnsForm",
	"TINNFNpcForm", "TDoska_AnnounceForm", "TDoska_LeaveWordForm", "THobra_SaleMenu", "TZello_MiniThingGridForm",
	"TZello_InnForm", "TMorla_ShoppingForm", "TMorla_ShoppingCarForm", "TZello_CompoundForm", "TJarvo_EquipForm2",
	"TZello_SkillForm", "TYorva_RepairForm", "TUlvo_plierForm", "THobra_MoneyMenu", "TJarvo_EmotiomForm",
	"TJarvo_SystemForm" };

} // namespace

// A table and not a sum, because the ids do not follow the job order: job 7 has 21192 and job 8
// has 21191. Jobs above 10 give 0, which callers treat as no suit.
std::uint16_t JobSuitOfJob(std::uint8_t Job)
{
	constexpr std::uint16_t kSuits[11] = { 0, 0, 0, 0, 0, 0, 0, 21192, 21191, 21193, 21194 };
	return Job <= 10 ? kSuits[Job] : 0;
}

// The view points into the constant job table, so it stays valid for as long as the program runs.
std::string_view CareerJobName(std::uint8_t Job)
{
	const CareerJobText *job = CareerJob(Job);
	return job != nullptr ? job->Name : "";
}

std::string CareerChangeQuestion(std::uint8_t Job, std::uint8_t Level)
{
	const std::string name(CareerJobName(Job));
	// Level 125 gives 125 % 120 + 1 = 6, level 119 gives 120, and level 120 gives 1.
	return "becomes" + name + "LV reduces to" + std::to_string(Level % 120 + 1) + "\rCant change job\rWant to switch to "
	    + name + "?";
}

std::string CareerSwitchQuestion(std::uint8_t CurrentJob, std::uint8_t Job)
{
	return "After switching job your #Rstat points/#R may not meet requirements for another #Rjob bonus/#R"
	    + std::string(CareerJobName(CurrentJob)) + "/#R" + "Switch to " + "#R" + std::string(CareerJobName(Job)) + "/#R"
	    + "?\r ";
}

// ---- The models.

void HoldPose(THuman &Figure)
{
	Figure.SkillMotionOn = 1;
	// Takes over the motion the figure has at this moment, so callers set Motion first. The end
	// frame below also comes from the current frame, which is why a held figure needs this call
	// again on each draw.
	Figure.SkillMotion = Figure.Motion;
	Figure.MotionDataNo = static_cast<std::uint8_t>(Figure.FrameNo + 4);
}

TShowModel::TShowModel()
    : THuman(-2)
{
}

void TShowModel::CopyFrom(const THuman &Source)
{
	// The base copy comes first because it would otherwise bring back what the next lines clear.
	// As this is an override, copies made through a THuman reference, as in SetupModels, get the
	// clearing too, while the plain THuman in the middle does not.
	THuman::CopyFrom(Source);
	LookSlotAt(6).ItemId = 0;
	for (std::size_t i = 1; i <= 6; ++i)
		LookSlotAt(i).ModelItemId = 0;
}

// Dresses the model in one item, whose kind is also its look slot. An item the table does not
// know, or one of a kind outside 1 to 6, leaves the model unchanged. BodyType must already be set,
// since it selects the look code; outside 1 to 4 the slot is filled but the colours stay as they
// were.
void TShowModel::PutOnLookItem(std::uint16_t ItemId)
{
	if (FItem == nullptr || FItem->IndexOfId(ItemId) == 0) return;
	const std::uint8_t slot = FItem->GetItemKind(ItemId);
	if (slot < 1 || slot > 6) return;
	LookSlotAt(slot).ItemId = ItemId;
	// The whole look of the suit for the body type (record offset 60 + 4 x body type), in
	// the layout of its second group; a model is only shown, so nothing else follows.
	if (BodyType >= 1 && BodyType <= 4)
		SeparatePatt(PartColour2, FItem->GetItemRecord(ItemId).LookCodes[1][BodyType - 1], 2, -1);
}

// Lasts for one draw: ResetModelPoses puts every model back to motion 13 before the hovered one is
// chosen again.
void TShowModel::SetHoverPose() { Motion = 58; }

// The chosen model holds its standing pose (the figure drawing caps its frames while the
// drawn motion is the held one).
void TShowModel::SetSelectedPose()
{
	// Set before HoldPose, which copies Motion into the held motion.
	Motion = 13;
	HoldPose(*this);
}

// Draws at the model's current screen position, so DrawContents has to place the models first.
void TShowModel::DrawNamePlate() const
{
	DrawTextHintBoxEx(ScreenX - 20, ScreenY + 11, Name, static_cast<std::int32_t>(Name.size()), 16, 0xFFFFFF, 0xF98B3D,
	    0xFF0000);
}

std::string_view TShowModel::JobDescription() const
{
	const CareerJobText *job = CareerJob(Job);
	return job != nullptr ? job->Description : "";
}

std::string_view TShowModel::JobBonusText() const
{
	const CareerJobText *job = CareerJob(Job);
	return job != nullptr ? job->Bonus : "";
}

// ---- The window.

TCareerForm::TCareerForm()
{
	ClassText = "TCareerForm";
	Setup("Form_Career", (ScreenWidth - 420) / 2, (ScreenHeight - 544) / 2, 420, 544);
	Dockable = false;
	PixelHitTest = false;
	Visible = false;
	const auto button = [this](const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
		return b;
	};
	OkButton = button("Btn_OK_2", 134, 515, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = button("Btn_Cancel_S", 215, 515, 67, 25);
	CloseButton = button("Btn_Close_S_1", 398, 23, 17, 17);
	// Cancel and close share one handler, and neither sends anything to the server.
	for (TJarvo_FixedButton *b : { CancelButton, CloseButton }) {
		b->ReleaseSound = true;
		b->OnMouseUp = [this] { Hide(); };
	}
	// Each cell is left, top, right, bottom relative to the window. Index 0 stays unused so that 0
	// can mean no cell.
	Cells[1] = { 20, 51, 144, 167 };
	Cells[2] = { 20, 204, 144, 320 };
	Cells[3] = { 280, 51, 404, 167 };
	Cells[4] = { 280, 204, 404, 320 };
	PlayerFigure = std::make_unique<THuman>(-2);
	PlayerFigure->Motion = 13;
	PlayerFigure->SkillMotionOn = 1;
	PlayerFigure->MapX = -1;
	for (std::size_t c = 1; c <= 4; ++c) {
		Models[c] = std::make_unique<TShowModel>();
		Models[c]->Motion = 13;
		Models[c]->MapX = -1;
		BackPics[c] = UiPicIndex("CareerBack_a" + std::to_string(c));
		SelectedBackPics[c] = UiPicIndex("CareerBack_b" + std::to_string(c));
	}
	SavedLookModel = std::make_unique<TShowModel>();
	SavedLookModel->Motion = 16;
	SavedLookModel->MapX = -1;
	// The first form built becomes the global one. The destructor clears the pointer only when it
	// names the form being destroyed, so a second form cannot take it away.
	if (CareerForm == nullptr) CareerForm = this;
}

TCareerForm::~TCareerForm()
{
	if (CareerForm == this) CareerForm = nullptr;
}

void TCareerForm::Show() { TJarvo_Form::Show(); }

void TCareerForm::Hide() { TJarvo_Form::Hide(); }

// Hide in this class resets none of these, so ShowCareerForm calls this to keep an earlier choice
// from carrying over into a new opening. SwitchMode is set separately.
void TCareerForm::ClearSelection()
{
	ChosenJob = 0;
	SelectedCell = 0;
	HoverCell = 0;
}

// Rebuilds all figures from the player as he is now; a mode other than 3, or no player, leaves
// them as they were. The models are first full copies, then lose their look items and put on the
// suit of their job, so they share his body but differ in clothing.
void TCareerForm::SetupModels(std::uint8_t Mode)
{
	if (Mode != 3 || Player == nullptr) return;
	// The character's copy leaves the body's figure number: each figure takes the player's own.
	const auto copy = [](THuman &Figure, const THuman &Source) {
		Figure.CopyFrom(Source);
		Figure.FigureNo = Source.FigureNo;
	};
	copy(*PlayerFigure, *Player);
	for (std::size_t c = 1; c <= 4; ++c)
		copy(*Models[c], *Player);
	// A transformed player would otherwise lend his transformed body to the models. The look saved
	// at the transformation is rebuilt in SavedLookModel, which then serves as the source for the
	// other figures.
	if (Player->TransformNpcId != 0) {
		// The player's own saved look in the middle; the models his body type with plain looks.
		copy(*SavedLookModel, *Player);
		SavedLookModel->TransformNpcId = 0;
		SavedLookModel->BodyType = Player->TransformBodyType;
		SavedLookModel->FigureNo = Player->TransformFigureNo;
		SavedLookModel->PartColour2 = Player->TransformLook;
		// Has to come before the fill on the next line: the middle figure keeps the player's own
		// look digits, while the models copied afterwards start from digits that are all 4.
		copy(*PlayerFigure, *SavedLookModel);
		SavedLookModel->PartColour2.fill(4);
		for (std::size_t c = 1; c <= 4; ++c)
			copy(*Models[c], *SavedLookModel);
	}
	for (std::uint8_t c = 1; c <= 4; ++c) {
		TShowModel &m = *Models[c];
		// Cells 1 to 4 show jobs 7 to 10.
		m.Job = static_cast<std::uint8_t>(6 + c);
		m.Name = std::string(CareerJobName(m.Job));
		for (std::size_t i = 1; i <= 6; ++i)
			m.LookSlotAt(i).ItemId = 0;
		// Comes after the slots are emptied, so the suit is the only look item on the model, and
		// after the copies, which supply the body type it needs.
		m.PutOnLookItem(JobSuitOfJob(m.Job));
	}
}

std::uint8_t TCareerForm::CellAt(std::int32_t X, std::int32_t Y) const
{
	const TPoint at = GetScreenPos();
	for (std::uint8_t c = 1; c <= 4; ++c) {
		const TRect &r = Cells[c];
		// The right and bottom edges are outside the cell. With the window at 100, 50, cell 1
		// covers x 120 to 243 and y 101 to 216.
		if (X >= at.X + r.Left && X < at.X + r.Right && Y >= at.Y + r.Top && Y < at.Y + r.Bottom) return c;
	}
	return 0;
}

void TCareerForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	HoverCell = CellAt(X, Y);
	TJarvo_Form::MouseMove(Shift, X, Y);
}

void TCareerForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	ClickCell(CellAt(X, Y));
}

void TCareerForm::ClickCell(std::uint8_t Cell)
{
	if (Cell == 0) return;
	// A second click on the selected cell takes the selection back; the next draw then sets
	// ChosenJob to 0.
	if (Cell == SelectedCell) {
		SelectedCell = 0;
		return;
	}
	// In switch mode the player's current job cannot be picked. An earlier selection of another
	// cell stays in place.
	if (SwitchMode == 1 && Player != nullptr && Models[Cell]->Job == Player->Job) {
		CareerNotice(kCareerAlreadyText + Models[Cell]->Name, 1500);
		return;
	}
	SelectedCell = Cell;
}

void TCareerForm::RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// Only a right click on the selected cell itself cancels it. ChosenJob is cleared here at
	// once, without waiting for the next draw.
	if (SelectedCell != 0 && CellAt(X, Y) == SelectedCell) {
		SelectedCell = 0;
		ChosenJob = 0;
	}
	TJarvo_Form::RightMouseDown(Shift, X, Y);
}

void TCareerForm::Draw()
{
	// A player who enters a fight loses the window at the next draw, before anything of it is
	// painted.
	if (Player != nullptr && Player->FightState != 0) {
		Hide();
		return;
	}
	// Repeated on every draw, so a listed window that is opened while this one is shown gets
	// hidden again.
	for (const char *name : kCareerClosedWindows)
		SkillsHostOf()->HideWindowOfClass(name);
	TJarvo_Form::Draw();
	DrawContents();
}

// A null model stands for no job and draws both texts empty. Without a font only the description
// is left out.
void TCareerForm::DrawJobTexts(const TShowModel *Model)
{
	const std::string_view description = Model != nullptr ? Model->JobDescription() : "";
	const std::string_view bonus = Model != nullptr ? Model->JobBonusText() : "";
	const TPoint at = GetScreenPos();
	if (TDrawFont *font = DrawFontInstance())
		font->DrawTextSmall(at.X + 31, at.Y + 349, description, 365, 14, 0xFFFF00, 0, 0);
	TKilpa_Chinese::DrawTextBox(at.X + 26, at.Y + 412, 0, 0x0000FF, 0, 370, 18, bonus);
}

void TCareerForm::DrawContents()
{
	const TPoint at = GetScreenPos();
	constexpr std::array<TPoint, 5> kModelAt { TPoint {}, TPoint { 82, 142 }, TPoint { 82, 295 }, TPoint { 338, 142 },
		TPoint { 338, 295 } };
	PlayerFigure->ScreenX = at.X + 210;
	PlayerFigure->ScreenY = at.Y + 218;
	for (std::size_t c = 1; c <= 4; ++c) {
		Models[c]->ScreenX = at.X + kModelAt[c].X;
		Models[c]->ScreenY = at.Y + kModelAt[c].Y;
	}
	// Poses persist in the models between draws, so all of them are reset before one is raised.
	// Otherwise a model would keep its pose after the pointer or the selection had moved on.
	ResetModelPoses();
	for (std::size_t c = 1; c <= 4; ++c) {
		CellOrigins[c] = { at.X + Cells[c].Left, at.Y + Cells[c].Top };
		UiDrawPic(BackPics[c], CellOrigins[c].X, CellOrigins[c].Y);
	}
	// With nothing selected the hovered cell supplies pose and texts, but hovering never counts as
	// a choice. Once a cell is selected, the texts stay with it and hovering adds only the name
	// plate.
	if (SelectedCell == 0) {
		if (HoverCell >= 1 && HoverCell <= 4) Models[HoverCell]->SetHoverPose();
		DrawJobTexts(HoverCell >= 1 && HoverCell <= 4 ? Models[HoverCell].get() : nullptr);
		ChosenJob = 0;
	} else if (SelectedCell <= 4) {
		TShowModel &m = *Models[SelectedCell];
		m.SetSelectedPose();
		ChosenJob = m.Job;
		const TRect &r = Cells[SelectedCell];
		UiFillRectAlpha(MainSurface(), at.X + r.Left, at.Y + r.Top, r.Right - r.Left, r.Bottom - r.Top, 0x016CFF, 80);
		DrawJobTexts(&m);
		UiDrawPic(SelectedBackPics[SelectedCell], CellOrigins[SelectedCell].X, CellOrigins[SelectedCell].Y);
	} else {
		ChosenJob = 0;
		DrawJobTexts(nullptr);
	}
	if (HoverCell >= 1 && HoverCell <= 4) Models[HoverCell]->DrawNamePlate();
	HoldPose(*PlayerFigure);
	PlayerFigure->DrawFigure(0, 1, 0, 255);
	for (std::size_t c = 1; c <= 4; ++c)
		Models[c]->DrawFigure(0, 1, 0, 255);
}

void TCareerForm::ResetModelPoses()
{
	for (std::size_t c = 1; c <= 4; ++c) {
		TShowModel &m = *Models[c];
		m.Motion = 13;
		// Releases the hold that SetSelectedPose put on, so a model no longer selected can move
		// again.
		m.SkillMotionOn = 0;
		m.SkillMotion = 13;
		m.MotionDataNo = 0;
	}
}

// Checks in a fixed order and stops at the first notice. In switch mode the suit of the current
// job and the mirror must be in the bag and no job suit may be worn in slot 2, and these are
// reported before a missing choice. The confirm callbacks capture this form, so it must still
// exist when the question is answered.
void TCareerForm::OkClick()
{
	if (Player == nullptr) return;
	const bool switching = SwitchMode == 1;
	const char *notSelected = switching ? "Job is not selected" : "Haven't selected job";
	const char *needPoints = switching ? "Distribute all stat points" : "Distribute all stat points first";
	if (switching) {
		if (CareerItemSlot(JobSuitOfJob(Player->Job)) == 0) return CareerNotice(kNoSuitText, 3000);
		if (CareerItemSlot(kTransferMirrorItem) == 0) return CareerNotice(kNoMirrorText, 3000);
		if (CareerJobSuit(Player->LookSlotAt(2).ItemId)) return CareerNotice("Can't convert Job suit to change job", 3000);
	}
	if (ChosenJob == 0) return CareerNotice(notSelected, 3000);
	if (ChosenJob < 7 || ChosenJob > 10) return;
	// Any value other than 0 here stops the request until the stat points are spent.
	if (Player->GetAttr(38) != 0) return CareerNotice(needPoints, 3000);
	SkillsHost *host = SkillsHostOf();
	if (switching)
		host->Ask(CareerSwitchQuestion(Player->Job, ChosenJob), [this] { SendJobSwitch(); }, [] { }, false);
	else
		host->Ask(CareerChangeQuestion(ChosenJob, Player->Level), [this] { SendJobChange(); }, [] { }, true);
}

void TCareerForm::SendJobChange()
{
	SkillsHostOf()->Send(kCareerKind, kCareerAskSub);
	Hide();
}

// Looks both items up again, since the bag may have changed while the question was open. The slots
// are stored in the form before the request goes out. Without a player SuitSlot stays 0 and the
// suit notice appears.
void TCareerForm::SendJobSwitch()
{
	SuitSlot = 0;
	MirrorSlot = CareerItemSlot(kTransferMirrorItem);
	if (Player != nullptr) SuitSlot = CareerItemSlot(JobSuitOfJob(Player->Job));
	if (MirrorSlot == 0) return CareerNotice(kNoMirrorText, 3000);
	if (SuitSlot == 0) return CareerNotice(kNoSuitText, 3000);
	SkillsHostOf()->Send(kCareerKind, kCareerSwitchSub);
	Hide();
}

void TCareerForm::ApplyResult(std::string_view Payload)
{
	// Only a second byte of 1 brings up the notice; a shorter body or any other value is ignored.
	if (Payload.size() >= 2 && static_cast<std::uint8_t>(Payload[1]) == 1)
		CareerNotice("Cant apply, not enough space", 3000);
}

void TCareerForm::SwitchResult(std::string_view Payload)
{
	if (Payload.size() < 2 || static_cast<std::uint8_t>(Payload[1]) != 1) return;
	// Reads a missing byte as 0, which has no job name, so a short body gives a notice with a gap
	// instead of a read past the end. With 7 and 9 in bytes 2 and 3 the notice names Berserk and
	// then Wizard.
	const auto field = [&Payload](std::size_t i) {
		return i < Payload.size() ? static_cast<std::uint8_t>(Payload[i]) : std::uint8_t { 0 };
	};
	CareerNotice("Already #R" + std::string(CareerJobName(field(2))) + "/#R" + "Trans to" + "#R"
	        + std::string(CareerJobName(field(3))) + "/#R" + kCareerSwitchEnding,
	    3000);
}

// Appends to Out without clearing it. The two player lines appear only when there is a player,
// while the figure and model lines are always written.
void TCareerForm::Describe(std::string &Out) const
{
	const auto look = [&Out](std::uint8_t Body, std::uint16_t Figure, const auto &Digits) {
		Out += " body " + std::to_string(Body) + " figure " + std::to_string(Figure) + " look ";
		// The remainder keeps every value to one character, so positions in the look line up: 4
		// prints as 4 and 12 as 2.
		for (const std::uint8_t digit : Digits)
			Out += static_cast<char>('0' + digit % 10);
		Out += '\n';
	};
	const auto figure = [&look](const THuman &F) { look(F.BodyType, F.FigureNo, F.PartColour2); };
	// The player as he is, and the look his transformation saved.
	if (Player != nullptr) {
		Out += "career-player transform " + std::to_string(Player->TransformNpcId);
		figure(*Player);
		Out += "career-player-saved";
		look(Player->TransformBodyType, Player->TransformFigureNo, Player->TransformLook);
	}
	Out += "career-figure";
	figure(*PlayerFigure);
	for (std::size_t c = 1; c <= 4; ++c) {
		Out += "career-model " + std::to_string(c) + " job " + std::to_string(Models[c]->Job);
		figure(*Models[c]);
	}
}

void ShowCareerForm(std::uint8_t SwitchMode)
{
	TCareerForm *form = CareerForm;
	if (form == nullptr) return;
	form->ClearSelection();
	form->SetupModels(3);
	// Set at every opening, so a form last used with the mirror does not stay in switch mode.
	form->SetSwitchMode(SwitchMode);
	form->Show();
}

} // namespace orvel

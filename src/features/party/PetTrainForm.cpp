// Pet training: the chooser and the training window.
#include "features/party/PetTrainForm.h"

#include <algorithm>
#include <cmath>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PetWindows.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/windows/Hobra_EquipImage.h"
#include "platform/Clock.h"
#include "rules/ItemSetRules.h"
#include "rules/TCalculator.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

// Plans three courses for a pet, sends the request and plays the results over twelve seconds. The
// chooser sets PetSlot and shows the training window; three course clicks fill the plan,
// confirming sends 23/138, and HandleTrainingResult stores the three results and starts the clock.
// Draw then derives the current step from the elapsed time, applies its gains to the displayed
// numbers once, and goes back to the chooser after the run. News of EXP and level waits in
// PendingMessage until the chooser opens or the training window closes.
TRuvo_PetClsMenu *Ruvo_PetClsMenu = nullptr;
TRuvo_PetChoseForm *Ruvo_PetChoseForm = nullptr;

namespace {

constexpr int kTrainNoticeMs = 2000;
constexpr int kNewsMs = 6000;
constexpr int kStepMs = 4000;
constexpr int kRunMs = 12000;
constexpr int kFatigueField = 5, kHateField = 6;
constexpr int kForbidLevel = 100;

struct StepText {
	const char *text;
	std::uint8_t gain;
};
// Results 0..2; a result above 2 plays its step with no text and no gain.
constexpr std::array<StepText, 3> kStepResults { { { "failed", 0 }, { "successfully", 1 }, { "improved", 2 } } };

struct LightOffset {
	std::int32_t x1, y1, x2, y2;
};
// Indexed by the course number 1..6, with entry 0 as filler. The first pair moves the course
// light, the second pair the kind light.
constexpr std::array<LightOffset, 7> kLightOffsets { { { 0, 0, 0, 0 }, { 1, 34, 48, 34 }, { -3, 44, -3, 44 },
	{ -14, 51, 34, 51 }, { -12, 41, -12, 41 }, { -11, 38, -11, 38 }, { 29, 40, -65, 39 } } };

void TrainNotice(const std::string &text) { PetNotice(text, kTrainNoticeMs); }

std::uint8_t Stat(std::uint16_t npc, int field)
{
	const PartyHost *h = Party();
	return h->PetStat(npc, field);
}

// The refusals of a pet about to train: its EXP above the player's, its fatigue.
bool TrainingRefused(const THuman &pet, std::int32_t petLevel, std::uint8_t fatigue)
{
	// The comma operator shows the notice and still returns true. A pet whose level equals
	// attribute 40 is not refused.
	if (Player != nullptr && Player->GetAttr(40) < petLevel)
		return TrainNotice(CutBig5(CutBig5(pet.Name + "'s EXP higher. ", 29) + "Can't train ", 41)), true;
	if (fatigue >= kForbidLevel) return TrainNotice(CutBig5(CutBig5(pet.Name + " fatigued. ", 25) + "Can't train ", 37)), true;
	return false;
}

} // namespace

std::array<std::int32_t, 5> PetAttributes(const THuman &pet)
{
	// This is the order of the five attribute rows in both training windows. The attribute numbers
	// in kPetCourses index the same rows, so a change of order here must be made there too.
	return { pet.AttrValues[28], pet.AttrValues[29], pet.AttrValues[27], pet.AttrValues[33], pet.AttrValues[30] };
}

std::int32_t PetRebirthOf(const THuman &pet) { return pet.GetAttr(39); }

// ---- The training window.

TRuvo_PetClsMenu::TRuvo_PetClsMenu(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
    , CourseLight(std::make_unique<TMLight>())
    , KindLight(std::make_unique<TMLight>())
    , Preview(std::make_unique<THuman>(-2))
{
	ClassText = "TRuvo_PetClsMenu";
	Setup("", 0, 0, ScreenWidth, ScreenHeight);
	Visible = false;
	Movable = false;
	EscapeCloses = false;
	ScreenRule = TFormScreenRule::FullScreen;
	PixelHitTest = false;
	ShowInHideUI = true; // still drawn while a dialogue box hides the interface
	ConfirmPanel = Make<TJarvo_panel>(this);
	ConfirmPanel->Setup("Form_class_chk", 365, 200, 209, 115);
	ConfirmPanel->HoverHighlight = false;
	ConfirmPanel->Visible = false;
	ConfirmButton = PartyButton(ConfirmPanel, "btn_ok_2", 34, 86, 67, 25);
	ConfirmButton->OnMouseUp = [this] { ConfirmClick(); };
	CancelButton = PartyButton(ConfirmPanel, "btn_cancel_s", 108, 86, 67, 25);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
	ExitButton = PartyButton(this, "Hunting_Exit_Btn", 700, 570, 57, 26);
	ExitButton->SetHint("Close");
	ExitButton->OnMouseDown = [this] { Hide(); };
	PartyButton(this, "Btn_Close_S_1", 681, 98, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	PartyButton(this, "Btn_Close_1", 361, 541, 88, 25)->OnMouseUp = [this] { CloseClick(); };
	BoardPanel = Make<TJarvo_panel>(this);
	BoardPanel->Setup("", 122, 102, 254, 236);
	BoardPanel->HoverHighlight = false;
	for (int c = 1; c <= 6; ++c) {
		// Placed by Show over the board, on the window itself: the buttons lie right of the
		// board's own rectangle.
		auto *b = PartyButton(this, "btn_cls_" + std::to_string(c), 0, 0, 32, 32);
		// The tag carries the course number to the one handler that the six buttons share.
		b->Tag = c;
		b->SetHint("Set course");
		b->OnMouseUpTag = [this](std::int32_t tag) { CourseClick(tag); };
		CourseButtons[static_cast<std::size_t>(c)] = b;
	}
	DrinkIcon = PetItemIcon(this, kDrinkA, 647, 490);
	DrinkIcon->SetHint("Use refreshing drink");
	DrinkIcon->OnMouseUp = [this] { DrinkClick(); };
	for (int c = 1; c <= 6; ++c) {
		PetPicture("bg_cls_" + std::to_string(c), 0, true);
		PetPicture("icon_cls_" + std::to_string(c), 0, true);
	}
	PetPicture("icon_cls_None", 0, true);
	// Uses both lights and the preview figure, which the initializer list has already created.
	ResetPlan();
}

TRuvo_PetClsMenu::~TRuvo_PetClsMenu() = default;

TFollowNpc *TRuvo_PetClsMenu::Pet() const { return PartnerInSlot(PetSlot); }

std::uint16_t TRuvo_PetClsMenu::PetNpc() const
{
	const TFollowNpc *p = Pet();
	return p != nullptr ? PartnerNpc(*p) : 0;
}

void TRuvo_PetClsMenu::ResetPlan()
{
	Running = false;
	StepCourse = {};
	StepResult = {};
	// Cells 1..30 are the three blocks of ten that the courses fill. Cells 31..35 are left out
	// because Show gives them the empty-course icon.
	for (std::size_t i = 1; i <= 30; ++i)
		PlanCells[i] = -1;
	ChosenCount = 0;
	Preview->PreviewFlag = 0;
	StepApplied = false;
	playedStep_ = 0;
	CourseLight->Reset();
	KindLight->Reset();
}

void TRuvo_PetClsMenu::Show()
{
	// Opening from hidden starts with no courses, while a Show on the visible window keeps those
	// already picked.
	if (!Visible) StepCourse = {};
	ConfirmPanel->Hide();
	const TFollowNpc *p = Pet();
	const std::uint16_t npc = p != nullptr ? PartnerNpc(*p) : 0;
	// Course c lives in stat field c + 6, so courses 1..6 read fields 7..12. The animation raises
	// these copies step by step without touching the host's values.
	for (int c = 1; c <= 6; ++c)
		CourseLevels[static_cast<std::size_t>(c)] = Stat(npc, c + 6);
	Fatigue = Stat(npc, kFatigueField);
	Hate = Stat(npc, kHateField);
	if (p != nullptr) {
		PetLevel = p->Level;
		PetExp = static_cast<std::int32_t>(PartnerExp(*p));
		PetRebirth = PetRebirthOf(*p);
	}
	TJarvo_Form::Show();
	// ShownExp feeds the EXP bar and may lag behind PetExp: a result raises PetExp at once, but
	// the bar follows in the third step.
	ShownExp = PetExp;
	if (p != nullptr) {
		Preview->CopyLookFrom(*p);
		Preview->Id = p->Id;
		Preview->Name = p->Name;
	}
	Preview->PreviewFlag = 0;
	for (int c = 1; c <= 6; ++c) {
		TJarvo_FixedButton *b = CourseButtons[static_cast<std::size_t>(c)];
		// Two columns and three rows: with the board at 122, 102, course 4 falls in the second
		// column and second row, at 485, 205.
		b->Left = BoardPanel->Left + 263 + 100 * ((c - 1) % 2);
		b->Top = BoardPanel->Top + 58 + 45 * ((c - 1) / 2);
		// From fatigue 100 on, the six buttons get picture index -1 instead of their own.
		b->PicIndex = Fatigue < kForbidLevel ? UiPicIndex("btn_cls_" + std::to_string(c)) : -1;
		b->Visible = true;
	}
	const std::int32_t none = UiPicIndex("icon_cls_None");
	for (std::size_t i = 31; i <= 35; ++i)
		PlanCells[i] = none;
	if (p != nullptr) PetStats = PetAttributes(*p);
}

void TRuvo_PetClsMenu::Hide()
{
	TJarvo_Form::Hide();
	PetSlot = 0;
	ResetPlan();
	PetTrainHost *t = PetTrain();
	t->ShowMainInterface(1);
	// Closing during the run cuts the animation short, so the news it was holding back is shown
	// now.
	if (!PendingMessage.empty()) {
		PetNotice(PendingMessage, kNewsMs);
		PendingMessage.clear();
	}
	Party()->Send(20, 6, 0);
}

void TRuvo_PetClsMenu::CourseClick(std::int32_t c)
{
	if (c < 1 || c > 6) return;
	const TFollowNpc *p = Pet();
	if (p == nullptr) return;
	const std::uint16_t npc = PartnerNpc(*p);
	// Fatigue is read afresh from the host, not from the copy the animation changes; the level is
	// the one stored by Show or by the last result.
	if (TrainingRefused(*Preview, PetLevel, Stat(npc, kFatigueField))) return;
	if (Stat(npc, c + 6) >= kForbidLevel)
		return TrainNotice(std::string(kPetCourses[static_cast<std::size_t>(c)].name) + " at max");
	// ChosenCount stays at 3 through the confirmation and the run, so further clicks add nothing
	// until ResetPlan.
	if (ChosenCount >= 3) return;
	const std::int32_t icon = UiPicIndex("icon_cls_" + std::to_string(c));
	// With one course already chosen, ChosenCount is 1: cells 11..20 get the icon and
	// StepCourse[2] the course.
	for (int i = 1; i <= 10; ++i)
		PlanCells[static_cast<std::size_t>(ChosenCount * 10 + i)] = icon;
	StepCourse[static_cast<std::size_t>(ChosenCount + 1)] = static_cast<std::uint8_t>(c);
	// Tested before the increment, so 2 means that this click was the third pick.
	if (ChosenCount == 2) ConfirmPanel->Show();
	++ChosenCount;
}

void TRuvo_PetClsMenu::ConfirmClick()
{
	ConfirmPanel->Hide();
	// The plan is not reset here, because StepCourse decides what the animation shows when the
	// answer arrives.
	Party()->Send(23, 138, 0);
}

void TRuvo_PetClsMenu::CancelClick()
{
	ConfirmPanel->Hide();
	// Cancelling drops the three picks together; a single course can't be taken back.
	ResetPlan();
}

void TRuvo_PetClsMenu::CloseClick()
{
	// Goes back to the chooser without calling this window's own Hide, which would clear PetSlot
	// and send 20/6.
	ResetPlan();
	if (Ruvo_PetChoseForm != nullptr) Ruvo_PetChoseForm->Show();
}

void TRuvo_PetClsMenu::DrinkClick()
{
	// No drinks while the plan awaits confirmation or its results are playing.
	if (Running || ConfirmPanel->Visible) return;
	int slot = FirstBagSlotOf(kDrinkB);
	if (slot == 0) slot = FirstBagSlotOf(kDrinkA);
	if (slot == 0) return TrainNotice("No Refresh Drink");
	const TFollowNpc *p = Pet();
	PetTrain()->UseItem(slot, 1, p != nullptr ? p->PartnerNo : 0, 0);
}

void TRuvo_PetClsMenu::HandleTrainingResult(std::string_view Payload)
{
	// Byte 0 is skipped and bytes 1..3 are the results of the three steps. A payload of fewer than
	// four bytes returns before the run starts.
	for (std::size_t k = 1; k <= 3; ++k) {
		if (Payload.size() <= k) return;
		StepResult[k] = static_cast<std::uint8_t>(Payload[k]);
	}
	// The animation needs the window to be open, but the news below is gathered either way.
	if (Visible) {
		Running = true;
		playedStep_ = 0;
		Preview->PreviewFlag = 1;
		StartTick = platform::TickCount();
	}
	PendingMessage.clear();
	const TFollowNpc *p = Pet();
	if (p == nullptr) return;
	const auto exp = static_cast<std::int32_t>(PartnerExp(*p));
	// PetExp still holds the value from before the training, so the difference is the gain: 1000
	// before and 1250 now gives 250.
	if (exp > PetExp) {
		PendingMessage = CutBig5(p->Name + " EXP gained: ", 29) + std::to_string(exp - PetExp);
		PetExp = exp;
	}
	if (p->Level > PetLevel) {
		PendingMessage += "\r" + p->Name + " leveled up " + std::to_string(p->Level);
		PetLevel = p->Level;
	}
	PetRebirth = PetRebirthOf(*p);
}

void TRuvo_PetClsMenu::DrawStepEffects(int k)
{
	const std::uint8_t c = StepCourse[static_cast<std::size_t>(k)];
	if (c < 1 || c > 6) return;
	const std::uint8_t r = StepResult[static_cast<std::size_t>(k)];
	// Results 1 and 2 share the success lights; 0 uses the failure lights.
	const std::string prefix = r != 0 ? "S" : "F";
	const LightOffset &o = kLightOffsets[c];
	const auto play = [](TMLight &light, const std::string &code, std::int32_t x, std::int32_t y) {
		// Started again when it has finished or the code has changed. The light thus repeats
		// throughout a step, and drawing does not throw it back to its beginning on every frame.
		if (light.IsFinished() || light.Code != code) light.Start(code, 9, 1, 450);
		light.Draw(x, y);
	};
	// Two success lights need an extra shift to the left. Course 2 puts its course light at 300 -
	// 3 - 122 = 175, and course 3 puts its kind light at 300 + 34 - 22 = 312.
	const std::int32_t a1 = c == 2 && r != 0 ? -122 : 0;
	const std::int32_t a2 = c == 3 && r != 0 ? -22 : 0;
	play(*CourseLight, prefix + "CMv" + std::to_string(c) + "_P", 300 + o.x1 + a1, 400 + o.y1);
	// An id the NPC table lacks counts as kind 0, so the lookup is made for known ids alone.
	const std::uint8_t kind = NpcKnown(Preview->Id) ? FNpc->GetNpcByte105(static_cast<std::uint16_t>(Preview->Id)) : 0;
	play(*KindLight, prefix + "CMv" + std::to_string(c) + "_H" + std::to_string(kind), 300 + o.x2 + a2, 400 + o.y2);
}

void TRuvo_PetClsMenu::ShowStepResult(int k)
{
	const std::uint8_t c = StepCourse[static_cast<std::size_t>(k)];
	const std::uint8_t r = StepResult[static_cast<std::size_t>(k)];
	if (c < 1 || c > 6 || r >= kStepResults.size()) return;
	const std::string text = CutBig5(Preview->Name + " study ", 23) + kPetCourses[c].name + " course" + " "
	    + kStepResults[r].text;
	UiTextBox(130, 480, 0, 0xFFFFFF, 0, 320, 16, text);
	// The text above is drawn on every frame of the step's second half; the numbers below must
	// change just once, which this flag ensures.
	if (StepApplied) return;
	CourseLevels[c] = static_cast<std::uint8_t>(CourseLevels[c] + kStepResults[r].gain);
	if (const TFollowNpc *p = Pet()) PetStats = PetAttributes(*p);
	// The better the result, the less it tires: result 0 adds 15, result 1 adds 10 and result 2
	// adds 5.
	Fatigue = static_cast<std::uint8_t>(Fatigue + (2 - r) * 5 + 5);
	StepApplied = true;
	// The cap keeps the bars within their range of 100: a course at 99 with a gain of 2 reaches
	// 101 and is cut back to 100.
	for (std::size_t i = 1; i <= 6; ++i)
		CourseLevels[i] = std::min<std::uint8_t>(CourseLevels[i], 100);
	Fatigue = std::min<std::uint8_t>(Fatigue, 100);
	Hate = std::min<std::uint8_t>(Hate, 100);
}

double TRuvo_PetClsMenu::ExpRatio() const
{
	if (Calculator == nullptr) return 0;
	const bool reborn = PetRebirth != 0;
	// Clamped before the cast, so a level outside a byte's range can't wrap to another level.
	const auto level = static_cast<std::uint8_t>(std::clamp(PetLevel, 0, 255));
	const double base = Calculator->TotalExpOfLevel(level, reborn);
	const double need = Calculator->ExpOfLevel(static_cast<std::uint8_t>(std::min(level + 1, 255)), reborn);
	// Capped at 1 but not at 0: EXP below the level's base gives a negative ratio, which the
	// callers turn into no bar and 0 percent.
	return need > 0 ? std::min(1.0, (ShownExp - base) / need) : 0;
}

std::int32_t TRuvo_PetClsMenu::ExpPercent() const { return static_cast<std::int32_t>(std::max(ExpRatio(), 0.0) * 100); }

void TRuvo_PetClsMenu::DrawPetStatus()
{
	UiDrawPic(UiPicIndex("Main_Empty"), 602, 241);
	const double ratio = ExpRatio();
	const std::int32_t bar = UiPicIndex("Main_Exp");
	if (bar != -1 && ratio > 0) {
		const auto w = static_cast<std::int32_t>(std::ceil(UiPicWidth(bar) * ratio));
		UiDrawPicPart(bar, 603, 242, 0, 0, w, UiPicHeight(bar));
	}
	DrawInfoPercent(628, 240, ExpPercent());
	// A course adds a tenth of its level, rounded down, to its attribute, and courses may share
	// one. Levels 37 and 25 on the same attribute give 3 + 2 = 5, so a value of 50 is drawn as 45
	// +5.
	std::array<std::int32_t, 5> bonus {};
	for (std::size_t c = 1; c <= 6; ++c)
		bonus[static_cast<std::size_t>(kPetCourses[c].attribute)] += CourseLevels[c] / 10;
	for (std::size_t r = 0; r < 5; ++r) {
		const std::int32_t y = 254 + 14 * static_cast<std::int32_t>(r);
		DrawInfoNumber(607, y, PetStats[r] - bonus[r]);
		if (bonus[r] > 0) {
			DrawInfoNumber(645, y, bonus[r]);
			UiTextBox(635, y - 2, 0, 0xFFFFFF, 0, 20, 16, "+");
		}
	}
}

void TRuvo_PetClsMenu::DrawPetDetails()
{
	const std::uint16_t npc = PetNpc();
	if (PetKindOfNpcId(npc) == 0) return;
	UiDrawPic(UiPicIndex("Form_LoveDetail_4"), 465, 350);
	UiDrawPic(UiPicIndex("Form_LoveDetail_5"), 465, 483);
	PetTrainHost *t = PetTrain();
	// Military, Shoot, Fight, Fencing, Theo, Magic, then fatigue and hate 30 pixels lower.
	constexpr std::array<std::size_t, 6> order { 1, 2, 3, 4, 5, 6 };
	std::int32_t y = 350;
	// The lift moves a row down without changing the running position. Six courses take y from 350
	// to 458, and fatigue then draws its bar at 458 + 7 + 30 = 495.
	const auto row = [t](std::int32_t value, std::int32_t y0, std::int32_t lift) {
		t->DrawBar(value, 100, 532, y0 + 7 + lift);
		UiTextBox(617, y0 + 5 + lift, 2, 0xFFFFFF, 0, 40, 16, std::to_string(value));
	};
	for (const std::size_t c : order) {
		row(CourseLevels[c], y, 0);
		y += 18;
	}
	row(Fatigue, y, 30);
	row(Hate, y + 18, 30);
	t->DrawHead(npc, Preview->Name, 578, 119);
	UiDrawPic(UiPicIndex("Main_Word_Lv"), 585, 225);
	DrawWhiteLevel(587, 225, PetLevel);
}

void TRuvo_PetClsMenu::Draw()
{
	PetTrain()->HideMinimapFrame();
	TJarvo_Form::Draw();
	DrinkIcon->Count = BagCountOf(kDrinkA, kDrinkB);
	UiDrawPic(PetPicture("bgp10050", 1), 0, 0);
	struct Fixed {
		const char *name;
		std::int32_t x, y;
	};
	for (const Fixed f : { Fixed { "Form_Train", 100, 50 }, Fixed { "bg_cls_brd", 122, 102 }, Fixed { "bg_cls_act", 122, 317 },
	         Fixed { "Icon_Cls_Stat", 579, 241 }, Fixed { "bg_cls_msg", 122, 467 }, Fixed { "Icon_cls_1st", 392, 104 },
	         Fixed { "Icon_cls_2nd", 494, 104 } })
		UiDrawPic(UiPicIndex(f.name), f.x, f.y);
	const std::int32_t frame = UiPicIndex("bg_cls_set");
	const std::int32_t forbid = UiPicIndex("Icon_Forbid_1");
	for (int n = 1; n <= 8; ++n) {
		const std::int32_t x = 380 + 100 * ((n - 1) % 2), y = 130 + 45 * ((n - 1) / 2);
		UiDrawPic(frame, x, y);
		// Places 7 and 8 get the empty frame, as there are six courses.
		if (n > 6) continue;
		UiDrawPic(UiPicIndex("icon_cls_" + std::to_string(n)), x + 5, y + 5);
		// Only the courses that cannot be chosen: at 100, or every one while fatigued.
		if (Fatigue >= kForbidLevel || CourseLevels[static_cast<std::size_t>(n)] >= kForbidLevel) UiDrawPic(forbid, x + 5, y + 5);
		UiTextBox(x + 45, y + 14, 0, 0xFFFFFF, 0, 200, 16, kPetCourses[static_cast<std::size_t>(n)].name);
	}
	DrawPetStatus();
	if (Running) {
		const std::uint32_t t = platform::TicksSince(platform::TickCount(), static_cast<std::uint32_t>(StartTick));
		for (int k = 1; k <= 3; ++k) {
			const auto from = static_cast<std::uint32_t>(kStepMs * (k - 1));
			// Step k owns the four seconds from 4000 * (k - 1). At 6500 ms that is step 2,
			// starting at 4000, and since 6500 is past 6000 its result is already showing.
			if (t < from || t >= from + kStepMs) continue;
			// A new step's gains are due even when a slow frame skipped its first half.
			if (k != playedStep_) StepApplied = false;
			playedStep_ = k;
			const std::uint8_t c = StepCourse[static_cast<std::size_t>(k)];
			if (c >= 1 && c <= 6) UiDrawPic(UiPicIndex("bg_cls_" + std::to_string(c)), 130, 325);
			DrawStepEffects(k);
			if (t > from + kStepMs / 2) {
				ShowStepResult(k);
				// The bar moves to the new EXP with the last result, so it doesn't give the
				// outcome away earlier.
				if (k == 3) ShownExp = PetExp;
			} else {
				StepApplied = false;
			}
		}
		if (t > static_cast<std::uint32_t>(kRunMs)) {
			// The plan is cleared before the chooser opens, and the chooser's Show then brings the
			// waiting news. The return leaves out the rest of this frame, whose plan is gone.
			ResetPlan();
			if (Ruvo_PetChoseForm != nullptr) Ruvo_PetChoseForm->Show();
			return;
		}
	}
	DrawPetDetails();
	const TPoint board = BoardPanel->GetScreenPos();
	// Seven cells to a row: cell 10 is in the third column of the second row, 75 right of and 88
	// below the board's corner.
	for (int i = 1; i <= 35; ++i)
		UiDrawPic(PlanCells[static_cast<std::size_t>(i)], board.X + 7 + 34 * ((i - 1) % 7), board.Y + 54 + 34 * ((i - 1) / 7));
}

// ---- The chooser.

bool TRuvo_PetChoseForm::IsTrainablePet(std::uint32_t npc)
{
	switch (npc) {
	case 12002:
	case 12004:
	case 12007:
	case 12009:
	case 12015:
	case 12017:
		return true;
	default:
		return false;
	}
}

bool ListedForTraining(const TFollowNpc &p)
{
	// NpcKnown comes first so that the record is read just for an id the table has.
	return NpcKnown(p.Id) && FNpc->GetNpcRecord(PartnerNpc(p)).Byte89 == 0 && TRuvo_PetChoseForm::IsTrainablePet(p.Id);
}

TRuvo_PetChoseForm::TRuvo_PetChoseForm(TJarvo_GrBasic *AParent)
    : TPartnerPickForm(AParent, "Form_Train_2")
{
	ClassText = "TRuvo_PetChoseForm";
	PartyButton(this, "Btn_Close_S_1", 217, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	// The negative offsets put the help's two close buttons left of the window, over the help
	// picture that Draw places at a fixed spot.
	HelpSmallCloseButton = PartyButton(this, "Btn_Close_S_1", -23, 23, 17, 17);
	HelpSmallCloseButton->OnMouseUp = [this] { ToggleHelp(); };
	HelpSmallCloseButton->Visible = false;
	PartyButton(this, "Btn_exit_3", 126, 263, 67, 25)->OnMouseUp = [this] { Hide(); };
	HelpCloseButton = PartyButton(this, "Btn_close_1", -236, 483, 88, 25);
	HelpCloseButton->OnMouseUp = [this] { ToggleHelp(); };
	HelpCloseButton->Visible = false;
	PartyButton(this, "Btn_Help_1", 54, 263, 67, 25)->OnMouseUp = [this] { ToggleHelp(); };
	PartnerList->SelectColor = 0xFFFFFF;
	PartnerList->FontColor = 0xFFFFFF;
	// The hovered and the chosen row under a half-transparent fill: the list and its blend
	// take no fill level, so the lighter hover tint the window wants has nothing to set.
	PartnerList->BlendHover = PartnerList->ShowMark = PartnerList->BlendMark = true;
	PartnerList->OnClick = [this](std::int32_t row) { PickRow(row); };
	HelpPicture = UiPicIndex("Form_Train_1");
	// Falls back to another picture when the first name isn't found.
	if (HelpPicture == -1) HelpPicture = PetPicture("Form_Train");
}

void TRuvo_PetChoseForm::Show()
{
	PetTrain()->ShowMainInterface(2);
	TJarvo_FixedForm::Show();
	FillList();
	// Comes after the list is filled, and clearing the text keeps the same news from appearing
	// again at the next opening.
	if (Ruvo_PetClsMenu != nullptr && !Ruvo_PetClsMenu->PendingMessage.empty()) {
		PetNotice(Ruvo_PetClsMenu->PendingMessage, kNewsMs);
		Ruvo_PetClsMenu->PendingMessage.clear();
	}
}

void TRuvo_PetChoseForm::Hide()
{
	TJarvo_FixedForm::Hide();
	PetTrain()->ShowMainInterface(1);
	Party()->Send(20, 6, 0);
}

void TRuvo_PetChoseForm::FillList()
{
	HelpSmallCloseButton->Visible = HelpCloseButton->Visible = false;
	int listed = 0;
	// An NPC the table lacks stops the fill at once: no closing, the help stays as it is.
	if (!FillListOf(ListedForTraining, listed)) return;
	// Nobody to train closes the window; no pick follows, since no line was listed.
	if (listed == 0) Hide();
	HelpShown = false;
}

void TRuvo_PetChoseForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	for (std::size_t r = 1; r <= 6; ++r)
		Rows[r]->Visible = false;
	std::size_t r = 1;
	int n = 0;
	for (int no = 1; no <= 10; ++no) {
		const std::uint8_t s = PartnerSlotOfNo(no);
		const TFollowNpc *p = s != 0 ? PartnerInSlot(s) : nullptr;
		if (p == nullptr || !ListedForTraining(*p)) continue;
		// Lines above TopIndex are counted but not drawn, and drawing stops after six rows.
		if (n >= PartnerList->TopIndex && r <= 6) {
			const TPoint at = Rows[r]->GetScreenPos();
			UiTextBox(at.X + NameOffset.X, at.Y + NameOffset.Y, 0, p->HireKind == 1 ? 0xFFFFFF : 255, 0, 100, 16, p->Name);
			Rows[r]->SourceKind = 0;
			Rows[r]->SlotNo = s;
			Rows[r]->Visible = true;
			++r;
		}
		// Kept by list line for PickRow, including lines that are out of view.
		RowNpcIds[static_cast<std::size_t>(n)] = p->Id;
		++n;
	}
}

void TRuvo_PetChoseForm::PickRow(std::int32_t Row)
{
	if (Row < 0 || Row > 10 || Row >= PartnerList->GetCount()) return;
	const std::uint8_t slot = LastSlotWithNpc(RowNpcIds[static_cast<std::size_t>(Row)]);
	if (slot == 0 || Ruvo_PetClsMenu == nullptr) return;
	// SetVisible and not Hide: Hide would bring the main interface back and send 20/6 in the
	// middle of the feature.
	SetVisible(false);
	// Set before Show, which loads the pet's stats, level and look through this slot.
	Ruvo_PetClsMenu->PetSlot = slot;
	Ruvo_PetClsMenu->Show();
}

void TRuvo_PetChoseForm::ToggleHelp()
{
	HelpShown = !HelpShown;
	// The two close buttons follow the help picture, so they can't be clicked without it.
	HelpSmallCloseButton->Visible = HelpCloseButton->Visible = HelpShown;
}

void TRuvo_PetChoseForm::Draw()
{
	// The background and the help are drawn before the base class, so the window and its buttons
	// lie on top of them.
	UiDrawPic(PetPicture("bgp10050", 1), 0, 0);
	if (HelpShown) UiDrawPic(HelpPicture, 160, 70);
	TJarvo_FixedForm::Draw();
}

} // namespace orvel

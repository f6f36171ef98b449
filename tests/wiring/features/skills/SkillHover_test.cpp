// The skill windows' elements on the running client's hover work: the pointer resting on a
// skill tree button or a study cell shows its skill in the information pop-up, on a tree
// view cell in the skill information window, with its guidance lines outside the forget
// mode; elsewhere both go again.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "data/TFNpc.h"
#include "data/TFSkillMenu.h"
#include "features/skills/SkillNpcViewForm.h"
#include "features/skills/SkillStudyForm.h"
#include "features/skills/SkillTreeForm.h"
#include "features/skills/SkillTreeViewForm.h"
#include "gfx/TextRecord.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

constexpr std::uint16_t kSlash = 11001;

class SkillHoverTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		rSkillRec slash;
		slash.Id = kSlash;
		slash.Name = "Slash";
		slash.Key = 1;
		slash.MaxGrade = 5;
		slash.Description = "A quick cut";
		slash.Source = 1; // learnt from a teacher: the view tells where to find one
		test::WriteTable<rSkillRec>(dir, TFSkill::Spec, std::vector<rSkillRec> { slash });
		CreateBare();
		ASSERT_TRUE(skills.ReadFile());
		FSkill = &skills;
		savedEntries = SkillMenuEntries;
		savedCount = SkillMenuEntryCount;
		SkillMenuEntryCount = 1;
		SkillMenuEntries[1] = {};
		SkillMenuEntries[1].Words[1] = kSlash;
		PopInfoForm = &pop;
		SkillInfoForm = &info;
		tree = new TSkillTreeViewForm();
		tree->Setup("", 300, 100, 200, 150);
		MainUIHandler()->AddWindow(tree);
		tree->Visible = true;
		window = new TJarvo_Form();
		window->Setup("", 100, 100, 180, 150);
		window->PixelHitTest = false;
		MainUIHandler()->AddWindow(window);
		window->Visible = true;
		button = new TSkillTreeButton(window);
		study = new TSkillStudy(window);
		cell = new TSkillTreeView(tree);
		plain = new TJarvo_Component(window);
		const auto place = [](TJarvo_GrBasic *e, std::int32_t x, std::int32_t y) {
			e->Setup("", x, y, 40, 40);
			e->PixelHitTest = false;
			e->Tag = 1;
		};
		place(button, 10, 10);
		place(study, 60, 10);
		place(cell, 10, 40);
		place(plain, 110, 10);
	}
	void TearDown() override
	{
		PopInfoForm = nullptr;
		SkillInfoForm = nullptr;
		FSkill = nullptr;
		SkillMenuEntries = savedEntries;
		SkillMenuEntryCount = savedCount;
	}
	void FrameAt(const TJarvo_GrBasic *e)
	{
		const TPoint at = e->GetScreenPos();
		MainInputDevice()->ClearStopObject();
		MainInputDevice()->SetMousePos(at.X + 5, at.Y + 5);
		MainUIHandler()->Paint();
	}

	TFSkill skills;
	decltype(SkillMenuEntries) savedEntries {};
	std::uint16_t savedCount = 0;
	TJarvo_PopInfoForm pop;
	TJarvo_SkillInfoForm info;
	TSkillTreeViewForm *tree = nullptr;
	TJarvo_Form *window = nullptr;
	TJarvo_GrBasic *button = nullptr, *study = nullptr, *cell = nullptr, *plain = nullptr;
};

TEST_F(SkillHoverTest, TheSkillUnderThePointerShowsBesideIt)
{
	struct Case {
		const char *what;
		TJarvo_GrBasic *element;
		bool popUp, skillWindow;
	};
	const Case cases[] = {
		{ "a skill tree button", button, true, false },
		{ "elsewhere", plain, false, false },
		{ "a study cell", study, true, false },
		{ "elsewhere after it", plain, false, false },
		{ "a tree view cell", cell, false, true },
		{ "elsewhere again", plain, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		pop.Lines.clear();
		info.Lines.clear();
		FrameAt(c.element);
		ASSERT_EQ(MainInputDevice()->FStopObject, c.element);
		EXPECT_EQ(pop.Visible, c.popUp);
		EXPECT_EQ(info.Visible, c.skillWindow);
		const auto &lines = c.popUp ? pop.Lines : info.Lines;
		if (c.popUp || c.skillWindow) {
			ASSERT_FALSE(lines.empty());
			EXPECT_NE(lines.front().find("Slash"), std::string::npos) << lines.front();
		}
	}
}

// A tree view cell's skill window ends with the two guidance lines at its bottom; while the
// view forgets skills, they are not drawn.
TEST_F(SkillHoverTest, TheSkillWindowGuidesToTheDoubleClickOutsideTheForgetMode)
{
	SetTextRecording(true);
	for (const std::uint8_t forget : { 0, 1 }) {
		SCOPED_TRACE(forget);
		tree->ForgetMode = forget;
		FrameAt(plain);
		FrameAt(cell);
		ASSERT_TRUE(info.Visible);
		TakeDrawnTexts();
		info.Draw();
		std::vector<std::string> guidance;
		for (const DrawnText &t : TakeDrawnTexts())
			if (t.Text == "Double-click skill icon for" || t.Text == "guidance") {
				EXPECT_EQ(t.X, info.Left + 10) << t.Text;
				EXPECT_EQ(t.Y, info.Top + info.Height - (t.Text == "guidance" ? 16 : 28)) << t.Text;
				guidance.push_back(t.Text);
			}
		const std::vector<std::string> shown { "Double-click skill icon for", "guidance" };
		EXPECT_EQ(guidance, forget == 0 ? shown : std::vector<std::string> {});
	}
	SetTextRecording(false);
	tree->ForgetMode = 0;
}

// A partner's skill of the partner view is described beside the player's skill view window,
// wherever the partner view has been moved.
TEST_F(SkillHoverTest, APartnersViewCellIsDescribedBesideThePlayersViewWindow)
{
	rNpcRec partner;
	partner.Id = 12001;
	partner.Name = "Ann";
	test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { partner });
	TFNpc npcs;
	ASSERT_TRUE(npcs.ReadFile());
	TFNpc *const before = FNpc;
	FNpc = &npcs;
	SkillMenuEntries[1].Words[6] = 12001;
	auto *view = new TSkillNpcViewForm();
	view->Setup("", 40, 300, 200, 150);
	MainUIHandler()->AddWindow(view);
	view->Visible = true;
	auto *partnerCell = new TSkillTreeView(view);
	partnerCell->Setup("", 10, 40, 40, 40);
	partnerCell->PixelHitTest = false;
	partnerCell->Tag = 1;
	FrameAt(partnerCell);
	ASSERT_EQ(MainInputDevice()->FStopObject, partnerCell);
	EXPECT_TRUE(info.Visible);
	EXPECT_EQ(info.Left, tree->Left + 10 + 40 + 10);
	EXPECT_EQ(info.Top, tree->Top + 40);
	FNpc = before;
}

} // namespace
} // namespace orvel

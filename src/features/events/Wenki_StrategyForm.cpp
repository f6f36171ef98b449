// The battle description window: the story so far and the battle's description picture.
#include "features/events/Wenki_StrategyForm.h"

#include <algorithm>

#include "actors/Kestu_Human.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/QuestWidgets.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Lists the story battles up to the quest named by the server, beside that battle's picture and a
// standing figure. The constructor takes the story order from the mark records once;
// OpenFromServer stores the quest number and shows the window; Draw then derives the lines and the
// picture name from those two. A QuestId of 0 means there is nothing to show, and Paint hides the
// window.
TWenki_StrategyForm *Wenki_StrategyForm = nullptr;

namespace {

constexpr std::size_t kStoryBattleSlots = 101;

} // namespace

std::vector<std::uint16_t> BuildStoryBattleList(const TFMark &marks)
{
	// Indexed by story position, with index 0 unused. A 0 marks a free position, which works
	// because the record indexes stored here start at 2.
	std::array<std::uint16_t, kStoryBattleSlots + 1> slots {};
	for (int i = 2; i <= marks.RecordCount(); i += 2) {
		const rMarkRec &r = marks.RecordAt(i);
		if (r.Hidden != 0 || r.StoryPos == 0 || r.BattleNo == 0) continue;
		if (r.StoryPos > kStoryBattleSlots) {
			base::LogWarn("story battle position " + std::to_string(r.StoryPos) + " of mark " + std::to_string(r.Id) + " skipped");
			continue;
		}
		// When two records share a position, the one with the higher index replaces the earlier
		// one.
		slots[r.StoryPos] = static_cast<std::uint16_t>(i);
	}
	std::vector<std::uint16_t> list;
	for (std::size_t p = 1; p <= kStoryBattleSlots; ++p)
		if (slots[p] != 0) list.push_back(slots[p]);
	std::stable_sort(list.begin(), list.end(),
	    [&marks](std::uint16_t a, std::uint16_t b) { return marks.RecordAt(a).StoryPos < marks.RecordAt(b).StoryPos; });
	return list;
}

TWenki_StrategyForm::TWenki_StrategyForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_StrategyForm";
	Setup("Form_Strategy", 0, 0, 787, 576);
	Visible = false;
	CloseButton = QuestButton(this, "Btn_Close_2", 407, 547, 67, 25, [this] { Hide(); });
	SmallCloseButton = QuestButton(this, "Btn_Close_s_1", 765, 23, 17, 17, [this] { Hide(); });
	OkButton = QuestButton(this, "Btn_ok_2", 326, 547, 67, 25, [this] { OkClick(); });
	if (FMark != nullptr) StoryList = BuildStoryBattleList(*FMark);
	Figure = std::make_unique<THuman>(-2);
}

TWenki_StrategyForm::~TWenki_StrategyForm()
{
	if (Wenki_StrategyForm == this) Wenki_StrategyForm = nullptr;
}

void TWenki_StrategyForm::OpenFromServer(const net::BodyReader &body)
{
	QuestId = body.U16(2);
	if (FMark != nullptr && FMark->GetMarkRecord(QuestId).BattleNo != 0) Show();
}

void TWenki_StrategyForm::OkClick()
{
	Hide();
	QuestId = 0;
}

void TWenki_StrategyForm::Paint(TJarvo_HInputDevice &Input)
{
	// OkClick clears QuestId, while the two close buttons only hide the window and keep it.
	if (QuestId == 0) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

std::vector<TWenki_StrategyForm::StoryLine> TWenki_StrategyForm::StoryLines() const
{
	std::vector<StoryLine> lines;
	if (FMark == nullptr) return lines;
	const TPoint at = GetScreenPos();
	const auto add = [&](std::string name, bool present) {
		const std::int32_t len = static_cast<std::int32_t>(name.size());
		// Centres the name in a 194-pixel column at 12 pixels per byte: 8 bytes take 96, so the
		// text starts (194 - 96) / 2 = 49 into the column. Above 16 bytes the term turns negative
		// and the name starts left of the column.
		const std::int32_t x = at.X + 17 + (194 - 12 * len) / 2;
		// The lines added so far set the row: the third name lands 58 + 30 * 2 = 118 below the
		// window's top.
		const std::int32_t y = at.Y + 58 + 30 * static_cast<std::int32_t>(lines.size());
		lines.push_back({ std::move(name), x, y, present });
	};
	// A quest that is not in StoryList never reaches the break, so the whole list comes back with
	// no line marked present.
	for (const std::uint16_t i : StoryList) {
		const rMarkRec &r = FMark->RecordAt(i);
		if (r.Id == QuestId) {
			add(FMark->GetMarkName(QuestId), true);
			break;
		}
		add(r.Name, false);
	}
	return lines;
}

std::string TWenki_StrategyForm::DescriptionPicture() const
{
	if (FMark == nullptr) return {};
	return "BattleDesc_" + std::to_string(FMark->GetMarkRecord(QuestId).BattleNo);
}

void TWenki_StrategyForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	for (const StoryLine &line : StoryLines())
		TKilpa_Chinese::DrawBigText(line.x, line.y, 0, line.present ? 0xFFFFFF : 0x808080, 0, 194, 24, line.name);
	// A description picture the cache does not know yet comes from the picture folder's
	// file of that name, else from the archives.
	const std::string name = DescriptionPicture();
	TJarvo_CachePicDB *cache = GetPicCache();
	// The index is asked for again after the folder attempt, so the archives are searched only if
	// the name is still unknown.
	if (cache != nullptr && cache->GetPicIndex(name) < 0) {
		cache->LoadPicFile("pic\\", name, 1, false);
		if (cache->GetPicIndex(name) < 0) cache->LoadPicFromArchives(name, 0, 1, false);
	}
	if (const std::int32_t pic = UiPicIndex(name); pic >= 0) UiDrawPic(pic, at.X + 214, at.Y + 45);
	// The figure: its animation from the start, standing in the corner.
	constexpr std::int32_t kFigurePicture = 8406;
	if (Trole_show *set = SpriteSetForPicture(kFigurePicture)) {
		Figure->FrameCount = 0;
		Figure->FrameNo = 0;
		Figure->ScreenX = at.X + 780;
		Figure->ScreenY = at.Y + 550;
		std::uint8_t frames = 0, frame = 0;
		set->Draw(kFigurePicture, Figure->Motion, frames, frame, *Figure, 1, 255, 1, 255, 0, false, 0, 0);
	}
}

} // namespace orvel

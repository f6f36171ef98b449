// The quest detail window: the quest's stage text and place, the guide and teleport
// requests and the recruitment posting.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/QuestWidgets.h"
#include "features/events/QuestWindowHost.h"
#include "features/events/Wenki_MissionList.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Shows one quest and sends the player to its place. SetQuest selects the quest and clears any
// route; SetTravelPoint may follow, and a route then takes precedence over the quest's own map.
// Draw works out the texts on each frame, and through PlaceText it also shows and places the
// travel buttons. GoToQuest and GoToQuestPaid check and ask, while SendGuide and SendTeleport
// check again, send the request and close the quest windows.
TWenki_MissonSubInfo *Wenki_MissonSubInfo = nullptr;

namespace {

constexpr TColor kDetailWhite = 0xFFFFFF;
// This quest gets no recruit button in SetQuest, and RecruitClick ignores it as well.
constexpr std::uint16_t kNoRecruitQuest = 13006;

bool DetailNoTeleportMap(std::uint16_t map) { return map == 10081 || map == 10144 || map == 10145; }

// The destinations some travel routes show in place of their last map.
std::uint16_t RouteSceneFor(std::uint16_t completionId, std::uint16_t destination)
{
	// Replaces only the map used for the shown place and the button layout; the travel requests do
	// not pass through here.
	switch (completionId) {
	case 12229: return 12871;
	case 17245: return 12804;
	case 17247: return 12805;
	case 17249: return 12801;
	default: return destination;
	}
}

// The text from three characters after `marker` up to the next "#" (or the end).
std::string StageSectionAfter(const std::string &text, const std::string &marker, bool toEnd)
{
	const std::size_t at = text.find(marker);
	if (at == std::string::npos) return {};
	// Three is the length of a marker such as "#01". From "#01Go#02Back" the marker "#01" yields
	// "Go"; with toEnd the rest is kept whole, further "#" included.
	const std::string rest = text.substr(std::min(text.size(), at + 3));
	return toEnd ? rest : rest.substr(0, rest.find('#'));
}

} // namespace

TWenki_MissonSubInfo::TWenki_MissonSubInfo(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_MissonSubInfo";
	Setup("Form_MissonSubInfo", (QuestScreenWidth() - 212) / 2, (QuestScreenHeight() - 312) / 2, 212, 312);
	Visible = false;
	CloseButton = QuestButton(this, "Btn_Close_1", 64, 283, 88, 25, [this] { Hide(); });
	SmallCloseButton = QuestButton(this, "Btn_Close_s_1", 190, 23, 17, 17, [this] { Hide(); });
	// GoToQuest and GoToQuestPaid are virtual, so in a derived window these buttons run its
	// overrides.
	GuideButton = QuestButton(this, "btn_Guide_2", 36, 246, 56, 25, [this] { GoToQuest(); });
	TeleportButton = QuestButton(this, "btn_teleport_r2", 125, 246, 56, 25, [this] { GoToQuestPaid(); });
	RecruitButton = QuestButton(this, "Btn_LFGBtn", 70, 190, 75, 25, [this] { RecruitClick(); });
	RecruitButton->Visible = false;
}

TWenki_MissonSubInfo::~TWenki_MissonSubInfo()
{
	if (Wenki_MissonSubInfo == this) Wenki_MissonSubInfo = nullptr;
}

// Guards the record lookups of the other methods: an id of 0, an unknown id or a missing mark
// table all count as no quest.
bool TWenki_MissonSubInfo::Known() const { return FMark != nullptr && QuestId != 0 && FMark->IndexOfId(QuestId) != 0; }

bool TWenki_MissonSubInfo::Done() const
{
	return Known() && Player != nullptr && QuestRules(*FMark, *Player).IsDone(QuestId);
}

std::uint16_t TWenki_MissonSubInfo::StartMap() const { return Known() ? FMark->GetMarkRecord(QuestId).MapNo : 0; }

void TWenki_MissonSubInfo::SetQuest(std::uint16_t Quest, bool ShowRecruit)
{
	// Id 0 is ignored and leaves the former quest and its route in place.
	if (Quest == 0) return;
	QuestId = Quest;
	// Clears the route of the former quest; without this the new quest would send the player along
	// it. Callers must therefore set a travel point after SetQuest.
	TravelPoint = 0;
	TravelSlot = 0;
	RecruitButton->Visible = ShowRecruit && Known() && !Done() && Quest != kNoRecruitQuest;
	if (!Visible) Show();
	SetActive(true);
}

void TWenki_MissonSubInfo::SetTravelPoint(std::uint16_t PointId)
{
	TravelPoint = PointId;
	// Slot 0 stands for no route. PlaceText goes by the slot, while the travel requests go by
	// TravelPoint.
	TravelSlot = PointId != 0 && QuestWindows() != nullptr ? QuestWindows()->RouteSlot(PointId) : 0;
}

std::string TWenki_MissonSubInfo::PlaceText()
{
	if (!Known()) return {};
	const std::uint16_t start = FMark->IndexOfId(QuestId);
	// The place comes from the completion record, which follows the start record. If the start
	// record is the last one, record 0 is read instead of going past the end.
	const rMarkRec &done = FMark->RecordAt(start + 1 <= FMark->RecordCount() ? start + 1 : 0);
	std::uint16_t map = done.MapNo;
	const bool route = TravelSlot != 0 && QuestWindows() != nullptr;
	if (route) map = RouteSceneFor(done.Id, QuestWindows()->RouteDestination(TravelSlot));
	// A quest's own place of 0 offers no travel; a travel route always offers its guide.
	if (map == 0 && !route) {
		GuideButton->Visible = false;
		TeleportButton->Visible = false;
		return {};
	}
	GuideButton->Visible = true;
	const bool noTeleport = DetailNoTeleportMap(map);
	TeleportButton->Visible = !noTeleport;
	// Without its neighbour the guide button moves from 36 to 81, towards the middle of the
	// window; both positions are set on each call because the quest can change while the window is
	// open.
	GuideButton->SetPosition(noTeleport ? 81 : 36, GuideButton->Top);
	return map != 0 && QuestWindows() != nullptr ? QuestWindows()->SceneName(map) : std::string {};
}

std::string TWenki_MissonSubInfo::TitleText() const
{
	if (!Known()) return {};
	const rMarkRec &start = FMark->GetMarkRecord(QuestId);
	if (Done()) return start.Name + "(Done)";
	// An unfinished quest has a title only if its text begins with a stage marker; a finished one
	// shows its name in either case.
	return !start.Text.empty() && start.Text[0] == '#' ? start.Name : std::string {};
}

std::string TWenki_MissonSubInfo::StageText() const
{
	if (!Known()) return {};
	const std::string &text = FMark->GetMarkRecord(QuestId).Text;
	if (text.empty() || text[0] != '#') return {};
	if (Done()) return StageSectionAfter(text, "#99", true);
	const std::uint8_t stage = Player != nullptr ? Player->MarkCount(QuestId) : 0;
	// Stage numbers have two digits: 7 looks for "#07" and 12 for "#12". Stage 0 shows the text of
	// stage 1.
	const std::string marker = stage == 0 ? "#01" : stage < 10 ? "#0" + std::to_string(stage) : "#" + std::to_string(stage);
	if (text.find(marker) != std::string::npos) return StageSectionAfter(text, marker, false);
	// A stage without a section of its own falls back to the closing text after "#99".
	return StageSectionAfter(text, "#99", true);
}

void TWenki_MissonSubInfo::Draw()
{
	TJarvo_FixedForm::Draw();
	// Leaves before PlaceText, so for a skill mission window this method does not change the
	// travel buttons either.
	if (SkillMission) return;
	const TPoint at = GetScreenPos();
	// Called on each frame even when no name results, because it also updates the two travel
	// buttons.
	const std::string place = PlaceText();
	if (!place.empty())
		TKilpa_Chinese::DrawTextBox(at.X + (Width - 8 * static_cast<std::int32_t>(place.size())) / 2, at.Y + 223, 0,
		    kDetailWhite, 0, 176, 20, place);
	if (const std::string title = TitleText(); !title.empty())
		TKilpa_Chinese::DrawTextBox(at.X + 20, at.Y + 49, 0, kDetailWhite, 0, 176, 16, title);
	if (const std::string stage = StageText(); !stage.empty())
		TKilpa_Chinese::DrawTextBox(at.X + 20, at.Y + 75, 0, kDetailWhite, 0, 176, 20, stage);
}

bool TWenki_MissonSubInfo::RefuseMap() const
{
	QuestWindowHost *host = QuestWindows();
	// Without a host or player nothing is refused, so callers test the host themselves.
	if (host == nullptr || Player == nullptr || !host->IsCityOrCastleEditMap(Player->MapNo)) return false;
	host->Notice("Can't go", 1000);
	return true;
}

void TWenki_MissonSubInfo::GoToQuest()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || RefuseMap() || host->IsTeleportBlocked() || !Known()) return;
	// Neither a map of its own nor a route means there is nowhere to go, so no question is asked.
	if (StartMap() == 0 && TravelPoint == 0) return;
	if (!Done())
		SendGuide();
	else
		host->Ask("Quest complete. Go to quest location?", [this] { SendGuide(); });
}

void TWenki_MissonSubInfo::SendGuide()
{
	QuestWindowHost *host = QuestWindows();
	// Repeats the checks of GoToQuest because this may run from the answer to a question, when the
	// player's map may have changed.
	if (host == nullptr || RefuseMap() || !Known()) return;
	// A route wins over the quest's own map. If there is neither, the method returns without
	// closing the windows.
	if (TravelPoint != 0)
		host->Send(88, 15, 0); // the route id travels in the send state
	else if (StartMap() != 0)
		host->Send(88, 11, QuestId);
	else
		return;
	HideAfterSend();
}

void TWenki_MissonSubInfo::GoToQuestPaid()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || host->IsTeleportBlocked() || !Known()) return;
	if (StartMap() == 0 && TravelPoint == 0) return;
	// An unfinished quest asks once, about the cost. A finished one first asks whether to go at
	// all, and only that answer opens the question about the cost.
	if (!Done())
		return host->Ask("Consumes 1 Point. Are you sure?", [this] { SendTeleport(); });
	host->Ask("Quest complete. Go to quest location?", [this] {
		// The host is fetched again because the answer comes after GoToQuestPaid has returned.
		if (QuestWindows() != nullptr)
			QuestWindows()->AskInSecondBox("Consumes 1 Point. Are you sure?", [this] { SendTeleport(); });
	});
}

void TWenki_MissonSubInfo::SendTeleport()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || !Known()) return;
	// Walking is stopped before the teleport request goes out.
	host->StopWalking();
	if (TravelPoint == 0) {
		if (StartMap() == 0) return;
		host->Send(88, 18, QuestId);
	} else {
		host->Send(88, 19, 0); // the route's position travels in the send state
	}
	HideAfterSend();
}

// Reached only after a request was sent; closes this window, the quest list and the two stage
// windows together.
void TWenki_MissonSubInfo::HideAfterSend()
{
	Hide();
	if (Wenki_MissionList != nullptr) Wenki_MissionList->Hide();
	if (QuestWindows() != nullptr) {
		QuestWindows()->HideWindow("Faspo_Stage_MissionSubForm");
		QuestWindows()->HideWindow("Faspo_StageForm");
	}
}

void TWenki_MissonSubInfo::RecruitClick()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr) return;
	// On these two maps the player gets a notice instead of the posting.
	if (Player != nullptr && (Player->MapNo == 11804 || Player->MapNo == 12064)) {
		host->Notice("Can't recruit on this map", 3000);
		return;
	}
	// The posting is opened under the id after the quest's own, so quest 12001 would pass 12002.
	if (QuestId != kNoRecruitQuest) host->OpenRecruitPosting(static_cast<std::uint16_t>(QuestId + 1));
}

} // namespace orvel

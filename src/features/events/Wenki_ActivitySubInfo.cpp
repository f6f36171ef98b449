// The event calendar's detail window: one activity's name, level limit, description and
// place, and the trip there.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "data/DataTables.h"
#include "actors/Kestu_Player.h"
#include "features/events/QuestWidgets.h"
#include "features/events/QuestWindowHost.h"
#include "features/events/Wenki_ActivityForm.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows one calendar activity in a window of its own and starts the trip to it. The window stores
// just an index and reads the record from the calendar at each use, so it depends on
// Wenki_ActivityForm and shows changed records without being reopened. Draw goes through
// PlaceText, which also sets the buttons. A confirmed click ends in GoToEvent, which makes the
// checks and sends the request through the calendar's GoRequest.
TWenki_ActivitySubInfo *Wenki_ActivitySubInfo = nullptr;

namespace {

constexpr TColor kSubInfoWhite = 0xFFFFFF;

// Index 0 gives the calendar's slot 0, not nullptr. ReceiveList never fills that slot, so its map
// stays 0 and PlaceText hides the buttons; GoToEvent rules out 0 itself.
const rActivityRec *CalendarEntry(std::uint16_t index)
{
	if (Wenki_ActivityForm == nullptr || index > TWenki_ActivityForm::kEntries) return nullptr;
	return &Wenki_ActivityForm->Activities[index];
}

} // namespace

TWenki_ActivitySubInfo::TWenki_ActivitySubInfo(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_ActivitySubInfo";
	Setup("Form_ActivitySub", 0, 0, 212, 312);
	Visible = false;
	CloseButton = QuestButton(this, "Btn_Close_1", 64, 283, 88, 25, [this] { Hide(); });
	SmallCloseButton = QuestButton(this, "Btn_Close_s_1", 190, 23, 17, 17, [this] { Hide(); });
	GoButton = QuestButton(this, "Btn_GoTo", 76, 244, 67, 25, [this] { GoToClick(); });
	TeleportButton = QuestButton(this, "btn_teleport_2", 125, 244, 56, 25, {});
	TeleportButton->Visible = false;
}

TWenki_ActivitySubInfo::~TWenki_ActivitySubInfo()
{
	if (Wenki_ActivitySubInfo == this) Wenki_ActivitySubInfo = nullptr;
}

void TWenki_ActivitySubInfo::ShowActivity(std::uint16_t Index)
{
	if (QuestWindows() != nullptr && QuestWindows()->Restoring()) return;
	// Centred at each opening, since the constructor leaves the window at 0, 0.
	SetPosition((QuestScreenWidth() - Width) / 2, (QuestScreenHeight() - Height) / 2);
	ActivityIndex = Index;
	TJarvo_FixedForm::Show();
}

std::string TWenki_ActivitySubInfo::LevelText(std::uint8_t limit)
{
	return "(LV limit:" + std::to_string(limit) + "LV)";
}

std::string TWenki_ActivitySubInfo::PlaceText()
{
	const rActivityRec *a = CalendarEntry(ActivityIndex);
	if (a == nullptr || a->MapNo == 0) {
		GoButton->Visible = false;
		TeleportButton->Visible = false;
		return {};
	}
	// The Go button disappears while the player is on the activity's map and returns on leaving
	// it, as this runs with each Draw.
	GoButton->Visible = Player == nullptr || a->MapNo != Player->MapNo;
	if (a->MapNo == kGuildBaseMap) return std::string(kGuildBasePlace);
	return QuestWindows() != nullptr ? QuestWindows()->SceneName(a->MapNo) : std::string {};
}

void TWenki_ActivitySubInfo::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	// Called before the null check, so that the buttons are hidden even when there is no entry to
	// draw.
	const std::string place = PlaceText();
	const rActivityRec *a = CalendarEntry(ActivityIndex);
	if (a == nullptr) return;
	// Centres the place in 177 pixels at 8 per byte: a name of 8 bytes takes 64, and (177 - 64) /
	// 2 shifts it by 56.
	if (!place.empty())
		TKilpa_Chinese::DrawTextBox(at.X + 20 + (177 - 8 * static_cast<std::int32_t>(place.size())) / 2, at.Y + 221, 0,
		    kSubInfoWhite, 0, 176, 20, place);
	TKilpa_Chinese::DrawTextBox(at.X + 20, at.Y + 49, 0, kSubInfoWhite, 0, 176, 16, a->Name);
	if (a->LevelLimit != 0)
		TKilpa_Chinese::DrawTextBox(at.X + 20, at.Y + 75, 0, kSubInfoWhite, 0, 338, 18, LevelText(a->LevelLimit));
	TKilpa_Chinese::DrawTextBox(at.X + 20, at.Y + 95, 0, kSubInfoWhite, 0, 176, 20, a->Description);
}

// Asks without looking at the activity; GoToEvent checks it once the player has agreed.
void TWenki_ActivitySubInfo::GoToClick()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || host->Restoring()) return;
	host->Ask("Go to event location?", [this] { GoToEvent(); });
}

void TWenki_ActivitySubInfo::GoToEvent()
{
	if (QuestTripRefused()) return;
	QuestWindowHost *host = QuestWindows();
	const rActivityRec *a = ActivityIndex != 0 ? CalendarEntry(ActivityIndex) : nullptr;
	if (a == nullptr) return;
	if (const char *refusal = ActivityStateRefusal(a->State); refusal != nullptr) {
		host->Notice(refusal, 2000);
		return;
	}
	const bool guildBase = a->MapNo == kGuildBaseMap;
	// Kinds 22 and 23 take the guild trip whatever their map is. For them the window closes
	// afterwards, refused or not, while for the guild base map itself it stays open.
	if (guildBase || a->Kind == 22 || a->Kind == 23) {
		if (!host->InGuild())
			host->Notice(kGuildTripRefusal, 2000);
		else
			host->GuildBaseTrip();
		if (!guildBase) Hide();
		return;
	}
	host->StopWalking();
	// The calendar exists here, because CalendarEntry returns nullptr without it. The same call
	// limits the index to 100, so one byte holds it.
	Wenki_ActivityForm->GoRequest = std::string(1, static_cast<char>(ActivityIndex));
	host->Send(88, 14, 0);
	Hide();
}

} // namespace orvel

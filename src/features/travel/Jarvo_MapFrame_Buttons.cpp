// The minimap frame's shortcut buttons: their refusals and what each opens or sends.
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/Wenki_LookForGroupForm.h"

namespace orvel {

// True means the click must stop here and the player has already been told why. A null host gives
// false, so callers test the host themselves before relying on the answer.
bool TJarvo_MapFrame::RefuseSpectator()
{
	TravelHost *host = Travel();
	if (host == nullptr || !host->SpectatorInCityWar()) return false;
	host->Notice("Can't use in spectator mode", 1200);
	return true;
}

bool TJarvo_MapFrame::RefuseInterServer()
{
	TravelHost *host = Travel();
	if (host == nullptr || !host->InterServer()) return false;
	host->Notice("Doesn't work on Interserver", 2000);
	return true;
}

// The checks run in a fixed order and the first that applies ends the click. A serverState of 1
// ends it silently, the other refusals made here show a notice.
void TJarvo_MapFrame::GuideStoryClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || RefuseSpectator() || RefuseInterServer()) return;
	const TravelPlayerFacts p = host->PlayerFacts();
	if (p.serverState == 1) return;
	if (p.inEvent) {
		host->Notice("Cant do in event", 1000);
		return;
	}
	// The answers look up Travel() again instead of keeping the host pointer, so a host that is
	// gone by then is simply skipped.
	const auto hideHelp = [] {
		if (Travel() != nullptr) Travel()->HideWindow("HelpForm");
	};
	// This comes before the teleport and team checks because reviewing only opens a window, while
	// the question further down leads to a request being sent.
	if (host->AllStoryQuestsDone()) {
		host->Ask("Review story campaign?", [] {
			if (Travel() != nullptr) Travel()->ShowWindow("Wenki_MissionReviewForm");
		}, hideHelp);
		return;
	}
	if (host->IsTeleportBlocked()) return;
	if (p.teamRole == 2) {
		host->Notice("Cant do in team", 1000);
		return;
	}
	// The answer captures this frame, so the frame has to outlive the question. StoryQuestNo is
	// stored before the request goes out, so it is already set when any reply is handled.
	host->Ask("Go to next story quest?", [this] {
		TravelHost *h = Travel();
		if (h == nullptr) return;
		StoryQuestNo = h->FirstOpenStoryQuest();
		h->Send(88, 1, 0);
	}, hideHelp);
}

void TJarvo_MapFrame::StageClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || RefuseSpectator() || RefuseInterServer()) return;
	if (!host->IntroQuestDone()) {
		host->Notice2("Finish intro quest!", 1500);
		return;
	}
	const bool stage = Faspo_StageForm != nullptr && Faspo_StageForm->Visible;
	const bool board = Wenki_LookForGroupForm != nullptr && Wenki_LookForGroupForm->Visible;
	// Three cases: with none of the four windows open, the stage form opens on page 4; with the
	// stage form or the group board open, the instance list is opened; with just DupMisForm or
	// CreateDupMisForm open, everything is closed.
	if (!stage && !host->WindowVisible("DupMisForm") && !host->WindowVisible("CreateDupMisForm") && !board) {
		if (Faspo_StageForm == nullptr) return;
		Faspo_StageForm->PageMode = 4;
		Faspo_StageForm->Toggle();
		Faspo_StageForm->OpenInstanceList();
	} else if (stage || board) {
		if (Faspo_StageForm != nullptr) Faspo_StageForm->OpenInstanceList();
	} else {
		if (Faspo_StageForm != nullptr) Faspo_StageForm->Hide();
		host->HideWindow("DupMisForm");
		host->HideWindow("CreateDupMisForm");
		if (Wenki_LookForGroupForm != nullptr) Wenki_LookForGroupForm->Hide();
	}
}

void TJarvo_MapFrame::ShowGameClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || RefuseSpectator() || RefuseInterServer()) return;
	if (host->SocialGamePageShown())
		host->CloseSocialGamePage();
	else
		host->OpenSocialGamePage();
}

// Spectators are not refused here, unlike in the story, stage and social page clicks.
void TJarvo_MapFrame::AuctionClick()
{
	TravelHost *host = Travel();
	if (host == nullptr || RefuseInterServer()) return;
	host->ToggleWindow("Ruvo_AuctionManage");
}

void TJarvo_MapFrame::OpenActivity()
{
	TravelHost *host = Travel();
	if (host == nullptr || RefuseInterServer()) return;
	host->ShowWindow("Wenki_ActivityForm");
	// A blink that still has a pending event to show goes on.
	if (MainMapFrame != nullptr && !host->CalendarEventsPending())
		MainMapFrame->StopButtonBlink(MainMapFrame->ActivityButton);
}

// No refusal applies, and the blink stops at once, whereas OpenActivity keeps its blink while
// calendar events are pending.
void TJarvo_MapFrame::ForumClick()
{
	TravelHost *host = Travel();
	if (host == nullptr) return;
	host->ShowWindow("Tuskel_ForumForm");
	if (MainMapFrame != nullptr) MainMapFrame->StopButtonBlink(MainMapFrame->ForumButton);
}

void TJarvo_MapFrame::WinLoseClick()
{
	TFaspo_StageForm *info = Faspo_StageInfoForm;
	if (info == nullptr) return;
	if (!info->Visible) {
		// The page is chosen before Toggle, so the form already has it when it opens.
		info->PageMode = 2;
		info->Toggle();
	} else {
		info->Hide();
	}
}

void TJarvo_MapFrame::ShareWinClick()
{
	TravelHost *host = Travel();
	if (host == nullptr) return;
	const auto hideHelp = [] {
		if (Travel() != nullptr) Travel()->HideWindow("HelpForm");
	};
	const auto showHelp = [] {
		if (Travel() != nullptr) Travel()->ShowWindow("HelpForm");
	};
	// Only the accepting answer sends the request; it holds its own copy of hideHelp, so it does
	// not depend on this call's locals.
	host->AskShareWin("Shared victory: " + std::to_string(25) + "few points. Sure?", [hideHelp] {
		hideHelp();
		if (Travel() != nullptr) Travel()->Send(86, 17, 0);
	}, hideHelp, showHelp);
}

} // namespace orvel

// The inn windows' view of the running client, and the rest scene's bed and sleeper.
#include "wiring/features/trade/TradeWiring.h"

#include <memory>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/trade/InnForms.h"
#include "features/trade/MoneyHost.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/NumberDrawing.h"
#include "shell/Kestu_Game.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// Serves the inn windows from the running client, and the rest scene with a bed picture and a
// sleeping copy of the local player. The inn host keeps no state: it forwards questions, music,
// transitions and sends to the objects that own them. The sleep scene keeps one figure, which
// PlaceSleeper fills and DrawSleeper then draws, so placing has to come before drawing.
constexpr std::uint16_t kBedItem = 39011;

class ShellInnHost final : public InnHost {
public:
	std::uint32_t NowMs() const override { return platform::TickCount(); }
	void Notice(std::string_view text, int ms) override
	{
		Money()->Notice(text, ms);
	}
	// The inn's questions have a box of their own, so the talk of the inn's NPC stays in
	// the main one.
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		NamedTalkBox(kSecondDialogue).ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void Tell(std::string_view text, std::function<void()> click) override
	{
		// A plain message has a single callback: the click is passed as the OK action, and there
		// is no cancel action.
		NamedTalkBox(kSecondDialogue).ShowMessage(text, false, std::move(click), nullptr);
	}
	std::int32_t Gold() const override { return Player != nullptr ? Player->Gold : 0; }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	void HoldEvents() override
	{
		Money()->ReleaseEventHold();
	}
	void StartTransition(std::uint8_t kind, std::function<void()> done) override
	{
		if (Form1 == nullptr) {
			// With no main window there is no transition to wait for, so the follow-up runs at
			// once, before this method returns. Callers must be ready for that.
			if (done) done();
			return;
		}
		Form1->SetTransition(kind);
		// An empty callback does not replace one set earlier; ClearTransitionDone is the way to
		// remove it.
		if (done) Form1->TransCallback = std::move(done);
	}
	void ClearTransitionDone() override
	{
		if (Form1 != nullptr) Form1->TransCallback = nullptr;
	}
	bool MusicOn() const override
	{
		const SoundHost *sound = SoundModuleHost();
		return sound != nullptr && sound->SystemMusicOn();
	}
	std::string PlayingMusic() const override { return CurrentMusicName; }
	// The namespace is needed: inside the class the plain name means this method, which would call
	// itself without end.
	void StopMusic() override { orvel::StopMusic(); }
	void PlayMusic(std::string_view file) override { orvel::PlayMusic(file, false); }
	void SetReceiveHold(std::uint8_t value) override
	{
		if (Form1 != nullptr) Form1->SetHoldFlag(value);
	}
	bool EventInProgress() const override { return EventManage != nullptr && EventManage->EventRunning != 0; }
	int TeamRole() const override { return Player != nullptr ? Player->TeamState : 0; }
};

// The bed of item 39011 with the local player's figure asleep on it.
class ShellSleepScene final : public TSleepSceneHost {
public:
	bool BedPicture(std::int32_t &PicIndex, TRect &Rect) override
	{
		if (FItem == nullptr) return false;
		const std::uint16_t index = FItem->IndexOfId(kBedItem);
		// Index 0 means the table has no such item, and there is no bed to show.
		if (index == 0) return false;
		// The picture is looked up by the icon number written as text, so icon 120 is searched for
		// as "120". PicIndex may already be negative when false is returned.
		PicIndex = UiPicIndex(std::to_string(FItem->IconNumber(index, 0)));
		if (PicIndex < 0) return false;
		// The footprint is asked for only when the item covers several cells. A one-cell item and
		// a failed footprint both get the rectangle 0, 0, 31, 31.
		if (!FItem->IsMultiCell(kBedItem) || !ItemFootprintRect(kBedItem, Rect, PicIndex)) Rect = { 0, 0, 31, 31 };
		return true;
	}
	void PlaceSleeper(std::int32_t X, std::int32_t Y) override
	{
		if (Player == nullptr) return;
		// The copy comes first so that the sleeping motion and the caller's screen position have
		// the last word over what it brings along.
		sleeper_->CopyFrom(*Player);
		sleeper_->FigureNo = Player->FigureNo;
		sleeper_->HairNo = Player->HairNo;
		sleeper_->Motion = kSleepMotion;
		sleeper_->MapX = Player->MapX;
		sleeper_->MapY = Player->MapY;
		sleeper_->ScreenX = X;
		sleeper_->ScreenY = Y;
	}
	void DrawSleeper() override
	{
		// The figure is not copied again here, so a change in the player's looks shows only after
		// the next PlaceSleeper.
		if (Player != nullptr) sleeper_->DrawFigure(0, 1, 0, 255);
	}
	// The sleep mark is drawn 383 pixels left of this: over the sleeper's head.
	std::int32_t SecondFigureX() const override { return sleeper_->ScreenX + 383; }

private:
	static constexpr std::uint8_t kSleepMotion = 26;
	std::unique_ptr<THuman> sleeper_ = std::make_unique<THuman>(0);
};

ShellInnHost gInnHost;
ShellSleepScene gSleepScene;

} // namespace

InnHost &ShellInnHostInstance() { return gInnHost; }
TSleepSceneHost &ShellSleepSceneInstance() { return gSleepScene; }

} // namespace orvel

// The town battle tactics window's host: the battle's soldiers, the target pick, the
// retreat question and the fraction of its pages (wiring of the guilds subsystem).
#include "wiring/features/guild/CastleAnswers.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "features/guild/TownTacticForm.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "net/Kestu_Connect.h"
#include "rules/NumberDrawing.h"
#include "shell/ShellBattleField.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Answers the town tactics window from the client's globals and passes its requests on to the
// connection, the dialogue box and the drawing code. It stores nothing, so a missing battlefield,
// player, connection, box or city gives an empty answer or no action at that call. One static
// instance serves, which InstallTownTacticShell sets or withdraws as the window's host, and
// WiredTownTactic lends out the window's own target record.
class WiredTownTacticHost final : public TownTacticHost {
public:
	std::uint8_t PlayerBattleState() const override { return LocalFightState(); }
	std::vector<std::int32_t> OwnActiveFighters() const override
	{
		std::vector<std::int32_t> slots;
		if (FightField == nullptr || Player == nullptr) return slots;
		// Fighter slots count from 1, so the slot number is the index itself and entry 0 is
		// skipped. The result keeps ascending slot order.
		for (std::int32_t slot = 1; slot <= 100; ++slot) {
			const TFightHum *f = FightField->Fighters[static_cast<std::size_t>(slot)].get();
			if (f != nullptr && f->Active != 0 && f->OwnerId == Player->Id) slots.push_back(slot);
		}
		return slots;
	}
	bool IsSoldierOfBuilding(std::int32_t Slot, std::uint16_t BuildingId) const override
	{
		// The range test must precede the indexing: 0 or 101 answers false without touching
		// Fighters.
		if (FightField == nullptr || Slot < 1 || Slot > 100) return false;
		const TFightHum *f = FightField->Fighters[static_cast<std::size_t>(Slot)].get();
		return f != nullptr && IsBuildingGuardFighter(*f, BuildingId);
	}
	void StartTargetPick() override
	{
		StartTownTargetPick();
	}
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
	}
	void Ask(const std::string &Text, std::function<void()> OnOk, std::function<void()> OnCancel) override
	{
		// If the window found is of another type the cast gives null, and neither OnOk nor
		// OnCancel runs.
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18")))
			box->ShowMessage(Text, false, OnOk, OnCancel);
	}
	// The unit's building at level 0, fitted into 60 by 60; nothing without a picture.
	void DrawBuilding(std::uint16_t BuildingId, std::int32_t X, std::int32_t Y) override
	{
		const TStructManage *city = CityWindows() != nullptr ? CityWindows()->City() : nullptr;
		if (city == nullptr) return;
		// Preset to -1 so that a number GetFittedPicture leaves alone means nothing to draw.
		std::int32_t pic = -1;
		TRect src {}, dst {};
		city->GetFittedPicture(BuildingId, 0, 0, 60, 60, pic, src, dst);
		// The fitted rectangle is relative to the given point: X 200 with dst.Left 5 starts the
		// picture at 205.
		if (pic != -1) UiStretchPic(pic, { X + dst.Left, Y + dst.Top, X + dst.Right, Y + dst.Bottom }, src);
	}
	void DrawFraction(std::int32_t X, std::int32_t Y, std::int32_t Value, std::int32_t Total) override
	{
		DrawMainInfoFraction(X, Y, Value, Total);
	}
};

WiredTownTacticHost gWiredTownTacticHost;

} // namespace

void InstallTownTacticShell(bool On) { SetTownTacticHost(On ? &gWiredTownTacticHost : nullptr); }

TownTacticFields *WiredTownTactic() { return TownTacticForm != nullptr ? &TownTacticForm->Target : nullptr; }

} // namespace orvel

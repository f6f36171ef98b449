// The server games' host over the local player, the world-player registry, the bag, the
// item table, the trade lock, the chat windows and the character drawing.
#include <map>
#include <memory>
#include <string>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "hud/ChatShell.h"
#include "hud/HudWindows.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "minigames/ServerGameHost.h"
#include "rules/EquipChecks.h"
#include "rules/MallAndCouple.h"
#include "shell/InputGates.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

namespace {

// Answers the server-run games' questions from the running client: who the local player is, what
// the bag holds, how other players are called and drawn. Reads that go through a global pointer
// fall back to 0, false, an empty string or -1 when that pointer is null. The drawing methods
// share figures_, a cache from slot number to a built character, so a slot keeps its figure
// between frames until another id is asked for or the figure is dropped. InstallServerGameHost
// owns the single instance and publishes it through SetServerGameHost.
constexpr std::size_t kSeatNameBytes = 17;
// Index of the look slot that FigureOf empties after each successful build, so a copied figure is
// drawn without what its source had there.
constexpr std::size_t kHandLook = 3;

class ShellServerGameHost final : public ServerGameHost {
public:
	explicit ShellServerGameHost(TForm1 &form)
	    : form_(form)
	{
	}

	std::uint32_t PlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	std::int32_t PlayerGold() const override { return Player != nullptr ? Player->Gold : 0; }
	std::uint16_t PlayerMapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool PlayerInBattle() const override { return InPlayerBattle(); }
	std::int32_t CountBagItem(std::uint16_t item) const override { return Items().Lists().CountBagItem(item); }
	int FreeBagCells() const override { return Items().Things().CountFreeSlots(); }
	// Counts only stacks whose slot passes both the lock test and the use test, unlike
	// CountBagItem, which asks the item lists directly. With stacks of 5 and 3 of the item and the
	// second one locked, the result is 5.
	std::int32_t CountUsableBagItem(std::uint16_t item) override
	{
		TPlayerItems &bag = Items().Lists();
		TThingManage &things = Items().Things();
		std::int32_t total = 0;
		// Bag slots are numbered from 1, so the last slot is kBagSlots itself.
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
			const TThing &thing = bag.Bag(slot);
			if (thing.Count == 0 || thing.ItemId != item) continue;
			if (things.CheckSlotLock(slot, false, 0) == 0 && things.CanUseSlot(slot)) total += thing.Count;
		}
		return total;
	}
	std::int32_t PlayerPoints() const override { return PlayerMall().MallPoints; }
	bool TradeLocked() override { return IsItemActionLocked(2, true, 2); }
	void PosePlayer(std::uint8_t action, std::uint8_t motion) override
	{
		if (Player == nullptr) return;
		Player->ActionCode = action;
		Player->Motion = motion;
		// The present cell becomes the walk target, so no unfinished walk is left to compete with
		// the pose, and frame 0 starts the motion from its beginning.
		Player->WalkTargetX = Player->MapX;
		Player->WalkTargetY = Player->MapY;
		Player->FrameNo = 0;
	}

	bool WorldPlayerKnown(std::uint32_t id) const override
	{
		return WHumManage != nullptr && id != 0 && WHumManage->FindById(static_cast<std::int32_t>(id)) != nullptr;
	}
	std::string WorldPlayerName(std::uint32_t id) const override
	{
		return WHumManage != nullptr && id != 0 ? WHumManage->NameOfId(static_cast<std::int32_t>(id)) : std::string {};
	}
	std::string ItemName(std::uint16_t item) const override
	{
		// An index of 0 means the item is not in the table, so it is ruled out before the record
		// is read.
		return FItem != nullptr && item != 0 && FItem->IndexOfId(item) != 0 ? FItem->GetItemRecord(item).Name : std::string {};
	}

	std::int32_t ItemPicture(std::uint16_t item) override
	{
		return FItem != nullptr ? FItem->GetItemPicIndex(item) : -1;
	}

	void SetWhisperTarget(std::uint32_t id) override { ChatSetWhisperTargetOfBoth(static_cast<std::int32_t>(id)); }
	void SetWhisperTargetInUse(std::uint32_t id) override { ChatSetWhisperTarget(static_cast<std::int32_t>(id)); }
	void AddChatLine(std::uint32_t speaker, std::string_view text) override
	{
		if (TTalkMsgForm *box = HudWindows().TalkMsgForm) box->AddMessage(static_cast<std::int32_t>(speaker), text, 255);
	}
	void KeepChatActive() override
	{
		for (const char *name : { "TalkMsgForm", "Jarvo_InputBar" })
			if (auto *w = dynamic_cast<TJarvo_Component *>(Windows().Find(name)); w != nullptr && w->Visible) w->SetActive(true);
	}
	void SetSystemVolume(std::uint8_t mode) override { form_.SetSystemVolume(mode); }
	void ShowBoxText(std::string_view box, std::string_view text, std::int32_t ms) override
	{
		if (TJarvo_TalkMsgFormPlus *b = DialogueBox(box)) b->ShowText(text, ms, false, false);
	}
	TJarvo_TalkMsgFormPlus *DialogueBox(std::string_view box) override
	{
		// Null both when no window has this name and when the window is of another class, so
		// callers must test the result as ShowBoxText does.
		return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(box));
	}

	bool DrawPlayerFigure(int slot, std::uint32_t id, std::int32_t x, std::int32_t y, std::uint8_t motion) override
	{
		THuman *human = FigureOf(slot, id);
		if (human == nullptr) return false;
		// Cell and walk target are equal, so the figure stands still; its place on screen comes
		// from ScreenX and ScreenY alone.
		human->MapX = human->MapY = 1;
		human->WalkTargetX = human->WalkTargetY = 1;
		human->ScreenX = x;
		human->ScreenY = y;
		human->Motion = motion;
		human->DrawFigure(1, 1, 0, 255);
		return human->PointerOver != 0;
	}
	bool DrawPlayerPortrait(int slot, std::uint32_t id, std::int32_t x, std::int32_t y, std::uint8_t frame) override
	{
		THuman *human = FigureOf(slot, id);
		if (human == nullptr) return false;
		human->FrameNo = frame;
		// The figure is reused from frame to frame, so an earlier hit is cleared before this
		// draw's result is returned.
		human->PointerOver = 0;
		DrawRoleImageAt(*human, x, y);
		return human->PointerOver != 0;
	}
	void DrawPlayerHeadModel(
	    int slot, std::uint32_t id, std::int32_t x, std::int32_t y, std::int32_t first3, std::int32_t first4) override
	{
		THuman *human = FigureOf(slot, id);
		if (human == nullptr) return;
		DrawHeadModelAt(*human, x, y, first3, first4);
	}
	std::uint8_t SpriteSetNumber() const override { return ContentLevel; }
	void ForgetPlayerFigures() override { figures_.clear(); }
	void SpeakAsPlayer(TJarvo_TalkMsgFormPlus &box) override { orvel::SpeakAsPlayer(box, Player); }
	void TakePlayerFigure(int slot, std::uint32_t id) override
	{
		// Dropping the slot first forces a rebuild even for the same id; FigureOf alone would hand
		// back the cached figure with its old looks.
		figures_.erase(slot);
		FigureOf(slot, id);
	}

private:
	// The figure of a slot for a player, made again when the slot's player changes.
	THuman *FigureOf(int slot, std::uint32_t id)
	{
		if (id == 0) return nullptr;
		Figure &f = figures_[slot];
		// Both parts matter: after a failed lookup the slot holds the id but no figure, so the
		// next call searches again and finds a player who has become known since.
		if (f.human && f.id == id) return f.human.get();
		f.id = id;
		f.human = std::make_unique<THuman>(-1);
		if (Player != nullptr && id == Player->Id) {
			f.human->CopyFromPlayer();
		} else if (TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(static_cast<std::int32_t>(id)) : nullptr) {
			f.human->LoadWorldPlayerLook(*record);
			// Only names from a world-player record are cut here, to 17 bytes; the local player's
			// copy takes the branch above.
			f.human->Name = CutBig5(record->Name, kSeatNameBytes);
		} else {
			f.human.reset();
			return nullptr;
		}
		f.human->LookSlotAt(kHandLook).Clear();
		return f.human.get();
	}

	// The id is the one last asked for; human stays null when no player was found for it.
	struct Figure {
		std::uint32_t id = 0;
		std::unique_ptr<THuman> human;
	};
	TForm1 &form_;
	std::map<int, Figure> figures_;
};

std::unique_ptr<ShellServerGameHost> gServerGameHost;

} // namespace

void InstallServerGameHost(TForm1 *form)
{
	// The old host is withdrawn before it is destroyed, so the games never hold a dangling
	// pointer. A null form stops here and leaves no host; otherwise the form must outlive the
	// host, which keeps a reference to it.
	SetServerGameHost(nullptr);
	gServerGameHost.reset();
	if (form == nullptr) return;
	gServerGameHost = std::make_unique<ShellServerGameHost>(*form);
	SetServerGameHost(gServerGameHost.get());
}

} // namespace orvel::wiring::minigames

// The item mall in the running client: what its model and windows ask of the notice and
// dialogue boxes, the connection, the chat box, the local player, the bag and the house,
// the equipment window's bag cells and the figures they draw.
#include "wiring/features/mall/MallWiring.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "actors/ActionEventFlags.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/guild/Hobra_Organ.h"
#include "features/housing/TChangeBody.h"
#include "features/housing/Zello_Furniture.h"
#include "features/mall/MallHost.h"
#include "features/social/FriendTable.h"
#include "features/travel/Fivra_StarSystem.h"
#include "hud/HudWindows.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "hud/StatusValues.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/ObtItemForm.h"
#include "minigames/Conundrum.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/EquipChecks.h"
#include "rules/MallAndCouple.h"
#include "rules/RuleActors.h"
#include "rules/TCalculator.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/actors/WorldPlayerNames.h"

namespace orvel {

namespace {

// Answers the mall's questions about the player, the bag, the house and the guild, and carries out
// its notices, messages and figure drawing. ShellMallHost keeps no data of its own: it reads the
// client's globals at each call, with 0, empty or no action as the fallback where a pointer is
// tested. The cell accessors take slots from 1 to kBagSlots and check them with MallBagSlot, while
// the lock and use checks pass the slot on as given. Card and CartSpace do real computing; much of
// the rest forwards.
bool MallBagSlot(int slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

// The local player's attribute codes of the free points, the power and the rank.
constexpr std::uint8_t kFreePointsCode = 37, kPowCode = 66, kRankCode = 67;

class ShellMallHost final : public MallHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void PlainNotice(std::string_view text, std::int32_t ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(text, ms, false, false);
	}
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		// Without the main dialogue box the question is dropped and neither callback runs.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	void ChatLine(std::string_view text) override
	{
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm; chat != nullptr && Player != nullptr)
			chat->AddMessage(static_cast<std::int32_t>(Player->Id), text, 0);
	}
	bool TakePrizeAnnounced() override
	{
		TTalkMsgForm *chat = HudWindows().TalkMsgForm;
		// Asking uses the mark up: the first call after an announcement clears it and answers
		// true, the next answers false, so one prize is not taken twice.
		if (chat == nullptr || !chat->CongratsShown) return false;
		chat->CongratsShown = false;
		return true;
	}
	TPoint Pointer() const override
	{
		const TJarvo_HInputDevice *input = MainInputDevice();
		return input != nullptr ? TPoint { input->X, input->Y } : TPoint {};
	}
	std::uint32_t Tick() const override { return platform::TickCount(); }

	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string(); }
	std::int32_t PlayerLevel() const override { return Player != nullptr ? Player->Level : 0; }
	std::int32_t PlayerPoints() const override { return PlayerMall().MallPoints; }
	std::int32_t GoldCoins() const override { return Player != nullptr ? Player->Gold : 0; }
	std::int32_t BonusPoints() const override { return PlayerMall().BonusPoints; }
	bool InBattle() const override { return LocalFightState() != 0; }
	std::uint8_t TeamState() const override { return Player != nullptr ? Player->TeamState : 0; }
	std::uint16_t MapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool SpecialAction(int flag) const override
	{
		// Flags run from 0 to 7, and the range is tested before the index is used.
		return SpecActionSet != nullptr && flag >= 0 && flag < 8 && SpecActionSet->Flags[static_cast<std::size_t>(flag)] != 0;
	}
	bool MallBuyLocked(bool show) override { return IsMallBuyLocked(show); }
	// The qualifier is needed, because inside the class the plain name finds this method and hides
	// the free function.
	bool CanEquipItem(std::uint16_t item) override { return orvel::CanEquipItem(item, false); }
	MallPlayerCard Card() const override
	{
		MallPlayerCard c;
		// Without a player the card goes back as constructed, and the caller gets no sign of it.
		if (Player == nullptr) return c;
		const TPlayer &me = *Player;
		c.Hp = me.Hp;
		c.MaxHp = me.MaxHp;
		c.Sp = me.Sp;
		c.MaxSp = me.MaxSp;
		c.Exp = me.Experience;
		c.Job = me.Job;
		c.Element = me.Element;
		c.BodyType = me.BodyType;
		// Kept as a byte for the card, and used below as a yes or no that selects the experience
		// figures.
		c.ExpFlag = static_cast<std::uint8_t>(me.GetAttr(attr::Rebirth));
		c.RankIcon = static_cast<std::uint8_t>(me.GetAttr(kRankCode));
		c.Pow = me.GetAttr(kPowCode);
		// The free points and the attributes as the status window reads them.
		c.FreePoints = me.AttrValues[kFreePointsCode];
		// The order fixes the meaning of Attr: index 0 is Str, 1 Con, 2 Int, 3 Wis and 4 Agi.
		static constexpr int kAttributes[5] = { attr::Str, attr::Con, attr::Int, attr::Wis, attr::Agi };
		for (std::size_t i = 0; i < 5; ++i)
			c.Attr[i] = me.AttrValues[static_cast<std::size_t>(kAttributes[i])];
		// The stats without what the equipment totals add to them (the card adds the worn
		// items' own effects back); the totals are the equipment bonus values.
		c.Stat[0] = me.MaxHp - me.AttrValues[attr::MaxHpBonus];
		// With a maximum of 500 and a bonus of 120 the card gets 380.
		c.Stat[1] = me.MaxSp - me.AttrValues[attr::MaxSpBonus];
		// This table and the next run in parallel: entry i of both must name the same stat. The
		// results follow HP and SP, so Matk at i = 2, less MatkBonus, lands in Stat[4].
		static constexpr int kStats[5] = { attr::Atk, attr::Def, attr::Matk, attr::Mdef, attr::Spd };
		static constexpr int kTotals[5] = { attr::AtkBonus, attr::DefBonus, attr::MatkBonus, attr::MdefBonus, attr::SpdBonus };
		for (std::size_t i = 0; i < 5; ++i)
			c.Stat[i + 2] = me.GetAttr(static_cast<std::uint8_t>(kStats[i])) - me.AttrValues[static_cast<std::size_t>(kTotals[i])];
		if (Calculator != nullptr) {
			// The two calls differ in kind: at level 50 this one asks for the total belonging to
			// level 50, the next for the figure of level 51 alone.
			c.LevelExp = Calculator->TotalExpOfLevel(me.Level, c.ExpFlag != 0);
			c.NextLevelExp = Calculator->ExpOfLevel(static_cast<std::uint8_t>(me.Level + 1), c.ExpFlag != 0);
		}
		return c;
	}

	// Tries the whole cart against the free room. The result is 0 when all lines fit, 1 when the
	// bag is too full and 2 when the house has no place left. Lines are tried in order, and the
	// first that fails decides the answer. Without the item table it also answers 0.
	int CartSpace(std::span<const MallSpaceLine> lines) const override
	{
		if (FItem == nullptr) return 0;
		TZello_ItemGrid grid(FItem);
		// The trial works on a local copy of the equipment window's grid, so pieces can be placed
		// without altering the window's own member. Without that window the newly made grid is
		// used.
		if (Jarvo_EquipForm2 != nullptr) grid = Jarvo_EquipForm2->ItemGrid;
		int freePlaces = 0;
		const TZello_FurnitureMng &furniture = Utensils().Furniture();
		// A furniture record with item id 0 is a free place; records count from 1.
		for (int i = 1; i <= TZello_FurnitureMng::kPieces; ++i)
			if (furniture.Record(i).ItemId() == 0) ++freePlaces;
		for (const MallSpaceLine &line : lines) {
			if (FItem->GetBagKind(line.ItemId) != 0) {
				int cell = 0;
				// AddItem's result is compared with the pieces wanted: 20 placed of 30 means a
				// full bag. Earlier lines stay in the trial grid, so they use up room for the
				// later ones.
				if (grid.AddItem(line.ItemId, line.Pieces, cell) < line.Pieces) return 1;
			} else if (freePlaces-- <= 0) {
				// The count drops by one for each furniture line tested. With 2 free places the
				// tests see 2, 1 and 0, so the third such line ends here.
				return 2;
			}
		}
		return 0;
	}
	int ExtraStoreFree() const override { return ObtItemForm != nullptr ? ObtItemForm->CountFreeEntries() : 0; }

	std::uint8_t RunningMinigame() const override
	{
		return SportGameNo();
	}
	bool StarSkyActive() const override { return StarSkyPhase() != 0; }
	bool QuizShown() const override { return QuizWindowShown(); }
	bool OnInterserver() const override { return orvel::OnInterserver(); }

	std::int32_t OnlinePlayerId(std::string_view name) const override
	{
		// An empty name is not searched for. The answer 0 stands for nobody found.
		if (WHumManage == nullptr || name.empty()) return 0;
		const TWorldPlayer *record = WorldPlayerNamed(name);
		return record != nullptr ? static_cast<std::int32_t>(record->Id) : 0;
	}
	std::vector<std::string> FriendNames() const override { return FriendNameList(); }
	std::vector<MallGuildMember> GuildMembers() const override
	{
		std::vector<MallGuildMember> members;
		// Bounded by both the member count and the table's rows. Unlike the mailbox's guild list,
		// this one keeps the local player and rows with id 0.
		for (std::int32_t row = 1; row <= GuildMemberCount && row <= kGuildRows; ++row) {
			// Qualified because this method has the same name as the global table and would hide
			// it.
			const rGuildMemberRec &m = orvel::GuildMembers[static_cast<std::size_t>(row)];
			members.push_back({ m.Id, m.Name });
		}
		return members;
	}

	void RunSystemCommand(int command) override
	{
		// Command 10 opens the refill window; other numbers are ignored here.
		if (command != 10) return;
		if (orvel::OnInterserver()) return ShowNoticeText("Doesn't work on Interserver", 3000);
		if (TJarvo_ReFillForm *refill = RefillForm()) refill->Show();
	}
	void ToggleTradeLockWindow() override
	{
		if (Windows().Visible("ExchangeLockForm"))
			Windows().Hide("ExchangeLockForm");
		else
			Windows().Show("ExchangeLockForm");
	}
	// No store asks the points-card box: the NPC store window (TZello_NpcStoreForm) lists
	// item ids from the event script, has no points-card entries (kind 26) and buys its whole
	// cart with 27/1; the stall buyer's window, which does list a points card and send 23/33,
	// buys without this box; the vendor purchase menu is only a visible flag; nothing else
	// names a store that asks it (searched "AskBuyCard", "AskBuyOne", "THobra_BeeMenu").
	void NpcStoreBuy(std::int32_t) override { }

	MallBagCell BagCell(int slot) const override
	{
		// A slot outside the bag gives a default cell instead of reading the lists.
		if (!MallBagSlot(slot)) return {};
		const TThing &thing = Items().Lists().Bag(slot);
		const TBagSlotState &state = Items().Lists().SlotState(slot);
		// Joins two lists kept under the same slot number: the item's data from Bag, the lock and
		// pending marks from SlotState. The order must follow the fields of MallBagCell.
		return { thing.ItemId, thing.Count, thing.ForgeLevel, state.LockCode, state.OperationMark, thing.PicIndex };
	}
	void SetBagCellLock(int slot, std::uint8_t code) override
	{
		// Changes only the client's own slot state and sends nothing. A slot outside the bag is
		// ignored, as in the two setters below.
		if (MallBagSlot(slot)) Items().Lists().SlotState(slot).LockCode = code;
	}
	void SetBagCellPending(int slot, std::uint8_t code) override
	{
		if (MallBagSlot(slot)) Items().Lists().SlotState(slot).OperationMark = code;
	}
	void SetForgeLevel(int slot, std::uint8_t level) override
	{
		if (MallBagSlot(slot)) Items().Lists().Bag(slot).ForgeLevel = level;
	}
	std::uint8_t CheckSlotLock(int slot, bool show, std::uint8_t allowed) override
	{
		return Items().Things().CheckSlotLock(slot, show, allowed);
	}
	bool CanUseSlot(int slot) override { return Items().Things().CanUseSlot(slot); }
	int FindFreeGridCell(std::uint16_t item) override { return Items().Things().FindFreeGridCell(item); }

	// The copy wears the player's own look: a transformation ends on it.
	void CopyPlayerLook(THuman &model) override
	{
		if (Player == nullptr) return;
		// The copy must come first, since copying afterwards would bring the transformed look
		// back. RestoreBody is given the model, not the player, so the mall's figure is the one
		// changed.
		model.CopyFrom(*Player);
		if (ChangeBody != nullptr) ChangeBody->RestoreBody(model, false);
	}
	// The composed figure standing at the point; the head models of body types 3 and 4 too.
	void DrawFigure(THuman &figure, std::int32_t x, std::int32_t y) override
	{
		if (figure.BodyType == 3 || figure.BodyType == 4) DrawRoleImageAt(figure, x, y);
		// Screen and map position are set alike before drawing, and they stay on the caller's
		// figure afterwards.
		figure.ScreenX = figure.MapX = x;
		figure.ScreenY = figure.MapY = y;
		figure.DrawFigure(0, 1, 0, 255);
	}
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) override
	{
		// Clamped before the narrowing to a byte: 300 is drawn as 255 and -1 as 0, where a bare
		// cast would give 44 and 255.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(level, 0, 255)), { x, y }, false);
	}
	void DrawRankIcon(std::int32_t rank, std::int32_t x, std::int32_t y) override
	{
		hud::MainStatusValues().DrawRankIcon(rank, { x, y }, -1, 0, 0, Pointer());
	}
};

ShellMallHost gShellMallHost;

} // namespace

// The instance lives as long as the program, so the mall's attach step can pass its address to
// SetMallHost and detach only has to set null.
MallHost &ShellMallHostInstance() { return gShellMallHost; }

} // namespace orvel

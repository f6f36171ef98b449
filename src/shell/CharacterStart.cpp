// Making the characters' objects and the sprite sets at start-up (client shell).
#include "shell/CharacterStart.h"

#include <array>
#include <string>

#include "actors/ActionEventFlags.h"
#include "actors/Fivra_RidePet.h"
#include "actors/Kestu_HumManage.h"
#include "actors/SpriteCatalogue.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "rules/Rules_Recv.h"
#include "shell/AutoItemUse.h"
#include "shell/ItemShell.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace {

// These pointers do not own the figures. The manager set does, through HeldObject, which clears an
// entry when its figure goes, so an entry is either a live figure or nullptr. Index 0 stands for
// TempHuman1.
std::array<THuman *, 4> SpareFigures {};
THuman *CreationFigure = nullptr;

// The first other-player slot lives as long as the other objects of the creation step.
class FirstPlayerSlot final : public ManagerObject {
public:
	// Slot 0 is tied to this object's lifetime. FreeOtherPlayers leaves it alone, and the
	// destructor here hands the whole table to FreeAll.
	FirstPlayerSlot() { Players.Make(0); }
	~FirstPlayerSlot() override { Players.FreeAll(); }
};

// The HeldObject constructor writes the raw pointer into the global before Adopt is called, and
// from then on the manager set decides how long the object lives.
template <typename T> void HoldIn(ManagerSet &managers, std::string_view name, std::unique_ptr<T> object, T **global)
{
	managers.Adopt(name, std::make_unique<HeldObject<T>>(std::move(object), global));
}

} // namespace

void MakeCharacterManager(ManagerSet &managers)
{
	// A second call keeps the manager already held, together with its player count and pointed
	// target.
	if (managers.Find("THumManage") == nullptr)
		HoldIn(managers, "THumManage", std::make_unique<THumManage>(), &HumManage);
}

void MakeLocalPlayer(ManagerSet &managers)
{
	HoldIn(managers, "TPlayer", std::make_unique<TPlayer>(), &Player);
	// Needs Player to be set by the line above, because the auto-play state is a member inside
	// that object.
	SetAutoPlayState(&Player->AutoPlay);
	ResetPlayerReceivedState();
	managers.Adopt("TPlayers", std::make_unique<FirstPlayerSlot>());
	HoldIn(managers, "THuman", std::make_unique<THuman>(-2), &CreationFigure);
}

void MakeRidePetTable(ManagerSet &managers)
{
	HoldIn(managers, "Fivra_TRidePet", std::make_unique<Fivra_TRidePet>(), &RidePetTable);
}

void BuildRidePetIndex()
{
	// Does nothing until MakeRidePetTable has set the global.
	if (RidePetTable != nullptr) RidePetTable->BuildFromNpcTable();
}

void MakeSpecActionSet(ManagerSet &managers)
{
	HoldIn(managers, "TSpecActionSet", std::make_unique<TSpecActionSet>(), &SpecActionSet);
}

void MakeSpareFigures(ManagerSet &managers)
{
	static constexpr std::array<const char *, 4> names { "TempHuman1", "TempHuman2", "TempHuman3", "TempHuman4" };
	for (std::size_t i = 0; i < names.size(); ++i) {
		// A name already held is skipped, so a repeated call fills only the gaps and pointers to
		// the existing figures stay valid.
		if (managers.Find(names[i]) != nullptr) continue;
		auto figure = std::make_unique<THuman>(-1);
		if (i == 3) figure->Kind = KindMapNpc;
		HoldIn(managers, names[i], std::move(figure), &SpareFigures[i]);
	}
}

THuman *SpareFigure(std::size_t number)
{
	// Numbers start at 1: 4 gives SpareFigures[3], while 0 and 5 give nullptr. The lower bound
	// also stops 0 - 1 from wrapping in the unsigned type.
	return number >= 1 && number <= SpareFigures.size() ? SpareFigures[number - 1] : nullptr;
}

void RenewLocalPlayer(ManagerSet &managers, std::string_view code)
{
	if (Player == nullptr) return;
	auto renewed = std::make_unique<TPlayer>();
	renewed->AccountNo = Player->AccountNo;
	renewed->AccountText = Player->AccountText;
	renewed->Id = Player->Id;
	// The text is copied while the old player is still alive, so the view may point into that
	// player's own strings.
	renewed->CodeText = std::string(code);
	// Its marks start empty: the quest windows rebuild from them, not keep the old rows.
	renewed->MarkFlagsChanged = 1;
	// Replace frees the old player and points the global at the new one. References taken from
	// LocalPlayer() before this are dangling afterwards.
	if (auto *held = managers.FindAs<HeldObject<TPlayer>>("TPlayer")) held->Replace(std::move(renewed));
	// The installed auto-play pointer still aims into the freed player, so it must be set again
	// before the automatic item use reads it.
	if (Player != nullptr) SetAutoPlayState(&Player->AutoPlay);
	ResetPlayerReceivedState();
	// The sale request byte is the player's: a request the old one left unanswered no
	// longer holds the sale windows' buttons.
	SaleRequestByte() = 0;
}

void SetPlayerWalkTarget(std::int32_t x, std::int32_t y)
{
	TPlayer &player = LocalPlayer();
	player.WalkTargetX = x;
	player.WalkTargetY = y;
	// A target equal to the current position is stored, but the standing flag, action and facing
	// stay as they are.
	if (x == player.MapX && y == player.MapY) return;
	player.Standing = 0;
	player.ActionCode = 0;
	player.FaceTarget();
}

void FreeOtherPlayers()
{
	for (std::int32_t slot = 1; slot <= MaxOtherPlayers; ++slot)
		Players.Free(slot);
	// Keeps OtherPlayerCount in step with the slots just emptied.
	if (HumManage != nullptr) HumManage->PlayerCount = 0;
}

void FillPlayerValuePairs()
{
	TPlayer &p = LocalPlayer();
	p.ValuePairs = { p.Hp, p.MaxHp, p.Sp, p.MaxSp, p.Level, p.Element, p.Job, p.MapNo, p.MapX, p.MapY, p.LookNo };
}

void FillJumpHolder(std::uint16_t map, std::int32_t x, std::int32_t y)
{
	// A dynamic_cast of nullptr gives nullptr, so a window that is absent or of another class
	// leaves the target unstored.
	if (auto *holder = dynamic_cast<TBrelo_Twinkle *>(Windows().Find("Brelo_Twinkle"))) {
		holder->JumpMap = map;
		holder->JumpX = x;
		holder->JumpY = y;
	}
}

void DescribeLocalCharacter(std::string &out)
{
	const TPlayer &p = LocalPlayer();
	const auto line
	    = [&out](std::string_view name, std::int64_t a) { out += std::string(name) + " " + std::to_string(a) + "\n"; };
	const auto pair = [&out](std::string_view name, std::int64_t a, std::int64_t b) {
		out += std::string(name) + " " + std::to_string(a) + "," + std::to_string(b) + "\n";
	};
	line("player-id", p.Id);
	line("player-map", p.MapNo);
	pair("player-at", p.MapX, p.MapY);
	pair("player-walk-target", p.WalkTargetX, p.WalkTargetY);
	line("player-level", p.Level);
	pair("player-hp", p.Hp, p.MaxHp);
	pair("player-sp", p.Sp, p.MaxSp);
	line("player-gold", p.Gold);
	// The bag's filled slots, "SLOT:ITEM:COUNT" each, whether a window shows them or not.
	out += "player-bag";
	const auto bag = Items().Lists().BagSlots();
	// Slots are printed from 1: item 38034, two pieces, in bag[0] becomes " 1:38034:2". Empty
	// slots are left out, so the numbers may jump.
	for (std::size_t i = 0; i < bag.size(); ++i)
		if (bag[i].ItemId != 0)
			out += " " + std::to_string(i + 1) + ":" + std::to_string(bag[i].ItemId) + ":" + std::to_string(bag[i].Count);
	out += '\n';
	line("player-robot-form", p.RobotForm);
	line("player-story-scene", p.InStoryScene);
	line("map-npcs", MapNpc.Count);
}

TPlayer &LocalPlayer()
{
	// Callers get a usable reference even before start-up. The blank is one static object, so
	// values written to it stay there and are not carried into the real player made later.
	if (Player != nullptr) return *Player;
	static TPlayer blank;
	return blank;
}

bool PlayerStallOpen()
{
	const TPlayer &p = LocalPlayer();
	return p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0;
}

std::int32_t OtherPlayerCount() { return HumManage != nullptr ? HumManage->PlayerCount : 0; }

TPlayers *OtherPlayerAt(std::int32_t slot)
{
	if (slot < 1 || slot > MaxOtherPlayers) return nullptr;
	TPlayers *player = Players.At(slot);
	// An object whose Id is 0 counts as an empty slot, so callers need only test for nullptr.
	return player != nullptr && player->Id != 0 ? player : nullptr;
}

TMapNpc *MapNpcAt(std::int32_t slot) { return slot >= 1 && slot <= MaxMapNpcs ? MapNpc.At(slot) : nullptr; }

std::uint8_t PointedTargetKind() { return HumManage != nullptr ? HumManage->Pointed.Kind : 0; }

std::int32_t PointedTargetIndex() { return HumManage != nullptr ? HumManage->Pointed.Index : 0; }

bool MapAcceptsWalking() { return HumManage != nullptr && HumManage->SceneReady != 0; }

std::int32_t SpriteStepFrameCount(std::int32_t actionId)
{
	// The id picks the family: 4999 looks in "004", 5000 and above in "005". Without a matching
	// set the count is 0.
	const Trole_show *set = RoleShowForPicNo(actionId, actionId >= 5000 ? "005" : "004");
	return set != nullptr ? set->StepFrameCount(actionId, LocalPlayer().Motion, true, 0) : 0;
}

void TForm1::PreloadSpriteSets()
{
	const SpriteMemoryMode mode = MemoryMode == 2 ? SpriteMemoryMode::Short
	    : MemoryMode == 1                         ? SpriteMemoryMode::Half
	                                              : SpriteMemoryMode::Full;
	std::uint8_t row = 0;
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i) {
		// The loading screen is redrawn once per change of Row, not per set. As row starts at 0,
		// sets in row 0 at the head of the table cause no redraw.
		if (SpriteSetTable[i].Row != row) {
			row = SpriteSetTable[i].Row;
			DrawLoadingScreen(0);
		}
		MakeSpriteSet(i, mode);
	}
	AssignFirstPicNos();
}

void TForm1::AssignFirstPicNos() { ApplyContentLevel(ContentLevel); }

// The qualifier is needed: the bare name would find this member and call itself without end.
void TForm1::FreeSpriteSets() { orvel::FreeSpriteSets(); }

} // namespace orvel

// Construction and destruction of the player classes, followers, map NPCs and their ground
// objects (characters subsystem).
#include "actors/Kestu_Player.h"

#include <stdexcept>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/MovingHost.h"
#include "actors/WalkingHost.h"
#include "net/Kestu_Connect.h"
#include "rules/MapNumberRules.h"
#include "platform/Clock.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

// Works for a std::array and for PartnerSlots alike, since it needs just size() and operator[].
// With PartnerSlots the indexing itself may create the follower, so a lookup here can allocate.
template <typename Table> auto &PlayerCheckedAt(Table &table, std::size_t index, const char *what)
{
	if (index >= table.size()) throw std::out_of_range(std::string(what) + " index " + std::to_string(index));
	return table[index];
}

} // namespace

PartnerSlots::Slot &PartnerSlots::at(std::size_t i) const
{
	// Has to come before Use, which indexes the slot and pending arrays without a check;
	// operator[] goes straight to Use and leaves the range to its caller.
	if (i >= Count) throw std::out_of_range("partner slot index " + std::to_string(i));
	return Use(i);
}

void PartnerSlots::MakeSlot(Slot &slot) const
{
	slot = std::make_unique<TFollowNpc>(-1, ownerCode_);
	// The slot's number is its distance from the start of slots_, so the argument must be an
	// element of that array, never a local Slot.
	std::optional<Placement> &placed = pending_[static_cast<std::size_t>(&slot - slots_.data())];
	if (!placed) return;
	Place(*slot, *placed);
	// A placement is used up by the follower it was kept for; PlaceUnmade stores a new one only
	// while the slot is empty.
	placed.reset();
}

void PartnerSlots::Place(TFollowNpc &p, const Placement &placement)
{
	// Position and walk target get the same point, so the follower stands still instead of walking
	// to an old target.
	p.MapX = p.WalkTargetX = placement.x;
	p.MapY = p.WalkTargetY = placement.y;
	p.Speed = placement.speed;
	p.LastMoveTick = placement.lastMoveTick;
	p.Motion = placement.motion;
	p.RouteIndex = 0;
	p.RouteAt(2) = { p.MapX, p.MapY };
}

TFollowNpc::TFollowNpc(std::int32_t mapObjectCode, std::int32_t ownerCode)
    : THuman(mapObjectCode)
    , OwnerCode(ownerCode)
{
	// Or-ed in, so the marks set by base constructors stay.
	madeAs_ |= MadeFollower;
	Kind = KindFollower;
}

TGdItemNpc::TGdItemNpc(std::int32_t mapObjectCode)
    : NpcIndex(mapObjectCode >= 1501 ? mapObjectCode - 1500 : mapObjectCode)
{
}

void TGdItemNpc::UpdateScreenPos(std::int32_t viewLeft, std::int32_t viewTop)
{
	// A map x of 500 with the view's left edge at 320 gives 180; objects left of or above the view
	// get negative values.
	ScreenPosX = GroundMapX - viewLeft;
	ScreenPosY = GroundMapY - viewTop;
}

TMapNpc::TMapNpc(std::int32_t mapObjectCode)
    : THuman(mapObjectCode)
    , GroundItem(std::make_unique<TGdItemNpc>(mapObjectCode))
{
	madeAs_ |= MadeMapNpc;
	Kind = KindMapNpc;
}

TMapNpc::~TMapNpc() = default;

TBasePlayer::TBasePlayer(std::int32_t mapObjectCode)
    : THuman(mapObjectCode)
{
	madeAs_ |= MadeBasePlayer;
	FigureHeight = 90;
	StandHeight = 80;
	BannerTick = platform::TickCount();
	PartColour2.fill(4);
	// The light a player shows as it comes into view, drawn with its first frames on the map.
	StartAppearLight();
	AuxFigure = std::make_unique<THuman>(-2);
	ClearBubble();
	Feather = std::make_unique<TGodFeather>();
	PlayerLight = std::make_unique<TMLight>();
}

TBasePlayer::~TBasePlayer() { StopLightShow(); }

void TBasePlayer::ClearBubble()
{
	BubbleWidth = 0;
	BubbleHeight = 0;
	BubbleTick = 0;
	BubbleShownMs = 0;
	BubbleTime = 0;
	BubbleText.clear();
}

void TBasePlayer::StopLightShow()
{
	for (auto &light : ShowLight)
		light.reset();
	LightStage.fill(0);
	LightParam.fill(0);
}

TFollowNpc &TBasePlayer::PartnerAt(std::size_t slot)
{
	// On a player whose slots are made on use, this access fills an empty slot first, so the empty
	// test below can fail only for the other players' classes.
	auto &partner = PlayerCheckedAt(PartnerSlot, slot, "partner slot");
	if (!partner) throw std::out_of_range("partner slot " + std::to_string(slot) + " empty");
	return *partner;
}

const TFollowNpc &TBasePlayer::PartnerAt(std::size_t slot) const
{
	const auto &partner = PlayerCheckedAt(PartnerSlot, slot, "partner slot");
	if (!partner) throw std::out_of_range("partner slot " + std::to_string(slot) + " empty");
	return *partner;
}

TeamMemberRef &TBasePlayer::TeamMemberAt(std::size_t member)
{
	// Members count from 1 while the array counts from 0, so member 3 is element 2. Zero is
	// refused first because member - 1 would wrap to a huge index and give a misleading message.
	if (member < 1) throw std::out_of_range("team member 0");
	return PlayerCheckedAt(TeamMember, member - 1, "team member");
}

RoutePoint &TBasePlayer::TrailAt(std::size_t index) { return PlayerCheckedAt(Trail, index, "trail point"); }

TPlayers::TPlayers(std::int32_t slot)
    : TBasePlayer(slot)
{
	Kind = KindOtherPlayer;
	madeAs_ |= MadeOtherPlayer;
	EndMotion = 12;
	// The slot number doubles as the owner code of each follower made later; none exists yet when
	// the constructor ends.
	PartnerSlot.MakeOnUse(slot);
}

void TPlayers::Clicked()
{
	MovingHost &host = MovingHosts();
	// During the battle royale a click on a player is a challenge, not a chat choice.
	if (Player != nullptr && IsBrMap(Player->MapNo) && host.BattleRoyaleState() == 1) {
		// While entry is held the click is swallowed: the return below is taken either way, so no
		// whisper target is set.
		if (!host.BattleEntryHeld()) host.ChallengeClickedPlayer();
		return;
	}
	host.SetWhisperTarget(Id);
	host.OfferPlayerClick(PlayerClickOffer::BlacklistName, *this);
}

Fivra_TTrafficTool::Fivra_TTrafficTool(std::int32_t mapObjectCode)
    : TBasePlayer(mapObjectCode)
    , VehicleLight(std::make_unique<TLight>())
{
	Kind = KindVehicle;
}

Fivra_TTrafficTool::~Fivra_TTrafficTool() = default;

TPlayer::TPlayer()
    : TBasePlayer(0)
{
	Kind = KindLocalPlayer;
	// Gives the eleven slots object codes 3449 to 3459 and owner code 0, which stands for the
	// local player. MakeOnUse is not called here, so a slot emptied later stays empty.
	for (std::size_t i = 0; i < PartnerSlot.size(); ++i)
		PartnerSlot[i] = std::make_unique<TFollowNpc>(3449 + static_cast<std::int32_t>(i), 0);
	DefendSmoke = std::make_unique<TDefendSmoke>();
	ResetAutoPlaySets();
	ResetState();
}

TPlayer::~TPlayer() { FreeFormationNpcs(); }

void TPlayer::EndAction()
{
	// Without a running action nothing is sent, so repeated calls do not repeat the 32/3 message.
	if (ActionLock == 0) return;
	if (Training != 0) {
		Training = 0;
		for (auto &light : TrainingLights)
			light.reset();
	}
	THuman::EndAction();
	if (net::FConnect != nullptr) net::FConnect->SendMessage(32, 3, 0);
}

void TPlayer::CloseStall()
{
	// The bag's sale marks go with the item stall.
	WalkingHosts().ClearBagSaleMarks();
	TBasePlayer::CloseStall();
}

// Touches only the fields listed; map number, gold, marks and auto-play settings survive a world
// entry.
void TPlayer::ResetState()
{
	StopCode = 0;
	TransportPending = 0;
	CityRouteFlag = 0;
	RouteReportFlag = 0;
	HousePoseFlag = 0;
	InStoryScene = 0;
	NpcTalkLock = 0;
	SpecialActionOn = 0;
	PartnerGreeted = 0;
	NpcWalkTarget = 0;
	ItemUseWait = 0;
	TimedStatBonus = 0;
	if (PlayerLight) PlayerLight->Reset();
	ResetAt = platform::Now();
}

} // namespace orvel

// Mall points, the point teleport notices and the couple pose.
#include "rules/MallAndCouple.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "rules/RulesLinks.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Keeps the local player's mall points and couple pose in step with the server's messages. The Rev
// methods check the body's length before reading it, and a short body changes nothing. Added and
// spent amounts pass through AddMallPoints and SpendMallPoints, which refuse what would leave the
// range.
constexpr int kMallNoticeMs = 2000;
constexpr std::uint8_t kCoupleKind = 45;
constexpr std::uint8_t kCoupleWalkTogetherSub = 8;


} // namespace

TPlayerMall &PlayerMall()
{
	static TPlayerMall mall;
	return mall;
}

bool TPlayerMall::AddMallPoints(std::int32_t n)
{
	// Compares with the room left, so no sum can overflow: at 9999990 points 9 more fit and 10 are
	// refused.
	if (n < 0 || n > MaxMallPoints - MallPoints) return false;
	MallPoints += n;
	return true;
}

bool TPlayerMall::SpendMallPoints(std::int32_t n)
{
	if (n < 0 || MallPoints < n) return false;
	MallPoints -= n;
	return true;
}

void TPlayerMall::EndCouplePose()
{
	CouplePose = 0;
	// The pose is held both here and on the player, so both are cleared.
	if (Player != nullptr) Player->CouplePose = 0;
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kCoupleKind, kCoupleWalkTogetherSub, 0);
}

void TPlayerMall::RevMallPoints(net::BodyReader &body)
{
	if (body.Has(2, 4)) MallPoints = body.I32(2);
}

void TPlayerMall::RevAddMallPoints(net::BodyReader &body)
{
	if (body.Has(2, 4)) AddMallPoints(body.I32(2));
}

void TPlayerMall::RevSpendMallPoints(net::BodyReader &body)
{
	if (body.Has(2, 4)) SpendMallPoints(body.I32(2));
}

void TPlayerMall::RevPointTeleport(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t flag = body.U8(2);
	RuleNotice("Teleported", kMallNoticeMs);
	if (flag == 1 && Links().chatLine)
		Links().chatLine("Points used for teleport1pts", Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0, 0);
}

void TPlayerMall::RevNoMallPoints(net::BodyReader &) { RuleNotice("Not enoguh Mall Points", kMallNoticeMs); }

void TPlayerMall::RevCouplePlace(net::BodyReader &body)
{
	// Reaches to the end of the second coordinate at byte 10; bytes 6 and 7 are not read.
	if (!body.Has(2, 10)) return;
	if (THuman *who = PlayerOnMapById(body.U32(2))) who->PlaceAt(body.U16(8), body.U16(10));
}

void TPlayerMall::RevCouplePoseOn(net::BodyReader &body) { SetCouplePose(body, 1); }

void TPlayerMall::RevCouplePoseOff(net::BodyReader &body) { SetCouplePose(body, 0); }

void TPlayerMall::SetCouplePose(net::BodyReader &body, std::uint8_t value)
{
	if (!body.Has(2, 4)) return;
	THuman *who = PlayerOnMapById(body.U32(2));
	if (who == nullptr) return;
	who->CouplePose = value;
	// Other players' poses live only on their own figures; the copy here follows the local player.
	if (who == Player) CouplePose = value;
}

} // namespace orvel

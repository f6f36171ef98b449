// The battle clock (battle fighters): a five- or three-minute limit the server starts, shown
// as minutes and seconds, counted down once a second with one warning and the end notice.
// The server ends the battle itself; the clock only shows.
#include "battle/TFightField.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

constexpr std::uint32_t kClockNoticeMs = 4000;
constexpr std::int32_t kClockBaseX = 290, kClockY = 150;
constexpr std::int32_t kMinutesOffset = 80, kTensOffset = 130, kUnitsOffset = 150;

} // namespace

void TFightField::ResetBattleClock()
{
	BattleClockOn = 0;
	BattleClockSeconds = 180;
	BattleClockMode = 1;
	LocalRetreat = 0;
}

void TFightField::RevBattleClock(net::BodyReader &Body)
{
	const bool shortForm = Body.Bool(2);
	BattleClockOn = 1;
	BattleClockSeconds = 300;
	if (shortForm) {
		BattleClockMode = 2;
		BattleClockSeconds = 180;
	}
	BattleClockStamp = platform::TickCount();
}

void TFightField::RunBattleClock()
{
	if (BattleClockOn == 0) return;
	if (BattleClockSeconds != 0 && platform::TickCount() - BattleClockStamp >= 1000) {
		if (BattleClockMode == 2 && BattleClockSeconds == 180) host_.ShowNotice("Attention! 3 minutes left", kClockNoticeMs);
		if (BattleClockMode == 1 && BattleClockSeconds == 300) host_.ShowNotice("Attention! 5 minutes left", kClockNoticeMs);
		--BattleClockSeconds;
		BattleClockStamp = platform::TickCount();
		if (BattleClockSeconds == 0) host_.ShowNotice("Time's up! Battle ending", kClockNoticeMs);
	}
	DrawClockDigits(kClockBaseX, kMinutesOffset, kTensOffset, kUnitsOffset, kClockY);
}

void TFightField::DrawClockDigits(
    std::int32_t BaseX, std::int32_t MinutesOffset, std::int32_t TensOffset, std::int32_t UnitsOffset, std::int32_t Y)
{
	const std::int32_t seconds = BattleClockSeconds % 60;
	host_.DrawFontNumber(BattleClockSeconds / 60, BaseX + MinutesOffset, Y, "Num_YellowRed10_4", 4);
	host_.DrawPic(ClockColonPicture, BaseX + 90, Y - 4, { 0, 0, 32, 32 });
	host_.DrawFontNumber(seconds / 10, BaseX + TensOffset, Y, "Num_YellowRed10_4", 4);
	host_.DrawFontNumber(seconds % 10, BaseX + UnitsOffset, Y, "Num_YellowRed10_4", 4);
}

} // namespace orvel

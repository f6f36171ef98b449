// The title banner (maps and effects subsystem).
#include "world/EffectLight.h"

#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "world/MapHost.h"
#include "world/WorldPics.h"

namespace orvel {

void TEffectLight::Reset()
{
	PicName.clear();
	Level = 0;
	PicIndex = -1;
	PulseTime = platform::TickCount();
	X = Y = Width = Height = 0;
	Holding = FadingOut = false;
	Count = 0;
}

// Restarts the banner from level 0 even in mid-pulse; X_ and Y_ are the picture's centre, as Draw
// subtracts half the size.
void TEffectLight::Start(std::string_view PicName_, std::int32_t X_, std::int32_t Y_)
{
	Reset();
	PicName = std::string(PicName_);
	X = X_;
	Y = Y_;
	WorldPics &pics = GetWorldPics();
	PicIndex = pics.GetPicIndex(PicName);
	if (PicIndex == -1) {
		pics.LoadPicFromArchives(PicName, 0, 0);
		PicIndex = pics.GetPicIndex(PicName);
	}
	if (PicIndex != -1) {
		Width = pics.GetPicWidth(PicIndex);
		Height = pics.GetPicHeight(PicIndex);
	}
	Count = 1;
}

void TEffectLight::Draw()
{
	if (GetMapHost().BattlePhase() != 0 || Count < 1) return;
	bool step = true;
	if (Holding) {
		// The frame that ends the hold also takes the first fade step, from 250 to 240.
		if (!IsTickElapsed(500, PulseTime))
			step = false;
		else
			Holding = false;
	}
	if (step) {
		if (FadingOut) {
			// At level 0 the pulse is over; Count drops from 1 to 0, so later calls return early.
			if (Level < 10) {
				FadingOut = false;
				--Count;
			} else
				Level = static_cast<std::uint8_t>(Level - 10);
		} else if (Level > 245) {
			// Reached at level 250, where another 10 would overflow the byte; the level stays and
			// the PulseTime set below starts the hold.
			Holding = true;
			FadingOut = true;
		} else
			Level = static_cast<std::uint8_t>(Level + 10);
		PulseTime = platform::TickCount();
	}
	GetWorldPics().DrawPicAlpha(PicIndex, X - Width / 2, Y - Height / 2, Level);
}

} // namespace orvel

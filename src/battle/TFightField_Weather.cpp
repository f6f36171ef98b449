// The battle field's weather (battle engine): the state 53/26 sets, the particles placed on
// the map's cells, the ground wave, the tint and the flashes.
#include <algorithm>

#include "battle/Drobi_FieldWeather.h"
#include "battle/TFightField.h"
#include "gfx/GfxTypes.h"
#include "platform/Clock.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

constexpr std::int32_t kMaxChip = 700;
// Cells of other kinds, such as 4, get no particles.
constexpr std::uint8_t kParticleTerrains[] = { 1, 2, 3, 5, 6 };

// The unsigned subtraction gives the right elapsed time even when the tick counter has wrapped
// past zero since the stamp.
bool TickPassed(std::uint32_t Ms, std::uint32_t Stamp) { return platform::TickCount() - Stamp >= Ms; }

} // namespace

TDrobi_FieldWeather::TDrobi_FieldWeather(TFightField &Field)
    : field_(Field)
{
	// The first interval is 1000 to 5000 ms, and all three flash stamps start from now, so no
	// flash comes in the first moments.
	FlashInterval = (Random(5) + 1) * 1000;
	FlashStamp1 = FlashStamp2 = FlashStamp3 = platform::TickCount();
	OverlayLight.Start("S10778", 1, 1, 100);
	// The light's one frame pulses over the screen: a waving light keeps drawing its last frame.
	OverlayLight.Wave = true;
	OverlayLight.Level = static_cast<std::uint8_t>(OverlayLevel);
	Reset();
}

std::int32_t TDrobi_FieldWeather::Random(std::int32_t Below) const { return field_.Host().Random(Below); }

void TDrobi_FieldWeather::Reset()
{
	WeatherKind = 0;
	WeatherTurns = 0;
	WeatherSkill = 0;
	FreeParticles();
	// Entry 0 is only a filler that keeps the list counted from 1. DrawParticles starts at 1 and
	// PlaceParticle refuses anything lower, so it is never shown.
	Particles.push_back(std::make_unique<TMAlphaLight>());
}

void TDrobi_FieldWeather::FreeParticles()
{
	Particles.clear();
	ParticleCount = 0;
}

// An index out of range, or a record without a scene, leaves the earlier chip in force.
void TDrobi_FieldWeather::SetChip(std::int32_t Index)
{
	if (Index < 1 || Index > kMaxChip) return;
	const rFightSceInfo *chip = field_.Host().ChipRecordAt(Index);
	if (chip != nullptr && chip->SceneNo != 0) WeatherChip = Index;
}

// Values of 3 and above are ignored and the current kind stays.
void TDrobi_FieldWeather::SetKind(std::uint8_t Kind)
{
	if (Kind < 3) WeatherKind = Kind;
}

// An id with no skill index is ignored, so the earlier skill remains.
void TDrobi_FieldWeather::SetSkill(std::uint16_t SkillId)
{
	if (field_.Host().SkillIndexOfId(SkillId) != 0) WeatherSkill = SkillId;
}

// Twice the strength in the skill's record, on the scale on which WeatherTurns is compared.
// Without a weather skill it reads record 0.
std::int32_t TDrobi_FieldWeather::SkillStrength() const
{
	const std::int32_t index = WeatherSkill != 0 ? field_.Host().SkillIndexOfId(WeatherSkill) : 0;
	return 2 * field_.Host().SkillRecord(index).WeatherStrength;
}

std::int32_t TDrobi_FieldWeather::ChipCellCount() const
{
	const rFightSceInfo *chip = WeatherChip != 0 ? field_.Host().ChipRecordAt(WeatherChip) : nullptr;
	return chip != nullptr ? static_cast<std::int32_t>(chip->Cells.size()) : 0;
}

// The number grows in steps with the chip's cells: 250 cells give 8 + 4 + 2 = 14 for kind 1 and 22
// + 19 + 16 = 57 for kind 2. Weather from a skill drops to a third, rounded down, on its last turn
// or while its turns exceed the strength, so 57 becomes 19.
std::int32_t TDrobi_FieldWeather::WantedParticles() const
{
	const std::int32_t c = ChipCellCount();
	std::int32_t n = 0;
	if (WeatherKind == 1) n = 8 + (c > 100 ? 4 : 0) + (c > 200 ? 2 : 0);
	if (WeatherKind == 2) n = 22 + (c > 100 ? 19 : 0) + (c > 200 ? 16 : 0) + (c > 300 ? 13 : 0);
	if (n != 0 && WeatherSkill != 0 && (WeatherTurns <= 1 || SkillStrength() < WeatherTurns)) n /= 3;
	return n;
}

void TDrobi_FieldWeather::AddParticle(std::int32_t I)
{
	const std::size_t i = static_cast<std::size_t>(I);
	if (Particles.size() < i + 1) Particles.resize(i + 1);
	if (Particles[i] == nullptr) Particles[i] = std::make_unique<TMAlphaLight>();
	// The count is raised before placing and taken back on failure. DrawParticles reads that lower
	// count as a failed placement and tries the same index again on the next frame.
	ParticleCount = static_cast<std::uint8_t>(I);
	if (PlaceParticle(I)) return;
	Particles[i].reset();
	ParticleCount = static_cast<std::uint8_t>(I - 1);
}

bool TDrobi_FieldWeather::PlaceParticle(std::int32_t I)
{
	if (WeatherKind != 1 && WeatherKind != 2) return false;
	if (I < 1 || static_cast<std::size_t>(I) >= Particles.size() || Particles[static_cast<std::size_t>(I)] == nullptr)
		return false;
	// The settings are drawn anew at every placement.
	const bool strong = WeatherKind == 2 && WeatherTurns > 1 && SkillStrength() >= WeatherTurns;
	std::uint8_t frames = 9, first = 1, level = 30;
	std::int32_t interval = 0;
	std::uint16_t scale = 100;
	if (WeatherKind == 1) {
		interval = 100 + Random(50);
	} else {
		frames = static_cast<std::uint8_t>(6 + Random(2));
		first = static_cast<std::uint8_t>(1 + Random(2));
		interval = 10 + Random(20);
		// Strong weather of kind 2 runs its frames a third faster: an interval of 29 becomes 19.
		// It also draws a scale of 85 to 100 instead of the fixed 75.
		if (strong) interval = interval * 2 / 3;
		level = 20;
		scale = strong ? static_cast<std::uint16_t>(85 + Random(16)) : 75;
	}
	const rFightSceInfo *chip = WeatherChip != 0 ? field_.Host().ChipRecordAt(WeatherChip) : nullptr;
	const std::int32_t c = chip != nullptr ? static_cast<std::int32_t>(chip->Cells.size()) : 0;
	if (c == 0) return false;
	const TChipCell *cell = nullptr;
	// Ten random draws replace a scan of the whole chip, so a chip with few fitting cells can fail
	// here although one exists.
	for (int tries = 0; tries < 10 && cell == nullptr; ++tries) {
		const TChipCell &t = chip->Cells[static_cast<std::size_t>(std::clamp(Random(c), 0, c - 1))];
		const rFightCell *fc = field_.Cell(t.X, t.Y);
		if (fc != nullptr && std::ranges::find(kParticleTerrains, fc->Kind) != std::end(kParticleTerrains)) cell = &t;
	}
	if (cell == nullptr) return false;
	const GridCell step = CellStepRBXY(cell->X, cell->Y, 1);
	ScreenPoint p = CellToScreen(step.X, step.Y);
	// The difference of two draws spreads to both sides and gathers near 0: up to 99 across and 49
	// down.
	p.X += Random(100) - Random(100);
	p.Y += Random(50) - Random(50);
	TMAlphaLight &l = *Particles[static_cast<std::size_t>(I)];
	l.Start(WeatherKind == 1 ? "S10703" : "S10771", frames, first, static_cast<std::uint16_t>(interval));
	l.Level = level;
	l.Percent = scale;
	l.PosX = p.X;
	l.PosY = p.Y;
	return true;
}

// Adds missing lights as it goes, so the list fills by itself after a reset. When fewer are
// wanted, the later lights are kept but not drawn.
void TDrobi_FieldWeather::DrawParticles()
{
	const std::int32_t n = WantedParticles();
	for (std::int32_t i = 1; i <= n; ++i) {
		if (i > ParticleCount) AddParticle(i);
		// One that found no cell is tried again next frame.
		if (i > ParticleCount) break;
		TMAlphaLight &l = *Particles[static_cast<std::size_t>(i)];
		// Positions are stored in field coordinates, so the scroll is taken off at each draw and
		// the particles stay with the ground.
		l.Draw(l.PosX - field_.ScrollX, l.PosY - field_.ScrollY);
		if (!l.IsFinished()) continue;
		// Kind 2 moves to a new place after each run, while kind 1 replays where it is. If no cell
		// is found, the light replays at its old place.
		if (WeatherKind == 2) PlaceParticle(i);
		l.Rewind();
	}
}

void TDrobi_FieldWeather::DrawWave()
{
	if (FightField != &field_ || WeatherKind != 1) return;
	WavePhase += WaveStep;
	// The phase returns to 0 after two half periods. With a half period of 40 and a step of 4 that
	// is every 20 calls; the test needs the phase to land exactly on the multiple.
	if (WavePhase > 0 && WavePhase % (2 * WaveHalfPeriod) == 0) WavePhase = 0;
	field_.Host().WaveScreen(WaveStrength, WavePhase, WaveAmplitude, WaveHalfPeriod, OverlayX, OverlayY);
}

// Kind 1 draws the pulsing overlay. Kind 2 has three flash timers that share one interval but keep
// their own stamps, so flashes can follow each other closely.
void TDrobi_FieldWeather::DrawLights()
{
	if (FightField != &field_) return;
	if (WeatherKind == 1) {
		OverlayLight.Draw(OverlayX, OverlayY);
		if (OverlayLight.IsFinished()) OverlayLight.Rewind();
		return;
	}
	if (WeatherKind != 2) return;
	const auto flash = [this](std::int32_t Alpha) {
		field_.Host().BlendScreen(MakeARGB(static_cast<std::uint8_t>(Alpha), 250, 250, 250));
	};
	bool mainFired = false;
	if (TickPassed(static_cast<std::uint32_t>(FlashInterval), FlashStamp1)) {
		flash(40 + Random(20));
		FlashStamp1 = platform::TickCount();
		mainFired = true;
	}
	// Both later flashes share this delay. With an interval of 6000 and m = 2, the second is due
	// 6200 ms after its own stamp and the third after 6200 to 6600. The draws are repeated on
	// every call, so the exact moment varies.
	const std::int32_t m = 1 + Random(3);
	if (Random(3) > 0 && TickPassed(static_cast<std::uint32_t>(m * 100 + FlashInterval), FlashStamp2)) {
		flash(30 + Random(10));
		FlashStamp2 = platform::TickCount();
	}
	if (Random(3) == 0 && TickPassed(static_cast<std::uint32_t>((Random(5) + m) * 100 + FlashInterval), FlashStamp3)) {
		flash(30 + Random(10));
		FlashStamp3 = platform::TickCount();
	}
	// The new interval, 6 to 10 seconds, is set last so that all three tests of this call use the
	// same one.
	if (mainFired) FlashInterval = (6 + Random(3) + Random(2) + Random(2)) * 1000;
}

// The order sets the layers: the tint covers the particles, and the lights or flashes go over the
// tint.
void TFightField::DrawWeather()
{
	if (Weather == nullptr) return;
	const std::uint8_t kind = Weather->GetKind();
	if (kind != 1 && kind != 2) return;
	Weather->DrawParticles();
	host_.BlendScreen(kind == 1 ? MakeARGB(static_cast<std::uint8_t>(Weather->TintAlpha), 255, 125, 0)
	                            : MakeARGB(20, 0, 120, 255));
	Weather->DrawLights();
}

} // namespace orvel

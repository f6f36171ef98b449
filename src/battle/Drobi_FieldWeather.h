// The weather over a battle field (battle engine): kind 1 waves the ground, tints it orange
// and loops a few light particles on the map's cells; kind 2 tints it blue, scatters many
// short particles that move on as they end, and flashes the screen at random intervals.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/Kestu_Light_Effects.h"

namespace orvel {

class TFightField;

class TDrobi_FieldWeather {
public:
	explicit TDrobi_FieldWeather(TFightField &Field);

	void Reset();
	void FreeParticles();
	// Kept when Index is 1..700 and names a chip record with a scene number.
	void SetChip(std::int32_t Index);
	void SetKind(std::uint8_t Kind);
	std::uint8_t GetKind() const { return WeatherKind; }
	void SetTurns(std::uint8_t Turns) { WeatherTurns = Turns; }
	std::uint8_t GetTurns() const { return WeatherTurns; }
	// Kept only for a skill of the table.
	void SetSkill(std::uint16_t SkillId);
	std::uint16_t GetSkill() const { return WeatherSkill; }
	// A turn start takes one of the turns left of a running weather.
	void CountDownTurn()
	{
		if (WeatherTurns > 0 && (WeatherKind == 1 || WeatherKind == 2)) --WeatherTurns;
	}

	void AddParticle(std::int32_t I);
	bool PlaceParticle(std::int32_t I);
	// How many particles the kind, the map's size and the skill's last turns ask for.
	std::int32_t WantedParticles() const;
	void DrawParticles();
	void DrawWave();
	void DrawLights();

	std::int32_t WeatherChip = 0;
	std::uint8_t WeatherKind = 0;
	std::uint8_t WeatherTurns = 0;
	std::uint16_t WeatherSkill = 0;
	std::uint8_t ParticleCount = 0;
	std::vector<std::unique_ptr<TMAlphaLight>> Particles;
	std::int32_t FlashInterval = 0;
	std::uint32_t FlashStamp1 = 0, FlashStamp2 = 0, FlashStamp3 = 0;
	TMAlphaLight OverlayLight;
	std::int32_t WavePhase = 0;
	std::int32_t WaveAmplitude = 20;
	std::int32_t WaveHalfPeriod = 80;
	std::int32_t WaveStep = 1;
	std::int32_t OverlayX = 0, OverlayY = 0;
	std::int32_t OverlayLevel = 8;
	std::int32_t WaveStrength = 40;
	std::int32_t TintAlpha = 10;

private:
	// The skill's byte 51 doubled holds the weather strong; no skill reads record 0.
	std::int32_t SkillStrength() const;
	std::int32_t ChipCellCount() const;
	std::int32_t Random(std::int32_t Below) const;

	TFightField &field_;
};

} // namespace orvel

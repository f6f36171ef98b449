// The pet emotion window TEmotionForm (friends, mail and social): the name of one of the
// player's pets and up to six feeling bars of 0 to 100; the arrows step through the pets of
// the partner slots. It reads only the player's local records and sends nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

// The player's partner slots and the NPC table as the window reads them.
class PetEmotionSource {
public:
	virtual ~PetEmotionSource() = default;
	// The NPC id of the partner in slot 1..10, 0 for an empty slot.
	virtual std::int32_t PartnerNpcId(std::int32_t slot) const = 0;
	virtual std::string NpcName(std::int32_t npcId) const = 0;
	virtual std::uint8_t NpcByte105(std::int32_t npcId) const = 0;
	// The player's pet record value 1..6 of a pet.
	virtual std::int32_t PetStat(std::int32_t npcId, std::int32_t field) const = 0;
	// The player's level in skill 14047, capped at its highest grade.
	virtual std::int32_t FixedListSkillLevel() const = 0;
	// The value byte the partner object in a slot carries (its fatigue).
	virtual std::uint8_t PartnerValueByte(std::int32_t slot) const = 0;
};

void SetPetEmotionSource(PetEmotionSource *source);
// The installed host, never null: a call with none installed is a wiring fault that shows.
PetEmotionSource *GetPetEmotionSource();

// A partner NPC the window shows: a pet kind or one of the NPC table's fixed list A.
bool IsEmotionPet(std::int32_t npcId);
// The values of the rows shown for a pet in a slot, at most six; the rows left out are the
// last ones.
std::vector<std::int32_t> EmotionRowValues(const PetEmotionSource &source, std::int32_t npcId, std::int32_t slot);

class TEmotionForm : public TJarvo_FixedForm {
public:
	TEmotionForm();
	~TEmotionForm() override;

	std::int32_t PetId = 0;
	std::int32_t PetSlot = 0;
	std::string PetName;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;

	void Open(std::int32_t petId);
	void PrevPet();
	void NextPet();
	void Draw() override;
	std::string Describe() const;

private:
	// The first qualifying slot from..to (either direction); 0 when none.
	std::int32_t FindPet(std::int32_t from, std::int32_t to) const;
	void TakeSlot(std::int32_t slot);
};

extern TEmotionForm *EmotionForm;

} // namespace orvel

// The point forging window `TWenki_UsePointEncForm` (item services): points instead of
// materials raise the forging level of one item (mode 1, 88/22 bag, 88/23 worn) or the
// potential of the player or a partner (mode 2, 88/24). One try, or an automatic run that
// sends the next try a second after each reply (88/34) until the goal, the number of tries
// or the points run out.
#pragma once

#include <cstdint>
#include <string>

#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TEquip;
class TJarvo_Editor;
class TJarvo_FixedButton;

class TWenki_UsePointEncForm : public TJarvo_Form {
public:
	TWenki_UsePointEncForm();
	~TWenki_UsePointEncForm() override;

	TJarvo_FixedButton *SmallCloseButton = nullptr, *CloseButton = nullptr, *StopButton = nullptr;
	TJarvo_FixedButton *OnceButton = nullptr, *AutoButton = nullptr;
	std::uint8_t Mode = 0; // 0 none, 1 forging, 2 potential
	TJarvo_Editor *GoalEditor = nullptr, *TriesEditor = nullptr;
	bool Running = false;
	std::uint8_t PartnerSlot = 0; // 0 the player, 1..10 a partner slot
	std::uint8_t Place = 0; // bag slot when InBag, else the worn position
	bool InBag = false;
	std::string RequestText;
	std::uint8_t Goal = 0;
	std::uint8_t Tries = 0;
	std::int32_t TriesDone = 0;
	std::uint32_t LastReplyTime = 0;
	bool AwaitingReply = false;
	bool SingleTry = false;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Opened by the forging window on an item, or by the potential window on a character.
	void OpenForItem(std::uint8_t partnerSlot, std::uint8_t place, bool inBag);
	void OpenForPotential(std::uint8_t partnerSlot);
	void OnceClick();
	void AutoClick();
	void StopClick();
	void StartSingleTry();
	void StartAutoTries();
	void DialogHidden() { }
	void HandleForgeReply(net::BodyReader &Body);
	bool CanForgeItem(std::uint16_t ItemId) const;
	// More than Interval ms since Stamp (tick differences modulo 2^32); Stamp := now then.
	static bool IntervalPassed(std::uint32_t Interval, std::uint32_t &Stamp);
	// The window blocks other forging while shown and running.
	bool Busy() const { return Visible && Running; }
	std::string Describe() const;

private:
	const TEquip *WornItem() const;
	std::uint8_t CurrentLevel() const;
	std::uint16_t CurrentItem() const;
	std::uint16_t CurrentLook() const;
	std::uint16_t CurrentSpar() const;
	std::string ItemName() const;
	std::string MaxText() const;
	// The partner checks of a try; false (after its notice) when it stops.
	bool PartnerUsable(bool potential) const;
	void AskOrStart(bool autoRun);
	void SendTry();
	void AutoStep();
	void StopWith(const char *text, int ms);
};

extern TWenki_UsePointEncForm *Wenki_UsePointEncForm;

} // namespace orvel

// A game around the in-game windows for their tests: a local player and partners, voice
// clips present or not, and a record of what the windows sent, showed and asked. Timers run
// at once; the dialogue box's answer is chosen by the test.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hud/IngameWorld.h"
#include "support/NeutralIngameWorld.h"

namespace orvel::test {

// Plays the game behind the in-game windows by installing itself as their global world until it is
// destroyed. Lookups are answered from maps and fields the test fills, with an empty or zero
// result for a missing entry. Commands are written to fields, counters or the shared events list,
// where their order can be checked. Questions to the user are held as callbacks until the test
// picks an answer, whereas timer steps run inside the call that sets them.
class FakeIngame : public orvel::test::NeutralIngameWorld {
public:
	FakeIngame() { SetIngameWorld(this); }
	~FakeIngame() override { SetIngameWorld(nullptr); }

	IngamePlayer player { .Id = 1000, .Name = "Me", .Account = "OR1001" };
	std::map<std::uint8_t, IngamePartner> partners;
	std::set<std::string> voices;
	std::vector<std::pair<int, int>> sent;
	std::vector<std::string> notices;
	std::vector<std::string> events;
	std::string asked;
	std::function<void()> ok, cancel;
	std::function<void(int)> choose;
	std::uint8_t delayed = 0;
	std::uint32_t now = 5000;
	// Both volumes start at 1, so a window that sets 0 leaves a visible change.
	std::int32_t musicVolume = 1, effectVolume = 1;
	int musicChannelUses = 0, musicPauses = 0, musicResumes = 0;
	std::map<std::uint16_t, std::int32_t> itemSlots;
	std::map<std::uint16_t, std::array<std::uint16_t, 2>> effects;
	std::map<std::uint16_t, std::uint8_t> skillClasses;
	// The cursor starts at a nonzero value, which lets a test tell a write of 0 from no write.
	std::uint8_t pendingAction = 0, cursor = 7, chosenPartner = 0;
	std::map<std::int32_t, std::pair<std::uint16_t, std::uint8_t>> bag; // slot: item, count
	CompoundPrefs compound;
	std::pair<std::int32_t, std::int32_t> mapSize {};
	std::vector<TPoint> mapFigures;
	bool figurePointed = false;

	IngamePlayer Player() const override { return player; }
	CompoundPrefs CompoundPreferences() const override { return compound; }
	// Returns a copy, so later changes to partners do not reach a window that kept the result. The
	// optional is spelled out because the two arms of the conditional need a common type.
	std::optional<IngamePartner> Partner(std::uint8_t slot) const override
	{
		const auto it = partners.find(slot);
		return it == partners.end() ? std::nullopt : std::optional<IngamePartner>(it->second);
	}
	std::uint8_t PlayerVoiceNo() const override { return 1; }
	std::uint32_t Now() const override { return now; }
	bool SoundReady() const override { return true; }
	// The delay is ignored and the step finishes before After returns, with now unchanged. A step
	// that sets itself again without a stopping condition would recurse without end.
	void After(std::uint32_t, std::function<void()> step) override { step(); }
	void SetDelayedAction(std::uint8_t action) override { delayed = action; }
	void SetTransition(std::uint8_t kind) override { events.push_back("transition " + std::to_string(kind)); }
	void ResetGameSession() override { events.push_back("reset"); }
	void FlushSendQueue() override { events.push_back("flush"); }
	void CloseWithoutAsking() override { events.push_back("close"); }
	void OpenBrowser(std::string_view address) override { events.push_back("browse " + std::string(address)); }
	void ShowNotice(std::string_view text, std::int32_t ms) override
	{
		// Text and duration are joined with a space, so a notice "Saved" for 3000 ms is kept as
		// "Saved 3000".
		notices.push_back(std::string(text) + " " + std::to_string(ms));
	}
	void Ask(std::string_view text, std::function<void()> yes, std::function<void()> no) override
	{
		asked = text;
		ok = std::move(yes);
		cancel = std::move(no);
	}
	// Shares asked with Ask, so it holds the latest question of either kind. The second text is
	// dropped, and choose waits for the test to pass the number of the chosen answer.
	void AskChoice(std::string_view text, std::string_view, std::function<void(int)> pick) override
	{
		asked = text;
		choose = std::move(pick);
	}
	bool VoiceInPacks(std::string_view name) const override { return voices.count(std::string(name)) != 0; }
	// Logs the name whether or not voices contains it; checking VoiceInPacks first is up to the
	// caller.
	void PlayVoice(std::string_view name) override { events.push_back("voice " + std::string(name)); }
	void SetMusicVolume(std::int32_t v) override { musicVolume = v; }
	void PauseMusic() override { ++musicPauses; }
	void ResumeMusic() override { ++musicResumes; }
	void UseMusicChannel() override { ++musicChannelUses; }
	void SetEffectVolume(std::int32_t v) override { effectVolume = v; }
	std::int32_t ItemSlotOf(std::uint16_t id) const override
	{
		const auto it = itemSlots.find(id);
		return it == itemSlots.end() ? 0 : it->second;
	}
	// An item is known when it has an entry in effects, even one with two zeros. ItemEffectKinds
	// alone gives two zeros for both that item and an unknown one.
	bool ItemKnown(std::uint16_t id) const override { return effects.count(id) != 0; }
	std::array<std::uint16_t, 2> ItemEffectKinds(std::uint16_t id) const override
	{
		const auto it = effects.find(id);
		return it == effects.end() ? std::array<std::uint16_t, 2> {} : it->second;
	}
	std::uint8_t SkillTargetClass(std::uint16_t id) const override
	{
		const auto it = skillClasses.find(id);
		return it == skillClasses.end() ? 0 : it->second;
	}
	std::string ItemName(std::uint16_t id) const override { return "item" + std::to_string(id); }
	void SetPendingAction(std::uint8_t code) override { pendingAction = code; }
	std::uint8_t PendingAction() const override { return pendingAction; }
	std::optional<std::pair<std::uint16_t, std::uint8_t>> BagItem(std::int32_t slot) const override
	{
		const auto it = bag.find(slot);
		return it == bag.end() ? std::nullopt : std::optional(it->second);
	}
	std::pair<std::int32_t, std::int32_t> MapSize() const override { return mapSize; }
	void DrawWorldMapFigure(TPoint at) override { mapFigures.push_back(at); }
	// Draws nothing; the result is whatever the test put in figurePointed, for any figure and
	// place.
	bool DrawStatusFigure(std::uint8_t, TPoint) override { return figurePointed; }
	void DrawStatusDigits(std::int32_t x, std::int32_t y, std::int32_t value) override
	{
		// Digits may be declared further down because member bodies are compiled as if after the
		// whole class.
		statusDigits.push_back({ x, y, value });
	}
	struct Digits {
		std::int32_t x, y, value;
		// The defaulted comparison lets a test compare the whole statusDigits vector with an
		// expected list.
		bool operator==(const Digits &) const = default;
	};
	std::vector<Digits> statusDigits;
	void SetChosenPartnerSlot(std::uint8_t slot) override { chosenPartner = slot; }
	void SetCursorKind(std::uint8_t kind) override { cursor = kind; }
	std::uint8_t CursorKind() const override { return cursor; }
	std::uint8_t ChosenPartnerSlot() const override { return chosenPartner; }
	// The routine is not run; its name goes into events, so its place among the resets, flushes
	// and other logged calls can be checked.
	void RunAction(MenuAction routine) override { events.push_back(std::string(MenuActionName(routine))); }
	// The third argument is dropped, so tests see the kind and sub of a request but not its
	// parameter.
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override { sent.emplace_back(kind, sub); }
};

} // namespace orvel::test

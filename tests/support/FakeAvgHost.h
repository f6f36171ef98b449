// A story-scene player's host for tests: a fake clock with queued timer steps, fixed
// random numbers, and a log of what the player asked for.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/events/AvgHost.h"

namespace orvel::test {

// Stands in for the game around a story-scene player: questions about the game are answered from
// public fields that a test sets, and many of the player's requests are written to Log as short
// texts that a test compares. Timer steps queue up until the test calls Advance, which moves the
// clock and runs them. Callbacks for a clicked story line or an answered question are kept in
// StoryClick and Answer, and the test calls them itself to play the user's part. Messages sent go
// to Sent, apart from Log.
class FakeAvgHost : public AvgHost {
public:
	std::uint32_t Now = 1000;
	int RandomValue = 0;
	std::vector<std::string> Log;
	std::map<std::string, std::int32_t> Pictures; // story pictures by name
	// Width first, then height, by picture index; an index without an entry measures 0 by 0.
	std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> Sizes;
	std::set<std::string> Files;
	std::map<std::uint16_t, std::string> Talk;
	std::uint16_t MapNo = 7;
	std::uint8_t BodyType = 1;
	// The player's setters write these same fields, so a test can both preset a state and read
	// back what the player left.
	bool Pick = false, Busy = false, Door = false;
	bool InStory = false; // the player's story-scene flag
	std::set<std::int32_t> MapNpcs, Doors;
	bool Waits = true;
	// Counts the calls to SetEventContinue, which leave no entry in Log.
	int Continues = 0;
	std::function<void()> StoryClick;
	AvgAnswer Answer;
	bool LeaveShown = false;
	std::vector<std::string> Sent;

	// Advances the clock by ms and runs the timer steps that fell due, in order.
	void Advance(std::uint32_t ms)
	{
		const std::uint32_t end = Now + ms;
		for (;;) {
			// The earliest due time goes first, and steps due at the same time run in the order
			// they were queued. The search is repeated on every round because a step may queue
			// further steps.
			auto next = std::min_element(timers_.begin(), timers_.end(),
			    [](const Timer &a, const Timer &b) { return a.Due < b.Due || (a.Due == b.Due && a.Order < b.Order); });
			if (next == timers_.end() || next->Due > end) break;
			// The clock stands at the step's own due time while it runs, so delays it asks for
			// count from there. From 1000, a step that requeues itself every 100 ms runs at 1100
			// and 1200 during Advance(250), and the clock ends at 1250.
			Now = next->Due;
			// The step is moved out and its entry erased before the call, since the step may call
			// After, and growing the vector would invalidate the iterator and move the function
			// being run.
			std::function<void()> step = std::move(next->Step);
			timers_.erase(next);
			step();
		}
		Now = end;
	}
	// Matches a whole entry exactly, not a part of one.
	bool Saw(const std::string &entry) const { return std::find(Log.begin(), Log.end(), entry) != Log.end(); }

	std::uint32_t Tick() const override { return Now; }
	// The requested range is ignored, so a test must choose a RandomValue that fits what the
	// player asks for.
	int Random(int) override { return RandomValue; }
	// A delay of 0 queued from inside a step still runs within the same Advance. A step that keeps
	// requeuing itself with 0 would never let Advance return.
	void After(std::uint32_t ms, std::function<void()> step) override { timers_.push_back({ Now + ms, order_++, std::move(step) }); }
	std::int32_t LoadStoryPicture(std::string_view name) override
	{
		Log.push_back("load " + std::string(name));
		// The request is logged even when the name is unknown; the player then gets -1.
		auto found = Pictures.find(std::string(name));
		return found != Pictures.end() ? found->second : -1;
	}
	std::int32_t StoryPictureWidth(std::int32_t index) const override { return Sizes.count(index) ? Sizes.at(index).first : 0; }
	std::int32_t StoryPictureHeight(std::int32_t index) const override { return Sizes.count(index) ? Sizes.at(index).second : 0; }
	void DrawStoryPicture(std::int32_t index, std::int32_t x, std::int32_t y) override { Note("background", index, x, y); }
	// Fixed indexes let a test tell the pictures apart in the log: 1 and 2 for the two named
	// frames, 3 for any other name.
	std::int32_t UiPicture(std::string_view name) override { return name == "Frame_JRoleTalk" ? 1 : name == "Frame_AvgTalkBorder" ? 2 : 3; }
	void DrawUiPictureAlpha(std::int32_t index, std::int32_t x, std::int32_t y, std::uint8_t alpha) override
	{
		// The alpha value is joined to the word, so picture 1 drawn at 16,405 with alpha 128 reads
		// "alpha128 1 at 16,405".
		Note("alpha" + std::to_string(alpha), index, x, y);
	}
	void DrawUiPicture(std::int32_t index, std::int32_t x, std::int32_t y) override { Note("keyed", index, x, y); }
	std::int32_t SurfaceHeight() const override { return 600; }
	bool ScreenIs1024() const override { return false; }
	std::int32_t StoryBoxLeft() const override { return 16; }
	std::int32_t StoryBoxTop() const override { return 405; }
	bool GameFileExists(std::string_view name) const override { return Files.count(std::string(name)) != 0; }
	void PlayEffect(std::string_view name) override { Log.push_back("effect " + std::string(name)); }
	void PlayMusic(std::string_view name) override { Log.push_back("music " + std::string(name)); }
	void StopMusic() override { Log.push_back("stop music"); }
	void StopEffects() override { Log.push_back("stop effects"); }
	void StopVoices() override { Log.push_back("stop voices"); }
	void PlaySceneMusic() override { Log.push_back("scene music"); }
	std::uint16_t PlayerMapNo() const override { return MapNo; }
	std::uint8_t PlayerBodyType() const override { return BodyType; }
	bool PickMode() const override { return Pick; }
	void SetPickMode(bool on) override { Pick = on; }
	bool PickBusy() const override { return Busy; }
	void SetPickBusy(bool on) override { Busy = on; }
	bool DoorBusy() const override { return Door; }
	void SetDoorBusy(bool on) override { Door = on; }
	void SetInStoryScene(bool on) override { InStory = on; }
	void ShowMainInterface() override { Log.push_back("main interface"); }
	void ActorBecomePlayer(int slot) override { Log.push_back("actor " + std::to_string(slot) + " player"); }
	void ActorBecomeNpc(int slot, std::uint32_t npc) override
	{
		Log.push_back("actor " + std::to_string(slot) + " npc " + std::to_string(npc));
	}
	// The same metrics serve every actor, whatever is asked for; the call is not logged.
	AvgPictureMetrics ActorPicture(int, std::uint8_t, std::uint8_t, std::uint8_t) override { return Metrics; }
	void DrawActor(int slot, std::int32_t x, std::int32_t y, std::uint8_t motion, std::uint8_t variant, std::uint8_t pose) override
	{
		Log.push_back("draw " + std::to_string(slot) + " at " + std::to_string(x) + "," + std::to_string(y) + " motion "
		    + std::to_string(motion) + "/" + std::to_string(variant) + " pose " + std::to_string(pose));
	}
	std::string TalkText(std::uint16_t id) const override { return Talk.count(id) ? Talk.at(id) : std::string(); }
	void StoryLine(std::uint32_t npc, std::string_view text, std::int32_t slot, std::function<void()> done) override
	{
		Log.push_back("line " + std::to_string(npc) + " slot " + std::to_string(slot) + ": " + std::string(text));
		// Holds the latest line's callback alone: a second line replaces the first one's, which is
		// then never called.
		StoryClick = std::move(done);
	}
	void PlayVoice(std::uint16_t id) override { Log.push_back("voice " + std::to_string(id)); }
	void Ask(std::uint16_t box, std::uint32_t npc, std::string_view question, std::string_view choices, int buttons,
	    AvgAnswer answer) override
	{
		Log.push_back("ask box " + std::to_string(box) + " npc " + std::to_string(npc) + ": " + std::string(question) + " ["
		    + std::string(choices) + "] buttons " + std::to_string(buttons));
		Answer = std::move(answer);
	}
	void ShowPickMarker(bool place, std::int32_t x, std::int32_t y) override
	{
		// The coordinates are logged when a place is marked; otherwise the entry is the bare word
		// and x and y are dropped.
		Log.push_back(place ? "marker at " + std::to_string(x) + "," + std::to_string(y) : "marker");
	}
	void HidePickMarker() override { Log.push_back("marker hidden"); }
	void ClearChosenTarget() override { Log.push_back("target cleared"); }
	bool MapNpcExists(std::int32_t slot) const override { return MapNpcs.count(slot) != 0; }
	void InteractMapNpc(std::int32_t slot) override { Log.push_back("npc click " + std::to_string(slot)); }
	bool EventWaitsOnStory() const override { return Waits; }
	void SetEventContinue() override { ++Continues; }
	bool EventDoorExists(std::int32_t door) const override { return Doors.count(door) != 0; }
	void EnterEventDoor(std::int32_t door) override { Log.push_back("enter door " + std::to_string(door)); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// Kind, sub and parameter in decimal: 5, 2 and 10 give "5/2 10".
		Sent.push_back(std::to_string(kind) + "/" + std::to_string(sub) + " " + std::to_string(param));
	}
	void SetLeaveWindowVisible(bool visible) override { LeaveShown = visible; }
	void ReaderMessage(std::string_view text) override { Log.push_back("box " + std::string(text)); }

	AvgPictureMetrics Metrics;

private:
	void Note(const std::string &what, std::int32_t index, std::int32_t x, std::int32_t y)
	{
		Log.push_back(what + " " + std::to_string(index) + " at " + std::to_string(x) + "," + std::to_string(y));
	}
	struct Timer {
		std::uint32_t Due;
		// Taken from a rising counter, it breaks ties between equal due times, which the vector's
		// own order is not relied on to do.
		int Order;
		std::function<void()> Step;
	};
	std::vector<Timer> timers_;
	int order_ = 0;
};

} // namespace orvel::test

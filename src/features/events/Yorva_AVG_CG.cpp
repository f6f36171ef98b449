// The cut-scene runner of the story-scene player: scenes of the pack, their head and
// lump event lists, the condition groups and their results.
#include <algorithm>
#include <string>

#include "base/ByteReader.h"
#include "features/events/Yorva_AVG.h"

namespace orvel {

namespace {

// Tried when the pack has no entry under the requested name; LoadCGEvent gives up only when this
// one is absent too.
constexpr std::string_view kFallbackScene = "12003";

// Offsets count bytes and are not checked against the block, so callers pass fixed ones:
// WordAt(block, 4) covers bytes 4 and 5, IntAt(block, 14) bytes 14 to 17.
std::uint16_t WordAt(const EveBlock &block, std::size_t at) { return base::LoadU16(block.data() + at); }
std::int32_t IntAt(const EveBlock &block, std::size_t at) { return static_cast<std::int32_t>(base::LoadU32(block.data() + at)); }

// ShowInteraction asks only when the result is 0, so file kind 1 alone leads to a question; a kind
// not listed becomes 255 and counts as one that cannot be shown.
std::uint8_t SurfaceKind(std::uint8_t fileKind)
{
	switch (fileKind) {
	case 1:
		return 0;
	case 2:
		return 1;
	case 3:
		return 3;
	default:
		return 255;
	}
}

} // namespace

void TAvgManage::ResetCG()
{
	run_.Reset();
	choice_ = 0;
	waiting_ = false;
	pending_ = false;
}

// Leaves scene_ and run_ as they are: UpdateCG does nothing once cgOn_ is false, and StartCG
// resets the run before the next scene.
void TAvgManage::EndCG()
{
	cgOn_ = false;
	host_.SetEventContinue();
	host_.SetLeaveWindowVisible(false);
}

bool TAvgManage::LoadCGEvent(std::string_view Name)
{
	// The old scene goes first, so a failed load leaves scene_ null and no surfaces instead of
	// those of the previous scene.
	scene_.reset();
	surfaces_ = {};
	surfaceCount_ = 0;
	std::optional<std::size_t> entry = pack_.Find(Name);
	if (!entry) entry = pack_.Find(kFallbackScene);
	if (!entry) {
		host_.ReaderMessage("erg missing" + std::string(Name) + ".ncge" + "In <procedure TAvgManage.LoadCGEvent>");
		return false;
	}
	const std::optional<std::string> bytes = pack_.Entry(*entry);
	// A file that fails halfway has already filled part of its scene, so it is read into a local
	// one that reaches scene_ only after success.
	auto scene = std::make_unique<TCGScene>();
	if (!bytes || !ReadCgFile(base::AsBytes(*bytes), *scene, [this](std::string_view text) { host_.ReaderMessage(text); })) {
		host_.ReaderMessage("Open CGEveMrg Error!!");
		return false;
	}
	scene_ = std::move(scene);
	std::int32_t made = 0;
	// Ends at the highest id or once Count filled slots were seen; gaps between ids are passed
	// over without counting.
	for (std::uint16_t id = 1; id <= scene_->Interacts.Items.Highest() && made < scene_->Interacts.Count; ++id) {
		const TInteract *itr = scene_->Interacts.Items.At(id);
		if (itr == nullptr) continue;
		++made;
		TSurface &surface = surfaces_[id];
		surface.Id = id;
		surface.Kind = SurfaceKind(itr->Kind);
		surface.EntryCount = std::min<std::uint8_t>(itr->EntryCount, 10);
		for (std::size_t i = 1; i <= surface.EntryCount; ++i) {
			surface.Entries[i].TalkId = itr->Entries[i].Value2;
			surface.Entries[i].HasText = itr->Entries[i].Value3 != 0;
			surface.Entries[i].Type = itr->Entries[i].Type;
		}
	}
	surfaceCount_ = made;
	return true;
}

void TAvgManage::StartCG(std::int32_t Number)
{
	cgOn_ = true;
	if (!LoadCGEvent(std::to_string(Number)) || scene_ == nullptr) EndCG();
	if (cgOn_) host_.SetLeaveWindowVisible(true);
	// Must come before RunHead: it clears pending_, which RunHead sets through SetSteps and
	// without which UpdateCG does nothing.
	ResetCG();
	if (scene_ != nullptr && cgOn_) RunHead();
}

// Fills the step list only; PrepareCGStep is what starts the run. With an empty list StepCount is
// 0, so that search finds nothing and clears pending_ again.
void TAvgManage::SetSteps(const TCGVender &from)
{
	run_.Reset();
	run_.StepCount = std::min<std::uint8_t>(from.EveCount, 10);
	for (std::size_t i = 1; i <= run_.StepCount; ++i)
		run_.Steps[i] = from.Eves[i];
	pending_ = true;
}

// True means that a lump was hit, not that one of its events will run: their conditions are tested
// at the next UpdateCG.
bool TAvgManage::ClickLump(std::int32_t X, std::int32_t Y)
{
	if (!cgOn_ || !IsCgIdle() || scene_ == nullptr) return false;
	const std::uint16_t lump = scene_->LumpAt(X, Y);
	if (lump == 0) return false;
	// LumpAt gives only ids of filled slots, so the pointer is not null here.
	SetSteps(*scene_->Lumps.At(lump));
	return true;
}

// Prepares at once instead of at the next update, so on return run_.Running already tells whether
// some head event has a condition group that holds. LeaveCG depends on this.
void TAvgManage::RunHead()
{
	if (run_.Running || scene_ == nullptr) return;
	SetSteps(scene_->HeadContain);
	PrepareCGStep();
}

// The scene closes only when the head object has nothing to run; a run already under way also
// keeps it open.
void TAvgManage::LeaveCG()
{
	RunHead();
	if (!run_.Running) EndCG();
}

// One pass of the runner: find a group that holds, run its results up to one that stops the pass,
// then move on if all are done. While waiting_ is set, both RunCGResults and AfterCGResults return
// early, so the position is kept until a callback clears the flag.
void TAvgManage::UpdateCG()
{
	if (!cgOn_ || !pending_) return;
	if (!run_.Prepared) PrepareCGStep();
	RunCGResults();
	if (run_.Running) AfterCGResults();
	if (!run_.Running) ResetCG();
}

bool TAvgManage::CheckChoice(std::uint16_t a, std::uint16_t b) const
{
	const std::string text = std::to_string(b);
	// Accepts 2, 3, 4 and 20 to 40: 25 passes by its first digit and the limit 29, while 200 also
	// starts with 2 but is too large. 0 is not accepted, so a choice_ cleared by ResetCG matches
	// no condition.
	const bool valid = (text[0] == '2' && b <= 29) || (text[0] == '3' && b <= 39) || (text[0] == '4' && b <= 40);
	return current_.Id == a && valid && choice_ == b;
}

// Byte 1 picks the kind of test and the words at 2 and 4 are its operands. A kind not listed
// fails, so its group is skipped rather than run.
bool TAvgManage::CheckCondition(const EveBlock &block) const
{
	const std::uint16_t a = WordAt(block, 2), b = WordAt(block, 4);
	switch (block[1]) {
	case 0:
	case 1:
		return true;
	case 2:
		return CheckChoice(a, b);
	case 3: {
		if (a != 1) return false;
		const std::uint8_t f = host_.PlayerBodyType();
		switch (b) {
		case 1:
		case 2:
		case 3:
		case 4:
			return f == b;
		case 5:
			return f == 1 || f == 2;
		case 6:
			return f == 3 || f == 4;
		case 7:
			return f == 1 || f == 3;
		case 8:
			return f == 2 || f == 4;
		default:
			return false;
		}
	}
	default:
		return false;
	}
}

// Searches from the current step and condition for the next group whose conditions all hold. Here
// n counts the conditions of the group tested so far and needed is its size from byte 13; a later
// member with 0 there keeps the size already read.
void TAvgManage::PrepareCGStep()
{
	if (scene_ == nullptr) return;
	if (!run_.Running) {
		run_.Step = 1;
		run_.Cdn = 1;
		run_.Result = 1;
		run_.Running = true;
	}
	bool found = false;
	while (!found && run_.Step <= run_.StepCount) {
		const std::uint8_t number = run_.Steps[run_.Step];
		// A step naming no event (outside 1..50 or an empty slot) is passed over.
		const TEveData *eve = number >= 1 ? scene_->Eves.At(number) : nullptr;
		run_.Eve = eve;
		int n = 0, needed = 0;
		bool skipping = false;
		if (eve != nullptr) {
			for (int c = run_.Cdn; c <= eve->CdnCount; ++c) {
				if (skipping && c < run_.Cdn) continue;
				const TCdnData *cdn = eve->Cdns.At(static_cast<std::size_t>(c));
				++n;
				const bool holds = cdn != nullptr && CheckCondition(cdn->Block);
				if (cdn != nullptr && cdn->Block[13] != 0) needed = cdn->Block[13];
				if (holds && n >= needed) {
					found = true;
					// The group's first condition: a group of size 0 is one condition.
					run_.Cdn = static_cast<std::uint8_t>(run_.Cdn - (std::max(needed, 1) - 1));
					break;
				}
				if (holds) {
					run_.Cdn = static_cast<std::uint8_t>(run_.Cdn + 1);
				} else {
					// Jumps past the rest of the failed group. For a group of 3 starting at
					// condition 4 whose second member fails, Cdn is 5 and n is 2, so 5 + 3 - 2 + 1
					// gives 7, and the loop skips condition 6.
					run_.Cdn = static_cast<std::uint8_t>(std::min(run_.Cdn + needed - n + 1, 255));
					run_.Result = 1;
					skipping = true;
					n = 0;
					needed = 0;
				}
			}
		}
		if (found) break;
		run_.Step = static_cast<std::uint16_t>(run_.Step + 1);
		run_.Cdn = 1;
		run_.Result = 1;
	}
	if (found) {
		run_.Prepared = true;
		eveId_ = run_.Eve->Id;
		// Cdn is back at the first condition of the group, whose result list stands for the whole
		// group: RunCGResults reads only that one.
		cdnIndex_ = run_.Cdn;
		resultIndex_ = run_.Result;
		return;
	}
	run_.Running = false;
	run_.Prepared = false;
	run_.Step = 1;
	run_.Cdn = 1;
	run_.Result = 1;
	run_.Eve = nullptr;
	pending_ = false;
}

// Runs results from resultIndex_ on until one asks to stop; the rest follow in later passes. A
// missing result or an unlisted kind is passed over.
void TAvgManage::RunCGResults()
{
	if (!run_.Prepared || waiting_ || run_.Eve == nullptr) return;
	const TCdnData *cdn = run_.Eve->Cdns.At(cdnIndex_);
	if (cdn == nullptr) return;
	int r = resultIndex_;
	for (; r <= cdn->ResultCount; ++r) {
		const TResultData *result = cdn->Results.At(static_cast<std::size_t>(r));
		if (result == nullptr) continue;
		const EveBlock &block = result->Block;
		const std::uint16_t a = WordAt(block, 2);
		bool stop = false;
		switch (block[1]) {
		case 1:
			stop = RunStoryResult(block);
			break;
		case 2:
			RunTalkResult(block);
			stop = true;
			break;
		case 3:
			if (a == 1) {
				// Set before the call, because ShowInteraction clears it again when the question
				// cannot be shown; set afterwards, it would hold the scene with no answer to come.
				waiting_ = true;
				ShowInteraction(block);
				stop = true;
			}
			break;
		case 4:
			if (a == 1 || a == 2) {
				if (a == 2) host_.Send(87, 21, 0);
				EndCG();
				stop = true;
			}
			break;
		case 5:
			waiting_ = true;
			ShowInteraction(block);
			stop = true;
			break;
		default:
			break;
		}
		if (stop) break;
	}
	resultIndex_ = static_cast<std::uint8_t>(std::min(r + 1, 255));
	// One past the end is the mark AfterCGResults looks for. With 3 results and a stop at the
	// second, the index is 3; the next pass runs the third and leaves 4.
	if (r > cdn->ResultCount) resultIndex_ = static_cast<std::uint8_t>(cdn->ResultCount + 1);
}

// True ends the current pass, so the results after a timer or a shake wait for a later UpdateCG;
// false lets the next result run at once.
bool TAvgManage::RunStoryResult(const EveBlock &block)
{
	const std::uint16_t a = WordAt(block, 2), b = WordAt(block, 4), c = WordAt(block, 6);
	const std::int32_t v = IntAt(block, 9), w = IntAt(block, 14);
	switch (a) {
	case 1:
		LoadBackground(v, b);
		return false;
	case 2:
		PlayStorySound(v, b);
		return false;
	case 3:
	case 8:
		ShowPlayerActor(static_cast<std::uint8_t>(b), c, a == 8, v);
		return false;
	case 4:
	case 9:
		ShowNpcActor(b, static_cast<std::uint8_t>(c), a == 9, v, w);
		return false;
	case 5:
		if (b == 1 && c == 1) ClearPlayerActors();
		else if (b == 1) ClearNpcActor(static_cast<std::uint32_t>(w));
		else if (b == 2) ClearActors();
		return false;
	case 6:
		if (b > 2) return false;
		StartTimer(b == 2 ? 2 : 0, v);
		return true;
	case 7:
		ShakeActor(b == 1 ? 1 : 3, c, v);
		return true;
	default:
		return false;
	}
}

void TAvgManage::RunTalkResult(const EveBlock &block)
{
	const std::uint16_t form = WordAt(block, 2), b = WordAt(block, 4), c = WordAt(block, 6);
	const std::int32_t w = IntAt(block, 14);
	if (form != 1 && form != 2) return;
	// A talk id the table lacks shows nothing, so nothing waits for its click.
	const std::string text = host_.TalkText(form == 1 ? b : c);
	if (text.empty()) return;
	// Raised before StoryLine, so that a host calling done at once is not overruled. The callback
	// holds this, so the player must outlive a line still on show.
	waiting_ = true;
	const auto done = [this] { waiting_ = false; };
	if (form == 1) {
		host_.StoryLine(0, text, c < 256 ? c : 0, done);
	} else {
		host_.PlayVoice(b);
		host_.StoryLine(b, text, w >= 0 && w < 256 ? w : 0, done);
	}
}

void TAvgManage::ShowInteraction(const EveBlock &block)
{
	const std::uint16_t speaker = WordAt(block, 2), id = WordAt(block, 4), selector = WordAt(block, 6);
	const std::uint16_t box = selector <= 1 ? (active_ ? 3 : 0) : selector;
	current_ = TSurface {};
	// The id is kept even for an unknown question, so a condition can still name it: after
	// question 60, which is outside 1 to 50, a test for id 60 and choice 40 holds.
	current_.Id = id;
	const bool known = id >= 1 && id <= 50 && surfaces_[id].Id == id;
	if (known) current_ = surfaces_[id];
	// A question that cannot be shown counts as closed, so the scene goes on.
	if (!known || current_.Kind != 0) {
		choice_ = 40;
		waiting_ = false;
		return;
	}
	std::string question, choices;
	int buttons = 0;
	// Texts of type 1 are joined into the question, type 2 only adds a button, and each type 3
	// text ends in a carriage return that separates the choices.
	for (std::size_t i = 1; i <= current_.EntryCount; ++i) {
		const TSurface::Entry &entry = current_.Entries[i];
		if (entry.Type == 1 && entry.HasText) question += host_.TalkText(entry.TalkId);
		else if (entry.Type == 2) ++buttons;
		else if (entry.Type == 3) choices += host_.TalkText(entry.TalkId) + "\r";
	}
	host_.Ask(box, speaker == 1 ? 0 : speaker, question, choices, buttons, [this](std::uint8_t code) {
		choice_ = code;
		waiting_ = false;
	});
	if (current_.EntryCount >= 1) host_.PlayVoice(current_.Entries[1].TalkId);
}

void TAvgManage::AfterCGResults()
{
	// Also keeps a condition on the player's choice from being tested before the answer has
	// arrived.
	if (waiting_) return;
	const TEveData *eve = run_.Eve;
	if (eve == nullptr) {
		run_.Running = false;
		return;
	}
	if (run_.Cdn > eve->CdnCount) return;
	const TCdnData *cdn = eve->Cdns.At(cdnIndex_);
	const std::uint8_t count = cdn != nullptr ? cdn->ResultCount : 0;
	if (count >= resultIndex_) return;
	run_.Prepared = false;
	run_.Result = 1;
	resultIndex_ = 1;
	const std::uint8_t size = cdn != nullptr ? cdn->Block[13] : 1;
	// Steps over the whole group: one of size 3 at condition 4 leads to 7. With only 6 conditions
	// the event is done and the next step begins, so one event can run several groups in turn.
	run_.Cdn = static_cast<std::uint8_t>(std::min(run_.Cdn + std::max<int>(size, 1), 255));
	if (run_.Cdn > eve->CdnCount) {
		run_.Cdn = 1;
		run_.Step = static_cast<std::uint16_t>(run_.Step + 1);
		if (run_.Step > run_.StepCount) {
			run_.Running = false;
			run_.Step = 1;
		}
	}
}

} // namespace orvel

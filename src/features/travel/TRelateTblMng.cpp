// The door-link files and the depth-first route search.
#include "features/travel/TRelateTblMng.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "platform/Files.h"

namespace orvel {

// Loads doors between scenes from two text files and finds a route through them by depth-first
// search. Both readers turn a scene number into a table index through sceneIndex_ and store links
// with AddLink. FindSceneRoute runs Search up to three times and keeps the shortest result in
// Route, from entry 1 to RouteLen. The searches share the used marks, the visited marks, CallCount
// and Route inside the object, so two searches can't overlap on one instance.
TRelateTblMng *RelateTblMng = nullptr;

namespace {

std::string_view TrimDoorField(std::string_view s)
{
	while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
	while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
	return s;
}

// A field of a door line: empty, a number, or neither (which ends the file).
struct DoorField {
	bool empty = false;
	bool bad = false;
	std::int64_t value = 0;
};

// The whole trimmed field must be a number: "12 " gives 12, "-5" gives -5, but "12a" and "+5" are
// bad. The limits let callers cast the value to 32 bits without loss.
DoorField ParseDoorField(std::string_view raw)
{
	const std::string_view s = TrimDoorField(raw);
	if (s.empty()) return { true, false, 0 };
	std::int64_t v = 0;
	const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
	if (ec != std::errc {} || end != s.data() + s.size() || v < INT32_MIN || v > INT32_MAX) return { false, true, 0 };
	return { false, false, v };
}

// Yields one part more than there are separators, so "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> SplitDoorText(std::string_view text, char sep)
{
	std::vector<std::string_view> parts;
	std::size_t at = 0;
	while (true) {
		const std::size_t next = text.find(sep, at);
		parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
		if (next == std::string_view::npos) break;
		at = next + 1;
	}
	return parts;
}

std::vector<std::string_view> DoorLines(std::string_view text)
{
	std::vector<std::string_view> lines = SplitDoorText(text, '\n');
	for (std::string_view &line : lines)
		if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
	return lines;
}

} // namespace

TRelateTblMng::TRelateTblMng(SceneIndexFn sceneIndex)
    : sceneIndex_(std::move(sceneIndex))
{
}

void TRelateTblMng::Clear()
{
	for (SceneLinks &s : scenes_) s = {};
	FullReset();
}

void TRelateTblMng::LoadTables()
{
	const std::optional<std::string> first = platform::TryReadGameFile(DoorFile);
	const std::optional<std::string> second = platform::TryReadGameFile(DoorFile2);
	// A file that can't be read counts as empty, so the other one still loads.
	LoadTexts(first.value_or(std::string {}), second.value_or(std::string {}));
}

void TRelateTblMng::LoadTexts(std::string_view first, std::string_view second)
{
	Clear();
	// The first text's links come first within each scene. They are therefore tried first by the
	// search and are the last to be lost to the MaxLinks limit.
	ReadFirst(first);
	ReadSecond(second);
}

void TRelateTblMng::AddLink(std::uint16_t index, const TSceneLink &link)
{
	SceneLinks &s = scenes_[index];
	if (s.links.size() >= MaxLinks) return;
	s.links.push_back(link);
	// The used marks run parallel to the links and must grow with them, because Search reads both
	// with one index. The caller has already checked the scene index.
	s.used.push_back(0);
}

// A line holds a scene, a count and groups, as in "100,1,(1,50,60|200,70,80)": door 1 of scene 100
// at 50,60 leads to scene 200. A malformed field or group ends the whole read, but links stored
// before it stay. A scene with index 0 only loses its own line.
void TRelateTblMng::ReadFirst(std::string_view text)
{
	for (std::string_view line : DoorLines(text)) {
		if (line.find(',') == std::string_view::npos) continue;
		const std::size_t c1 = line.find(',');
		const std::size_t c2 = line.find(',', c1 + 1);
		const DoorField from = ParseDoorField(line.substr(0, c1));
		const DoorField count = ParseDoorField(line.substr(c1 + 1, c2 == std::string_view::npos ? std::string_view::npos : c2 - c1 - 1));
		if (from.bad || count.bad || from.empty || count.empty || from.value < 0 || from.value > 0xFFFF) return;
		const std::uint16_t index = sceneIndex_ ? sceneIndex_(static_cast<std::uint16_t>(from.value)) : 0;
		if (index > MaxScenes) return;
		if (index == 0) continue;
		std::size_t at = c2 == std::string_view::npos ? line.size() : c2 + 1;
		// The count is an upper limit; the loop also ends when no further bracket opens. A group
		// with an empty field uses up one turn but adds no link.
		for (std::int64_t n = 0; n < count.value; ++n) {
			const std::size_t open = line.find('(', at);
			if (open == std::string_view::npos) break;
			const std::size_t close = line.find(')', open);
			const std::string_view body = line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
			at = close == std::string_view::npos ? line.size() : close + 1;
			const std::size_t bar = body.find('|');
			if (bar == std::string_view::npos) return;
			const std::vector<std::string_view> left = SplitDoorText(body.substr(0, bar), ',');
			const std::vector<std::string_view> right = SplitDoorText(body.substr(bar + 1), ',');
			if (left.size() != 3 || right.size() != 3) return;
			DoorField f[6];
			bool empty = false;
			for (int i = 0; i < 6; ++i) {
				f[i] = ParseDoorField(i < 3 ? left[static_cast<std::size_t>(i)] : right[static_cast<std::size_t>(i - 3)]);
				if (f[i].bad) return;
				empty = empty || f[i].empty;
			}
			if (empty) continue;
			TSceneLink link;
			link.FromScene = static_cast<std::uint16_t>(from.value);
			link.LinkNo = static_cast<std::uint16_t>(f[0].value);
			link.DoorX = static_cast<std::int32_t>(f[1].value);
			link.DoorY = static_cast<std::int32_t>(f[2].value);
			link.ToScene = static_cast<std::uint16_t>(f[3].value);
			link.ExtraX = static_cast<std::int32_t>(f[4].value);
			link.ExtraY = static_cast<std::int32_t>(f[5].value);
			AddLink(index, link);
		}
	}
}

void TRelateTblMng::ReadSecond(std::string_view text)
{
	const std::vector<std::string_view> lines = DoorLines(text);
	// Reading starts at the second line; the first is never parsed.
	for (std::size_t i = 1; i < lines.size(); ++i) {
		std::string_view line = lines[i];
		if (line.find(',') == std::string_view::npos) continue;
		// Everything from the bar on is cut before splitting, so "100,50,60,200|x" still gives
		// four fields. LinkNo and the extra position keep their defaults for these links.
		line = line.substr(0, line.find('|'));
		const std::vector<std::string_view> parts = SplitDoorText(line, ',');
		if (parts.size() < 4) return;
		DoorField f[4];
		bool empty = false;
		for (int k = 0; k < 4; ++k) {
			f[k] = ParseDoorField(parts[static_cast<std::size_t>(k)]);
			if (f[k].bad) return;
			empty = empty || f[k].empty;
		}
		// An empty scene number ends the read, whereas an empty field among the other three only
		// skips the line.
		if (f[0].empty || f[0].value < 0 || f[0].value > 0xFFFF) return;
		const std::uint16_t index = sceneIndex_ ? sceneIndex_(static_cast<std::uint16_t>(f[0].value)) : 0;
		if (index > MaxScenes) return;
		if (index == 0 || empty) continue;
		TSceneLink link;
		link.FromScene = static_cast<std::uint16_t>(f[0].value);
		link.DoorX = static_cast<std::int32_t>(f[1].value);
		link.DoorY = static_cast<std::int32_t>(f[2].value);
		link.ToScene = static_cast<std::uint16_t>(f[3].value);
		AddLink(index, link);
	}
}

int TRelateTblMng::LinkCount(std::uint16_t scene) const
{
	const std::uint16_t index = sceneIndex_ ? sceneIndex_(scene) : 0;
	return index >= 1 && index <= MaxScenes ? static_cast<int>(scenes_[index].links.size()) : 0;
}

// k counts from 1. An unknown scene or a k out of range gives a shared default link, so the
// reference is always valid to read; one to a real link lasts until the tables are loaded again.
const TSceneLink &TRelateTblMng::LinkAt(std::uint16_t scene, int k) const
{
	static const TSceneLink none;
	const std::uint16_t index = sceneIndex_ ? sceneIndex_(scene) : 0;
	if (index < 1 || index > MaxScenes || k < 1 || k > static_cast<int>(scenes_[index].links.size())) return none;
	return scenes_[index].links[static_cast<std::size_t>(k - 1)];
}

void TRelateTblMng::FullReset()
{
	CallCount = 0;
	RouteLen = 0;
	for (TSceneLink &l : Route) l = {};
	for (SceneLinks &s : scenes_) {
		for (std::uint8_t &u : s.used) u = 0;
		s.visited = 0;
	}
}

// Leaves the used marks and CallCount alone: the next attempt must avoid doors already tried, and
// all attempts share one step budget.
void TRelateTblMng::AttemptReset()
{
	for (SceneLinks &s : scenes_) s.visited = 0;
	for (TSceneLink &l : Route) l = {};
}

// Suppose scene A has a door to B and then one to C, and B has a door to C. The first attempt
// finds A, B, C with length 2; the second finds A's first door used and takes the direct one,
// length 1; the third has no door left and ends the loop. The direct route is kept. Equal lengths
// keep the earlier route. With equal scenes the result is true with RouteLen 0.
bool TRelateTblMng::FindSceneRoute(std::uint16_t fromScene, std::uint16_t toScene)
{
	FullReset();
	std::array<TSceneLink, MaxRoute + 1> best {}; // a search allocates nothing
	int bestLen = 0;
	bool found = false;
	for (int attempt = 0; attempt < 3; ++attempt) {
		AttemptReset();
		RouteLen = 0;
		if (!Search(fromScene, toScene, 0)) break;
		found = true;
		if (bestLen == 0 || RouteLen < bestLen) {
			std::copy(Route.begin() + 1, Route.begin() + 1 + RouteLen, best.begin());
			bestLen = RouteLen;
		}
	}
	// After a failure Route can still hold links from abandoned branches, so callers must go by
	// the result or RouteLen.
	if (!found) return false;
	for (TSceneLink &l : Route) l = {};
	std::copy(best.begin(), best.begin() + bestLen, Route.begin() + 1);
	RouteLen = bestLen;
	return true;
}

// Scenes stay visited after a dead end, so an attempt enters each one at most once and loops of
// doors can't trap it.
bool TRelateTblMng::Search(std::uint16_t from, std::uint16_t to, int depth)
{
	if (from == 0) return false;
	if (from == to) return true;
	// The depth test also keeps the write to Route below within MaxRoute.
	if (depth + 1 > MaxRoute || CallCount > MaxSteps) return false;
	++CallCount;
	const std::uint16_t s = sceneIndex_ ? sceneIndex_(from) : 0;
	if (s < 1 || s > MaxScenes || scenes_[s].visited != 0) return false;
	scenes_[s].visited = 1;
	SceneLinks &scene = scenes_[s];
	for (std::size_t k = 0; k < scene.links.size(); ++k) {
		if (scene.used[k] != 0) continue;
		// Marked before the door is followed, so it is spent for the later attempts too, whether
		// or not it leads anywhere.
		scene.used[k] = 1;
		const TSceneLink &link = scene.links[k];
		if (link.ToScene == 0) continue;
		Route[static_cast<std::size_t>(depth + 1)] = link;
		// The target is recognised on the door itself, so it needs no index or links of its own.
		if (link.ToScene == to) {
			RouteLen = depth + 1;
			return true;
		}
		if (Search(link.ToScene, to, depth + 1)) return true;
	}
	return false;
}

} // namespace orvel

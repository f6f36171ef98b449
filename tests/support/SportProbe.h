// A minigame manager for the shell's tests: while it lives it stands in for SportManage
// (with a recording host), and a game started through it records its hooks and input by
// the old names ("MinigameFrame", "MinigameMouseDown"...) into a trace.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"

namespace orvel::test {

class SportProbe {
public:
	explicit SportProbe(std::vector<std::string> &trace)
	    : trace_(trace)
	    , oldManage_(SportManage)
	    , oldHost_(SportHostOf())
	{
		SportManage = &manage;
		SetSportHost(&host);
	}
	~SportProbe()
	{
		SportManage = oldManage_;
		SetSportHost(oldHost_);
	}
	SportProbe(const SportProbe &) = delete;
	SportProbe &operator=(const SportProbe &) = delete;

	// Starts game number game with a row whose every routine records.
	void Run(std::uint8_t game)
	{
		SportRow row;
		row.create = [](const SportStart &) { return std::make_unique<TBaseSport>(); };
		const auto note = [this](const char *name) { return [this, name](TBaseSport &) { trace_.emplace_back(name); }; };
		row.update = note("MinigameFrame");
		row.draw = note("MinigameDraw");
		row.drawOver = note("MinigameLateStep");
		row.click = note("MinigameClick");
		row.mouseDown = [this](TBaseSport &, std::uint8_t, std::uint8_t, std::int32_t, std::int32_t) {
			trace_.emplace_back("MinigameMouseDown");
		};
		manage.Games().Register(game, std::move(row));
		const std::uint8_t body[] = { 57, 1, game, 0, 0, 0, 0 };
		manage.StartSport(body);
	}

	NeutralSportHost host;
	TSportManage manage;

private:
	std::vector<std::string> &trace_;
	TSportManage *oldManage_;
	SportHost *oldHost_;
};

} // namespace orvel::test

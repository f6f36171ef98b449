// The social windows' test set-up: a recording host installed and a fresh game folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/social/SocialHost.h"
#include "features/social/FriendHost.h"
#include "gfx/DigitFonts.h"
#include "gfx/Kilpa_texmgr.h"
#include "support/FixtureBmp.h"
#include "ui/UiTestKit.h"
#include "support/NeutralFriendHost.h"
#include "support/NeutralSocialHost.h"
#include "support/TempDir.h"

namespace orvel::test {

class SocialTest : public ::testing::Test {
protected:
	SocialTest()
	    : folder_(dir.Path())
	{
		host.playerId = 7;
		host.server = 23;
		SetSocialHost(&host);
		SetFriendHost(&friends);
		SetSocialFriendSource(&friendSource);
	}
	~SocialTest() override
	{
		SetSocialHost(nullptr);
		SetFriendHost(nullptr);
		SetSocialFriendSource(nullptr);
	}

	TempDir dir;
	NeutralSocialHost host;
	NeutralFriendHost friends;
	NeutralSocialFriendSource friendSource;

private:
	ScopedGameFolder folder_;
};

// An 800 by 600 back buffer with a picture cache drawing on it, installed for a test's
// length; digit strips are made with one colour a glyph row (row k: DigitColour(k)).
class SocialScreen {
public:
	static constexpr std::int32_t W = uitest::FrameW, H = uitest::FrameH;
	SocialScreen()
	{
		cache.SetDrawControl(&control_);
		cache.SetBackBuffer(back.data());
		cache.SetPixelLimit(DefaultPixelLimit);
		SetPicCache(&cache);
	}
	~SocialScreen()
	{
		SetPicCache(nullptr);
		DigitFonts.fill({}); // the strips went with the cache
	}
	static std::uint16_t DigitColour(int row) { return static_cast<std::uint16_t>(0x0800 * (row + 1) + 0x1F); }
	// Rows glyph rows of GlyphW x GlyphH; the digit fonts read the strips again.
	void DigitStrip(const std::string &name, int glyphW, int glyphH, int rows)
	{
		std::vector<std::uint16_t> px;
		for (int r = 0; r < rows; ++r)
			px.insert(px.end(), std::size_t(glyphW) * glyphH, DigitColour(r));
		cache.LoadBmpFromStream(BmpFile16(glyphW, glyphH * rows, px), name, "", 0, true);
		InitDigitFonts(&cache);
	}
	std::uint16_t At(std::int32_t x, std::int32_t y) const { return back[std::size_t(y) * W + std::size_t(x)]; }

	std::vector<std::uint16_t> back = std::vector<std::uint16_t>(std::size_t(W) * H, 0x0841);

private:
	uitest::FrameDrawControl control_ { back };

public:
	TJarvo_CachePicDB cache;
};

} // namespace orvel::test

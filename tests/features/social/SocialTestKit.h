// The social windows' test set-up: a recording host installed and a fresh game folder.
#pragma once

#include <gtest/gtest.h>

#include "features/social/SocialHost.h"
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
	}
	~SocialTest() override { SetSocialHost(nullptr); }

	TempDir dir;
	NeutralSocialHost host;

private:
	ScopedGameFolder folder_;
};

} // namespace orvel::test

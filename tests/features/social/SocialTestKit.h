// The social windows' test set-up: a recording host installed and a fresh game folder.
#pragma once

#include <gtest/gtest.h>

#include "features/social/SocialHost.h"
#include "features/social/FriendHost.h"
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

} // namespace orvel::test

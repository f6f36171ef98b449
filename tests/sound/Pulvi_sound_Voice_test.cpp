// Voices: names ending in ".ogg" found in the voice packs in their fixed order and
// played on the nine voice channels.
#include "sound/Pulvi_sound.h"

#include <gtest/gtest.h>

#include "OggClip.h"
#include "SoundModuleFixture.h"

namespace orvel {
namespace {

// Tests write pack files into the temporary game folder, call LoadVoicePacks to make their names
// known, and then play clips by name through PlaySoundEffect. A pack written later needs another
// LoadVoicePacks.
class VoiceTest : public test::SoundModuleTest {
protected:
	// A clip of `frames` frames, so which pack played shows in the channel's size.
	static std::string Clip(int frames)
	{
		// The clips are mono at 8000 Hz and decode to 16 bits, so a channel's size is twice the
		// frames, and 800 frames last 100 ms.
		return test::EncodeOggVorbis(test::SineSamples(440, 8000, frames, 1), 1, 8000);
	}
	void WritePack(VoicePack pack, std::span<const test::PackMember> members)
	{
		dir.Write(std::string(VoicePackFileName(pack)), test::PackFile(members));
	}
	// Reaches into VoicePlayer, so it is usable only while sound is started, and i must be below
	// the number of players.
	Taudioogg &Voice(int i) { return *VoicePlayer->Players[static_cast<std::size_t>(i)]; }
	int PlayingVoices()
	{
		int n = 0;
		for (auto &player : VoicePlayer->Players)
			n += player->Playing();
		return n;
	}
};

TEST_F(VoiceTest, TheFirstPackInTheLookupOrderPlaysTheClip)
{
	// "Voice" comes before "odd", and "odd_d01" before both.
	const test::PackMember odd[] = { { "101.ogg", Clip(4000) }, { "7.ogg", Clip(1000) } };
	const test::PackMember voice[] = { { "101.ogg", Clip(2000) } };
	WritePack(VoicePack::Odd, odd);
	WritePack(VoicePack::Voice, voice);
	LoadVoicePacks();
	EXPECT_TRUE(IsVoiceInPacks("101.ogg"));
	// The lookup ignores letter case.
	EXPECT_TRUE(IsVoiceInPacks("7.OGG"));
	EXPECT_FALSE(IsVoiceInPacks("8.ogg"));

	PlaySoundEffect("101.ogg", 0);
	ASSERT_TRUE(Voice(0).Playing());
	EXPECT_EQ(Voice(0).VoiceName, "101.ogg");
	// 4000 bytes mean the clip from "voice"; the one in "odd" would give 8000.
	EXPECT_EQ(Voice(0).Size(), 2000u * 2);

	const test::PackMember d01[] = { { "7.ogg", Clip(3000) } };
	WritePack(VoicePack::OddD01, d01);
	LoadVoicePacks();
	// No time has run, so voice 0 is still busy with the first clip and this one goes to voice 1.
	PlaySoundEffect("7.ogg", 0);
	ASSERT_TRUE(Voice(1).Playing());
	EXPECT_EQ(Voice(1).Size(), 3000u * 2);
	EXPECT_TRUE(PlayingChannels().empty()); // voices never take a sound channel
}

TEST_F(VoiceTest, EveryPackGivesWayToThoseBeforeItInTheLookupOrder)
{
	// "n.ogg" is held by the packs from position n of the order on, each pack with a
	// clip of its own length: the pack at position n must play it.
	const auto frames = [](int position) { return 400 + 50 * position; };
	// The pack at position p holds 0.ogg to p.ogg, so the first pack to hold n.ogg is the one at
	// position n. For 3.ogg that is a clip of 550 frames, or 1100 bytes, and a later pack would
	// give a larger size.
	for (int position = 0; position < VoicePackCount; ++position) {
		const std::string clip = Clip(frames(position));
		std::vector<test::PackMember> members;
		for (int n = 0; n <= position; ++n)
			members.push_back({ std::to_string(n) + ".ogg", clip });
		WritePack(VoicePackOrder[static_cast<std::size_t>(position)], members);
	}
	LoadVoicePacks();
	for (int n = 0; n < VoicePackCount; ++n) {
		SCOPED_TRACE(n);
		PlaySoundEffect(std::to_string(n) + ".ogg", 0);
		// The clips all start at the same moment, so clip n lands on voice n. This needs at least
		// as many voices as there are packs.
		ASSERT_TRUE(Voice(n).Playing());
		EXPECT_EQ(Voice(n).VoiceName, std::to_string(n) + ".ogg");
		EXPECT_EQ(Voice(n).Size(), static_cast<std::uint32_t>(frames(n)) * 2);
	}
}

TEST_F(VoiceTest, AnEmptyEntryInTheFirstPackHoldingTheNameSilencesLaterPacks)
{
	const test::PackMember empty[] = { { "12.ogg", "" } };
	const test::PackMember real[] = { { "12.ogg", Clip(800) } };
	WritePack(VoicePack::OddD01, empty);
	WritePack(VoicePack::OddA02, real);
	LoadVoicePacks();
	// The name counts as present although its entry is empty. The search ends at the first pack
	// that lists the name, finds length 0 there and never reaches the real clip in the later pack.
	EXPECT_TRUE(IsVoiceInPacks("12.ogg"));
	PlaySoundEffect("12.ogg", 0);
	EXPECT_EQ(PlayingVoices(), 0);
	EXPECT_TRUE(Voice(0).VoiceName.empty());
}

TEST_F(VoiceTest, GatesThatLoadTheClipWithoutPlayingIt)
{
	const test::PackMember members[] = { { "4.ogg", Clip(800) } };
	WritePack(VoicePack::VoiceA02, members);
	LoadVoicePacks();
	struct Case {
		const char *what;
		bool soundOn, allowed;
		bool plays;
	};
	const Case cases[] = {
		{ "plays", true, true, true },
		{ "sound switched off", false, true, false },
		{ "just after focus", true, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Voice 0 has to be idle again for the next row, and the 100 ms cover the pauses on both
		// sides of its stop.
		StopAllVoices();
		Run(100);
		host.systemSoundOn = c.soundOn;
		SoundPlayer->EffectsAllowed = c.allowed ? 1 : 0;
		SoundPlayer->EffectVolume = -700;
		PlaySoundEffect("4.ogg", 0);
		// Name, stream and volume are set in every row; the two gates hold back only the start.
		EXPECT_EQ(Voice(0).VoiceName, "4.ogg");
		EXPECT_NE(Voice(0).WaveStream(), nullptr);
		EXPECT_EQ(Voice(0).Volume(), -700);
		EXPECT_EQ(Voice(0).Playing(), c.plays);
	}
}

TEST_F(VoiceTest, VoiceSwitchOffSilencesTheVoiceWithoutTryingOtherPacks)
{
	const test::PackMember members[] = { { "5.ogg", Clip(1000) } };
	WritePack(VoicePack::Voice, members);
	LoadVoicePacks();
	host.systemVoiceOn = false;
	// Unlike the sound switch, the voice switch acts before loading, so the player does not even
	// take the name.
	PlaySoundEffect("5.ogg", 0);
	EXPECT_EQ(PlayingVoices(), 0);
	EXPECT_TRUE(Voice(0).VoiceName.empty());
}

TEST_F(VoiceTest, NineVoicesAtOnceAndTheTenthIsDropped)
{
	std::vector<test::PackMember> members;
	for (int i = 1; i <= 10; ++i)
		members.push_back({ std::to_string(i) + ".ogg", Clip(8000) });
	WritePack(VoicePack::VoiceA01, members);
	LoadVoicePacks();
	// Each clip lasts a full second and no time runs between the requests, so none of the nine
	// voices is free for the tenth.
	for (int i = 1; i <= 10; ++i)
		PlaySoundEffect(std::to_string(i) + ".ogg", 0);
	EXPECT_EQ(PlayingVoices(), 9);
	for (int i = 0; i < 9; ++i)
		EXPECT_EQ(Voice(i).VoiceName, std::to_string(i + 1) + ".ogg");

	// One voice after another, 50 ms before and after each stop.
	StopAllVoices();
	EXPECT_EQ(PlayingVoices(), 9);
	Run(50);
	EXPECT_EQ(PlayingVoices(), 8);
	// The stops fall 100 ms apart, the first at 50 ms and the ninth at 50 + 8 * 100 = 850 ms. That
	// is before the clips would have ended by themselves after 1000 ms.
	Run(800);
	EXPECT_EQ(PlayingVoices(), 0);
	PlaySoundEffect("10.ogg", 0);
	EXPECT_EQ(Voice(0).VoiceName, "10.ogg");
}

TEST_F(VoiceTest, ClipsThatCannotPlayAreDroppedSilently)
{
	std::vector<test::PackMember> members = {
		{ "empty.ogg", "" },
		{ "wave.ogg", test::SteadyWave(100) },
		{ "good.ogg", Clip(800) },
	};
	WritePack(VoicePack::Voice, members);
	LoadVoicePacks();
	PlaySoundEffect("empty.ogg", 0); // listed with length 0: absent
	EXPECT_TRUE(Voice(0).VoiceName.empty());
	// The entry has a length, so it passes the lookup and fails only when it is decoded; the
	// player must then be left with neither name nor stream.
	PlaySoundEffect("wave.ogg", 0); // not Ogg Vorbis
	EXPECT_EQ(PlayingVoices(), 0);
	EXPECT_TRUE(Voice(0).VoiceName.empty());
	EXPECT_EQ(Voice(0).WaveStream(), nullptr);
	PlaySoundEffect("missing.ogg", 0);
	EXPECT_EQ(PlayingVoices(), 0);

	SoundPlayer->EffectsMuted = 1;
	PlaySoundEffect("good.ogg", 0);
	EXPECT_EQ(PlayingVoices(), 0);
	SoundPlayer->EffectsMuted = 0;
	PlaySoundEffect("good.ogg", 0);
	EXPECT_EQ(PlayingVoices(), 1);
	SoundPlayer->EffectsMuted = 1;
	StopAllVoices(); // muted: leaves playing voices alone
	Run(100);
	EXPECT_EQ(PlayingVoices(), 1);
}

TEST_F(VoiceTest, WithSoundOffTheClipLoadsAndIsNotReadAgainLater)
{
	const test::PackMember members[] = { { "9.ogg", Clip(800) } };
	WritePack(VoicePack::Odd, members);
	LoadVoicePacks();
	host.systemSoundOn = false;
	PlaySoundEffect("9.ogg", 0);
	EXPECT_EQ(Voice(0).VoiceName, "9.ogg");
	EXPECT_FALSE(Voice(0).Playing());
	// Comparing this address later shows whether the second request reused the loaded clip or read
	// the pack again.
	const WaveSource *loaded = Voice(0).WaveStream().get();

	host.systemSoundOn = true;
	// The voice was loaded but never started, so it counts as idle, and its name matches the
	// request.
	PlaySoundEffect("9.ogg", 0);
	EXPECT_TRUE(Voice(0).Playing());
	EXPECT_EQ(Voice(0).WaveStream().get(), loaded);
	EXPECT_EQ(Voice(0).Volume(), SoundPlayer->EffectVolume);
}

TEST_F(VoiceTest, NameWithAFolderIsNotFoundByThePackChoice)
{
	const test::PackMember members[] = { { "3.ogg", Clip(800) } };
	WritePack(VoicePack::Voice, members);
	LoadVoicePacks();
	// Choosing a pack compares the whole name, folder included, and the pack lists only "3.ogg".
	PlaySoundEffect("npc\\3.ogg", 0);
	EXPECT_EQ(PlayingVoices(), 0);
	// The play routine's length test uses the whole name too ...
	VoicePlayer->PlayFromPack(VoicePack::Voice, "npc\\3.ogg");
	EXPECT_EQ(PlayingVoices(), 0);
	EXPECT_TRUE(Voice(0).VoiceName.empty());
	// ... while loading finds the clip by the name's last component.
	EXPECT_TRUE(Voice(0).LoadFromPack(VoicePack::Voice, "npc\\3.ogg"));
	// The player keeps the name as requested, not the entry it was matched to.
	EXPECT_EQ(Voice(0).VoiceName, "npc\\3.ogg");
	ASSERT_NE(Voice(0).WaveStream(), nullptr);
	EXPECT_EQ(Voice(0).Size(), 800u * 2);
}

// Uses no fixture, because the lookup has to work while the sound module is not started.
TEST(VoicePackTest, LookupWorksBeforeSoundStarts)
{
	test::TempDir dir;
	// Declared after dir, so it is destroyed first, while the folder still exists.
	test::ScopedGameFolder folder(dir.Path());
	// One byte is no playable clip, but the lookup needs only the pack's list of names.
	const test::PackMember members[] = { { "44.ogg", "x" } };
	dir.Write("voice/voice_a02.dat", test::PackFile(members));
	LoadVoicePacks();
	EXPECT_EQ(SoundInitialised, 0);
	EXPECT_TRUE(IsVoiceInPacks("44.ogg"));
	FreeVoicePacks();
	EXPECT_FALSE(IsVoiceInPacks("44.ogg"));
}

} // namespace
} // namespace orvel

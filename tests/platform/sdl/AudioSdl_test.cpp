// The SDL sound device on SDL's dummy audio output: voices play out in real time.
#include "platform/sdl/AudioSdl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace orvel::platform::sdl {
namespace {

std::shared_ptr<PcmBuffer> Tone(int frames)
{
	auto buffer = std::make_shared<PcmBuffer>();
	buffer->format = { 22050, 1, 8 };
	buffer->bytes.assign(static_cast<std::size_t>(frames), 0xC0);
	return buffer;
}

TEST(SdlAudioTest, VoicesPlayOutOnTheOutputThread)
{
	// The dummy output consumes audio in real time on any machine, sound card or not.
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	std::unique_ptr<AudioDevice> device = OpenAudioDevice();
	ASSERT_NE(device, nullptr);
	if (device->IsSilent())
		GTEST_SKIP() << "no SDL audio output on this machine";

	const VoiceId shortClip = device->Play(Tone(2205)); // 100 ms
	const VoiceId looped = device->Play(Tone(2205), { -1000, 0, true });
	ASSERT_NE(shortClip, NoVoice);
	ASSERT_NE(looped, NoVoice);
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
	while (device->IsPlaying(shortClip) && std::chrono::steady_clock::now() < deadline)
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	EXPECT_FALSE(device->IsPlaying(shortClip)) << "the output consumed the clip";
	EXPECT_TRUE(device->IsPlaying(looped));
	EXPECT_EQ(device->State(looped)->volume, -1000);
	device->StopAll();
	EXPECT_EQ(device->PlayingCount(), 0u);
}

} // namespace
} // namespace orvel::platform::sdl

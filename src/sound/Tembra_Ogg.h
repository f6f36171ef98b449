// The voice player (sound subsystem): nine voice channels fed with Ogg Vorbis clips
// that are read whole from the voice packs and decoded from memory through
// libvorbisfile. Other subsystems play voices through PlaySoundEffect with a bare name
// ending in ".ogg" (sound/Pulvi_sound.h), never through this player directly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sound/AudioStream.h"
#include "sound/Hobra_WMG.h"

namespace orvel {

// The nine voice packs, in the order of the pack table.
enum class VoicePack : std::uint8_t { Odd, OddA01, OddA02, OddD01, Voice, VoiceA01, VoiceA02, VoiceA03, VoiceD01 };
inline constexpr int VoicePackCount = 9;

// The order in which a voice name is looked up; the first pack holding it plays it.
inline constexpr std::array<VoicePack, VoicePackCount> VoicePackOrder = {
	VoicePack::OddD01, VoicePack::VoiceD01, VoicePack::VoiceA03, VoicePack::OddA01, VoicePack::VoiceA01,
	VoicePack::Voice, VoicePack::Odd, VoicePack::VoiceA02, VoicePack::OddA02,
};

// The pack's file, e.g. "Voice\odd_a01.dat".
std::string_view VoicePackFileName(VoicePack pack);

// The indexes of the nine packs, built once at start by LoadVoicePacks.
THobra_WmgData &VoicePackIndex(VoicePack pack);
// Builds every voice pack index; a pack that cannot be read is reported and stays empty.
void LoadVoicePacks();
void FreeVoicePacks();

// A wave stream that decodes Ogg Vorbis from data the subclass supplies.
class TOggStream : public WaveSource {
public:
	TOggStream();
	~TOggStream() override;

	// Opens the decoder; false with "Stream has already been opened" or "Open ogg file
	// failed !" in Error().
	bool Open();
	// Closes the decoder (which releases the data); Size() becomes 0.
	void Close();
	bool Opened() const { return opened_; }
	const std::string &Error() const { return error_; }

	// 16-bit PCM at the clip's rate and channel count.
	platform::PcmFormat Format() const override { return format_; }
	// Decodes until out is full or the clip ends; a decode error ends the read early.
	std::size_t Read(std::span<std::uint8_t> out) override;
	bool Seek(std::uint64_t frame) override;
	// Decoded length: samples per channel x channels x 2.
	std::uint64_t Size() const override { return size_; }

	// The decoder's data callbacks.
	virtual std::size_t ReadData(void *buffer, std::size_t itemSize, std::size_t itemCount) = 0;
	virtual int SeekData(std::int64_t offset, int whence) = 0;
	virtual int CloseData() = 0;
	virtual long TellData() = 0;

private:
	struct Decoder;
	std::unique_ptr<Decoder> decoder_;
	bool opened_ = false;
	bool atEnd_ = false;
	std::string error_;
	platform::PcmFormat format_;
	std::uint64_t size_ = 0;
	std::uint64_t frames_ = 0;
};

// An Ogg Vorbis clip held in memory.
class TOggMemStream final : public TOggStream {
public:
	explicit TOggMemStream(std::string bytes = {});
	~TOggMemStream() override;
	// Resizes the clip bytes (zero-filled) when the size differs.
	void SetDataSize(std::size_t Count);
	std::string &Data() { return data_; }
	std::size_t DataSize() const { return data_.size(); }
	std::size_t ReadPos() const { return readPos_; }

	std::size_t ReadData(void *buffer, std::size_t itemSize, std::size_t itemCount) override;
	int SeekData(std::int64_t offset, int whence) override;
	int CloseData() override;
	long TellData() override { return static_cast<long>(readPos_); }

private:
	std::string data_;
	std::size_t readPos_ = 0;
};

// One voice channel. LoadFromPack stands for the nine load routines of the pack
// table (LoadFromOddPack and its kin), which differ only in their pack.
class Taudioogg final : public AudioStream {
public:
	explicit Taudioogg(platform::AudioDevice &device) : AudioStream(device) {}

	// Makes the clip Name of the pack this channel's stream. The clip already loaded
	// (or a load under way) is kept: the caller resets the position. False, with the
	// name cleared and no stream, when the clip cannot be read or is not Ogg Vorbis.
	bool LoadFromPack(VoicePack pack, std::string_view Name);

	std::string VoiceName;
	std::uint8_t Loading = 0;
};

class TTembraOggPlayer {
public:
	static constexpr int ChannelCount = 9;

	// Nine channels on the device; none when there is no device.
	explicit TTembraOggPlayer(platform::AudioDevice *device);
	~TTembraOggPlayer();

	// Plays the clip Name of the pack on the first idle channel (PlayFromOddPack and its
	// kin); dropped when sound is off, the name is absent, effects are muted or all
	// nine channels play.
	void PlayFromPack(VoicePack pack, std::string_view Name);
	// Stops every playing voice, one after another (50 ms before and after each stop).
	void StopAll();

	// Voice channels 1 to 9 at indexes 0 to 8.
	std::array<std::unique_ptr<Taudioogg>, ChannelCount> Players;
};

} // namespace orvel

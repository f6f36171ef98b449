// Ogg Vorbis decoding from memory and the nine voice channels.
#include "sound/Tembra_Ogg.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "platform/Files.h"
#include "sound/Pulvi_sound.h"

namespace orvel {

namespace {

// Indexed by the VoicePack value, so the order must match the enum: VoicePack::Voice is 4 and
// picks "Voice\Voice.dat".
constexpr std::array<std::string_view, VoicePackCount> VoicePackFiles = {
	"Voice\\odd.dat", "Voice\\odd_a01.dat", "Voice\\odd_a02.dat", "Voice\\odd_d01.dat", "Voice\\Voice.dat",
	"Voice\\Voice_a01.dat", "Voice\\Voice_a02.dat", "Voice\\Voice_a03.dat", "Voice\\Voice_d01.dat",
};

std::array<THobra_WmgData, VoicePackCount> &VoicePackTable()
{
	// Built on first use, so it does not depend on the order in which static objects elsewhere are
	// set up.
	static std::array<THobra_WmgData, VoicePackCount> packs;
	return packs;
}

std::size_t OggReadCallback(void *buffer, std::size_t itemSize, std::size_t itemCount, void *source)
{
	return static_cast<TOggStream *>(source)->ReadData(buffer, itemSize, itemCount);
}

int OggSeekCallback(void *source, ogg_int64_t offset, int whence)
{
	return static_cast<TOggStream *>(source)->SeekData(offset, whence);
}

int OggCloseCallback(void *source) { return static_cast<TOggStream *>(source)->CloseData(); }

long OggTellCallback(void *source) { return static_cast<TOggStream *>(source)->TellData(); }

// The struct's order is read, seek, close, tell. Each callback gets the stream as its source and
// forwards to the matching virtual method, so the subclass decides where the bytes come from.
constexpr ov_callbacks OggMemoryCallbacks = { OggReadCallback, OggSeekCallback, OggCloseCallback, OggTellCallback };

} // namespace

std::string_view VoicePackFileName(VoicePack pack) { return VoicePackFiles[static_cast<std::size_t>(pack)]; }

THobra_WmgData &VoicePackIndex(VoicePack pack) { return VoicePackTable()[static_cast<std::size_t>(pack)]; }

void LoadVoicePacks()
{
	for (int i = 0; i < VoicePackCount; ++i) {
		const auto pack = static_cast<VoicePack>(i);
		auto index = THobra_WmgData::Create(VoicePackFileName(pack));
		if (index) {
			VoicePackIndex(pack) = std::move(*index);
		} else {
			base::LogWarn("voice pack left empty: " + index.error().Describe());
			// Resetting the slot drops an index left from an earlier load.
			VoicePackIndex(pack) = THobra_WmgData();
		}
	}
}

void FreeVoicePacks()
{
	for (THobra_WmgData &pack : VoicePackTable())
		pack = THobra_WmgData();
}

struct TOggStream::Decoder {
	OggVorbis_File file {};
};

TOggStream::TOggStream() : decoder_(std::make_unique<Decoder>()) {}

TOggStream::~TOggStream()
{
	// Subclasses close first (their data goes with them); this is the last guard.
	if (opened_)
		ov_clear(&decoder_->file);
}

bool TOggStream::Open()
{
	if (opened_) {
		error_ = "Stream has already been opened";
		return false;
	}
	// On failure the decoder does not call the close callback, so the subclass keeps its bytes and
	// opened_ stays false.
	if (ov_open_callbacks(this, &decoder_->file, nullptr, 0, OggMemoryCallbacks) != 0) {
		error_ = "Open ogg file failed !";
		return false;
	}
	const vorbis_info *info = ov_info(&decoder_->file, -1);
	const ogg_int64_t total = ov_pcm_total(&decoder_->file, -1);
	opened_ = true;
	atEnd_ = false;
	format_ = { info ? static_cast<int>(info->rate) : 0, info ? info->channels : 0, 16 };
	// ov_pcm_total returns a negative code on failure, which becomes length 0. One second at 44100
	// Hz in stereo gives 44100 frames and 44100 x 2 x 2 = 176400 bytes.
	frames_ = total > 0 ? static_cast<std::uint64_t>(total) : 0;
	size_ = frames_ * static_cast<std::uint64_t>(std::max(format_.channels, 0)) * 2;
	return true;
}

void TOggStream::Close()
{
	if (!opened_)
		return;
	// ov_clear calls the close callback; for TOggMemStream that empties the clip, so opening it
	// again needs new bytes.
	ov_clear(&decoder_->file);
	opened_ = false;
	size_ = 0;
	frames_ = 0;
}

std::size_t TOggStream::Read(std::span<std::uint8_t> out)
{
	if (!opened_ || atEnd_)
		return 0;
	std::size_t filled = 0;
	while (filled < out.size()) {
		int bitstream = 0;
		const int ask = static_cast<int>(std::min<std::size_t>(out.size() - filled, 1 << 16));
		// ov_read takes an int length and often returns less than asked, hence the cap of 65536
		// and the loop. The arguments 0, 2, 1 select little-endian, 16-bit, signed samples.
		const long got = ov_read(&decoder_->file, reinterpret_cast<char *>(out.data() + filled), ask, 0, 2, 1, &bitstream);
		if (got <= 0)
			break;
		filled += static_cast<std::size_t>(got);
	}
	return filled;
}

bool TOggStream::Seek(std::uint64_t frame)
{
	if (!opened_ || frame > frames_)
		return false;
	// The decoder cannot stand on the sample after the last, so the end is kept here.
	atEnd_ = frame == frames_;
	if (atEnd_)
		return true;
	return ov_pcm_seek(&decoder_->file, static_cast<ogg_int64_t>(frame)) == 0;
}

TOggMemStream::TOggMemStream(std::string bytes) : data_(std::move(bytes)) {}

// The close has to happen here: ov_clear calls back into CloseData, which is pure virtual again
// once this part of the object is destroyed.
TOggMemStream::~TOggMemStream() { Close(); }

void TOggMemStream::SetDataSize(std::size_t Count)
{
	if (Count != data_.size())
		data_.resize(Count);
	// The read position stays inside the data, so a shrink never leaves it past the end.
	readPos_ = std::min(readPos_, data_.size());
}

std::size_t TOggMemStream::ReadData(void *buffer, std::size_t itemSize, std::size_t itemCount)
{
	if (itemSize == 0 || itemCount == 0 || readPos_ >= data_.size())
		return 0;
	const std::size_t wanted = itemSize * itemCount;
	// Near the end the request is cut to what is left: 1 x 4096 with 100 bytes remaining copies
	// 100 and returns 100.
	const std::size_t bytes = std::min(wanted, data_.size() - readPos_);
	std::memcpy(buffer, data_.data() + readPos_, bytes);
	readPos_ += bytes;
	return bytes / itemSize;
}

int TOggMemStream::SeekData(std::int64_t offset, int whence)
{
	const auto size = static_cast<std::int64_t>(data_.size());
	std::int64_t target = 0;
	if (whence == SEEK_SET)
		target = offset;
	else if (whence == SEEK_CUR)
		target = static_cast<std::int64_t>(readPos_) + offset;
	else if (whence == SEEK_END)
		target = size + offset;
	// A target outside the data is clamped and still reported as success: at 900 of 1000 bytes,
	// SEEK_CUR by 200 lands on 1000, where the next read returns 0.
	readPos_ = static_cast<std::size_t>(std::clamp<std::int64_t>(target, 0, size));
	return 0;
}

int TOggMemStream::CloseData()
{
	data_.clear();
	data_.shrink_to_fit();
	readPos_ = 0;
	return 0;
}

bool Taudioogg::LoadFromPack(VoicePack pack, std::string_view Name)
{
	if (Name == VoiceName || Loading == 1)
		return true;
	// The name is set before the load and cleared on failure, so a clip that failed is not taken
	// for a loaded one on the next call.
	VoiceName = std::string(Name);
	Loading = 1;
	SetWaveStream(nullptr);
	std::optional<std::string> clip = VoicePackIndex(pack).ReadMember(Name);
	auto ogg = clip ? std::make_shared<TOggMemStream>(std::move(*clip)) : nullptr;
	if (!ogg || !ogg->Open()) {
		Loading = 0;
		VoiceName.clear();
		return false;
	}
	SetWaveStream(std::move(ogg));
	Loading = 0;
	return true;
}

TTembraOggPlayer::TTembraOggPlayer(platform::AudioDevice *device)
{
	if (device == nullptr)
		return;
	for (auto &player : Players)
		player = std::make_unique<Taudioogg>(*device);
}

TTembraOggPlayer::~TTembraOggPlayer() = default;

void TTembraOggPlayer::PlayFromPack(VoicePack pack, std::string_view Name)
{
	if (!SoundInitialised || !SoundPlayer || !platform::GameFileExists(VoicePackFileName(pack)))
		return;
	if (VoicePackIndex(pack).LengthOf(Name) == 0 || SoundPlayer->EffectsMuted == 1)
		return;
	for (auto &player : Players) {
		if (!player || player->Playing())
			continue;
		// A failed load ends the request; the remaining channels are not tried with the same clip.
		if (!player->LoadFromPack(pack, Name))
			return;
		// LoadFromPack may have kept the clip this channel played last, which then stands wherever
		// it stopped, so it is rewound.
		player->SetPosition(0);
		player->SetVolume(SoundPlayer->EffectVolume);
		// Only the start depends on these switches; with system sound off the channel is still
		// loaded, rewound and set to the effect volume.
		if (SoundModuleHost() != nullptr && SoundModuleHost()->SystemSoundOn() && SoundPlayer->EffectsAllowed == 1 && !player->VoiceName.empty())
			player->Play();
		return;
	}
}

void TTembraOggPlayer::StopAll()
{
	// Borrowed pointers in channel order, idle channels included; Players keeps the ownership.
	std::vector<AudioStream *> voices;
	for (auto &player : Players)
		voices.push_back(player.get());
	StopInTurn(voices);
}

} // namespace orvel

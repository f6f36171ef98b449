// Makes real Ogg Vorbis clips for the sound tests with libvorbisenc.
#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace orvel::test {

// Encodes interleaved 16-bit samples as one Ogg Vorbis stream.
inline std::string EncodeOggVorbis(std::span<const std::int16_t> samples, int channels, int sampleRate)
{
	vorbis_info info;
	vorbis_info_init(&info);
	if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.4f) != 0)
		throw std::runtime_error("vorbis encoder refused the format");
	vorbis_comment comment;
	vorbis_comment_init(&comment);
	vorbis_dsp_state dsp;
	vorbis_analysis_init(&dsp, &info);
	vorbis_block block;
	vorbis_block_init(&dsp, &block);
	ogg_stream_state stream;
	// A serial number only tells the logical streams of one file apart, and there is one stream
	// here, so a constant will do.
	ogg_stream_init(&stream, 1234);

	std::string out;
	ogg_page page;
	const auto writePage = [&out](const ogg_page &p) {
		out.append(reinterpret_cast<const char *>(p.header), static_cast<std::size_t>(p.header_len));
		out.append(reinterpret_cast<const char *>(p.body), static_cast<std::size_t>(p.body_len));
	};
	ogg_packet header, headerComment, headerCode;
	vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
	ogg_stream_packetin(&stream, &header);
	ogg_stream_packetin(&stream, &headerComment);
	ogg_stream_packetin(&stream, &headerCode);
	// Flushing gives the headers pages of their own, because Vorbis wants the first audio packet
	// to begin a fresh page; ogg_stream_pageout could hold such small packets back.
	while (ogg_stream_flush(&stream, &page) != 0)
		writePage(page);

	// A trailing partial frame is dropped: 5 samples in 2 channels give 2 frames.
	const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
	constexpr std::size_t Chunk = 1024;
	bool ended = false;
	// 2500 frames go in as 1024, 1024 and 452. Then n is 0, and vorbis_analysis_wrote with 0
	// declares the end, so that the encoder drains its last blocks and marks the final packet.
	for (std::size_t at = 0; !ended;) {
		const std::size_t n = std::min(Chunk, frames - at);
		if (n == 0) {
			vorbis_analysis_wrote(&dsp, 0);
		} else {
			float **buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
			// libvorbis takes one float array per channel, so the samples are de-interleaved and
			// scaled: 16384 becomes 0.5.
			for (std::size_t f = 0; f < n; ++f)
				for (int c = 0; c < channels; ++c)
					buffer[c][f] = static_cast<float>(samples[(at + f) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]) / 32768.0f;
			vorbis_analysis_wrote(&dsp, static_cast<int>(n));
			at += n;
		}
		while (vorbis_analysis_blockout(&dsp, &block) == 1) {
			vorbis_analysis(&block, nullptr);
			vorbis_bitrate_addblock(&block);
			ogg_packet packet;
			while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
				ogg_stream_packetin(&stream, &packet);
				while (ogg_stream_pageout(&stream, &page) != 0) {
					writePage(page);
					ended = ended || ogg_page_eos(&page) != 0;
				}
			}
		}
		if (n == 0)
			ended = true;
	}
	while (ogg_stream_flush(&stream, &page) != 0)
		writePage(page);
	// The block and the dsp state refer to info, so info is cleared last.
	ogg_stream_clear(&stream);
	vorbis_block_clear(&block);
	vorbis_dsp_clear(&dsp);
	vorbis_comment_clear(&comment);
	vorbis_info_clear(&info);
	return out;
}

} // namespace orvel::test

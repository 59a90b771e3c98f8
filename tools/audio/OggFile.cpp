/*
 * Encodes stereo samples to an OGG Vorbis file and decodes such a file back to floats. Writing
 * passes samples through the encoder in blocks; finished packets go into an Ogg stream, which
 * hands out pages for the file. The headers must come first and an end mark last. Reading appends
 * decoded chunks until the end of the file and throws on damaged data.
 */
#include "OggFile.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "Instruments.h"

namespace synth {
namespace {

constexpr int kSerial = 0x52554254;  // any fixed number keeps the bytes reproducible
constexpr int kBlock = 4096;

// Lets unique_ptr close the file on every way out of WriteOgg, exceptions included.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Header and body lie in separate buffers and must be written in this order. A failed write sets
// the stream's error flag, which WriteOgg tests at its end.
void WritePage(std::FILE* out, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
}

}  // namespace

void WriteOgg(const Stereo& samples, const std::filesystem::path& file, float quality) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot write " + file.string());

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) throw std::runtime_error("vorbis set-up failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "rubout-synth");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    ogg_packet header, commentHeader, codeHeader;
    // A decoder needs these three packets, in this order, before any audio. The flush after them
    // forces out even a part-filled page, so audio starts on a fresh one.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) WritePage(out.get(), page);

    // Moves everything the encoder has ready into the file. It may find nothing, since the encoder
    // holds samples back until a block is complete. Here pageout releases only pages that are full
    // enough, which keeps the overhead low.
    const auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) WritePage(out.get(), page);
            }
        }
    };
    for (std::size_t at = 0; at < samples.Frames(); at += kBlock) {
        // The last block may be short: 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t count = std::min<std::size_t>(kBlock, samples.Frames() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            buffer[0][i] = samples.left[at + i];
            buffer[1][i] = samples.right[at + i];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    // Writing 0 samples marks the end of the stream. The encoder then gives up what it still
    // holds, so drain must run once more, and the final flush writes the last, part-filled page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) WritePage(out.get(), page);

    // The block and the encoder state depend on info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (std::ferror(out.get())) throw std::runtime_error("cannot write " + file.string());
}

Stereo ReadOgg(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) throw std::runtime_error(file.string() + " is no OGG Vorbis file");
    // Made only once the file is open; from here on ov_clear runs on every exit, including the
    // throws below.
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&vorbis, ov_clear);
    if (ov_info(&vorbis, -1)->channels != 2) throw std::runtime_error(file.string() + " is not stereo");
    Stereo samples;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // May return fewer frames than asked for; 0 means the end. The pointers lead into the
        // decoder's own buffers, so the samples are copied before the next call.
        const long read = ov_read_float(&vorbis, &pcm, kBlock, &section);
        if (read < 0) throw std::runtime_error(file.string() + " is damaged");
        if (read == 0) break;
        samples.left.insert(samples.left.end(), pcm[0], pcm[0] + read);
        samples.right.insert(samples.right.end(), pcm[1], pcm[1] + read);
    }
    return samples;
}

}  // namespace synth

/*
 * Drives libogg and libtheoradec to turn a span of file bytes into RGBA frames. Bytes go through
 * ReadPage into Ogg pages, pages into the chosen stream, packets into the decoder, and the decoded
 * planes through a colour conversion into the caller's buffer. Progress through the file lives in
 * TheoraState, which Open builds afresh for the constructor and for Rewind. Open must have
 * succeeded before NextFrame runs, because it finds the stream, allocates the decoder and sets
 * aside the first picture packet.
 */
#include "platform/video/TheoraDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// The file reaches libogg in slices of this size, as a stream would.
constexpr std::size_t kReadSlice = 4096;

// Extreme samples convert to values outside a byte: luma 255 with neutral chroma comes to 278 and
// must become 255, not wrap to 22.
std::uint8_t ClampByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// Owns the C library objects of one pass over the file. Open may throw at any point, so the
// destructor has to cope with a state that is only partly built: the decoder and setup may still
// be null and the stream not yet open.
struct TheoraState {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false;
    th_info info{};
    th_comment comment{};
    // Allocated by th_decode_headerin as the headers arrive, and needed by th_decode_alloc once
    // they are complete.
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::size_t offset = 0;
    // The first picture packet, read while looking for the end of the headers.
    std::vector<unsigned char> pendingPacket;
    bool hasPending = false;
    bool pendingEndsStream = false;
    bool sawEndOfStream = false;
    std::int64_t framesDecoded = 0;
    std::vector<std::uint8_t> lastFrame;  // for duplicate frames, which carry no data

    TheoraState() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~TheoraState() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamOpen) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
};

namespace {

// The next page of FILE into PAGE: 1, or 0 at the file's end, or -1 when a
// page fails its checksum or the framing has a gap (damage, not something
// to skip over).
int ReadPage(TheoraState& s, std::span<const std::uint8_t> file, ogg_page& page) {
    // ogg_sync_pageout returns 0 while it lacks a whole page, so the loop feeds one more slice and
    // asks again. A file of 10000 bytes goes in as 4096, 4096 and 1808. An incomplete page left at
    // the end counts as the file's end.
    for (;;) {
        const int got = ogg_sync_pageout(&s.sync, &page);
        if (got != 0) return got < 0 ? -1 : 1;
        if (s.offset >= file.size()) return 0;
        const std::size_t slice = std::min(kReadSlice, file.size() - s.offset);
        char* buffer = ogg_sync_buffer(&s.sync, static_cast<long>(slice));
        std::memcpy(buffer, file.data() + s.offset, slice);
        ogg_sync_wrote(&s.sync, static_cast<long>(slice));
        s.offset += slice;
    }
}

}  // namespace

TheoraDecoder::TheoraDecoder(std::span<const std::uint8_t> file, std::string name)
    : file_(file), name_(std::move(name)) {
    Open();
}

TheoraDecoder::~TheoraDecoder() = default;

void TheoraDecoder::Fail(const std::string& what) const { throw VideoError(name_ + ": " + what); }

void TheoraDecoder::Rewind() { Open(); }

void TheoraDecoder::Open() {
    // Replacing the state frees the previous pass and puts the read offset back to 0, so a rewind
    // parses the headers again.
    state_ = std::make_unique<TheoraState>();
    TheoraState& s = *state_;

    const auto readPage = [&](ogg_page& page) {
        const int got = ReadPage(s, file_, page);
        if (got < 0) Fail("the Ogg framing is damaged");
        return got == 1;
    };

    // Find the Theora stream among the streams' first pages.
    ogg_page page;
    ogg_packet packet;
    while (!s.streamOpen) {
        if (!readPage(page)) Fail("no Theora stream in the file");
        // Ogg puts the first pages of all streams ahead of any other page, so the first page
        // without the mark means no further stream will be announced.
        if (!ogg_page_bos(&page)) Fail("no Theora stream in the file");
        ogg_stream_state candidate;
        ogg_stream_init(&candidate, ogg_page_serialno(&page));
        ogg_stream_pagein(&candidate, &page);
        if (ogg_stream_packetout(&candidate, &packet) == 1 &&
            th_decode_headerin(&s.info, &s.comment, &s.setup, &packet) > 0) {
            // The struct copy takes over the candidate's internal buffers, which is why only the
            // other branch clears the candidate.
            s.stream = candidate;
            s.streamOpen = true;
        } else {
            ogg_stream_clear(&candidate);
        }
    }

    // The remaining headers, up to the first picture packet.
    for (;;) {
        const int got = ogg_stream_packetout(&s.stream, &packet);
        if (got < 0) Fail("a header packet is missing");
        if (got == 0) {
            if (!readPage(page)) Fail("the file ends inside the video's headers");
            // Pages of other streams, such as sound, are dropped here, and the loop asks for the
            // next one.
            if (ogg_page_serialno(&page) == s.stream.serialno) ogg_stream_pagein(&s.stream, &page);
            continue;
        }
        const int header = th_decode_headerin(&s.info, &s.comment, &s.setup, &packet);
        if (header < 0) Fail("the video's headers do not decode");
        if (header == 0) {
            // A result of 0 means picture data, not a header. The packet has already left the
            // stream and its bytes belong to libogg, so they are copied for the first NextFrame;
            // without this the first frame would be lost.
            s.pendingPacket.assign(packet.packet, packet.packet + packet.bytes);
            s.hasPending = true;
            s.pendingEndsStream = packet.e_o_s != 0;
            break;
        }
    }
    s.decoder = th_decode_alloc(&s.info, s.setup);
    if (!s.decoder) Fail("the video's headers describe no playable stream");
    // The picture region can be smaller than the coded frame, whose sides are multiples of 16: a
    // picture 1080 high is coded as 1088 rows.
    width_ = static_cast<int>(s.info.pic_width);
    height_ = static_cast<int>(s.info.pic_height);
    // The rate is a fraction, so 30000/1001 gives about 29.97. A zero denominator yields 0, which
    // the check below rejects.
    framesPerSecond_ = s.info.fps_denominator ? double(s.info.fps_numerator) / s.info.fps_denominator : 0;
    if (width_ <= 0 || height_ <= 0) Fail("the video's picture is empty");
    if (framesPerSecond_ <= 0) Fail("the video has no frame rate");
}

bool TheoraDecoder::NextFrame(std::vector<std::uint8_t>& rgba) {
    TheoraState& s = *state_;
    ogg_packet packet;
    ogg_page page;
    for (;;) {
        if (s.sawEndOfStream) return false;
        bool have = false;
        if (s.hasPending) {
            // Rebuilds a packet around the saved bytes, with the fields not set here at zero. The
            // bytes stay in the state, so they outlive the decode call.
            std::memset(&packet, 0, sizeof packet);
            packet.packet = s.pendingPacket.data();
            packet.bytes = static_cast<long>(s.pendingPacket.size());
            packet.e_o_s = s.pendingEndsStream;
            s.hasPending = false;
            have = true;
        }
        while (!have) {
            const int got = ogg_stream_packetout(&s.stream, &packet);
            if (got < 0) Fail("a video packet is missing after frame " + std::to_string(s.framesDecoded));
            if (got == 1) {
                have = true;
                break;
            }
            const int pageResult = ReadPage(s, file_, page);
            if (pageResult < 0) Fail("the Ogg framing is damaged after frame " + std::to_string(s.framesDecoded));
            if (pageResult == 0)
                Fail("the file ends after frame " + std::to_string(s.framesDecoded) +
                     ", before the video does (is it cut short?)");
            if (ogg_page_serialno(&page) == s.stream.serialno) ogg_stream_pagein(&s.stream, &page);
        }
        // Noted before decoding so that the last packet still yields its frame; the following call
        // then returns false.
        if (packet.e_o_s) s.sawEndOfStream = true;

        ogg_int64_t granule = 0;
        const int decoded = th_decode_packetin(s.decoder, &packet, &granule);
        if (decoded == TH_DUPFRAME) {
            if (s.lastFrame.empty()) continue;  // nothing to repeat yet
            rgba = s.lastFrame;
            ++s.framesDecoded;
            return true;
        }
        if (decoded < 0) Fail("frame " + std::to_string(s.framesDecoded) + " does not decode");

        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(s.decoder, planes) != 0)
            Fail("frame " + std::to_string(s.framesDecoded) + " gives no picture");
        // Chroma planes are a half or the whole of the luma plane in each direction.
        const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
        // With both shifts at 1, luma row 5 and column 7 take their chroma from row 2 and column
        // 3.
        const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
        const int left = static_cast<int>(s.info.pic_x);
        const int top = static_cast<int>(s.info.pic_y);
        // The cast comes first so that the whole product is computed in size_t rather than int.
        rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
        std::uint8_t* out = rgba.data();
        for (int y = 0; y < height_; ++y) {
            const int row = top + y;
            // The offset is computed as a signed value because a plane's stride may be negative.
            const unsigned char* lumaRow = planes[0].data + static_cast<std::ptrdiff_t>(row) * planes[0].stride;
            const unsigned char* cbRow = planes[1].data + static_cast<std::ptrdiff_t>(row >> shiftY) * planes[1].stride;
            const unsigned char* crRow = planes[2].data + static_cast<std::ptrdiff_t>(row >> shiftY) * planes[2].stride;
            for (int x = 0; x < width_; ++x, out += 4) {
                const int column = left + x;
                // Studio-range Rec. 601, in 16.16 fixed point.
                const int luma = (lumaRow[column] - 16) * 76309;
                const int cb = cbRow[column >> shiftX] - 128;
                const int cr = crRow[column >> shiftX] - 128;
                // Adding 32768, half of 65536, rounds to nearest before the shift. With neutral
                // chroma, luma 16 gives 0 and luma 235 gives 255; luma 235 with cr at 112 gives
                // 434 in red, which is clamped to 255.
                out[0] = ClampByte((luma + 104597 * cr + 32768) >> 16);
                out[1] = ClampByte((luma - 25675 * cb - 53279 * cr + 32768) >> 16);
                out[2] = ClampByte((luma + 132201 * cb + 32768) >> 16);
                out[3] = 255;
            }
        }
        // Kept as a copy because the caller may move its own buffer away, as VideoStream::Decode
        // does, and a later duplicate packet needs these pixels.
        s.lastFrame = rgba;
        ++s.framesDecoded;
        return true;
    }
}

}  // namespace platform

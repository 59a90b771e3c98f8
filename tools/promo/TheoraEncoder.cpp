/*
 * Converts RGBA pictures to planar 4:2:0, feeds them to libtheora and appends the resulting Ogg
 * pages to a growing byte buffer. The constructor writes the header pages, so Add can emit picture
 * data straight away. Frames must come in display order, with the last one flagged, since that
 * flag ends the stream. The planes are allocated once and overwritten by each Add.
 */
#include "promo/TheoraEncoder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <stdexcept>

namespace promo {
namespace {

// "RBVD": any fixed number does; a random one would change the file every run.
constexpr int kSerialNumber = 0x52425644;

std::uint8_t ToByte(int value) { return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

}  // namespace

// Keeps the ogg and theora types out of the header. The encoder pointer and the stream own C
// resources that the destructor frees; the planes hold the current frame at coded size, padding
// included.
struct TheoraEncoder::State {
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    std::vector<std::uint8_t> planes[3];
    int frameWidth = 0, frameHeight = 0;
};

TheoraEncoder::TheoraEncoder(EncoderSettings settings) : settings_(settings), state_(std::make_unique<State>()) {
    // 4:2:0 stores one chroma sample per 2 x 2 pixels, and Add walks the picture in such blocks;
    // an odd size would make it read past the last row or column.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2)
        throw std::invalid_argument("the picture must have an even, positive width and height");
    th_info info;
    th_info_init(&info);
    // Theora codes whole 16 x 16 blocks; the picture is the top-left part.
    state_->frameWidth = (settings.width + 15) & ~15;
    // Rounds up to the next multiple of 16: a height of 270 becomes 285 & ~15 = 272, while 480
    // stays 480.
    state_->frameHeight = (settings.height + 15) & ~15;
    info.frame_width = static_cast<ogg_uint32_t>(state_->frameWidth);
    info.frame_height = static_cast<ogg_uint32_t>(state_->frameHeight);
    info.pic_width = static_cast<ogg_uint32_t>(settings.width);
    info.pic_height = static_cast<ogg_uint32_t>(settings.height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = static_cast<ogg_uint32_t>(settings.framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.target_bitrate = 0;
    info.quality = settings.quality;
    info.keyframe_granule_shift = 6;
    state_->encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!state_->encoder) throw std::runtime_error("libtheora refused the encoder settings");
    int keyframes = settings.keyframeEvery;
    th_encode_ctl(state_->encoder, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &keyframes, sizeof keyframes);

    ogg_stream_init(&state_->stream, kSerialNumber);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(state_->encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&state_->stream, &packet);
        // The identification header has a page of its own, as Ogg asks.
        if (first) WritePages(true);
        first = false;
    }
    th_comment_clear(&comment);
    WritePages(true);  // the picture data starts on a fresh page
    // Fills the planes with black (luma 16, chroma 128). Add writes just the picture area, so the
    // padding to the right and below keeps this value in every frame.
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane ? state_->frameWidth / 2 : state_->frameWidth;
        const int h = plane ? state_->frameHeight / 2 : state_->frameHeight;
        state_->planes[plane].assign(static_cast<std::size_t>(w) * h, plane ? 128 : 16);
    }
}

TheoraEncoder::~TheoraEncoder() {
    th_encode_free(state_->encoder);
    ogg_stream_clear(&state_->stream);
}

void TheoraEncoder::WritePages(bool flush) {
    ogg_page page;
    // A flush forces out whatever is buffered, even a short page; pageout waits until enough data
    // has gathered. The bytes are copied at once because the page points into the stream's own
    // storage, which the next call may reuse.
    while (flush ? ogg_stream_flush(&state_->stream, &page) : ogg_stream_pageout(&state_->stream, &page)) {
        file_.insert(file_.end(), page.header, page.header + page.header_len);
        file_.insert(file_.end(), page.body, page.body + page.body_len);
    }
}

void TheoraEncoder::Add(std::span<const std::uint8_t> rgba, bool last) {
    const int w = settings_.width, h = settings_.height;
    if (rgba.size() != static_cast<std::size_t>(w) * h * 4)
        throw std::invalid_argument("a frame has the wrong number of pixels");
    const int lumaStride = state_->frameWidth, chromaStride = state_->frameWidth / 2;
    auto& luma = state_->planes[0];
    auto& cb = state_->planes[1];
    auto& cr = state_->planes[2];
    // Each step handles one 2 x 2 block: four luma samples and one chroma pair. Alpha is ignored,
    // so transparent pixels are encoded with their stored colour.
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
            int sumR = 0, sumG = 0, sumB = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y + dy) * w + x + dx) * 4];
                    // Studio range: 16..235 for luma.
                    luma[static_cast<std::size_t>(y + dy) * lumaStride + x + dx] =
                        ToByte(((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8) + 16);
                    sumR += p[0], sumG += p[1], sumB += p[2];
                }
            // Integer division rounds the mean down: 255, 255, 255 and 254 give 1019 / 4 = 254.
            const int r = sumR / 4, g = sumG / 4, b = sumB / 4;
            const std::size_t c = static_cast<std::size_t>(y / 2) * chromaStride + x / 2;
            // The weights of each chroma row add up to 0, so any grey lands on 128. Pure blue
            // gives (112 * 255 + 128) >> 8 = 112, hence a Cb of 240, the top of the studio range.
            cb[c] = ToByte(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            cr[c] = ToByte(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    th_ycbcr_buffer buffer;
    for (int plane = 0; plane < 3; ++plane) {
        buffer[plane].width = plane ? state_->frameWidth / 2 : state_->frameWidth;
        buffer[plane].height = plane ? state_->frameHeight / 2 : state_->frameHeight;
        buffer[plane].stride = buffer[plane].width;
        buffer[plane].data = state_->planes[plane].data();
    }
    if (th_encode_ycbcr_in(state_->encoder, buffer) != 0) throw std::runtime_error("libtheora refused a frame");
    // All packets must be drained before the next frame goes in. The last flag makes libtheora
    // mark the final packet as end of stream, and the flush below then writes out the remaining
    // partial page.
    ogg_packet packet;
    while (th_encode_packetout(state_->encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&state_->stream, &packet);
    WritePages(last);
}

}  // namespace promo

#include "platform/render/gl/GlRenderDevice.h"

#include <chrono>
#include <cstring>
#include "platform/render/gl/GlApi.h"
#include <fmt/format.h>
#include <stdexcept>
#include <utility>
#include <variant>

namespace platform {
namespace {

struct FormatInfo {
    GLint internalFormat;
    GLenum format;
};

FormatInfo GlFormat(TextureFormat format) {
    return format == TextureFormat::R8 ? FormatInfo{GL_R8, GL_RED} : FormatInfo{GL_RGBA8, GL_RGBA};
}

// The API speaks in rows top first; GL's row 0 is the bottom one.
std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> pixels, std::size_t rowBytes) {
    std::vector<std::uint8_t> flipped(pixels.size());
    const std::size_t rows = rowBytes ? pixels.size() / rowBytes : 0;
    for (std::size_t row = 0; row < rows; ++row)
        std::memcpy(flipped.data() + (rows - 1 - row) * rowBytes, pixels.data() + row * rowBytes, rowBytes);
    return flipped;
}

GLuint MakeFramebuffer(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer);
        throw std::runtime_error(fmt::format("render target framebuffer incomplete (0x{:x})", status));
    }
    return framebuffer;
}

// Two clear colours that leave the same pixels in a target of FORMAT.
bool ClearsAlike(Color a, Color b, TextureFormat format) {
    return format == TextureFormat::R8 ? a.r == b.r : a == b;
}

// A quad's corners in the pixels of VIEWPORT, and whether it is an upright
// rectangle there (then it fills its bounding box exactly).
struct QuadInPixels {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool upright = false;
    bool known = true;  // false: a corner behind the eye, anything may be touched
};

QuadInPixels Measure(const QuadVertex* quad, const Matrix4& viewProjection, PixelRect viewport) {
    const float* m = viewProjection.m;
    Vec2 corner[4];
    QuadInPixels out;
    for (int k = 0; k < 4; ++k) {
        const Vec2 p = quad[k].position;
        const float w = m[3] * p.x + m[7] * p.y + m[15];
        if (!(w > 0)) {
            out.known = false;
            return out;
        }
        const float ndcX = (m[0] * p.x + m[4] * p.y + m[12]) / w, ndcY = (m[1] * p.x + m[5] * p.y + m[13]) / w;
        corner[k] = {static_cast<float>(viewport.x) + (ndcX + 1) * 0.5f * static_cast<float>(viewport.width),
                     static_cast<float>(viewport.y) + (ndcY + 1) * 0.5f * static_cast<float>(viewport.height)};
    }
    out.x0 = std::min({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
    out.x1 = std::max({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
    out.y0 = std::min({corner[0].y, corner[1].y, corner[2].y, corner[3].y});
    out.y1 = std::max({corner[0].y, corner[1].y, corner[2].y, corner[3].y});
    const auto sides = [&](int a, int b, int c, int d) {
        return corner[a].y == corner[b].y && corner[b].x == corner[c].x && corner[c].y == corner[d].y &&
               corner[d].x == corner[a].x;
    };
    out.upright = sides(0, 1, 2, 3) || sides(1, 2, 3, 0);
    return out;
}

// The pixels the quads can touch, within VIEWPORT.
PixelRect Touched(std::span<const QuadVertex> vertices, const Matrix4& viewProjection, PixelRect viewport) {
    PixelRect touched;
    for (std::size_t q = 0; q < vertices.size(); q += 4) {
        const QuadInPixels quad = Measure(&vertices[q], viewProjection, viewport);
        if (!quad.known) return viewport;
        // Whole pixels around the quad: a pixel is drawn when its centre is inside.
        const auto lo = [](float v) { return static_cast<int>(std::floor(std::max(v, -1e8f))); };
        const auto hi = [](float v) { return static_cast<int>(std::ceil(std::min(v, 1e8f))); };
        const int x0 = lo(quad.x0), y0 = lo(quad.y0);
        touched = BoundingUnion(touched, Intersection(viewport, {x0, y0, hi(quad.x1) - x0, hi(quad.y1) - y0}));
    }
    return touched;
}

// Whether one of the quads alone fills every pixel of RECT.
bool AnyQuadFills(std::span<const QuadVertex> vertices, const Matrix4& viewProjection, PixelRect viewport,
                  PixelRect rect) {
    for (std::size_t q = 0; q < vertices.size(); q += 4) {
        const QuadInPixels quad = Measure(&vertices[q], viewProjection, viewport);
        if (quad.known && quad.upright && quad.x0 <= static_cast<float>(rect.x) &&
            quad.y0 <= static_cast<float>(rect.y) && quad.x1 >= static_cast<float>(rect.x + rect.width) &&
            quad.y1 >= static_cast<float>(rect.y + rect.height))
            return true;
    }
    return false;
}

// Full-target quad for copies: clip space directly, drawn with an identity
// view-projection, uv (0, 0) at the bottom-left like every target.
constexpr QuadVertex kFullTarget[4] = {
    {{-1, -1}, {0, 0}, Color::White()},
    {{1, -1}, {1, 0}, Color::White()},
    {{1, 1}, {1, 1}, Color::White()},
    {{-1, 1}, {0, 1}, Color::White()},
};

}  // namespace

GlRenderDevice::GlRenderDevice(PixelSize frameSize, std::filesystem::path programCache)
    : programCache_(std::move(programCache)), desktopGl_(IsDesktopGl()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));

    // Samplers left unset read white, the way an untextured sprite looks.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture({1, 1, TextureFormat::RGBA8, TextureFilter::Point}, white);
    frame_ = AddTarget({frameSize.width, frameSize.height, TextureFormat::RGBA8, TextureFilter::Linear});
}

GlRenderDevice::~GlRenderDevice() {
    targets_.ForEach([](TargetRecord& t) { glDeleteFramebuffers(1, &t.framebuffer); });
    textures_.ForEach([](TextureRecord& t) { glDeleteTextures(1, &t.name); });
    for (auto& [key, s] : scratch_) {
        glDeleteFramebuffers(1, &s.framebuffer);
        glDeleteTextures(1, &s.texture);
    }
    ForgetKeptLayers();
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// ---------------------------------------------------------------- textures

unsigned GlRenderDevice::MakeTexture(const TextureDesc& desc, std::span<const std::uint8_t> pixels, RowOrder rows) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = desc.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (pixels.empty()) {
        // Zeroed rather than undefined, so a new target reads the same everywhere.
        const std::vector<std::uint8_t> zeros(
            static_cast<std::size_t>(desc.width) * desc.height * BytesPerPixel(desc.format), 0);
        Upload(desc, zeros, RowOrder::BottomFirst);
    } else {
        Upload(desc, pixels, rows);
    }
    return name;
}

// Pixels that come bottom row first (decoded art, zeros) go up as they are;
// only those top row first need the flipped copy.
void GlRenderDevice::Upload(const TextureDesc& desc, std::span<const std::uint8_t> pixels, RowOrder rows) {
    const FormatInfo info = GlFormat(desc.format);
    std::vector<std::uint8_t> flipped;
    if (rows == RowOrder::TopFirst) {
        flipped = FlipRows(pixels, static_cast<std::size_t>(desc.width) * BytesPerPixel(desc.format));
        pixels = flipped;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, info.internalFormat, desc.width, desc.height, 0, info.format, GL_UNSIGNED_BYTE,
                 pixels.data());
}

TextureId GlRenderDevice::CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> pixels, RowOrder rows) {
    ValidateTextureDesc(desc);
    if (!pixels.empty()) ValidatePixels(desc, pixels);
    const TextureId id = textures_.Add({desc, MakeTexture(desc, pixels, rows), {}});
    ++counts_.textures;
    return id;
}

void GlRenderDevice::UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) {
    EndKeptLayers();
    TextureRecord& record = textures_.Get(texture);
    ValidatePixels(record.desc, pixels);
    ++record.version;
    if (TargetRecord* target = targets_.Find(record.owner)) {
        // Every pixel is replaced: a waiting clear is moot.
        target->pendingClear.reset();
        target->written = {0, 0, record.desc.width, record.desc.height};
    }
    glBindTexture(GL_TEXTURE_2D, record.name);
    Upload(record.desc, pixels, RowOrder::TopFirst);
}

void GlRenderDevice::DestroyTexture(TextureId texture) {
    EndKeptLayers();
    TextureRecord* record = textures_.Find(texture);
    if (!record) return;
    if (record->owner) throw std::logic_error("a render target's texture goes with its target");
    glDeleteTextures(1, &record->name);
    textures_.Remove(texture);
    --counts_.textures;
}

TextureDesc GlRenderDevice::GetTextureDesc(TextureId texture) const { return textures_.Get(texture).desc; }

// ----------------------------------------------------------- render targets

RenderTargetId GlRenderDevice::AddTarget(const TextureDesc& desc) {
    ValidateTextureDesc(desc);
    const GLuint name = MakeTexture(desc, {});
    GLuint framebuffer = 0;
    try {
        framebuffer = MakeFramebuffer(name);
    } catch (...) {
        glDeleteTextures(1, &name);
        throw;
    }
    const TextureId texture = textures_.Add({desc, name, {}});
    TargetRecord record;
    record.texture = texture;
    record.framebuffer = framebuffer;
    const RenderTargetId target = targets_.Add(record);
    textures_.Get(texture).owner = target;
    return target;
}

RenderTargetId GlRenderDevice::CreateRenderTarget(const TextureDesc& desc) {
    const RenderTargetId target = AddTarget(desc);
    ++counts_.renderTargets;
    return target;
}

void GlRenderDevice::DestroyRenderTarget(RenderTargetId target) {
    EndKeptLayers();
    const TargetRecord* record = targets_.Find(target);
    if (!record || target == frame_) return;
    if (pass_ && pass_->target == target) pass_.reset();
    glDeleteFramebuffers(1, &record->framebuffer);
    glDeleteTextures(1, &textures_.Get(record->texture).name);
    textures_.Remove(record->texture);
    targets_.Remove(target);
    --counts_.renderTargets;
}

TextureId GlRenderDevice::GetTargetTexture(RenderTargetId target) const {
    return targets_.Get(Resolve(target)).texture;
}

// ------------------------------------------------------------------ shaders

ShaderId GlRenderDevice::CreateShader(std::string_view name, std::string_view vertexSource,
                                      std::string_view fragmentSource) {
    const auto started = std::chrono::steady_clock::now();
    GlShaderProgram program(name, vertexSource, fragmentSource, desktopGl_, &programCache_);
    ++(program.FromCache() ? builds_.loaded : builds_.compiled);
    builds_.milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const ShaderId id = shaders_.Add(std::move(program));
    ++counts_.shaders;
    return id;
}

void GlRenderDevice::DestroyShader(ShaderId shader) {
    EndKeptLayers();
    if (!shaders_.Find(shader)) return;
    shaders_.Remove(shader);
    --counts_.shaders;
}

// ------------------------------------------------------------------ drawing

// The clear waits: a camera's clear of the whole frame right after the
// engine's own, or one that the camera's opaque background then covers,
// would write every pixel for nothing.
void GlRenderDevice::BeginPass(RenderTargetId target, PixelRect viewport, std::optional<Color> clear) {
    EndKeptLayers();
    const RenderTargetId resolved = Resolve(target);
    TargetRecord& record = targets_.Get(resolved);
    pass_ = Pass{resolved, viewport};
    if (!clear) return;
    const TextureDesc& desc = textures_.Get(record.texture).desc;
    // A camera with a partial viewport clears only its own rectangle.
    const PixelRect rect = Intersection(viewport, {0, 0, desc.width, desc.height});
    if (record.pendingClear && rect.Contains(record.pendingClear->rect)) record.pendingClear.reset();
    FlushClear(resolved);
    record.pendingClear = Clear{rect, *clear};
}

void GlRenderDevice::FlushClear(RenderTargetId target) {
    TargetRecord& record = targets_.Get(target);
    if (!record.pendingClear) return;
    const Clear clear = *record.pendingClear;
    record.pendingClear.reset();
    ApplyClear(record, clear);
}

void GlRenderDevice::FlushClearsSampled(const ShaderUniforms* uniforms) {
    if (!uniforms) return;
    targets_.ForEach([&](TargetRecord& record) {
        if (!record.pendingClear || !uniforms->UsesTexture(record.texture)) return;
        const Clear clear = *record.pendingClear;
        record.pendingClear.reset();
        ApplyClear(record, clear);
    });
}

// Only the pixels that may differ from the clear colour are written: a
// trail target cleared every frame costs its trail, not its size.
void GlRenderDevice::ApplyClear(TargetRecord& record, const Clear& clear) {
    const TextureDesc& desc = textures_.Get(record.texture).desc;
    const PixelRect whole{0, 0, desc.width, desc.height};
    const bool alike = record.background && ClearsAlike(*record.background, clear.color, desc.format);
    const PixelRect area = alike ? Intersection(clear.rect, record.written) : clear.rect;
    if (!area.IsEmpty()) {
        ++textures_.Get(record.texture).version;
        glBindFramebuffer(GL_FRAMEBUFFER, record.framebuffer);
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
        glClearColor(clear.color.r, clear.color.g, clear.color.b, clear.color.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    if (clear.rect.Contains(whole)) {
        record.background = clear.color;
        record.written = {};
    } else if (!alike) {
        record.written = BoundingUnion(record.written, clear.rect);
    }
}

void GlRenderDevice::DrawQuads(std::span<const QuadVertex> vertices, const DrawState& state) {
    if (!pass_) throw std::logic_error("DrawQuads outside a pass");
    Draw(pass_->target, pass_->viewport, vertices, state);
}

void GlRenderDevice::Copy(TextureId source, RenderTargetId destination, ShaderId shader,
                          const ShaderUniforms& uniforms, BlendMode blend, std::optional<PixelRect> area) {
    EndKeptLayers();
    const RenderTargetId target = Resolve(destination);
    const TextureDesc desc = GetTargetDesc(target);
    ShaderUniforms withSource = uniforms;
    withSource.SetTexture(kCopySource, source);
    Draw(target, {0, 0, desc.width, desc.height}, kFullTarget, {shader, &withSource, Matrix4{}, blend}, area);
}

PixelRect GlRenderDevice::WholeFrame() const {
    const TextureDesc desc = GetTargetDesc(frame_);
    return {0, 0, desc.width, desc.height};
}

PixelRect GlRenderDevice::WrittenArea(RenderTargetId target) {
    EndKeptLayers();
    const RenderTargetId resolved = Resolve(target);
    FlushClear(resolved);
    const TargetRecord& record = targets_.Get(resolved);
    if (record.background) return record.written;
    const TextureDesc desc = GetTargetDesc(resolved);
    return {0, 0, desc.width, desc.height};
}

void GlRenderDevice::Draw(RenderTargetId target, PixelRect viewport, std::span<const QuadVertex> vertices,
                          const DrawState& state, std::optional<PixelRect> scissor) {
    const GlShaderProgram& program = shaders_.Get(state.shader);
    if (vertices.size() % 4 != 0)
        throw std::invalid_argument(fmt::format("{} vertices do not make whole quads", vertices.size()));
    if (vertices.empty()) return;
    if (target == frame_ && !scissor) {
        const TargetRecord& frame = targets_.Get(frame_);
        // What lies under the run's first draw is the same every time: the
        // clear of the whole pass, or nothing that shows.
        const bool startsOver = frame.pendingClear && (frame.pendingClear->rect == Intersection(viewport, WholeFrame()) ||
                                                       FillsPendingClear(frame, program, viewport, vertices, state));
        if (!layers_.running && startsOver) {
            layers_.running = true;
            layers_.viewport = viewport;
            layers_.clear = *frame.pendingClear;
        }
        if (layers_.running && HoldForKeptLayers(program, viewport, vertices, state)) return;
    }
    Issue(target, viewport, vertices, state, scissor);
}

// An unblended quad over the whole of the waiting clear replaces every
// pixel the clear would have written.
bool GlRenderDevice::FillsPendingClear(const TargetRecord& record, const GlShaderProgram& program, PixelRect viewport,
                                       std::span<const QuadVertex> vertices, const DrawState& state) const {
    if (!record.pendingClear || state.blend != BlendMode::None || program.MayDiscard()) return false;
    const PixelRect cleared = record.pendingClear->rect;
    return viewport.Contains(cleared) && AnyQuadFills(vertices, state.viewProjection, viewport, cleared);
}

void GlRenderDevice::Written(TargetRecord& record, PixelRect rect) {
    record.written = BoundingUnion(record.written, rect);
    ++textures_.Get(record.texture).version;
}

void GlRenderDevice::Issue(RenderTargetId target, PixelRect viewport, std::span<const QuadVertex> vertices,
                           const DrawState& state, std::optional<PixelRect> scissor) {
    const GlShaderProgram& program = shaders_.Get(state.shader);
    TargetRecord& record = targets_.Get(target);
    const TextureDesc desc = textures_.Get(record.texture).desc;
    const PixelRect reach = Intersection(Intersection(viewport, scissor.value_or(viewport)), {0, 0, desc.width, desc.height});
    if (reach.IsEmpty()) return;

    FlushClearsSampled(state.uniforms);
    if (record.pendingClear) {
        if (!scissor && FillsPendingClear(record, program, viewport, vertices, state))
            record.pendingClear.reset();
        else
            FlushClear(target);
    }
    Written(record, Intersection(Touched(vertices, state.viewProjection, viewport), reach));

    // Taken before binding: the snapshot blit rebinds the framebuffers.
    const Substitute substitute = SnapshotIfSampled(target, state.uniforms);

    glBindFramebuffer(GL_FRAMEBUFFER, record.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(reach.x, reach.y, reach.width, reach.height);
    }
    glUseProgram(program.Program());
    BindUniforms(program, state, substitute);
    ApplyBlend(state.blend);

    const std::size_t quads = vertices.size() / 4;
    EnsureIndices(quads);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Orphaning: the driver hands out fresh storage instead of waiting for
    // the previous batch to finish reading the old one.
    const auto bytes = static_cast<GLsizeiptr>(vertices.size_bytes());
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    if (scissor) glDisable(GL_SCISSOR_TEST);
}

// ------------------------------------------------------------ kept layers
//
// A stage's background, its tint and the art nobody touches are drawn the
// same way frame after frame, under the few things that move. A pass on the
// frame that starts with a clear of all of it, or with an opaque layer over
// the clear, records what each
// draw is made of (its signature: shader, blend, viewport, matrix, quads and
// every uniform as the shader sees it, textures by id and by the version of
// their pixels; the first draw also the clear under it). Where this pass's draws first differ from the last pass's,
// after at least two alike, the frame is copied into a picture. In the next
// pass the draws that match the picture's are held back; once all of them
// have come, the picture is copied into the frame instead. A pass that
// differs sooner draws what it held back and keeps a picture of the shorter
// run. Anything else the device is asked to do first ends the run, so held
// draws never see their textures change or go.

std::string GlRenderDevice::Signature(const GlShaderProgram& program, PixelRect viewport,
                                      std::span<const QuadVertex> vertices, const DrawState& state) const {
    std::string out;
    const auto put = [&out](const void* data, std::size_t size) { out.append(static_cast<const char*>(data), size); };
    put(&state.shader.value, sizeof state.shader.value);
    put(&state.blend, sizeof state.blend);
    put(&viewport, sizeof viewport);
    put(state.viewProjection.m, sizeof state.viewProjection.m);
    put(vertices.data(), vertices.size_bytes());
    for (const GlShaderProgram::Uniform& u : program.Uniforms()) {
        const ShaderUniforms::Value* value = state.uniforms ? state.uniforms->Find(u.name) : nullptr;
        const std::size_t kind = value ? value->index() + 1 : 0;
        put(&kind, sizeof kind);
        if (!value) continue;
        if (const TextureId* texture = std::get_if<TextureId>(value)) {
            const TextureRecord* record = textures_.Find(*texture);
            const std::uint64_t version = record ? record->version : 0;
            put(&texture->value, sizeof texture->value);
            put(&version, sizeof version);
        } else {
            std::visit([&put](const auto& v) { put(&v, sizeof v); }, *value);
        }
    }
    return out;
}

// True when the draw is held back (or already in the picture).
bool GlRenderDevice::HoldForKeptLayers(const GlShaderProgram& program, PixelRect viewport,
                                       std::span<const QuadVertex> vertices, const DrawState& state) {
    KeptLayers& k = layers_;
    const std::size_t index = k.current.size();
    // A draw that reads the frame itself depends on what is under it: never kept.
    const bool readsFrame = state.uniforms && state.uniforms->UsesTexture(targets_.Get(frame_).texture);
    std::string signature = readsFrame ? std::string() : Signature(program, viewport, vertices, state);
    if (index == 0 && !readsFrame) {
        // The first draw stands for the clear under it too.
        signature.append(reinterpret_cast<const char*>(&k.clear.rect), sizeof k.clear.rect);
        signature.append(reinterpret_cast<const char*>(&k.clear.color), sizeof k.clear.color);
    }
    k.current.push_back(std::move(signature));
    if (k.diverged) return false;
    const bool alike = !readsFrame && viewport == k.viewport && index < k.previous.size() &&
                       k.previous[index] == k.current.back();
    if (!alike) {
        DivergeFromKeptLayers(index);
        return false;
    }
    if (index >= k.kept) return false;
    HeldDraw held{viewport, {vertices.begin(), vertices.end()}, {}, state};
    if (state.uniforms) held.uniforms = *state.uniforms;
    k.held.push_back(std::move(held));
    if (k.held.size() < k.kept) return true;
    // Every layer of the picture has come: show it instead.
    TargetRecord& frame = targets_.Get(frame_);
    frame.pendingClear.reset();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, k.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
    const PixelRect r = k.pictureRect;
    glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width, r.y + r.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Written(frame, r);
    k.held.clear();
    return true;
}

// The first MATCHING draws of this pass are those of the last one.
void GlRenderDevice::DivergeFromKeptLayers(std::size_t matching) {
    KeptLayers& k = layers_;
    k.diverged = true;
    for (const HeldDraw& held : std::exchange(k.held, {})) {
        DrawState state = held.state;
        state.uniforms = held.uniforms ? &*held.uniforms : nullptr;
        Issue(frame_, held.viewport, held.vertices, state, std::nullopt);
    }
    if (matching == k.kept) return;
    // One layer is drawn about as fast as the picture is copied.
    if (matching < 2) {
        k.kept = 0;
        return;
    }
    const TextureDesc desc = GetTargetDesc(frame_);
    if (k.size != PixelSize{desc.width, desc.height}) {
        ForgetKeptLayers();
        k.texture = MakeTexture(desc, {});
        k.framebuffer = MakeFramebuffer(k.texture);
        k.size = {desc.width, desc.height};
    }
    k.pictureRect = Intersection(k.viewport, {0, 0, desc.width, desc.height});
    const PixelRect r = k.pictureRect;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.Get(frame_).framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, k.framebuffer);
    glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width, r.y + r.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    k.kept = matching;
}

void GlRenderDevice::EndKeptLayers() {
    KeptLayers& k = layers_;
    if (!k.running) return;
    if (!k.diverged) DivergeFromKeptLayers(k.current.size());
    k.previous = std::exchange(k.current, {});
    k.running = false;
    k.diverged = false;
}

void GlRenderDevice::ForgetKeptLayers() {
    KeptLayers& k = layers_;
    if (k.framebuffer) glDeleteFramebuffers(1, &k.framebuffer);
    if (k.texture) glDeleteTextures(1, &k.texture);
    k.framebuffer = k.texture = 0;
    k.size = {};
    k.kept = 0;
}

GlRenderDevice::Substitute GlRenderDevice::SnapshotIfSampled(RenderTargetId target, const ShaderUniforms* uniforms) {
    const TargetRecord& record = targets_.Get(target);
    if (!uniforms || !uniforms->UsesTexture(record.texture)) return {};
    // Sampling the texture being drawn into is undefined in GL ES; the draw
    // reads a copy of it as it was instead, which is what a caller means.
    const TextureDesc& desc = textures_.Get(record.texture).desc;
    Scratch& scratch = scratch_[{desc.width, desc.height, desc.format}];
    if (!scratch.framebuffer) {
        scratch.texture = MakeTexture(desc, {});
        scratch.framebuffer = MakeFramebuffer(scratch.texture);
    }
    glBindTexture(GL_TEXTURE_2D, scratch.texture);
    const GLint filter = desc.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, record.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch.framebuffer);
    glBlitFramebuffer(0, 0, desc.width, desc.height, 0, 0, desc.width, desc.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return {record.texture, scratch.texture};
}

unsigned GlRenderDevice::TextureName(TextureId texture, Substitute substitute) const {
    if (texture && texture == substitute.from) return substitute.to;
    const TextureRecord* record = textures_.Find(texture);
    return record ? record->name : white_;
}

// Every uniform the program declares is set on every draw: one the draw does
// not name goes back to zero, so a value never leaks from the previous user
// of the same shader.
void GlRenderDevice::BindUniforms(const GlShaderProgram& program, const DrawState& state, Substitute substitute) {
    GLint unit = 0;
    for (const GlShaderProgram::Uniform& u : program.Uniforms()) {
        const ShaderUniforms::Value* value = state.uniforms ? state.uniforms->Find(u.name) : nullptr;
        const float* asFloat = value ? std::get_if<float>(value) : nullptr;
        const int* asInt = value ? std::get_if<int>(value) : nullptr;
        // Materials set numbers loosely ("_IsHint" as int or float): convert
        // to whatever the shader declared.
        const float number = asFloat ? *asFloat : asInt ? static_cast<float>(*asInt) : 0.0f;
        const Vec4* vector = value ? std::get_if<Vec4>(value) : nullptr;
        const Vec4 v = vector ? *vector : Vec4{};
        switch (u.type) {
            case GL_FLOAT: glUniform1f(u.location, number); break;
            case GL_INT:
            case GL_BOOL: glUniform1i(u.location, static_cast<GLint>(number)); break;
            case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
            case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
            case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
            case GL_FLOAT_MAT4: {
                const Matrix4* matrix = value ? std::get_if<Matrix4>(value) : nullptr;
                const Matrix4 m = u.name == kViewProjection ? state.viewProjection : matrix ? *matrix : Matrix4{};
                glUniformMatrix4fv(u.location, 1, GL_FALSE, m.m);
                break;
            }
            case GL_SAMPLER_2D: {
                const TextureId* texture = value ? std::get_if<TextureId>(value) : nullptr;
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                glBindTexture(GL_TEXTURE_2D, TextureName(texture ? *texture : TextureId{}, substitute));
                glUniform1i(u.location, unit++);
                break;
            }
            default: break;  // outside the material vocabulary; the shader keeps its default
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderDevice::ApplyBlend(BlendMode blend) {
    if (blend == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(blend == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);
    switch (blend) {
        // Alpha accumulates as "over" so a target stays usable as a layer.
        case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE); break;
        case BlendMode::Max: glBlendFunc(GL_ONE, GL_ONE); break;  // factors are ignored by GL_MAX
        case BlendMode::None: break;
    }
}

void GlRenderDevice::EnsureIndices(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    // Grow in powers of two so a stream of slightly larger batches does not
    // rebuild the buffer each time.
    std::size_t capacity = indexedQuads_ ? indexedQuads_ : 256;
    while (capacity < quads) capacity *= 2;
    std::vector<GLuint> indices(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        const auto base = static_cast<GLuint>(q * 4);
        const GLuint quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::memcpy(&indices[q * 6], quad, sizeof quad);
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    indexedQuads_ = capacity;
}

// ---------------------------------------------------------------- read-back

std::vector<std::uint8_t> GlRenderDevice::ReadPixels(RenderTargetId target, PixelRect rect) {
    const RenderTargetId resolved = Resolve(target);
    ValidateReadRect(GetTargetDesc(resolved), rect);
    EndKeptLayers();
    FlushClear(resolved);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rect.width) * rect.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.Get(resolved).framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return FlipRows(pixels, static_cast<std::size_t>(rect.width) * 4);
}

// ------------------------------------------------------------------ display

void GlRenderDevice::PresentFrame(PixelSize drawable) {
    const TextureDesc frame = GetTargetDesc(frame_);
    const bool sameSize = drawable == PixelSize{frame.width, frame.height};
    EndKeptLayers();
    FlushClear(frame_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.Get(frame_).framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, drawable.width, drawable.height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

void GlRenderDevice::ResizeFrame(PixelSize size) {
    TextureRecord& record = textures_.Get(targets_.Get(frame_).texture);
    if (size == PixelSize{record.desc.width, record.desc.height}) return;
    EndKeptLayers();
    ForgetKeptLayers();
    layers_.previous.clear();
    ++record.version;
    TextureDesc desc = record.desc;
    desc.width = size.width;
    desc.height = size.height;
    ValidateTextureDesc(desc);
    // The framebuffer keeps the same texture; only its storage is redefined.
    glBindTexture(GL_TEXTURE_2D, record.name);
    Upload(desc, std::vector<std::uint8_t>(static_cast<std::size_t>(desc.width) * desc.height * BytesPerPixel(desc.format), 0),
           RowOrder::BottomFirst);
    record.desc = desc;
    TargetRecord& target = targets_.Get(frame_);
    target.pendingClear.reset();
    target.background = Color::Clear();
    target.written = {};
    if (pass_ && pass_->target == frame_) pass_.reset();
}

void GlRenderDevice::Finish() {
    EndKeptLayers();
    glFinish();
}

std::string GlRenderDevice::Describe() const {
    const auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return s ? s : "?";
    };
    return fmt::format("{} | {}", text(GL_VERSION), text(GL_RENDERER));
}

}  // namespace platform

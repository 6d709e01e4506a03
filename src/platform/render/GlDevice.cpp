#include "platform/render/GlDevice.h"

#include "platform/render/GlNames.h"
#include "platform/render/GlPrograms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace pf {

namespace {

bool HasExtension(const char* name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::strstr(all, name);
}

std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// A place in the bound buffer as the attribute and draw calls take it: a byte offset in a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): never dereferenced
}

int PowerOfTwoAtLeast(int n) {
    int side = 1;
    while (side < n)
        side *= 2;
    return side;
}

/// A ground mask's texture. Masks come in every size, down to the few pixels of a broken-off piece, and a
/// driver may build its drawing anew for each kind of texture it meets, a side that is a power of two or
/// one that is not: a new kind of piece an hour into play would have it compile then. So every mask lies
/// at the top left of a texture whose sides are powers of two, with one more column and row that repeat
/// its edge, so that filtering at the edge sees what clamping to it saw.
struct MaskTexture {
    gl::SizedTexture texture;
    int width = 0, height = 0; ///< The mask's.
};

/// Rows [from, to) of a mask, `shaded` holding them, into its texture, made anew when the mask's size
/// changed; `padded` is room for the rows with their repeated edge.
void UploadMask(MaskTexture& target, int width, int height, const std::vector<std::uint32_t>& shaded,
                int from, int to, std::vector<std::uint32_t>& padded) {
    if (!target.texture.texture || target.width != width || target.height != height) {
        target = {{gl::NewTexture(), PowerOfTwoAtLeast(width), PowerOfTwoAtLeast(height)}, width, height};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.texture.width, target.texture.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    const int paddedWidth = std::min(width + 1, target.texture.width);
    const int paddedTo = to == height ? std::min(height + 1, target.texture.height) : to;
    padded.resize(static_cast<std::size_t>(paddedTo - from) * paddedWidth);
    for (int y = from; y < paddedTo; ++y) {
        const auto* row = &shaded[static_cast<std::size_t>(std::min(y, height - 1) - from) * width];
        auto* out = &padded[static_cast<std::size_t>(y - from) * paddedWidth];
        std::copy(row, row + width, out);
        std::fill(out + width, out + paddedWidth, row[width - 1]);
    }
    glBindTexture(GL_TEXTURE_2D, target.texture.texture.get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, paddedWidth, paddedTo - from, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
}

} // namespace

struct GlDevice::Impl {
    Programs programs;
    gl::Buffer vertices = gl::NewBuffer(), indices = gl::NewBuffer();
    GLsizeiptr vertexBytes = 0, indexBytes = 0; ///< The buffers' sizes: the most a frame has needed.
    std::vector<gl::SizedTexture> pages;
    std::unordered_map<std::uint32_t, MaskTexture> masks;
    std::vector<std::uint32_t> shaded, padded; ///< Rows of a mask on their way to its texture.
    bool wideIndices = HasExtension("GL_OES_element_index_uint");
    std::vector<std::uint16_t> narrowIndices; ///< Where 32-bit indices are not to be had.

    void Upload(const DrawList& list);
    bool BindMask(std::uint32_t id, const GlDevice::Masks& known, const Program& program);
    static void Blend(Material material);
    static Rect Scissor(const DrawList::Clip& clip, Rect view, Vec4 transform);
};

GlDevice::GlDevice() : impl_(std::make_unique<Impl>()) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

GlDevice::~GlDevice() = default;

const std::string& GlDevice::error() const { return impl_->programs.error; }

GraphicsFacts GlDevice::Facts() {
    GraphicsFacts facts{GlText(GL_RENDERER), GlText(GL_VERSION)};
    // Only some drivers tell their memory, through an extension of their maker's.
    constexpr GLenum totalMemoryKb = 0x9048; // GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX
    if (HasExtension("GL_NVX_gpu_memory_info")) {
        GLint kb = 0;
        glGetIntegerv(totalMemoryKb, &kb);
        facts.memoryMb = kb / 1024;
    }
    return facts;
}

void GlDevice::Clear(Rect area, Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::SyncPages(std::vector<Art::Page>& pages) {
    impl_->pages.resize(std::max(impl_->pages.size(), pages.size()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Art::Page& page = pages[i];
        if (!page.dirty && impl_->pages[i].texture) continue;
        if (!page.rgba.empty())
            gl::UploadRows(impl_->pages[i], page.width, page.height, page.rgba.data(), page.dirtyFrom,
                           page.dirtyTo);
        for (const Art::Block& block : page.blocks)
            gl::UploadRect(impl_->pages[i], block.x, block.y, block.width, block.height, block.rgba.data());
        page.Uploaded();
    }
}

void GlDevice::ForgetMask(std::uint32_t id) { impl_->masks.erase(id); }

namespace {

/// A frame's data into a buffer bound to `target`. The buffer is given fresh storage each frame, so that
/// no frame waits on the one before, but always of one size, the most any frame has needed: the driver
/// can hand the same block back every frame instead of one the size of each frame's picture.
template <class T> void Stream(GLenum target, GLsizeiptr& bytes, const std::vector<T>& data) {
    const auto needed = static_cast<GLsizeiptr>(data.size() * sizeof(T));
    if (needed > bytes) bytes = std::max(needed, 2 * bytes);
    glBufferData(target, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, needed, data.data());
}

} // namespace

void GlDevice::Impl::Upload(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
    Stream(GL_ARRAY_BUFFER, vertexBytes, list.vertices());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.get());
    if (wideIndices) {
        Stream(GL_ELEMENT_ARRAY_BUFFER, indexBytes, list.indices());
    } else {
        narrowIndices.assign(list.indices().begin(), list.indices().end());
        Stream(GL_ELEMENT_ARRAY_BUFFER, indexBytes, narrowIndices);
    }
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, rgba)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, uv2)));
    for (GLuint i = 0; i < 4; ++i)
        glEnableVertexAttribArray(i);
}

bool GlDevice::Impl::BindMask(std::uint32_t id, const GlDevice::Masks& known, const Program& program) {
    auto found = known.find(id);
    if (found == known.end()) return false;
    GroundMask& mask = *found->second;
    MaskTexture& texture = masks[id];
    glActiveTexture(GL_TEXTURE1);
    GroundMask::Rows due = mask.ShadedRowsDue();
    if (!texture.texture.texture || texture.width != mask.width() || texture.height != mask.height())
        due = {0, mask.height()};
    if (!due.empty()) {
        mask.Shade(due, shaded);
        UploadMask(texture, mask.width(), mask.height(), shaded, due.from, due.to, padded);
    }
    mask.Uploaded();
    glBindTexture(GL_TEXTURE_2D, texture.texture.texture.get());
    glActiveTexture(GL_TEXTURE0);
    glUniform4f(program.ground, mask.edgeBand, static_cast<float>(mask.width()) / texture.texture.width,
                static_cast<float>(mask.height()) / texture.texture.height, 0);
    return true;
}

void GlDevice::Impl::Blend(Material material) {
    // Straight alpha everywhere; light adds.
    glBlendFunc(GL_SRC_ALPHA, material == Material::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::Rect GlDevice::Impl::Scissor(const DrawList::Clip& clip, Rect view, Vec4 transform) {
    const auto toWindow = [&](Vec2 p) {
        const Vec2 ndc = p * Vec2(transform.x, transform.y) + Vec2(transform.z, transform.w);
        return Vec2(view.x, view.y) + (ndc + Vec2(1)) * 0.5f * Vec2(view.width, view.height);
    };
    const Vec2 a = toWindow(clip.min), b = toWindow(clip.max);
    const Vec2 low = glm::max(glm::min(a, b), Vec2(view.x, view.y));
    const Vec2 high = glm::min(glm::max(a, b), Vec2(view.x + view.width, view.y + view.height));
    const int x = static_cast<int>(std::round(low.x)), y = static_cast<int>(std::round(low.y));
    return {x, y, std::max(0, static_cast<int>(std::round(high.x)) - x),
            std::max(0, static_cast<int>(std::round(high.y)) - y)};
}

int GlDevice::Flush(const DrawList& list, Rect view, Vec4 transform, const Masks& masks) {
    auto& d = *impl_;
    if (list.batches().empty()) return 0;
    d.Upload(list);
    glViewport(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    int calls = 0;
    const Program* current = nullptr;
    for (const auto& batch : list.batches()) {
        if (batch.texture >= d.pages.size() || !d.pages[batch.texture].texture) continue;
        const Program& program = d.programs.For(batch.material);
        if (&program != current) {
            glUseProgram(program.id.get());
            glUniform4f(program.transform, transform.x, transform.y, transform.z, transform.w);
            current = &program;
        }
        if (batch.material == Material::Ground && !d.BindMask(batch.maskTexture, masks, program)) continue;
        glBindTexture(GL_TEXTURE_2D, d.pages[batch.texture].texture.get());
        Impl::Blend(batch.material);
        const Rect clip = batch.clip < 0 ? view : Impl::Scissor(list.clips()[batch.clip], view, transform);
        glScissor(clip.x, clip.y, clip.width, clip.height);
        const std::size_t indexSize = d.wideIndices ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount),
                       d.wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                       BufferOffset(batch.firstIndex * indexSize));
        ++calls;
    }
    return calls;
}

void GlDevice::Finish() { glFinish(); }

std::vector<std::uint8_t> GlDevice::Read(int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * height), topDown(rowBytes * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int row = 0; row < height; ++row)
        std::memcpy(&topDown[row * rowBytes], &bottomUp[(height - 1 - row) * rowBytes], rowBytes);
    return topDown;
}

} // namespace pf

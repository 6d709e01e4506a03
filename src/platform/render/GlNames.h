/*
 * Gives GL textures, buffers, programs and shaders an owner that deletes them, and makes and fills
 * RGBA textures. Owners move but do not copy, so no name is deleted twice. Deletion calls GL, so
 * an owner holding a name must die while its context is current.
 */
#pragma once
// Owners of OpenGL ES names; for this folder's sources only.
#include <GLES2/gl2.h>

#include <cstdint>
#include <utility>

namespace pf::gl {

/// A GL object's name, deleted with the owner.
template <void (*Delete)(GLuint)> class Name {
public:
    Name() = default;
    explicit Name(GLuint id) : id_(id) {}
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        // Without this test, self-assignment would delete the name and then keep 0.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Name() { Reset(); }
    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    void Reset() {
        if (id_) Delete(id_);
        id_ = 0;
    }
    GLuint id_ = 0;
};

inline void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void DeleteProgram(GLuint id) { glDeleteProgram(id); }
inline void DeleteShader(GLuint id) { glDeleteShader(id); }

using Texture = Name<DeleteTexture>;
using Buffer = Name<DeleteBuffer>;
using Program = Name<DeleteProgram>;
using Shader = Name<DeleteShader>;

inline Texture NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default minifying filter needs mipmaps, which this code does not make; the texture would
    // count as incomplete and sample black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return Texture(id);
}

inline Buffer NewBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}

/// A texture and the size it was made at.
struct SizedTexture {
    gl::Texture texture;
    int width = 0, height = 0;
};

/// A `width` x `height` block of RGBA pixels at (x, y) of a texture that exists.
inline void UploadRect(SizedTexture& target, int x, int y, int width, int height, const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, target.texture.get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// A first upload or a new size replaces the texture with the whole image, ignoring `from` and
// `to`, so `pixels` must hold every row from row 0.
inline void UploadRows(SizedTexture& target, int width, int height, const void* pixels, int from, int to) {
    if (!target.texture || target.width != width || target.height != height) {
        target = {gl::NewTexture(), width, height};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, target.texture.get());
    // At four bytes a pixel, `from` 2 and width 8 skip 2 * 8 * 4 = 64 bytes.
    const auto* rows = static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(from) * width * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, width, to - from, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

} // namespace pf::gl

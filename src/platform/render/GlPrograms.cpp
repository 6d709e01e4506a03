/*
 * Builds the two material programs from one shared vertex shader and a fragment shader each.
 * Failures do not throw: the first message stays in the shared error string, and building carries
 * on.
 */
#include "platform/render/GlPrograms.h"

#include "platform/render/Shaders.h"

#include <vector>

namespace pf {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so that an empty log still ends in a terminator.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, static_cast<GLsizei>(text.size()), nullptr,
                                                           text.data());
    return text.data();
}

gl::Shader Compile(GLenum kind, const char* source, std::string& error) {
    gl::Shader shader(glCreateShader(kind));
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    // The first failure is kept, since a failed compile also makes the link fail.
    if (!compiled && error.empty()) error = "A shader did not compile: " + InfoLog(shader.get(), false);
    return shader;
}

Program Link(const char* fragmentSource, std::string& error) {
    gl::Shader vertex = Compile(GL_VERTEX_SHADER, shaders::Vertex, error);
    gl::Shader fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    Program program{gl::Program(glCreateProgram())};
    const GLuint id = program.id.get();
    glAttachShader(id, vertex.get());
    glAttachShader(id, fragment.get());
    // Locations take effect at linking, so they are bound before it; 0 to 3 match the vertex
    // pointers GlDevice sets.
    for (GLuint i = 0; i < 4; ++i)
        glBindAttribLocation(id, i, shaders::Attributes[i]);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked && error.empty()) error = "A shader program did not link: " + InfoLog(id, true);
    // glUniform1i writes to the program in use, so this comes first.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(id, "uMask"), 1);
    program.transform = glGetUniformLocation(id, "uTransform");
    program.ground = glGetUniformLocation(id, "uGround");
    return program;
}

} // namespace

// `error` is declared before both programs, so it is constructed before Link writes to it.
Programs::Programs() : sprite(Link(shaders::Sprite, error)), ground(Link(shaders::Ground, error)) {}

} // namespace pf

/*
 * Carries out the render device's calls in OpenGL, with one shader program, one sampler and two
 * vertex layouts. create() must succeed first: it makes the context and leaves the program in use
 * and the sampler bound, and later calls rely on that. reset() then sizes the buffers and sets the
 * starting states. Blend, depth and sampler settings go straight to GL, while transforms,
 * texturing and point sprites are kept in members until prepare_draw() hands them to the shader
 * just before a draw. Batches replace their buffers on each draw; points are written into a window
 * of a buffer of fixed capacity.
 */
#include "engine/render/gl_device.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include "engine/render/texture.h"

namespace KEL {

namespace {

// The attribute locations 0 to 3 are repeated as plain numbers in create(), so the two must change
// together. The depth line takes 0 to -w and leaves w at w.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_size;
uniform mat4 u_transform;
out vec4 v_color;
out vec2 v_uv;
void main()
{
    vec4 p = u_transform * vec4(a_position, 1.0);
    // The projection maps depth to 0..w; OpenGL clips at -w..w.
    p.z = 2.0 * p.z - p.w;
    gl_Position = p;
    gl_PointSize = a_size;
    // 0xAARRGGBB arrives as the bytes B, G, R, A.
    v_color = a_color.zyxw;
    v_uv = a_uv;
}
)";

// Without a texture the texel is white, so the vertex colour passes through unchanged. Point
// sprites take their coordinates from the place within the point, not from the vertex.
const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform bool u_textured;
uniform bool u_point_sprite;
out vec4 o_color;
void main()
{
    vec2 uv = u_point_sprite ? gl_PointCoord : v_uv;
    vec4 texel = u_textured ? texture(u_texture, uv) : vec4(1.0);
    o_color = texel * v_color;
}
)";

// Returns 0 when the source does not compile, with the shader object already deleted; otherwise
// the caller owns the shader.
GLuint compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Any value other than lines or triangles becomes points, and vertices_per_primitive() falls back
// to 1 in the same way; the two must agree.
GLenum gl_mode(int primitive)
{
    if (primitive == KC_PRIMITIVE_LINES)
        return GL_LINES;
    if (primitive == KC_PRIMITIVE_TRIANGLES)
        return GL_TRIANGLES;
    return GL_POINTS;
}

int vertices_per_primitive(int primitive)
{
    if (primitive == KC_PRIMITIVE_LINES)
        return 2;
    if (primitive == KC_PRIMITIVE_TRIANGLES)
        return 3;
    return 1;
}

GLint gl_filter(KC_FILTER filter)
{
    // Neither value uses mipmaps, which suits textures that carry level 0 alone.
    return filter == KC_FILTER_POINT ? GL_NEAREST : GL_LINEAR;
}

} // namespace

KC_GL_DEVICE::KC_GL_DEVICE(SDL_Window* window) : m_sdl_window(window) {}

KC_GL_DEVICE::~KC_GL_DEVICE()
{
    if (!m_context)
        return;
    // GL deletes objects of the current context, so this one is made current first. After a
    // create() that stopped halfway some names are still 0, and GL ignores those.
    SDL_GL_MakeCurrent(m_sdl_window, m_context);
    const GLuint buffers[] = {m_vertex_buffer, m_index_buffer, m_point_buffer};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {m_triangle_array, m_point_array};
    glDeleteVertexArrays(2, arrays);
    glDeleteSamplers(1, &m_sampler);
    glDeleteProgram(m_program);
    SDL_GL_DeleteContext(m_context);
}

int KC_GL_DEVICE::create()
{
    if (!m_sdl_window) {
        m_error = "There is no window to draw in.";
        return -1;
    }
    // SDL reads these attributes when it creates the context; set afterwards they would not affect
    // it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    m_context = SDL_GL_CreateContext(m_sdl_window);
    if (!m_context) {
        m_error = std::string("No OpenGL 3.3 core context can be made: ") + SDL_GetError();
        return -1;
    }
    SDL_GL_MakeCurrent(m_sdl_window, m_context);
    // Presentation waits for one vertical blank where the driver can.
    SDL_GL_SetSwapInterval(1);
    if (build_program() != 1)
        return -1;

    // Kept for create_texture(), which turns down larger sides before asking GL.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_max_texture_size);

    glGenSamplers(1, &m_sampler);
    // A sampler bound to unit 0 overrides the filter and wrap settings of whichever texture is
    // bound there, so one change covers all textures drawn.
    glBindSampler(0, m_sampler);
    glGenVertexArrays(1, &m_triangle_array);
    glGenVertexArrays(1, &m_point_array);
    glGenBuffers(1, &m_vertex_buffer);
    glGenBuffers(1, &m_index_buffer);
    glGenBuffers(1, &m_point_buffer);

    // The vertex array records the attribute layout together with the buffer bound at each
    // glVertexAttribPointer call, and the index buffer binding too. Draws therefore only need to
    // bind the array again.
    glBindVertexArray(m_triangle_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertex_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_index_buffer);
    const GLsizei stride = sizeof(KC_VERTEX);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(KC_VERTEX, m_x)));
    glEnableVertexAttribArray(1);
    // GL_TRUE scales each colour byte from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(KC_VERTEX, m_color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(KC_VERTEX, m_u)));

    glBindVertexArray(m_point_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_point_buffer);
    const GLsizei point_stride = sizeof(KC_POINT_VERTEX);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, point_stride,
                          reinterpret_cast<void*>(offsetof(KC_POINT_VERTEX, m_x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, point_stride,
                          reinterpret_cast<void*>(offsetof(KC_POINT_VERTEX, m_color)));
    // This layout fills location 3 and leaves the texture coordinates at location 2 without an
    // array; the batch layout does the reverse.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, point_stride,
                          reinterpret_cast<void*>(offsetof(KC_POINT_VERTEX, m_size)));
    glBindVertexArray(0);

    // Points drawn from the triangle batch have no size of their own.
    glVertexAttrib1f(3, 1.0f);
    // Without this GL ignores the gl_PointSize the vertex shader writes.
    glEnable(GL_PROGRAM_POINT_SIZE);
    // Triangles of either winding are drawn, so mirrored pictures do not vanish.
    glDisable(GL_CULL_FACE);
    // Pixel rows count as tightly packed. The default alignment of 4 would expect padding after a
    // row whose byte length is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (glGetError() != GL_NO_ERROR) {
        m_error = "The OpenGL buffers cannot be made.";
        return -1;
    }
    return 1;
}

int KC_GL_DEVICE::build_program()
{
    GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (!vertex || !fragment) {
        // One of the two may have compiled; deleting the name 0 of the other does nothing.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        m_error = "The shaders do not compile.";
        return -1;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // The linked program keeps its own code. GL frees the attached shaders once the program itself
    // is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        m_error = "The shaders do not link.";
        return -1;
    }
    // The program stays in use from here on: the glUniform calls below and in prepare_draw() write
    // to whichever program is current.
    glUseProgram(m_program);
    m_transform_location = glGetUniformLocation(m_program, "u_transform");
    m_textured_location = glGetUniformLocation(m_program, "u_textured");
    m_point_sprite_location = glGetUniformLocation(m_program, "u_point_sprite");
    // Sampler uniforms take a texture unit, not a texture name. Unit 0 is also where the sampler
    // object and bind_texture() put their objects.
    glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
    return 1;
}

void KC_GL_DEVICE::drawable_size(int& width, int& height)
{
    SDL_GL_GetDrawableSize(m_sdl_window, &width, &height);
}

// Needs the context from create(). The transforms are left as they are, while any old buffer
// contents are dropped.
int KC_GL_DEVICE::reset(int vertex_capacity, int index_capacity, int point_capacity)
{
    if (!m_context)
        return -1;
    make_buffers(vertex_capacity, index_capacity, point_capacity);
    glDisable(GL_DEPTH_TEST);
    set_blend(true);
    set_additive(false);
    set_filter(KC_FILTER_POINT, KC_FILTER_POINT);
    set_address_mode(KC_ADDRESS_CLAMP);
    m_point_sprites = false;
    bind_texture(nullptr);
    // GL keeps an error until it is asked for, so one raised before this call also gives -1.
    return glGetError() == GL_NO_ERROR ? 1 : -1;
}

void KC_GL_DEVICE::make_buffers(int vertex_capacity, int index_capacity, int point_capacity)
{
    glBindBuffer(GL_ARRAY_BUFFER, m_vertex_buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertex_capacity) * GLsizeiptr(sizeof(KC_VERTEX)), nullptr,
                 GL_STREAM_DRAW);
    // The index buffer binding belongs to the vertex array, so the array must be bound for the
    // next call to reach m_index_buffer. The GL_ARRAY_BUFFER binding is global and needs no such
    // step.
    glBindVertexArray(m_triangle_array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(index_capacity) * GLsizeiptr(sizeof(uint16_t)), nullptr,
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, m_point_buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(point_capacity) * GLsizeiptr(sizeof(KC_POINT_VERTEX)), nullptr,
                 GL_STREAM_DRAW);
    // draw_points() checks its window against this, since it writes into the store without
    // enlarging it.
    m_point_capacity = point_capacity;
}

int KC_GL_DEVICE::clear(uint32_t clear_color)
{
    int width = 0, height = 0;
    drawable_size(width, height);
    // Measured again at each clear, so the viewport follows a window whose drawable size has
    // changed.
    glViewport(0, 0, width, height);
    // The colour is 0xAARRGGBB: 0x80FF0000 gives red 1.0, green and blue 0 and alpha 128 / 255,
    // about 0.5.
    glClearColor(float((clear_color >> 16) & 0xFF) / 255.0f, float((clear_color >> 8) & 0xFF) / 255.0f,
                 float(clear_color & 0xFF) / 255.0f, float(clear_color >> 24) / 255.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return glGetError() == GL_NO_ERROR ? 1 : -1;
}

void KC_GL_DEVICE::present()
{
    // A driver that never waits for a vertical blank (the offscreen one)
    // lets a threaded renderer queue frames without bound, and memory grows
    // by megabytes a second; one frame in flight at most.
    glFinish();
    SDL_GL_SwapWindow(m_sdl_window);
}

void KC_GL_DEVICE::set_blend(bool on)
{
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

void KC_GL_DEVICE::set_additive(bool on)
{
    // The source is weighted by its alpha in both modes. With source 1.0, alpha 0.25 and 0.8
    // already there, normal blending gives 0.25 + 0.6 = 0.85, while additive gives 0.25 + 0.8,
    // which an ordinary 8-bit target holds at 1.0.
    glBlendFunc(GL_SRC_ALPHA, on ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void KC_GL_DEVICE::set_depth_test(bool on)
{
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

// The core profile has no fixed-function lighting, and nothing drawn here
// asks for it: the shader always takes texel times vertex colour.
void KC_GL_DEVICE::set_lighting(bool) {}

void KC_GL_DEVICE::set_filter(KC_FILTER magnification, KC_FILTER minification)
{
    glSamplerParameteri(m_sampler, GL_TEXTURE_MAG_FILTER, gl_filter(magnification));
    glSamplerParameteri(m_sampler, GL_TEXTURE_MIN_FILTER, gl_filter(minification));
}

void KC_GL_DEVICE::set_address_mode(int mode)
{
    // A mode out of range leaves the previous wrapping in force.
    if (mode < KC_ADDRESS_CLAMP || mode > KC_ADDRESS_WRAP)
        return;
    const bool wrap_u = mode == KC_ADDRESS_WRAP_U || mode == KC_ADDRESS_WRAP;
    const bool wrap_v = mode == KC_ADDRESS_WRAP_V || mode == KC_ADDRESS_WRAP;
    // W follows U in mode 1 and V in mode 2.
    const bool wrap_w = mode != KC_ADDRESS_CLAMP;
    glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_S, wrap_u ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_T, wrap_v ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_R, wrap_w ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void KC_GL_DEVICE::set_transform(KC_TRANSFORM_SLOT slot, const KC_MATRIX& matrix)
{
    m_transforms[slot] = matrix;
    // The product is put off until the next draw, so changing all three slots in between costs one
    // upload.
    m_transform_dirty = true;
}

void KC_GL_DEVICE::bind_texture(const KC_TEXTURE* texture)
{
    // Null means untextured: the flag makes the shader use white instead of sampling texture 0.
    m_textured = texture != nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->m_texture : 0);
}

void KC_GL_DEVICE::prepare_draw(bool points)
{
    if (m_transform_dirty) {
        // Points are row vectors, so the leftmost matrix acts first: world, then view, then
        // projection.
        const KC_MATRIX combined =
            KC_MATRIX::product(KC_MATRIX::product(m_transforms[KC_TRANSFORM_WORLD], m_transforms[KC_TRANSFORM_VIEW]),
                               m_transforms[KC_TRANSFORM_PROJECTION]);
        // Row-vector matrices stored row by row read as their transpose in
        // GLSL, so u_transform * v is v times the matrix.
        glUniformMatrix4fv(m_transform_location, 1, GL_FALSE, &combined.m_rows[0][0]);
        m_transform_dirty = false;
    }
    glUniform1i(m_textured_location, m_textured ? 1 : 0);
    // The sprite setting counts only for point draws; lines and triangles keep their own texture
    // coordinates even while it is on.
    glUniform1i(m_point_sprite_location, points && m_point_sprites ? 1 : 0);
}

void KC_GL_DEVICE::draw_batch(const KC_BATCH_DRAW& draw)
{
    // Leaving before prepare_draw() keeps a changed transform marked, so the next batch that does
    // draw uploads it.
    if (changes_no_pixel(draw))
        return;
    const bool points = gl_mode(draw.m_primitive) == GL_POINTS;
    prepare_draw(points);
    glBindVertexArray(m_triangle_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertex_buffer);
    // Replacing the whole store lets the driver hand out fresh memory
    // instead of waiting for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(draw.m_vertex_count) * GLsizeiptr(sizeof(KC_VERTEX)), draw.m_vertices,
                 GL_STREAM_DRAW);
    // The draw length follows the primitive count, so 10 triangles read 30 vertices or indices.
    // The uploads below use the vertex and index counts, which must cover that many.
    const GLsizei elements = draw.m_primitive_count * vertices_per_primitive(draw.m_primitive);
    if (draw.m_indices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(draw.m_index_count) * GLsizeiptr(sizeof(uint16_t)),
                     draw.m_indices, GL_STREAM_DRAW);
        // With an index buffer bound, the last argument is an offset into it, so null means its
        // start.
        glDrawElements(gl_mode(draw.m_primitive), elements, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(gl_mode(draw.m_primitive), 0, elements);
    }
}

void KC_GL_DEVICE::draw_points(const KC_POINT_DRAW& draw)
{
    // A window must lie in one piece within the buffer. With a capacity of 1000, first 900 and
    // count 200 would end at 1100, so nothing is drawn; the caller splits a window that wraps
    // round.
    if (draw.m_first < 0 || draw.m_count <= 0 || draw.m_first + draw.m_count > m_point_capacity)
        return;
    prepare_draw(true);
    glBindVertexArray(m_point_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_point_buffer);
    const GLsizeiptr stride = sizeof(KC_POINT_VERTEX);
    // The window goes to the same place in the buffer as in the caller's array. First 100 and
    // count 50 copy points 100 to 149 and draw from 100, leaving the rest of the store untouched.
    glBufferSubData(GL_ARRAY_BUFFER, draw.m_first * stride, draw.m_count * stride, draw.m_points + draw.m_first);
    glDrawArrays(GL_POINTS, draw.m_first, draw.m_count);
}

uint32_t KC_GL_DEVICE::create_texture(const unsigned char* rgba, int width, int height)
{
    if (!m_context || width <= 0 || height <= 0 || width > m_max_texture_size || height > m_max_texture_size)
        return 0;
    // Errors left by earlier calls are dropped here, so that the check after the upload speaks for
    // this texture alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    GLint bound = 0;
    // The upload has to bind the new texture. The old binding is noted and put back, so making a
    // texture between bind_texture() and a draw does not change what is drawn.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, name);
    // Level 0 is the only one uploaded; ending the range there keeps the texture complete without
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const bool ok = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    if (!ok) {
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}

// Name 0, which create_texture() returns on failure, is ignored by GL.
void KC_GL_DEVICE::destroy_texture(uint32_t name)
{
    glDeleteTextures(1, &name);
}

} // namespace KEL

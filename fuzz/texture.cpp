// A picture file turned into a texture through the renderer's memory path:
// stb_image decodes it and the device is handed every pixel.
#include <cstdint>

#include "engine/render/texture.h"
#include "fuzz_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_DEVICE& device = fuzz_render();
    KEL::KC_TEXTURE* texture = KEL::g_render->load_texture_memory(data, size);
    if (texture && texture != KEL::g_render->m_default_texture)
        KEL::g_render->destroy_texture(texture);
    device.forget();
    return 0;
}

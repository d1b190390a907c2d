// An Ogg Vorbis sound decoded from memory as the streaming thread does,
// without a device: to the end, rewound, and decoded again.
#include <cstdint>

#include "engine/sound/sound_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KEL::KC_SOUND_STREAM stream;
    if (stream.open(data, size) != 1)
        return 0;
    // A few seconds of sound at most, so that a long valid stream stays quick.
    for (int pass = 0; pass < 2; ++pass) {
        stream.set_buffer_size(pass == 0 ? KEL::KC_SOUND_STREAM::KC_PCM_CAPACITY : 4098);
        for (int refill = 0; refill < 16 && stream.decode() > 0; ++refill) {
        }
        stream.rewind();
    }
    return 0;
}

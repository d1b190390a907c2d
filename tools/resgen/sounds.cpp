#include "tools/resgen/resgen.h"

// Placeholder until this step is written.
int generate_sounds(const RESGEN_CONTEXT&)
{
    return 0;
}

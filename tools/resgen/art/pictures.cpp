#include "tools/resgen/resgen.h"

// Placeholder until this step is written.
int generate_pictures(const RESGEN_CONTEXT&)
{
    return 0;
}

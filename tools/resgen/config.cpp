#include "tools/resgen/resgen.h"

// Placeholder until this step is written.
int generate_config(const RESGEN_CONTEXT&)
{
    return 0;
}

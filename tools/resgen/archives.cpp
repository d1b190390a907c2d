#include "tools/resgen/resgen.h"

// Placeholder until this step is written.
int pack_archives(const RESGEN_CONTEXT&)
{
    return 0;
}

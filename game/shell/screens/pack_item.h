#pragma once

struct PACK_ITEM {
    int m_required_xp = 0; // experience at which the rank the pack needs begins
};

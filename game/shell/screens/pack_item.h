#pragma once

struct PACK_ITEM {
};

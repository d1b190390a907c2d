#pragma once

struct COMICS_STATE {
};

#pragma once

struct HELP_STATE {
};

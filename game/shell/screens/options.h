#pragma once

struct OPTIONS_STATE {
};

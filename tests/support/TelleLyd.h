#pragma once

// For tests that link the window library: counts the beeps instead of sounding them.

#include "windows/common/Lydsignal.h"

struct TelleLyd final : Lydsignal {
    int antall = 0;
    void pip() override { ++antall; }
};

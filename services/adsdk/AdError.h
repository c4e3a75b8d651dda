#pragma once

#include <string>

// Why a load or a display failed.
struct AdError {
    int code = 0;
    std::string message;
};

#pragma once

#include <string>

// The player's answer for one service of the consent layer, by the service's template id.
struct ServiceConsent {
    std::string templateId;
    bool status = false;
};

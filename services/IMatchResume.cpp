/*
 * Current asks the locator on each call and caches no result.
 */
#include "services/IMatchResume.h"

IMatchResume* IMatchResume::Current() {
    return locator ? locator() : nullptr;
}

void IMatchResume::SetLocator(Locator found) {
    locator = std::move(found);
}

/*
 * Hands the coffee-break request on to the static ads manager.
 */
#include "app/AdsLink.h"

#include "services/ads/ManagerAds.h"

void AdsLink::TryShowCoffeeBreak() {
    ManagerAds::TryShowCoffeeBreak();
}

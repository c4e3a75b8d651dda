#pragma once

namespace rt::platform {

// How the device can reach the network right now.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

} // namespace rt::platform

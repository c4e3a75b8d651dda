#pragma once

#include <string>

// Where the outside services are and how to reach them. The shipped values come from the asset
// "services.json"; a file of the same name in the app's data folder overrides them member by member (a test
// server, a staging service). Nothing here has a built-in value: an empty address means the service is not
// reached.
struct ServiceConfig {
    static constexpr const char* FILE_NAME = "services.json";

    // The playtime-reward service's API address, without the ping's path ("https://api.example.com").
    std::string kestrelApi;
    // PEM text of the service's PKCS#1 RSA public key.
    std::string kestrelPublicKey;
    // The game's slug in the service's addresses.
    std::string gameSlug;
    // The companion app's package id and its page in the app store (opened when the app is not there).
    std::string companionPackage;
    std::string companionPage;
    // Analytics: where batches of events are posted, and where the remote values are read (a JSON object).
    std::string analyticsCollector;
    std::string remoteConfig;
    // The app's own store id and the page a review is written on.
    std::string storeAppId;
    std::string storeReviewPage;
    // When not empty, the PEM file of the certificate authorities trusted for these services' https addresses.
    std::string trustedCaFile;

    // Reads the asset and the data folder's override; unreadable or missing files leave the values empty (logged).
    static ServiceConfig Load();
    // The configuration in use: loaded on first use unless one was put in place.
    static const ServiceConfig& Current();
    static void SetCurrent(ServiceConfig config);
    // Forgets the one in use, so that the next Current() loads again (tests).
    static void Reset();
};

#pragma once
#include <string>

namespace delvari {

/// The addresses and the ad unit the game is built with.
struct ServiceSettings {
    static std::string supportMail();
    static std::string storePage();
    static std::string website();
    static std::string rewardedAdUnit();
};

} // namespace delvari

#pragma once
// A cultures manager whose detection already ran, with the country, device language and
// stored language choice a test gives; and the game log lines under the Culture tag.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/cultures/CulturesManager.h"
#include "modules/cultures/IGeoCodeSource.h"
#include "platform/frame/FrameHost.h"
#include "platform/prefs/Preferences.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::shell::testing {

// Never answers: the country comes from the stored preference.
class SilentGeoCodes final : public modules::IGeoCodeSource {
public:
    void GetGeoCodeWhenReady(GeoCodeCallback) override {}
};

struct Detected {
    std::string country;
    std::string deviceLang;
    // Set: the player picked this language in the settings earlier.
    std::optional<std::string> userLang;
};

class DetectedCultures {
public:
    DetectedCultures(platform::FrameHost& host, const Detected& d) : host_(host), device_{d.deviceLang, d.country} {
        prefs.SetString(modules::CulturesManager::PP_COUNTRY_KEY, d.country);
        if (d.userLang) {
            prefs.SetInt(modules::CulturesManager::PP_LANG_SOURCE_KEY,
                         static_cast<int>(modules::LanguageSource::UserSelected));
            prefs.SetString(modules::CulturesManager::PP_CURRENT_LANG_KEY, *d.userLang);
        }
        Restart();
    }

    // The next start of the app: a new manager over the same stored preferences.
    void Restart() {
        manager.reset();
        manager = std::make_unique<modules::CulturesManager>(geo, prefs, device_);
        manager->BeginDetection(5);
        auto detection = manager->WaitDetectionEndAsync({});
        detection.Start();
        EXPECT_TRUE(host_.StepUntil([&] { return detection.IsDone(); }, 10));
        if (detection.IsDone()) detection.Result();
    }

    modules::CulturesManager& operator*() { return *manager; }
    modules::CulturesManager* operator->() { return manager.get(); }

    tapcast::testing::TempDir dir;
    platform::Preferences prefs{dir / "prefs.json"};
    SilentGeoCodes geo;
    std::unique_ptr<modules::CulturesManager> manager;

private:
    platform::FrameHost& host_;
    platform::DeviceLocaleInfo device_;
};

// "Level|Message" of the lines under the Culture tag.
inline std::vector<std::string> CultureLines(LogCapture& log) {
    std::vector<std::string> lines;
    const std::string tag = "|DM_LOG:: Culture|";
    for (const auto& line : log.Take()) {
        const auto at = line.find(tag);
        if (at != std::string::npos) lines.push_back(line.substr(0, at) + "|" + line.substr(at + tag.size()));
    }
    return lines;
}

}  // namespace tapcast::shell::testing

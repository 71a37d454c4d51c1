// The settings system over the real pools, the settings service and the real cultures module:
// which switch commands change the saved settings and raise an event, and when a language
// choice is stored and the application asked to quit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/settings/Services/SettingsService.h"
#include "features/settings/Systems/SettingsSystem.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/cultures/CulturesManager.h"
#include "platform/prefs/Preferences.h"
#include "tests/features/SettingsTestSupport.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::features {
namespace {

using modules::LanguageSource;

// The callback is dropped without a call, so no geo code reaches the cultures module. The language
// in a world therefore moves only through UpdateLanguage in the constructor or a language command.
class NoGeoCode final : public modules::IGeoCodeSource {
public:
    void GetGeoCodeWhenReady(GeoCodeCallback) override {}
};

// The type is a plain int so that a row can carry 3 or -1; Step casts it to the enum when it fills
// the command.
struct Option {
    int type;  // a value of ESettingType, or one outside it
    bool isOn;
};

shell::ModelSettings Settings(bool vibro, bool music, bool sounds) {
    shell::ModelSettings s;
    s.IsVibroOn = vibro;
    s.IsMusicOn = music;
    s.IsSoundsOn = sounds;
    return s;
}

// The system in a game in English with the four languages offered; the quit is counted and
// notes the saved settings it saw.
struct SettingsWorld {
    // The order matters: the models are filled, the service is registered, the services are built
    // from both, and the system gets its signals and its context before Init.
    explicit SettingsWorld(const shell::ModelSettings& saved) {
        // Must come first, because the next line writes through models.Settings.
        models.FixNulls();
        *models.Settings = saved;
        test::RegisterSettingsService(registry);
        shell::ServiceConstructionArgs args;
        args.AllowedLanguages = {"en", "es", "ru", "hi"};
        services = std::make_unique<shell::ServicesContext>(registry, args, configs, models);
        // Fixes the starting language. The rows without a switch expect the source to be System
        // afterwards, so this call must not count as a choice by the user.
        cultures.UpdateLanguage("en");
        context.services = services.get();
        context.culturesManager = &cultures;
        plix::PlixInjector(signals).Inject(system);
        system.Init(context);
    }

    // One frame's commands and the system's run; the changed events it raised.
    std::vector<ESettingType> Step(const std::vector<Option>& options, const std::vector<std::string>& languages) {
        // Each option becomes a command of its own and repeats are not merged, so two equal taps
        // in a row reach the system as two commands.
        for (const Option& o : options) {
            SettingsOptionSetCmd& cmd = signals.Get<SettingsOptionSetCmd>().Add();
            cmd.SettingType = static_cast<ESettingType>(o.type);
            cmd.IsOn = o.isOn;
        }
        for (const std::string& lang : languages) signals.Get<SettingsLanguageSetCmd>().Add().Language = lang;
        system.Run();
        // The events are copied out before OnFrameEnd closes the frame. The row with two frames
        // expects one Music event from each, so nothing may carry over into the next Step.
        std::vector<ESettingType> events;
        for (const SettingsOptionChangedEvent& e : signals.Get<SettingsOptionChangedEvent>()) events.push_back(e.SettingType);
        signals.OnFrameEnd();
        return events;
    }

    // Members are built in this order and destroyed in reverse: prefs needs the directory, and
    // cultures needs geoCodes and prefs.
    tapcast::testing::TempDir dir;
    platform::Preferences prefs{dir.path() / "prefs.json"};
    NoGeoCode geoCodes;
    modules::CulturesManager cultures{geoCodes, prefs, platform::DeviceLocaleInfo{"en", "us"}};
    shell::ConfigsContext configs;
    shell::ModelsContext models;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    testing::TestContextForSystems context;
    plix::PlixSignalsContext signals;
    // One copy of the settings for each quit, taken at that moment, so the size is the number of
    // quits and later changes do not alter an entry.
    std::vector<shell::ModelSettings> quitSaw;
    SettingsSystem system{[this] { quitSaw.push_back(*models.Settings); }};
};

TEST(SettingsSystemTest, SwitchCommandsChangeOnlyWhatDiffersAndAnotherLanguageIsStoredAndQuitsOnce) {
    constexpr int kVibro = 0, kMusic = 1, kSound = 2;
    using enum ESettingType;
    struct Row {
        const char* name;
        shell::ModelSettings saved;
        // One inner list per frame, matched by one list in events. An empty inner list is still a
        // frame: the row for the language in use needs it, or Step would not run and "en" would
        // not be sent.
        std::vector<std::vector<Option>> frames;
        std::vector<std::string> languages;  // with the last frame
        std::vector<std::vector<ESettingType>> events;
        shell::ModelSettings after;
        std::string lang;  // in use after the last frame
        LanguageSource source;
        int quits;
    };
    // In the row with two taps the first false differs from the saved true and raises Sound; the
    // second finds false already stored and raises nothing. In the last row "en" is in use and is
    // passed over, while "ru" is stored and quits once.
    const Row rows[] = {
        {"a command that repeats the saved value", Settings(true, false, true), {{{kMusic, false}, {kVibro, true}}}, {},
         {{}}, Settings(true, false, true), "en", LanguageSource::System, 0},
        {"two taps in one frame ask for the same value", Settings(true, true, true), {{{kSound, false}, {kSound, false}}},
         {}, {{Sound}}, Settings(true, true, false), "en", LanguageSource::System, 0},
        {"music off, then on, in two frames", Settings(true, true, true), {{{kMusic, false}}, {{kMusic, true}}}, {},
         {{Music}, {Music}}, Settings(true, true, true), "en", LanguageSource::System, 0},
        {"a type outside the enum", Settings(true, true, true), {{{3, false}, {-1, false}, {kVibro, false}}}, {},
         {{Vibro}}, Settings(false, true, true), "en", LanguageSource::System, 0},
        {"the language in use", Settings(true, true, true), {{}}, {"en"}, {{}}, Settings(true, true, true), "en",
         LanguageSource::System, 0},
        {"another language with switch commands in the same frame", Settings(true, true, true),
         {{{kVibro, false}, {kMusic, false}}}, {"en", "ru"}, {{Vibro, Music}}, Settings(false, false, true), "ru",
         LanguageSource::UserSelected, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SettingsWorld world(row.saved);
        std::vector<std::vector<ESettingType>> events;
        for (std::size_t i = 0; i < row.frames.size(); ++i)
            events.push_back(world.Step(row.frames[i], i + 1 == row.frames.size() ? row.languages : std::vector<std::string>{}));
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(*world.models.Settings, row.after);
        EXPECT_EQ(world.cultures.Lang(), row.lang);
        EXPECT_EQ(world.cultures.LangSource(), row.source);
        // An assert rather than an expect, because front() below must not be called on an empty
        // list.
        ASSERT_EQ(static_cast<int>(world.quitSaw.size()), row.quits);
        if (row.quits > 0) {
            // The switches of the frame were applied before the quit, which writes the save.
            EXPECT_EQ(world.quitSaw.front(), row.after);
            EXPECT_EQ(world.prefs.GetString(std::string(modules::CulturesManager::PP_CURRENT_LANG_KEY), ""), row.lang);
            EXPECT_EQ(world.prefs.GetInt(std::string(modules::CulturesManager::PP_LANG_SOURCE_KEY), 0),
                      static_cast<int>(LanguageSource::UserSelected));
        }
    }
}

}  // namespace
}  // namespace tapcast::features

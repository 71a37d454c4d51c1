/*
 * Checks how a services context creates, initialises, looks up and frees the services of a
 * registry. The test services take their names from places of kServicesOrder and report to the
 * script that g_script points to, which can also run a callback in the middle of an init. A test
 * registers services, sets the callbacks, then builds the context, whose constructor runs the
 * inits. The order of the logged lines and the init counts then show when each service ran and
 * that a service pulled early did not run twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::shell {
namespace {

// What the test services do and what they saw. One per test.
struct Script {
    // Holds begin, end and free lines with the service's name, in the order they happen.
    std::vector<std::string> log;
    // Callbacks by service name; a service without an entry only logs. The keys are views, so they
    // must point at text that outlives the map, as the ServiceName constants do.
    std::map<std::string_view, std::function<void(ServicesContext&)>> onInit;
};
// A global because the registry constructs the services itself and has no script to pass to them.
// It must be set before any of them is initialised, since InitImpl uses it without a null test.
Script* g_script = nullptr;

// A service standing at one place of the order; its init logs and runs the test's script.
template <std::size_t Place>
class PlaceService final : public ServiceBase {
public:
    // The name comes from the table, so PlaceService<20> registers as DonateOffersService and a
    // change of the table's order moves the aliases below to other services.
    static constexpr std::string_view ServiceName = kServicesOrder[Place];

    PlaceService() = default;
    // Keeps the arguments so that a test with its own factory can read back what the factory was
    // given.
    explicit PlaceService(ServiceConstructionArgs args) : Args(std::move(args)) {}
    ~PlaceService() override {
        // A service can be freed while no script is set, so unlike InitImpl this tests the pointer
        // first.
        if (g_script != nullptr) g_script->log.push_back("free " + std::string(ServiceName));
    }

    int InitCount = 0;
    ServiceConstructionArgs Args;

protected:
    void InitImpl(ConfigsContext&, ModelsContext&, ServicesContext& services) override {
        // Counted before the callback runs, so an init that throws still counts as one.
        ++InitCount;
        g_script->log.push_back("begin " + std::string(ServiceName));
        // Running the callback between the two log lines makes a pulled service's lines appear
        // nested inside those of the service that pulled it. If the callback throws, the end line
        // is missing.
        if (const auto it = g_script->onInit.find(ServiceName); it != g_script->onInit.end()) it->second(services);
        g_script->log.push_back("end " + std::string(ServiceName));
    }
};

using Screens = PlaceService<0>;
using Time = PlaceService<1>;
using Analytics = PlaceService<2>;
using Narrative = PlaceService<10>;
using DonateOffers = PlaceService<20>;
using NoAdsFull = PlaceService<34>;
using NoAdsInter = PlaceService<35>;
using StreamerCompetition = PlaceService<43>;

// Its name has no place in kServicesOrder, which is what makes its registration fail.
class NotInOrderService final : public ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NoSuchService";

protected:
    void InitImpl(ConfigsContext&, ModelsContext&, ServicesContext&) override {}
};

// Passes only if the call throws Error, or a type derived from it, with exactly this message. An
// exception of another type is not caught here and fails the test by leaving its body.
template <class Error, class Call>
void ExpectErrorWith(Call&& call, std::string_view message) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string_view(e.what()), message);
    }
}

// One case of a table: its own script and a registry of Screens and Time.
struct ScreensAndTimeCase {
    // Swaps in the case's own script and remembers the fixture's, so the rounds of a loop do not
    // share log lines or callbacks. The destructor puts the old pointer back before this script is
    // gone.
    ScreensAndTimeCase() : previous(std::exchange(g_script, &script)) {
        registry.Register<Screens>();
        registry.Register<Time>();
    }
    ~ScreensAndTimeCase() { g_script = previous; }

    Script script;
    Script* previous;
    ServicesRegistry registry;
};

class ServicesContextTest : public ::testing::Test {
protected:
    void SetUp() override { g_script = &script; }
    // Clears the pointer before the fixture, and the script in it, is destroyed.
    void TearDown() override { g_script = nullptr; }

    // The inits run inside the constructor called here, so registrations and callbacks must be in
    // place before the call, and an error from an init comes out of it.
    std::unique_ptr<ServicesContext> Build(const ServiceConstructionArgs& args = {}) {
        return std::make_unique<ServicesContext>(registry, args, contexts.Configs(), contexts.Models());
    }

    Script script;
    ServicesRegistry registry;
    test::ServicesTestContexts contexts;
};

TEST_F(ServicesContextTest, InitialisesInTableOrderAndAPulledServiceRunsEarlyOnlyOnce) {
    // Registration order does not matter; the table does.
    registry.Register<StreamerCompetition>();
    registry.Register<NoAdsInter>();
    registry.Register<NoAdsFull>();
    registry.Register<DonateOffers>();
    registry.Register<Time>();
    registry.Register<Screens>();
    // DonateOffers stands at place 20 and pulls places 34 and 35, so both finish before its own
    // end line.
    script.onInit[DonateOffers::ServiceName] = [](ServicesContext& s) {
        EXPECT_TRUE(s.GetWithLazyInit<NoAdsFull>().IsInited());
        EXPECT_TRUE(s.GetWithLazyInit<NoAdsInter>().IsInited());
    };
    // A pull of a service already initialised runs nothing.
    script.onInit[StreamerCompetition::ServiceName] = [](ServicesContext& s) { s.GetWithLazyInit<Time>(); };

    const auto services = Build();

    const std::vector<std::string> expected = {
        "begin ScreensService",      "end ScreensService",      "begin TimeService",
        "end TimeService",           "begin DonateOffersService", "begin NoAdsFullService",
        "end NoAdsFullService",      "begin NoAdsInterService", "end NoAdsInterService",
        "end DonateOffersService",   "begin StreamerCompetitionService", "end StreamerCompetitionService",
    };
    EXPECT_EQ(script.log, expected);
    EXPECT_EQ(services->Count(), 6);
    // A count of 1 shows that the pass over the table skipped the two services that had been
    // pulled already.
    EXPECT_EQ(services->Get<NoAdsFull>().InitCount, 1);
    EXPECT_EQ(services->Get<NoAdsInter>().InitCount, 1);
    EXPECT_EQ(services->Get<Time>().InitCount, 1);
    EXPECT_EQ(services->GetWithLazyInit<Time>().InitCount, 1);
}

TEST_F(ServicesContextTest, GetHandsOutAServiceNotYetInitialised) {
    registry.Register<Screens>();
    registry.Register<Time>();
    bool timeInitedWhenScreensRan = true;
    // Screens runs first, at place 0, and can already get Time from place 1: the services exist
    // before the first init starts, but Get does not initialise them.
    script.onInit[Screens::ServiceName] = [&](ServicesContext& s) {
        timeInitedWhenScreensRan = s.Get<Time>().IsInited();
    };
    const auto services = Build();
    EXPECT_FALSE(timeInitedWhenScreensRan);
    EXPECT_TRUE(services->Get<Time>().IsInited());
    EXPECT_EQ(&services->Get<Time>(), &services->GetWithLazyInit<Time>());
}

TEST_F(ServicesContextTest, LazyHandleInitialisesItsTargetOnlyWhenRead) {
    struct Case {
        const char* name;
        bool readInInit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"never read", false, {"begin ScreensService", "end ScreensService", "begin TimeService", "end TimeService"}},
        {"read in init", true, {"begin ScreensService", "begin TimeService", "end TimeService", "end ScreensService"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreensAndTimeCase round;
        ServiceBase::Lazy<Time> handle;
        // The callback stores the handle outside the service, so it can be inspected after the
        // context is built.
        round.script.onInit[Screens::ServiceName] = [&](ServicesContext& s) {
            handle = ServiceBase::Lazy<Time>(s);
            if (c.readInInit) {
                EXPECT_TRUE(handle.Inst().IsInited());
            }
        };
        // Declared after round and so destroyed before it, which lets the services log their
        // release while round's script is still set.
        ServicesContext services(round.registry, {}, contexts.Configs(), contexts.Models());
        EXPECT_EQ(round.script.log, c.expected);
        // In the unread case Time has been initialised by the table pass, yet the handle stays
        // unresolved until the first Inst below.
        EXPECT_EQ(handle.IsResolved(), c.readInInit);
        EXPECT_EQ(&handle.Inst(), &services.Get<Time>());
        EXPECT_TRUE(handle.IsResolved());
        EXPECT_EQ(services.Get<Time>().InitCount, 1);
    }
}

TEST_F(ServicesContextTest, CycleIsReported) {
    struct Case {
        const char* name;
        bool selfPull;
    };
    for (const Case c : {Case{"two services pull each other", false}, Case{"a service pulls itself", true}}) {
        SCOPED_TRACE(c.name);
        ScreensAndTimeCase round;
        auto& onInit = round.script.onInit;
        if (c.selfPull) {
            onInit[Screens::ServiceName] = [](ServicesContext& s) { s.GetWithLazyInit<Screens>(); };
        } else {
            // Screens pulls Time, and Time asks for Screens while its init is still running, which
            // is where the cycle is found.
            onInit[Screens::ServiceName] = [](ServicesContext& s) { s.GetWithLazyInit<Time>(); };
            onInit[Time::ServiceName] = [](ServicesContext& s) { s.GetWithLazyInit<Screens>(); };
        }
        ExpectErrorWith<std::logic_error>(
            [&] { ServicesContext services(round.registry, {}, contexts.Configs(), contexts.Models()); },
            "cyclic dependency detected");
    }
}

TEST_F(ServicesContextTest, FailedInitLeavesTheServiceInitialisingSoALaterInitReportsACycle) {
    registry.Register<Screens>();
    registry.Register<Time>();
    script.onInit[Time::ServiceName] = [](ServicesContext&) { throw std::runtime_error("config broken"); };
    // The error of the init passes out of the registry constructor unchanged.
    ExpectErrorWith<std::runtime_error>([&] { Build(); }, "config broken");

    // The same service driven on its own: after the failure it never becomes initialised.
    ServicesRegistry empty;
    // Nothing is registered in this context; it only fills the parameter that LazyInit needs, so
    // time is driven by the test alone.
    ServicesContext services(empty, {}, contexts.Configs(), contexts.Models());
    Time time;
    EXPECT_THROW(time.LazyInit(contexts.Configs(), contexts.Models(), services), std::runtime_error);
    // The exception leaves the state at initialising. The second LazyInit therefore takes it for a
    // cycle and does not run the init again, so InitCount stays 1.
    EXPECT_TRUE(time.IsIniting());
    EXPECT_FALSE(time.IsInited());
    ExpectErrorWith<std::logic_error>([&] { time.LazyInit(contexts.Configs(), contexts.Models(), services); },
                                      "cyclic dependency detected");
    EXPECT_EQ(time.InitCount, 1);
}

TEST_F(ServicesContextTest, UnregisteredTypeFailsLoudlyNamingTheType) {
    registry.Register<Screens>();
    const auto services = Build();
    // All three ways to reach a service must end in the same error text; the lazy handle reports
    // it on Inst.
    const std::vector<std::pair<const char*, std::function<void()>>> lookups = {
        {"Get", [&] { services->Get<Time>(); }},
        {"GetWithLazyInit", [&] { services->GetWithLazyInit<Time>(); }},
        {"Lazy", [&] { ServiceBase::Lazy<Time>(*services).Inst(); }},
    };
    for (const auto& [name, lookup] : lookups) {
        SCOPED_TRACE(name);
        ExpectErrorWith<std::out_of_range>(lookup, "key not found: service TimeService is not registered");
    }
    // Screens is registered, but a default-made handle has no context to look it up in.
    EXPECT_THROW(ServiceBase::Lazy<Screens>().Inst(), std::logic_error);
}

TEST_F(ServicesContextTest, FactoriesReceiveTheConstructionArguments) {
    // A factory given to Register replaces the default construction and receives the arguments
    // passed to Build.
    registry.Register<Narrative>([](const ServiceConstructionArgs& a) { return std::make_unique<Narrative>(a); });
    ServiceConstructionArgs args;
    args.IsNarrativeOn = true;
    args.ShouldSkipNarrative = true;
    args.IsQA = true;
    args.AllowedLanguages = {"en", "ru"};
    const auto services = Build(args);
    const ServiceConstructionArgs& got = services->Get<Narrative>().Args;
    EXPECT_TRUE(got.IsNarrativeOn);
    EXPECT_TRUE(got.ShouldSkipNarrative);
    EXPECT_TRUE(got.IsQA);
    EXPECT_EQ(got.AllowedLanguages, (std::vector<std::string>{"en", "ru"}));
}

TEST_F(ServicesContextTest, FactoryMakingNothingFails) {
    // A factory that returns null must stop the build rather than leave an empty place in the
    // context.
    registry.Register<Screens>([](const ServiceConstructionArgs&) { return std::unique_ptr<Screens>(); });
    EXPECT_THROW(Build(), std::logic_error);
}

TEST_F(ServicesContextTest, ServicesAreFreedInReverseCreationOrder) {
    // Analytics is registered first and also freed first, so creation followed the table, Screens
    // at 0 and Analytics at 2, and not the order of registration.
    registry.Register<Analytics>();
    registry.Register<Screens>();
    // The context is destroyed at once, while the script is still set, so the free lines are the
    // last two in the log.
    Build().reset();
    const std::vector<std::string> tail(script.log.end() - 2, script.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"free AnalyticsService", "free ScreensService"}));
}

TEST(ServicesRegistryTest, RegistrationErrorsAndMissingNames) {
    ServicesRegistry registry;
    EXPECT_EQ(registry.MissingNames().size(), kServicesOrder.size());

    registry.Register<Time>();
    registry.Register<StreamerCompetition>();
    EXPECT_TRUE(registry.IsRegistered("TimeService"));
    EXPECT_FALSE(registry.IsRegistered("MoneyService"));
    EXPECT_FALSE(registry.IsRegistered("NoSuchService"));

    // Missing names keep the table's order. With places 1 and 43 taken, the second missing name is
    // the one at place 2 and the last is the one at place 42.
    const std::vector<std::string_view> missing = registry.MissingNames();
    ASSERT_EQ(missing.size(), kServicesOrder.size() - 2);
    EXPECT_EQ(missing.front(), "ScreensService");
    EXPECT_EQ(missing[1], "AnalyticsService");
    EXPECT_EQ(missing.back(), "RaceService");

    // A second registration of a name and a name outside the table are both refused.
    EXPECT_THROW(registry.Register<Time>(), std::logic_error);
    EXPECT_THROW(registry.Register<NotInOrderService>(), std::logic_error);
}

TEST(ServicesOrderTest, FortyFourDistinctPlaces) {
    for (std::size_t i = 0; i < kServicesOrder.size(); ++i) {
        ASSERT_TRUE(ServicePlace(kServicesOrder[i]).has_value());
        // A name standing at two places would give the same index for both, so one of the two
        // comparisons would fail.
        EXPECT_EQ(*ServicePlace(kServicesOrder[i]), i) << kServicesOrder[i] << " appears twice";
    }
    // Pins chosen names to their places; the aliases above rely on several of these numbers.
    const std::vector<std::pair<std::size_t, std::string_view>> spots = {
        {0, "ScreensService"}, {1, "TimeService"}, {20, "DonateOffersService"}, {29, "SettingsService"},
        {34, "NoAdsFullService"}, {41, "QAReportService"}, {43, "StreamerCompetitionService"},
    };
    for (const auto& [place, name] : spots) EXPECT_EQ(kServicesOrder[place], name);
}

}  // namespace
}  // namespace tapcast::shell

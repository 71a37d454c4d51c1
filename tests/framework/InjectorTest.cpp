/*
 * Shows how pool fields of systems get tied to the pools of a signals context. Each field
 * registers itself with its system during construction, and the injector later walks those
 * registrations and binds each field to the context's one pool for its signal type. Systems that
 * name the same signal type therefore share a pool and exchange signals through it. Fields must
 * not be used before injection.
 */
#include "framework/systems/PlixInjector.h"
#include "framework/systems/PlixSystemsGroup.h"
#include "framework/systems/Pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/SignalTestSupport.h"

namespace {

using plixtest::ExpectLogicError;

struct AlphaCmd : plix::IPlixSignal {
    int Id;
};
struct BetaEvent : plix::IPlixSignal {
    int Id;
};
struct GammaCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    int Id;
};

// Its pool field is private and gets bound all the same, because binding goes through the
// registration made with this and not through access from outside.
class BaseSystem : public plix::IPlixRunSystem {
public:
    void Run() override {}
    plix::PlixSignal<AlphaCmd>& BaseAlpha() const { return *_alpha; }

private:
    plix::Pool<AlphaCmd, plix::Consume> _alpha{this};
};

class DerivedSystem final : public BaseSystem, public plix::IPlixInitSystem {
public:
    // A static pool has no object to register with by itself, so the constructor does it. The
    // field is shared by all instances, so the latest injection counts for each of them.
    DerivedSystem() { RegisterStaticPool(s_gamma); }
    void Init(plix::IPlixSystemsInitData&) override {}

    using After = plix::AfterSystems<BaseSystem>;

    plix::Pool<BetaEvent, plix::Produce> Beta{this};
    plix::Pool<AlphaCmd, plix::Produce, plix::ProduceNextFrame> SecondAlpha{this};
    static inline plix::Pool<GammaCmd, plix::NotOneFrame> s_gamma;
};

class OtherSystem final : public plix::IPlixRunSystem {
public:
    void Run() override {}
    plix::Pool<BetaEvent, plix::Consume> Beta{this};
};

TEST(Injector, FillsEveryPoolFieldWithTheContextsPool) {
    plix::PlixSignalsContext signals;
    DerivedSystem derived;
    OtherSystem other;
    plix::PlixSystemsGroup group;
    group.AddSystem(derived).AddSystem(other);

    plix::PlixInjector(signals).Inject(group.GetAllSystems());

    // The checks compare addresses, since two separate empty pools would look alike by content.
    EXPECT_EQ(&derived.BaseAlpha(), &signals.Get<AlphaCmd>());    // private field of a base class
    EXPECT_EQ(&*derived.SecondAlpha, &signals.Get<AlphaCmd>());  // a second field of one type
    EXPECT_EQ(&*derived.Beta, &signals.Get<BetaEvent>());
    EXPECT_EQ(&*other.Beta, &*derived.Beta);  // one type, two systems
    EXPECT_EQ(&*DerivedSystem::s_gamma, &signals.Get<GammaCmd>());
    // GammaCmd carries the IPlixNotOneFrame marker, and its pool reports that here.
    EXPECT_FALSE(DerivedSystem::s_gamma->IsOneFrame());

    // Pools came into being in order of first use: the base class's field first.
    EXPECT_EQ(signals.PoolsCount(), 3);
    // A signal added through one system's field is read through the other's, the practical result
    // of sharing a pool.
    derived.Beta->Add().Id = 5;
    EXPECT_EQ(other.Beta->GetAny().Id, 5);
}

TEST(Injector, BaseClassFieldsRegisterFirst) {
    DerivedSystem derived;
    const auto& fields = derived.PoolFields();
    // One field from the base, two members of the derived class in declaration order, then the
    // static one from the constructor body: C++ construction order fixes this sequence.
    ASSERT_EQ(fields.size(), 4u);
    plix::PlixSignalsContext signals;
    fields[0].Bind(fields[0].Field, signals);  // binding only the first field fills the base's
    EXPECT_EQ(&derived.BaseAlpha(), &signals.Get<AlphaCmd>());
    EXPECT_FALSE(derived.Beta.IsInjected());
}

TEST(Injector, AFieldAlreadyBoundIsOverwritten) {
    plix::PlixSignalsContext first;
    plix::PlixSignalsContext second;
    OtherSystem system;
    plix::PlixInjector(first).Inject(system);
    EXPECT_EQ(&*system.Beta, &first.Get<BetaEvent>());
    // Injecting again is allowed and moves the field to the new context; it does not keep the
    // first binding.
    plix::PlixInjector(second).Inject(system);
    EXPECT_EQ(&*system.Beta, &second.Get<BetaEvent>());
}

TEST(Injector, MissingTargetsAndUninjectedFieldsAreRefused) {
    plix::PlixSignalsContext signals;
    plix::PlixInjector injector(signals);
    ExpectLogicError([&] { injector.Inject(nullptr); }, "targets must not be null!");
    // A null inside the list is refused with the same message as a null target.
    const std::vector<plix::IPlixSystem*> withHole{nullptr};
    ExpectLogicError([&] { injector.Inject(withHole); }, "targets must not be null!");

    OtherSystem system;
    EXPECT_FALSE(system.Beta.IsInjected());
    ExpectLogicError([&] { system.Beta->Add(); }, "Pool field is used before injection");
    // Neither the refused injections nor the early use created a pool in the context.
    EXPECT_EQ(signals.PoolsCount(), 0);
}

TEST(Injector, FieldsReadLikeThePool) {
    plix::PlixSignalsContext signals;
    OtherSystem system;
    plix::PlixInjector(signals).Inject(system);
    signals.Get<BetaEvent>().Add().Id = 1;
    signals.Get<BetaEvent>().Add().Id = 2;
    // The field itself can be iterated like the pool, in the order the signals were added, without
    // dereferencing it first.
    EXPECT_EQ(plixtest::Ids(system.Beta), (std::vector<int>{1, 2}));
    EXPECT_EQ((*system.Beta).Count(), 2);
}

}  // namespace

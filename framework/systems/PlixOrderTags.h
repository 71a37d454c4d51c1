#pragma once
// Declaration-only ordering facts of a system: what a pool field consumes or produces, and
// which systems a system runs after. They are types only and cost nothing at run time:
//
//   plix::Pool<FooCmd, plix::Consume> _fooCmd{this};
//   plix::Pool<BarEvent, plix::Produce> _barEvent{this};
//   using After = plix::AfterSystems<OtherSystem>;

namespace plix {

struct PoolTag {};
struct Consume : PoolTag {};
struct Produce : PoolTag {};
struct ProduceNextFrame : PoolTag {};
struct NotOneFrame : PoolTag {};

template <class... TSystems>
struct AfterSystems {};

}  // namespace plix

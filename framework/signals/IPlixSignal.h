#pragma once
// Marker bases of signal records. A signal is a plain value record:
//
//   struct FooCmd : plix::IPlixSignal { int Id; };
//   struct BarCmd : plix::IPlixSignal, plix::IPlixNotOneFrame { int Id; };
//
// The markers carry no data and no virtual functions, so a signal stays an aggregate that
// is cleared to T{} and copied as plain bytes.

#include <type_traits>

namespace plix {

// Every signal record derives from it.
struct IPlixSignal {};

// The pool keeps entries across frames until a consumer deletes them.
struct IPlixNotOneFrame {};

// Deletions keep the order of the remaining live entries.
struct IPlixKeepOrder {};

template <class T>
concept PlixSignalType = std::is_base_of_v<IPlixSignal, T> && std::is_default_constructible_v<T> &&
                         std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>;

}  // namespace plix

#pragma once
// Questions about a signal pool of the current frame: does a live entry name this id? Each
// walks the live entries in pool order and stops at the first match. A pool is given as the
// context's PlixSignal or as a system's Pool field:
//
//   if (EventExtensions::IsShown<UiAreaScreen>(_screenShownEvent)) ...
//   if (EventExtensions::IsTapped(_iconTappedEvent, EIconId::Fireboost)) ...
//
// The pools of ads, offers, icons and settings belong to higher layers; these take any pool
// whose entries carry the field of that question, so the shell needs none of their types.

#include <concepts>
#include <type_traits>

#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EIconId.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::shell {

namespace detail {

template <class TPool>
using PoolEntry = std::remove_cvref_t<decltype(*std::declval<TPool&>().begin())>;

template <class TPool, class Match>
bool AnyLive(TPool& pool, Match&& match) {
    for (const auto& entry : pool)
        if (match(entry)) return true;
    return false;
}

}  // namespace detail

class EventExtensions {
public:
    // AdWatchedEvent: an entry whose Id is the placement.
    template <class TPool>
        requires requires(const detail::PoolEntry<TPool>& e, EAdId id) { { e.Id == id } -> std::convertible_to<bool>; }
    static bool IsWatched(TPool& pool, EAdId id) {
        return detail::AnyLive(pool, [id](const auto& e) { return e.Id == id; });
    }

    // AdShowOfferIconCmd: an entry whose OfferId is the offer.
    template <class TPool>
        requires requires(const detail::PoolEntry<TPool>& e, EOfferId id) { { e.OfferId == id } -> std::convertible_to<bool>; }
    static bool IsShow(TPool& pool, EOfferId id) {
        return detail::AnyLive(pool, [id](const auto& e) { return e.OfferId == id; });
    }

    // IconTappedEvent: an entry whose Id is the icon.
    template <class TPool>
        requires requires(const detail::PoolEntry<TPool>& e, EIconId id) { { e.Id == id } -> std::convertible_to<bool>; }
    static bool IsTapped(TPool& pool, EIconId id) {
        return detail::AnyLive(pool, [id](const auto& e) { return e.Id == id; });
    }

    // SettingsOptionChangedEvent: an entry whose SettingType is the option.
    template <class TPool, class TSetting>
        requires requires(const detail::PoolEntry<TPool>& e, TSetting id) { { e.SettingType == id } -> std::convertible_to<bool>; }
    static bool IsSetting(TPool& pool, TSetting id) {
        return detail::AnyLive(pool, [id](const auto& e) { return e.SettingType == id; });
    }

    // ScreenShownEvent: an entry for the screen class TScreen.
    template <class TScreen, class TPool>
        requires std::same_as<detail::PoolEntry<TPool>, ScreenShownEvent>
    static bool IsShown(TPool& pool) {
        return detail::AnyLive(pool, [](const ScreenShownEvent& e) { return e.ScreenType == ScreenType::Of<TScreen>(); });
    }

    // ScreenHiddenEvent: an entry for the screen class TScreen.
    template <class TScreen, class TPool>
        requires std::same_as<detail::PoolEntry<TPool>, ScreenHiddenEvent>
    static bool IsHidden(TPool& pool) {
        return detail::AnyLive(pool, [](const ScreenHiddenEvent& e) { return e.ScreenType == ScreenType::Of<TScreen>(); });
    }
};

}  // namespace tapcast::shell

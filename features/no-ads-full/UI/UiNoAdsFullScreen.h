#pragma once
// The no-ads-full product's screen, opened by the banners of the ad-offer screens. So far it
// shows the offer and its close button; the prices and the period timer come with the
// product's offer.

#include "ui/screens/UiClosableScreen.h"

namespace tapcast::features {

class UiNoAdsFullScreen final : public ui::UiClosableScreen<UiNoAdsFullScreen> {};

}  // namespace tapcast::features

#pragma once
// The last-chance screen, brought up after a timed-out offer's last show. So far it shows its
// text and its close button; the buy button for the offer's product comes with the offer
// screens.

#include "ui/screens/UiClosableScreen.h"

namespace tapcast::features {

class UiDonateOfferLastChanceScreen final : public ui::UiClosableScreen<UiDonateOfferLastChanceScreen> {};

}  // namespace tapcast::features

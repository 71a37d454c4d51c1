#pragma once
// The cumulative no-interstitials offer: every third video for it earns a period without
// interstitials. Read from ConfigAdOffers.json's "NoAdsCumulative" object; left out, the
// offer is off.

namespace tapcast::features {

struct ConfigNoInterAdsCumulative {
    int DaysPlayedToShow = 0;  // whole real days since the first start before it is offered
    int DurationSecs = 0;      // length of one period without interstitials
};

}  // namespace tapcast::features

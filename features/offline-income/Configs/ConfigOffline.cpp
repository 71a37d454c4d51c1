/*
 * Builds the offline income settings from JSON, checking each value as it is read so that a bad
 * file is refused at load. The pricing table is read area by area and piece by piece, through a
 * nested reader for each level so that a failure can name its place. The pricing code relies on
 * these checks and does not test the pieces again.
 */
#include "features/offline-income/Configs/ConfigOffline.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

// Zero passes, so a threshold, multiplier or price may be switched off with 0; only values below
// it are refused.
float NotNegative(const ConfigJsonReader& r, const char* name) {
    const float v = r.Float(name);
    if (v < 0) r.Fail(name, "must be 0 or more");
    return v;
}

}  // namespace

std::shared_ptr<ConfigOffline> ConfigOffline::FromJson(const nlohmann::json& json, std::string_view file, int areasCount) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigOffline>();
    c->MoneyMinSecs = NotNegative(r, "MoneyMinSecs");

    const nlohmann::json& areas = r.Array("MoneyByArea");
    // The table is looked up by area index, so a short list would leave the last areas earning
    // nothing.
    r.NeedCount("MoneyByArea", areas.size(), areasCount);
    for (std::size_t a = 0; a < areas.size(); ++a) {
        const ConfigJsonReader area = r.Entry("MoneyByArea", a);
        const nlohmann::json& pieces = area.Array("SecsAndKPairs");
        if (pieces.empty()) area.Fail("SecsAndKPairs", "at least one piece is expected");
        OfflineForArea entry;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const ConfigJsonReader piece = area.Entry("SecsAndKPairs", i);
            OfflineSecsAndK pair{piece.Float("Secs"), piece.Float("K")};
            // A piece of no length would never be the last one; a negative one would lengthen the rest.
            if (pair.Secs <= 0) piece.Fail("Secs", "must be positive");
            if (pair.K < 0) piece.Fail("K", "must be 0 or more");
            // Order in the file is kept, because pricing consumes the seconds from the first piece
            // onwards.
            entry.SecsAndKPairs.push_back(pair);
        }
        c->MoneyByArea.push_back(std::move(entry));
    }

    c->MoneyMultForAd = NotNegative(r, "MoneyMultForAd");
    c->EnableOfflineSubs = r.Bool("EnableOfflineSubs");
    c->IsBoostAvailable = r.Bool("IsBoostAvailable");
    c->BoostMinSecs = NotNegative(r, "BoostMinSecs");
    c->BoostDurationSecs = NotNegative(r, "BoostDurationSecs");
    c->IsMoneyMultForGoldAvailable = r.Bool("IsMoneyMultForGoldAvailable");
    c->MoneyMultForGold = NotNegative(r, "MoneyMultForGold");
    c->MoneyMultForGoldCost = NotNegative(r, "MoneyMultForGoldCost");
    // Optional fields: when absent, the member defaults stand, which are a cap switched on at 7200
    // seconds.
    if (r.Has("IsLimitOfflineIncomeActive")) c->IsLimitOfflineIncomeActive = r.Bool("IsLimitOfflineIncomeActive");
    if (r.Has("MaxAwayTimeSec")) c->MaxAwayTimeSec = r.Float("MaxAwayTimeSec");
    // Checked once both cap fields have their final values. A MaxAwayTimeSec of 0 loads when the
    // cap is set to false, but fails when the cap is true or left out, since it is on by default.
    if (c->IsLimitOfflineIncomeActive && c->MaxAwayTimeSec <= 0) r.Fail("MaxAwayTimeSec", "must be positive while the cap is on");
    c->IsMoneyMultForDynamicRvAvailable = r.Bool("IsMoneyMultForDynamicRvAvailable");
    return c;
}

}  // namespace tapcast::features

/*
 * Builds trigger assets from config JSON. ReadAsset matches the "AssetKind" text against a table,
 * and the row found creates the asset, reads the shared comparison and then the kind's own fields
 * from the "_trigger" object. Composite rows call ReadAsset again for each nested entry, so a tree
 * is read depth first and in list order. A fault leaves as an exception, so no half-filled asset
 * is returned.
 */
#include "features/triggers/Configs/TriggerAssets.h"

#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

void ReadCommon(const ConfigJsonReader& fields, TriggerBase& trigger) {
    if (fields.Has("CompareType")) trigger.CompareType = fields.Enum<ECompareType>("CompareType");
}

// Also used for UsdSum, which has the same rule: a float that is not negative.
float Secs(const ConfigJsonReader& fields, std::string_view name) { return fields.NotNegativeFloat(name); }

template <class TComposite>
void ReadNesteds(const ConfigJsonReader& fields, TComposite& composite) {
    // A composite without the list stays empty instead of failing.
    if (!fields.Has("_configs")) return;
    const nlohmann::json& list = fields.Array("_configs");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Checked before Entry so that the fault names the element, such as _configs[2] for the
        // third one.
        if (!list[i].is_object()) fields.Fail(fmt::format("_configs[{}]", i), "a trigger asset object is expected");
        composite._configs.push_back(TriggerAssets::ReadAsset(fields.Entry("_configs", i)));
    }
}

// `read` runs after the common part and fills the fields of the concrete kind, before the asset is
// converted to its base pointer.
template <class TAsset, class TRead>
std::shared_ptr<ConfigTrigger> Make(const ConfigJsonReader& fields, TRead read) {
    auto asset = std::make_shared<TAsset>();
    ReadCommon(fields, asset->_trigger);
    read(fields, asset->_trigger);
    return asset;
}

struct KindRow {
    std::string_view kind;
    std::shared_ptr<ConfigTrigger> (*read)(const ConfigJsonReader& fields);
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in KindRow.
// Keep the array size equal to the number of rows: a spare row would have an empty kind and a null
// `read`.
const std::array<KindRow, 10> kKinds = {{
    {"ConfigTriggerAnd",
     [](const ConfigJsonReader& f) { return Make<ConfigTriggerAnd>(f, [](auto& r, TriggerAnd& t) { ReadNesteds(r, t); }); }},
    {"ConfigTriggerOr",
     [](const ConfigJsonReader& f) { return Make<ConfigTriggerOr>(f, [](auto& r, TriggerOr& t) { ReadNesteds(r, t); }); }},
    {"ConfigTriggerAreaSecs",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerAreaSecs>(f, [](auto& r, TriggerAreaSecs& t) { t.Secs = Secs(r, "Secs"); });
     }},
    {"ConfigTriggerAreaProgress",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerAreaProgress>(f, [](auto& r, TriggerAreaProgress& t) {
             t.Progress = r.Float("Progress");
             // The negated form also refuses NaN, for which both comparisons are false; 0 and 1
             // themselves pass.
             if (!(t.Progress >= 0 && t.Progress <= 1)) r.Fail("Progress", "a share of the area must lie in 0..1");
         });
     }},
    {"ConfigTriggerOfferShown",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerOfferShown>(f, [](auto& r, TriggerOfferShown& t) { t.Id = r.template Enum<shell::EOfferId>("Id"); });
     }},
    {"ConfigTriggerDonatePurchased",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerDonatePurchased>(
             f, [](auto& r, TriggerDonatePurchased& t) { t.Id = r.template Enum<shell::EDonateId>("Id"); });
     }},
    {"ConfigTriggerAdWatchedCount",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerAdWatchedCount>(f, [](auto& r, TriggerAdWatchedCount& t) { t.Count = r.NotNegativeInt("Count"); });
     }},
    {"ConfigTriggerDonatedSum",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerDonatedSum>(f, [](auto& r, TriggerDonatedSum& t) { t.UsdSum = Secs(r, "UsdSum"); });
     }},
    {"ConfigTriggerItemUpgrade",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerItemUpgrade>(f, [](auto& r, TriggerItemUpgrade& t) {
             t.StuffId = r.template Enum<shell::EStuffId>("StuffId");
             t.ItemUnlockLevel = r.NotNegativeInt("ItemUnlockLevel");
         });
     }},
    {"ConfigTriggerRealSecs",
     [](const ConfigJsonReader& f) {
         return Make<ConfigTriggerRealSecs>(f, [](auto& r, TriggerRealSecs& t) { t.Secs = Secs(r, "Secs"); });
     }},
}};

}  // namespace

std::shared_ptr<ConfigTrigger> TriggerAssets::ReadAsset(const ConfigJsonReader& asset) {
    const std::string& kind = asset.String("AssetKind");
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row.read(asset.Object("_trigger"));
    // Reached when no row has exactly this text; Fail throws, so there is nothing to return.
    asset.Fail("AssetKind", fmt::format("unknown trigger asset kind \"{}\"", kind));
}

std::shared_ptr<ConfigTrigger> TriggerAssets::ReadAssetField(const ConfigJsonReader& config, std::string_view name) {
    return ReadAsset(config.Object(name));
}

}  // namespace tapcast::features

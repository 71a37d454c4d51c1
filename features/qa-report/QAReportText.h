#pragma once
// The text of one QA report: the area that ended, from the QA model's counters and the few
// values of other services that the report shows. UTF-8, rows joined by line feeds, the
// whole text appended to `out` (whose room the caller keeps from one report to the next).

#include <cstdint>
#include <span>
#include <string>

#include "game/shell/models/ModelQA.h"

namespace tapcast::features {

struct QAReportSources {
    double GameSecsFromAreaStart = 0;
    double GameSecsFromGameStart = 0;
    double RealSecsFromAreaStart = 0;
    double RealSecsFromGameStart = 0;
    // The level of every upgrade, indexed by its EUpgradeId value.
    std::span<const int> UpgradeLvls;
    bool UseExtendedDonateShop = false;
    // The money that the levels of the area just left cost.
    float TotalMoneyInAreaLeft = 0;
};

namespace qa_report {

// The whole report: its head, then the tasks, supplies, gold and money sections.
void LogReport(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources);
void LogTasksStats(std::string& out, const shell::ModelQA& qa);
void LogSuppliesStats(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources);
void LogGoldStats(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources);
void LogMoneyStats(std::string& out, const shell::ModelQA& qa, const QAReportSources& sources);
// "<value>, <share of the area's total, F1>%"; the share is 0 unless both are above 0.
void GetStatsStr(std::string& out, int32_t value, int32_t areaTotal);
void GetStatsStr(std::string& out, float value, float areaTotal);

}  // namespace qa_report

}  // namespace tapcast::features

/*
 * Registers the report's service and system; the factory passes IsQA from the construction
 * arguments to the service, which keeps it as its on/off switch and has no way to change it later.
 */
#include "features/qa-report/RegisterQaReport.h"

#include <memory>

#include "features/qa-report/Services/QAReportService.h"
#include "features/qa-report/Systems/QAReportSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterQaReport(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<QAReportService>(
        [](const shell::ServiceConstructionArgs& args) { return std::make_unique<QAReportService>(args.IsQA); });
    systems.Register<QAReportSystem>("QAReportSystem");
}

}  // namespace tapcast::features

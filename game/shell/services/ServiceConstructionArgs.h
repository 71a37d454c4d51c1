#pragma once
// What the few services with constructor arguments need from the start-up settings. Every
// factory receives it, so a service that needs one more value needs no registry change.

#include <string>
#include <vector>

namespace tapcast::shell {

struct ServiceConstructionArgs {
    bool IsNarrativeOn = false;        // game settings; NarrativeService
    bool ShouldSkipNarrative = false;  // game settings; NarrativeService
    bool IsQA = false;                 // game settings; QAReportService's report switch
    std::vector<std::string> AllowedLanguages;  // language codes of the language set-up; SettingsService
};

}  // namespace tapcast::shell

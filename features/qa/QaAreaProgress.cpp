/*
 * Turns a progress fraction into fixed six-decimal text and writes it while the label reference
 * still resolves.
 */
#include "features/qa/QaAreaProgress.h"

#include <fmt/format.h>

namespace tapcast::features {

std::string QaAreaProgress::Format(float progress) { return fmt::format("{:.6f}", progress); }

void QaAreaProgress::SetProgress(float progress) {
    if (platform::scene::Label* text = _areaProgressText.Get()) text->SetText(Format(progress));
}

}  // namespace tapcast::features

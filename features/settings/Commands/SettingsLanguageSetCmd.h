#pragma once
// One-frame: a row of the language list asks for its language (a two-letter lower-case code).

#include <string>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SettingsLanguageSetCmd : plix::IPlixSignal {
    std::string Language;
};

}  // namespace tapcast::features

/*
 * Chooses the text's shape from the span's whole seconds, builds the number in a local string,
 * fills it into the scene format and then adds the minutes word if the value is bare minutes.
 */
#include "game/shell/texts/DecreaseDurationText.h"

#include <cstdint>

#include "game/shell/texts/MathExtension.h"
#include "game/shell/texts/SceneFormat.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::shell {

void DecreaseDurationText::FormatTo(std::string& out, std::string_view format, std::chrono::milliseconds span,
                                    std::string_view minsWord) {
    std::int64_t ms = span.count();
    if (ms < 0) ms = -ms;
    // The cut to seconds comes before the choice of branch, so 59,999 ms counts as 59 s and gives
    // "59".
    const std::int64_t totalSecs = ms / 1000;
    // Short enough for the string's own storage: the refresh runs every frame.
    std::string value;
    bool withWord = false;
    if (totalSecs < 60) {
        platform::InvariantFormat::Append(value, totalSecs % 60, "D2");
    } else if (totalSecs < 3600) {
        const std::int64_t m = totalSecs / 60;
        const std::int64_t s = totalSecs % 60;
        // 245 s gives "04:05", while 300 s has no seconds left and gives an unpadded "5" with the
        // word.
        if (s != 0) {
            platform::InvariantFormat::Append(value, m, "D2");
            value.push_back(':');
            platform::InvariantFormat::Append(value, s, "D2");
        } else {
            platform::InvariantFormat::Append(value, m, "0");
            withWord = true;
        }
    } else {
        // Starts from the milliseconds, not the cut seconds: 3,630,000 ms is 60.5 and gives "60",
        // 3,690,000 ms is 61.5 and gives "62".
        const auto minutes = static_cast<float>(static_cast<double>(ms) / 60000.0);
        platform::InvariantFormat::Append(value, MathExtension::RoundToIntHalfEven(minutes), "0");
        withWord = true;
    }
    SceneFormat::FillTo(out, format, value);
    if (withWord && !minsWord.empty()) {
        out.push_back(' ');
        out.append(minsWord);
    }
}

std::string DecreaseDurationText::Format(std::string_view format, std::chrono::milliseconds span,
                                         std::string_view minsWord) {
    std::string out;
    FormatTo(out, format, span, minsWord);
    return out;
}

}  // namespace tapcast::shell

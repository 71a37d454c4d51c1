#pragma once
// The lines of the narrative scenes in the selected language: one text file per scene and
// locale, {"texts": [...]}, the line at index i for frame i. Holds the lines of one scene at
// a time (the last one asked for); a scene the selected locale does not list is read in
// English. French lines get no-break tags around "word ?" and "word !" so the space French
// puts before those marks never breaks the line. One object per game initialisation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapcast::features {

class LocalizationNarrative {
public:
    LocalizationNarrative() = default;

    // The line of frame `punchId`: the last line past the end; the empty text when the scene
    // has no lines or the index is negative.
    std::string GetText(std::string_view sceneId, int punchId);
    // Makes the scene's lines the held ones (nothing when they are already). A scene that
    // neither the selected locale nor English lists holds no lines.
    void LoadScene(std::string_view sceneId);

    // Reads one text file (blocking); no lines, with a warning, when it does not load or
    // parse. A file without "texts" has no lines; an entry that is not a string is empty.
    static std::vector<std::string> LoadTexts(const std::string& textsRef);
    // Wraps each "(\b\w*\s[!?])" in "<nobr>...</nobr>", with Unicode word and space
    // characters (accented letters are word characters, a no-break space is a space).
    static void PrepareFrenchTexts(std::vector<std::string>& texts);
    static std::string PrepareFrenchText(std::string_view text);

    const std::optional<std::string>& LoadedSceneId() const { return _loadedSceneId; }
    const std::vector<std::string>& LoadedTexts() const { return _loadedTexts; }
    // Text files read since creation.
    int LoadsCount() const { return _loadsCount; }

private:
    std::optional<std::string> _loadedSceneId;
    std::vector<std::string> _loadedTexts;
    int _loadsCount = 0;
};

}  // namespace tapcast::features

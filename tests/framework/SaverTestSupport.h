#pragma once
// A small save model and helpers shared by the saver tests.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/saves/IPlixSaveModel.h"
#include "framework/saves/PlixSaver.h"
#include "platform/files/Files.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/platform/FilesTestSupport.h"

namespace plix::testing {

struct SaveTestModel : IPlixSaveModel {
    std::string origin;
    std::int64_t generation = 0;
    double money = 0.0;
    std::vector<std::int64_t> ledger;  // every entry equals generation in a whole save
    std::vector<std::uint8_t> blob;    // every byte is BlobByte(generation); stored as binary

    static std::uint8_t BlobByte(std::int64_t generation) { return static_cast<std::uint8_t>(generation % 251); }

    static SaveTestModel Make(std::string origin, std::int64_t generation, std::size_t ledgerSize = 8) {
        SaveTestModel m;
        m.origin = std::move(origin);
        m.generation = generation;
        m.money = static_cast<double>(generation) * 0.1;
        m.ledger.assign(ledgerSize, generation);
        return m;
    }

    bool IsWhole() const {
        for (auto v : ledger)
            if (v != generation) return false;
        for (auto b : blob)
            if (b != BlobByte(generation)) return false;
        return money == static_cast<double>(generation) * 0.1;
    }
};

inline void to_json(nlohmann::json& j, const SaveTestModel& m) {
    j = {{"origin", m.origin}, {"generation", m.generation}, {"money", m.money}, {"ledger", m.ledger},
         {"blob", nlohmann::json::binary(m.blob)}};
}

inline void from_json(const nlohmann::json& j, SaveTestModel& m) {
    if (auto it = j.find("origin"); it != j.end()) it->get_to(m.origin);
    if (auto it = j.find("generation"); it != j.end()) it->get_to(m.generation);
    if (auto it = j.find("money"); it != j.end()) it->get_to(m.money);
    if (auto it = j.find("ledger"); it != j.end()) it->get_to(m.ledger);
    if (auto it = j.find("blob"); it != j.end()) m.blob = it->get_binary();
}

// Every line the saver reported, in order, as "info:<text>" or "error:<text>".
struct SaverLines {
    std::vector<std::string> lines;

    void Attach(PlixSaver& saver) {
        saver.EvLogInfo.Subscribe([this](const std::string& s) { lines.push_back("info:" + s); });
        saver.EvLogError.Subscribe([this](const std::string& s) { lines.push_back("error:" + s); });
    }
};

// A saver over its own temporary folder and preferences, with its lines recorded.
struct SaverSetup {
    explicit SaverSetup(PlixSaveLoad::Clock clock = {})
        : prefs(dir / "prefs.json"), saver(dir.path().string(), prefs, std::move(clock)) {
        lines.Attach(saver);
    }

    // Points the saver at the game's save, making the folder; returns the main file's path.
    std::string MakeSavesFolder() {
        saver.IsSaveExist(std::nullopt, std::nullopt, PlixSaver::SAVE_FILE_NAME);
        return saver.SaveLoad().MainPath();
    }
    std::string SavesPath(const std::string& name) const { return (dir / "saves").string() + "/" + name; }

    tapcast::testing::TempDir dir;
    tapcast::platform::Preferences prefs;
    PlixSaver saver;
    SaverLines lines;
};

inline bool WriteModelFile(const std::string& path, const SaveTestModel& model) {
    return tapcast::testing::WritePlain(path, tapcast::platform::Serialize(model));
}

}  // namespace plix::testing

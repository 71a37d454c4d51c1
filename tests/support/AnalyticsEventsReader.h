#pragma once
// The analytics events as the SDK stand-in wrote them to its events file, read line by line
// with their keys in the order written:
//
//   AnalyticsEventsReader events(sdk.EventsFile());
//   ... frames ...
//   events.Next("ad_offer")   // the "ad_offer" lines written since the last call
//
// Each event is its name, its parameters as compact JSON in key order and the parameters'
// types, so an integer is told from a float that happens to be whole.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tapcast::testing {

struct SentEvent {
    std::string name;
    std::string params;  // {"key":value,...} in the order sent
    std::string types;   // ["int","float",...]; empty when the line had none
    friend bool operator==(const SentEvent&, const SentEvent&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const SentEvent& e) { return out << e.name << ' ' << e.params; }

class AnalyticsEventsReader {
public:
    // From the lines written after now, or with `fromStart` from the file's first line.
    explicit AnalyticsEventsReader(std::filesystem::path file, bool fromStart = false) : _file(std::move(file)) {
        if (!fromStart) Skip();
    }

    // Every event line written since the last call (or since the reader was made).
    std::vector<SentEvent> Next() { return Next({}); }
    // Only those named `name` (empty: every event); the others are passed over too.
    std::vector<SentEvent> Next(std::string_view name) {
        std::vector<SentEvent> out;
        const std::vector<std::string> lines = ReadLines();
        for (std::size_t i = _seen; i < lines.size(); ++i) {
            const auto line = nlohmann::ordered_json::parse(lines[i]);
            if (line.value("kind", "") != "event") continue;
            SentEvent e{line.at("name").get<std::string>(), line.contains("params") ? line.at("params").dump() : "",
                        line.contains("types") ? line.at("types").dump() : ""};
            if (name.empty() || e.name == name) out.push_back(std::move(e));
        }
        _seen = lines.size();
        return out;
    }
    // The names of every event line written since the last call, in order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SentEvent& e : Next()) names.push_back(e.name);
        return names;
    }
    // Every line written since the last call, of any kind ("event", "attribution",
    // "user_properties", "mission_started" ...), parsed with its keys in order.
    std::vector<nlohmann::ordered_json> Lines() {
        std::vector<nlohmann::ordered_json> out;
        const std::vector<std::string> lines = ReadLines();
        for (std::size_t i = _seen; i < lines.size(); ++i) out.push_back(nlohmann::ordered_json::parse(lines[i]));
        _seen = lines.size();
        return out;
    }
    void Skip() { _seen = ReadLines().size(); }

private:
    std::vector<std::string> ReadLines() const {
        std::vector<std::string> lines;
        std::ifstream in(_file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

    std::filesystem::path _file;
    std::size_t _seen = 0;
};

}  // namespace tapcast::testing

#pragma once
// The readers of one A/B mode's configs: one entry per config field of the configs context,
// in declared order, each naming its file (<ClassName>.json). A feature adds the reader of its
// config in RegisterConfigReaders; an entry without one is a config whose feature is not built
// yet, and it stays empty. A reader may read the fields before it (the equipment table needs
// the number of areas).

#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/configs/ConfigsContext.h"

namespace tapcast::root {

// Fills its field from the file's JSON; throws naming the file and the member.
using ConfigRead = std::function<void(shell::ConfigsContext&, const nlohmann::json&, std::string_view file)>;

struct ConfigReader {
    std::string_view Field;
    std::string_view ClassName;
    ConfigRead Read;  // empty: the feature is not built yet
};

class ConfigReaders {
public:
    ConfigReaders();

    // Throws std::logic_error "ConfigReaders: no config field {0}" for a name not in the table.
    void Set(std::string_view field, ConfigRead read);
    const std::vector<ConfigReader>& Entries() const { return _entries; }

private:
    std::vector<ConfigReader> _entries;
};

// The readers of every config whose class has a JSON form.
void RegisterConfigReaders(ConfigReaders& readers);

}  // namespace tapcast::root

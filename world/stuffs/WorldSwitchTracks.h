#pragma once
// Animation tracks of equipment switches, one per short animation name, handed out from 1 in
// order of first use and never taken back, so switches of different items can overlap.
// Track 0 stays for the body.

#include <map>
#include <string>

namespace tapcast::world {

class WorldSwitchTracks {
public:
    int Get(const std::string& shortName) {
        auto [it, added] = _switchAnimTracksMap.try_emplace(shortName, _switchAnimFreeTrack);
        if (added) ++_switchAnimFreeTrack;
        return it->second;
    }

private:
    std::map<std::string, int> _switchAnimTracksMap;
    int _switchAnimFreeTrack = 1;
};

}  // namespace tapcast::world

#pragma once
// What the game could ask Android through the engine's bridge. Nothing in the game calls
// these; they are kept with the modules as a toolbox. A bridge failure is thrown on to the
// caller (platform::AndroidBridgeError) after every bridge object taken was released.

#include <string>

namespace tapcast::modules::VuskUtils {

class AndroidApiUtil {
public:
    // SDK_INT of android.os.Build$VERSION: the device's API level.
    static int GetApiVersion();
    // The canonical path of the app's private files folder.
    static std::string GetPersistentDataPath();
};

}  // namespace tapcast::modules::VuskUtils

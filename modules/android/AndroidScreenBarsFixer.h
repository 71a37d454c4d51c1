#pragma once
// Hides Android's system bars on devices where the engine's full-screen flag no longer does.

namespace tapcast::modules::VuskUtils {

class AndroidScreenBarsFixer {
public:
    // From API level 31 on: full screen off, then, on the UI thread, the window's insets
    // controller hides the status and navigation bars. At 30 and below: nothing.
    static void Fix();
};

}  // namespace tapcast::modules::VuskUtils

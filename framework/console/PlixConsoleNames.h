#pragma once
// Names of the scene objects the console creates, and the labels of its action buttons.

#include <string>
#include <string_view>

namespace plix {

struct PlixConsoleNames {
    static constexpr std::string_view TAB_BUTTON_PREFIX = "plix_console_tab_button_";
    static constexpr std::string_view TAB_PREFIX = "plix_console_tab_";
    static constexpr std::string_view ACTION_PREFIX = "plix_console_action_";

    static std::string TabButton(std::string_view tabName) { return Join(TAB_BUTTON_PREFIX, tabName); }
    static std::string Tab(std::string_view tabName) { return Join(TAB_PREFIX, tabName); }
    static std::string Action(std::string_view buttonName) { return Join(ACTION_PREFIX, buttonName); }

    // The button's name, with its hot key on a second line when it has one.
    static std::string ActionLabel(std::string_view buttonName, std::string_view hotKey) {
        std::string label(buttonName);
        if (!hotKey.empty()) {
            label += "\n[";
            label += hotKey;
            label += ']';
        }
        return label;
    }

private:
    static std::string Join(std::string_view prefix, std::string_view name) {
        std::string s(prefix);
        s += name;
        return s;
    }
};

}  // namespace plix

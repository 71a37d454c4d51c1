/*
 * Follows localized texts from the string tables to a label on the screen. A string finds its
 * entry in the selected locale, takes its variables and their types from the placeholders there,
 * and fills in the values set so far; a placeholder without a value stays visible as written. The
 * text component does this for a label and writes it again when the locale, the entry or a value
 * changes. Both work on whichever tables are current, so the tests depend on which were made so.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/localization/LocalizedString.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "tests/platform/LocalizationTestSupport.h"

namespace tapcast::platform {
namespace {

using LocalizationString = testing::LocalizationFixture;

TEST_F(LocalizationString, VariablesComeFromThePlaceholdersWithTheirTypes) {
    LocalizedString s("TextTable", "boost");
    EXPECT_TRUE(s.HasVariable("MULT"));
    // The type comes from the placeholder itself: {MULT} names none and is a string, {TIME:int} is
    // an int.
    EXPECT_EQ(s.VariableType("MULT"), LocalVariableType::String);
    EXPECT_EQ(s.VariableType("TIME"), LocalVariableType::Int);
    EXPECT_FALSE(s.HasVariable("MINS"));
    EXPECT_EQ(s.GetLocalizedString(), "x{MULT} for {TIME:int} min");  // unset values show

    // A setter returns false and stores nothing when the entry does not declare the name with that
    // type; callers learn of a mismatch by this result alone.
    EXPECT_FALSE(s.SetFloat("MULT", 2));   // declared as a string
    EXPECT_FALSE(s.SetString("TIME", "5")); // declared as an int
    EXPECT_FALSE(s.SetString("MINS", "5")); // not declared
    EXPECT_EQ(s.FindValue("MINS"), nullptr);
    EXPECT_TRUE(s.SetString("MULT", "2"));
    EXPECT_TRUE(s.SetInt("TIME", 15));
    EXPECT_EQ(s.GetLocalizedString(), "x2 for 15 min");

    // Values stay across a locale change; the new text declares them again.
    tables.SetSelectedLocale("ru");
    EXPECT_EQ(s.GetLocalizedString(), "x2 na 15 min");
}

TEST_F(LocalizationString, TypedValuesAreWrittenLocaleFree) {
    LocalizedString s("TextTable", "typed");
    EXPECT_TRUE(s.SetFloat("F", 1.5f));
    EXPECT_TRUE(s.SetFloat("P", 0.25f));
    EXPECT_TRUE(s.SetInt("I", 7));
    EXPECT_TRUE(s.SetBool("B", true));
    EXPECT_TRUE(s.SetString("S", "s"));
    // 0.25 comes out as 0.3 and 7 as 07, so the placeholders carry number patterns besides their
    // types; a bool is written with a capital.
    EXPECT_EQ(s.GetLocalizedString(), "1.5 0.3 07 True s");
}

TEST_F(LocalizationString, ArgumentsAndEscapes) {
    LocalizedString s("TextTable", "args");
    EXPECT_EQ(s.GetLocalizedString(), "{0} of {1}, {literal} {2}");
    s.BindArguments(3, 2.5, "x");
    EXPECT_EQ(s.GetLocalizedString(), "3 of 2.5, {literal} x");
    // Its braces are escaped in the entry, so they are printed as text and declare nothing.
    EXPECT_FALSE(s.HasVariable("literal"));
}

TEST(LocalizationFormat, PlaceholderSyntax) {
    LocalizedString s;
    struct Case {
        const char* text;
        const char* out;
    };
    s.SetArguments({"A"});
    // What does not parse as a placeholder is copied through with its braces, down to an unclosed
    // one at the end, while doubled braces shrink to one. Index 0 is the one argument set above,
    // and it is filled in even inside a markup tag.
    const std::vector<Case> cases = {
        {"{0}{0}", "AA"},
        {"{ 0}", "{ 0}"},
        {"{0:F1}", "{0:F1}"},          // arguments take no pattern
        {"{X:double}", "{X:double}"},  // unknown type: plain text
        {"{X:bool:F1}", "{X:bool:F1}"},
        {"{9a}", "{9a}"},
        {"unclosed {0", "unclosed {0"},
        {"}} and {{", "} and {"},
        {"<size={0}>x</size>", "<size=A>x</size>"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(s.Format(c.text), c.out) << c.text;
}

TEST(LocalizationFormat, WithoutTablesNothingIsDeclared) {
    Localization* current = Localization::Current();
    // The current tables are shared by the whole process, so the checks below hold only while none
    // are set; skipping keeps the result independent of the order of the tests.
    if (current != nullptr) GTEST_SKIP() << "another test left current tables";
    LocalizedString s("TextTable", "boost");
    EXPECT_FALSE(s.SetString("MULT", "2"));
    EXPECT_EQ(s.GetLocalizedString(), "");
}

// The tables live in the base class, so they are built before the scene and destroyed after it: a
// component can still unsubscribe from them when the scene goes. Within the class, the object
// needs the scene and the label needs the object.
struct LabelWorld : testing::LocalizationFixture {
    LabelWorld() : scene(host) {}
    FrameHost host;
    scene::Scene scene;
    scene::SceneObject& object = scene.CreateUiObject("text");
    scene::Label& label = object.AddComponent<scene::Label>();
};

using LocalizationTextComponent = LabelWorld;

TEST_F(LocalizationTextComponent, WritesTheLabelAndFollowsTheLocale) {
    auto& text = object.AddComponent<LocalizedTextComponent>();
    std::vector<std::string> updates;
    // Added before the reference is set, so that the very first text is recorded too.
    text.OnUpdateString().AddListener([&](const std::string& t) { updates.push_back(t); });
    text.SetReference("TextTable", "greeting");
    EXPECT_EQ(label.Text(), "Hello");
    tables.SetSelectedLocale("ru");
    EXPECT_EQ(label.Text(), "Privet");

    text.SetEntry("boost");
    EXPECT_TRUE(text.SetString("MULT", "3"));
    // TIME is declared as an int, so this is refused; it leaves the label alone and adds no update
    // to the list.
    EXPECT_FALSE(text.SetFloat("TIME", 1));
    EXPECT_EQ(label.Text(), "x3 na {TIME:int} min");

    // Disabled, it follows nothing; enabled again, it catches up.
    object.SetActive(false);
    tables.SetSelectedLocale("en");
    EXPECT_EQ(label.Text(), "x3 na {TIME:int} min");
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "x3 for {TIME:int} min");
    // Five writes: the reference, the locale, the entry, MULT and the return to active. The locale
    // change made while the object was inactive adds none of its own.
    EXPECT_EQ(updates, (std::vector<std::string>{"Hello", "Privet", "x{MULT} na {TIME:int} min", "x3 na {TIME:int} min",
                                                 "x3 for {TIME:int} min"}));
}

TEST_F(LocalizationTextComponent, TheTablesMayGoFirst) {
    scene::SceneObject* keep = nullptr;
    {
        Localization own;
        own.SetEntry("en", "TextTable", "k", "v");
        own.MakeCurrent();
        auto& text = object.AddComponent<LocalizedTextComponent>();
        text.SetReference("TextTable", "k");
        EXPECT_EQ(label.Text(), "v");
        keep = &object;
        // Makes the fixture's tables current again before the local ones are destroyed at the end
        // of this block. The component subscribed while those were current, which is the case
        // under test.
        tables.MakeCurrent();
    }
    keep->SetActive(false);  // unsubscribing from the gone tables is harmless
    // Becoming active looks the entry up anew, now in the fixture's tables, and a missing entry
    // gives an empty text rather than the old "v".
    keep->SetActive(true);
    EXPECT_EQ(label.Text(), "");  // "k" is not in the fixture tables
}

}  // namespace
}  // namespace tapcast::platform

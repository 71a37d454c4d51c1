/*
 * Runs the localization helper and the variable setters against small in-memory tables. The
 * fixture makes its tables the current ones, which the static helper calls then read without being
 * handed them. One test reads strings, font and language code directly; the other sets variables
 * on a text component and reads the result from the label on the same object.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"

namespace tapcast::shell {
namespace {

class LocalizationHelperTest : public ::testing::Test {
protected:
    // The placeholder declares the type: {MULT} is a string, the others name theirs. Neither hi
    // nor pt-BR has a font entry, which leaves room for the fallback.
    LocalizationHelperTest() : scene(host) {
        tables.MakeCurrent();
        tables.SetEntry("en", "TextTable", "boost", "x{MULT} for {TIME:float} min");
        tables.SetEntry("en", "AssetTable", "font", "Font_Latin");
        tables.SetEntry("hi", "TextTable", "boost", "x{MULT} {TIME:float} {ON:bool} {N:int}");
        tables.SetEntry("hi", "AssetTable", "other", "x");
        tables.SetEntry("pt-BR", "TextTable", "other", "y");
    }
    platform::Localization tables;
    // Must stay above scene, which is built from it: members are constructed in the order of
    // declaration.
    platform::FrameHost host;
    platform::scene::Scene scene;
};

TEST_F(LocalizationHelperTest, StringsFontAndLanguageOfTheSelectedLocale) {
    EXPECT_EQ(LocalizationHelper::GetString("boost"), "x{MULT} for {TIME:float} min");
    EXPECT_EQ(LocalizationHelper::GetString("missing"), "");
    EXPECT_EQ(LocalizationHelper::GetFont(), "Font_Latin");
    EXPECT_EQ(LocalizationHelper::GetCurrentLanguageCode(), "en");
    tables.SetSelectedLocale("pt-BR");
    // The region is cut off, so pt-BR is reported as pt.
    EXPECT_EQ(LocalizationHelper::GetCurrentLanguageCode(), "pt");
    EXPECT_EQ(LocalizationHelper::GetFont(), "Font_Latin");  // the English font as fallback
}

TEST_F(LocalizationHelperTest, ExtensionsSetOnlyDeclaredVariablesOfTheirType) {
    auto& object = scene.CreateUiObject("text");
    auto& label = object.AddComponent<platform::scene::Label>();
    auto& text = object.AddComponent<platform::LocalizedTextComponent>();
    text.SetReference("TextTable", "boost");
    // The hi entry declares ON and N, which the English one lacks, so the setters below need this
    // locale.
    tables.SetSelectedLocale("hi");

    LocalizationExtensions::SetFloat(text, "MULT", 2);   // a string variable: ignored
    LocalizationExtensions::SetString(text, "MULT", "2");
    LocalizationExtensions::SetString(text, "TIME", "5"); // a float variable: ignored
    LocalizationExtensions::SetFloat(text, "TIME", 2.5f);
    LocalizationExtensions::SetBool(text, "ON", false);
    LocalizationExtensions::SetInt(text, "N", -3);
    LocalizationExtensions::SetInt(text, "MISSING", 1);
    // The ignored calls leave no trace: MULT keeps "2" and TIME shows 2.5, not 5. The label
    // follows the setters without a separate refresh here.
    EXPECT_EQ(label.Text(), "x2 2.5 False -3");
    EXPECT_EQ(text.StringReference().FindValue("MISSING"), nullptr);
}

}  // namespace
}  // namespace tapcast::shell

/*
 * Feeds one JSON object with good and faulty fields to the reader and compares the error each bad
 * read throws, then makes a few reads that succeed. A table pairs every faulty read with the start
 * of its message, so one loop covers missing fields, wrong types, numbers out of range, bad list
 * entries, nested paths and enum members.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::shell {
namespace {

using nlohmann::json;

// Every fault is one line naming the file and the full path of the field.
TEST(ConfigJsonReaderTest, FaultsNameTheFileAndTheFieldPath) {
    // 3000000000 is past the 32-bit int maximum of 2147483647 and 1e300 past the float maximum of
    // about 3.4e38, yet both parse as JSON numbers, so the fault comes from the typed read.
    const json in = json::parse(R"({
        "Count": 3, "Big": 3000000000, "Share": 0.5, "Huge": 1e300, "On": true, "Name": "a", "Id": "Welcome",
        "List": [{"Gold": 1}, 7], "Inner": {"Ids": [1, "x"]}
    })");
    const ConfigJsonReader r(in, "c.json");
    struct Case {
        const char* name;
        // The reads are stored as callables so that each throws inside the loop's try, not while
        // the table is built.
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {"missing", [&] { r.Int("Nope"); }, "c.json: field \"Nope\": missing"},
        {"float for int", [&] { r.Int("Share"); }, "c.json: field \"Share\": an integer is expected"},
        {"past int range", [&] { r.Int("Big"); }, "c.json: field \"Big\": out of the integer range"},
        {"past float range", [&] { r.Float("Huge"); }, "c.json: field \"Huge\": out of the float range"},
        {"text for bool", [&] { r.Bool("Name"); }, "c.json: field \"Name\": true or false is expected"},
        {"number for text", [&] { r.String("Count"); }, "c.json: field \"Count\": a string is expected"},
        {"entry past the end", [&] { r.Entry("List", 2); }, "c.json: field \"List[2]\": missing"},
        {"entry not an object", [&] { r.Entry("List", 1); }, "c.json: field \"List[1]\": an object is expected"},
        {"nested path", [&] { r.Object("Inner").Ints("Ids"); }, "c.json: field \"Inner.Ids[1]\": an integer is expected"},
        {"unknown member", [&] { r.Enum<EDonateId>("Name"); }, "c.json: field \"Name\": not a member of EDonateId: \"a\""},
        {"number outside", [&] { r.Enum<EDonateId>("Big"); }, "c.json: field \"Big\": not a member of EDonateId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only the start is compared, which leaves the reader free to add detail after the
            // listed text.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }

    EXPECT_EQ(r.Entry("List", 0).Int("Gold"), 1);
    EXPECT_EQ(r.Enum<EDonateId>("Id"), EDonateId::Welcome);
    EXPECT_EQ(r.OptionalString("Name"), "a");
    // An absent field gives an empty string here, where the required reads above throw.
    EXPECT_EQ(r.OptionalString("Nope"), "");
}

}  // namespace
}  // namespace tapcast::shell

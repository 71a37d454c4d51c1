// Damaged save files fed to the loader: cut short, bits flipped, bytes overwritten, random
// content, and (past the checksum) damaged payloads in a valid frame. The loader must return
// every time, report the file as failed (or, past the checksum, decode it into a model), and
// set a failed file aside.

#include <random>

#include <gtest/gtest.h>

#include "tests/framework/SaverTestSupport.h"

namespace plix {
namespace {

namespace fs = std::filesystem;
namespace platform = tapcast::platform;
using testing::SaveTestModel;
using Bytes = std::vector<std::uint8_t>;

// The test picks a kind with i % 5, so a new kind also needs a new divisor there.
enum class Damage { Truncate, FlipBits, Overwrite, Random, PayloadInValidFrame };

// Returns a damaged copy of a valid save file. The input must be longer than the header, since the
// last kind cuts that off and picks bytes from the rest.
Bytes Damaged(const Bytes& good, Damage kind, std::mt19937& random) {
    // Both ends are included, so hi must not be below lo. This is why the index picks below use
    // size - 1.
    const auto pick = [&](std::size_t lo, std::size_t hi) {
        return std::uniform_int_distribution<std::size_t>(lo, hi)(random);
    };
    Bytes out = good;
    switch (kind) {
        case Damage::Truncate:
            // Removes at least one byte, and may leave the file empty.
            out.resize(pick(0, good.size() - 1));
            break;
        case Damage::FlipBits:
            for (std::size_t n = pick(1, 8); n > 0; --n) out[pick(0, out.size() - 1)] ^= static_cast<std::uint8_t>(1u << pick(0, 7));
            if (out == good) out.pop_back();  // two flips of one bit cancel out
            break;
        case Damage::Overwrite: {
            const std::size_t from = pick(0, out.size() - 1);
            // The run is cut at the end of the file: with 100 bytes, a start of 90 and a length of
            // 32, it stops at 100.
            const std::size_t to = std::min(out.size(), from + pick(1, 32));
            for (std::size_t i = from; i < to; ++i) out[i] = static_cast<std::uint8_t>(random());
            // Random bytes can repeat the ones they replace, which is likeliest for a run of one
            // byte. Dropping the last byte ensures that the file differs.
            if (out == good) out.pop_back();
            break;
        }
        case Damage::Random:
            out.resize(pick(0, 2 * good.size()));
            for (auto& b : out) b = static_cast<std::uint8_t>(random());
            break;
        case Damage::PayloadInValidFrame: {
            // Leaves the header out. The damaged payload then gets a new frame with a matching
            // checksum, so the damage reaches the decoder and is not stopped by the checksum.
            Bytes payload(good.begin() + platform::BinaryFormat::HEADER_SIZE, good.end());
            for (std::size_t n = pick(1, 4); n > 0; --n) payload[pick(0, payload.size() - 1)] = static_cast<std::uint8_t>(random());
            // In about one case of four the payload is also shortened, possibly to nothing.
            if (pick(0, 3) == 0) payload.resize(pick(0, payload.size()));
            out = platform::FrameBinaryPayload(payload);
            break;
        }
    }
    return out;
}

TEST(SaverFuzzTest, DamagedFilesAreReportedAsFailedAndSetAside) {
    constexpr int CASES = 500;
    auto good = SaveTestModel::Make("main", 9, 16);
    good.blob.assign(64, SaveTestModel::BlobByte(9));
    const Bytes goodBytes = platform::Serialize(good);
    // Differs from the main save in origin, generation and ledger size, so a loaded model shows
    // which file it came from.
    const Bytes backupBytes = platform::Serialize(SaveTestModel::Make("backup", 8, 4));
    // The fixed seed repeats the same damage on each run, so a failing case number can be tried
    // again.
    std::mt19937 random(20261226);
    int decodedPastChecksum = 0;

    for (int i = 0; i < CASES; ++i) {
        const auto kind = static_cast<Damage>(i % 5);
        // Changes every five cases, after each kind has had its turn: cases 0 to 4 have no backup,
        // 5 to 9 have one. Over 500 cases each kind runs 50 times with a backup and 50 times
        // without.
        const bool withBackup = (i / 5) % 2 == 1;
        const Bytes bytes = Damaged(goodBytes, kind, random);
        SCOPED_TRACE(::testing::Message() << "case " << i << " kind " << static_cast<int>(kind) << " size " << bytes.size());

        testing::SaverSetup setup;
        auto& saver = setup.saver;
        const std::string mainPath = setup.MakeSavesFolder();
        ASSERT_TRUE(tapcast::testing::WritePlain(mainPath, bytes));
        if (withBackup) {
            ASSERT_TRUE(tapcast::testing::WritePlain(saver.SaveLoad().BackupPath(), backupBytes));
            // Dates the backup 5 s before the main file, so that it does not count as the newer
            // save.
            fs::last_write_time(saver.SaveLoad().BackupPath(), fs::last_write_time(mainPath) - std::chrono::seconds(5));
        }

        std::unique_ptr<SaveTestModel> model;
        std::string log;
        const ELoadResult result = saver.Load(model, log);

        // Past the checksum some damage cannot be noticed, such as a changed byte inside a text. A
        // model is then a correct outcome, and the checks for a failed file do not apply.
        if (kind == Damage::PayloadInValidFrame && result == ELoadResult::MainLoaded) {
            ASSERT_TRUE(model);  // the damage happened to leave a decodable model
            ++decodedPastChecksum;
            continue;
        }
        // The main file may fail with an error or decode to null. Both count as a failed load and
        // must set the file aside.
        EXPECT_TRUE(log.starts_with("main; fail: ") || log.starts_with("main; null; ")) << log;
        EXPECT_NE(log.find("; moved to " + mainPath + ".corrupt-"), std::string::npos) << log;
        EXPECT_FALSE(platform::FileExists(mainPath));
        ASSERT_FALSE(setup.lines.lines.empty());
        // The failure must also be reported as an error line, and before other lines.
        EXPECT_TRUE(setup.lines.lines.front().starts_with("error:load; ")) << setup.lines.lines.front();
        if (withBackup) {
            EXPECT_EQ(result, ELoadResult::MainFailedBackupLoaded) << log;
            ASSERT_TRUE(model);
            EXPECT_EQ(model->origin, "backup");
        } else {
            EXPECT_EQ(result, ELoadResult::MainFailedBackupFailed) << log;
            EXPECT_TRUE(log.ends_with("no backup; saves lost")) << log;
            // With both files unusable the caller gets no model at all, not a partly filled one.
            EXPECT_FALSE(model);
        }
    }
    // Puts the count into the test report, since the number of damaged payloads that still decode
    // is not checked.
    RecordProperty("decoded_past_checksum", decodedPastChecksum);
}

}  // namespace
}  // namespace plix

/*
 * Feeds the files of two corpus folders, parse and format, to the check paired with each folder,
 * and reports a failure wherever a check returns a difference. Each folder becomes its own
 * parameterised test. A failing input is recorded with its path and the loop goes on, so one run
 * shows every disagreement.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/checks.h"

namespace {

struct Corpus {
    const char *folder;  // below fuzz/corpus/
    reference::Check check;
};

const Corpus kCorpora[] = {
    {"parse", reference::CheckParse},
    {"format", reference::CheckFormat},
};

std::vector<uint8_t> Contents(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public testing::TestWithParam<Corpus> {};

TEST_P(Replay, EveryInputAgreesWithTheReferences) {
    const std::filesystem::path folder =
        std::filesystem::path(PHYSCALC_FUZZ_CORPUS) / GetParam().folder;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // With an empty folder the loop below would run zero times and the test would pass having
    // checked nothing.
    ASSERT_FALSE(std::filesystem::is_empty(folder)) << folder;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        const std::vector<uint8_t> input = Contents(entry.path());
        if (const auto difference = GetParam().check(input.data(), input.size()))
            ADD_FAILURE() << entry.path() << ": " << *difference;
    }
}

INSTANTIATE_TEST_SUITE_P(FuzzCorpus, Replay, testing::ValuesIn(kCorpora),
                         [](const auto &info) { return std::string(info.param.folder); });

}  // namespace

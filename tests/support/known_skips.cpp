/*
 * Sorts skipped cases into expected and unexpected ones as the tests run. CheckSkips registers a
 * listener, which has to happen before RUN_ALL_TESTS; at the end of a skipped case the listener
 * builds its full name and looks for it in the table. A match prints the reason, and a miss turns
 * the skip into a failure.
 */
#include "known_skips.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const struct {
    const char *test, *reason;
} kKnownSkips[] = {
    {"NumberFormat.FollowsTheLocaleWhenQtAnnouncesAChange",
     "on Windows the separator is the user's LOCALE_SDECIMAL, not Qt's locale"},
    {"TwoScreens.ADialogOpensOnTheMonitorOfTheActiveWindow",
     "the plain run has one screen; dialogs_test.on_two_screens runs it on two"},
};

const char *KnownReason(const std::string &test) {
    // Being set is what counts, so the value 0 also leaves every skip unknown.
    if (std::getenv("PHYSCALC_EVERY_CASE_RUNS")) return nullptr;
    for (const auto &skip : kKnownSkips)
        if (test == skip.test) return skip.reason;
    return nullptr;
}

class SkipCheck : public ::testing::EmptyTestEventListener {
    // GoogleTest tells a listener appended after its printer first of a case's end, so a
    // failure added here is printed with the case.
    void OnTestEnd(const ::testing::TestInfo &info) override {
        if (!info.result()->Skipped()) return;
        const std::string test = std::string(info.test_suite_name()) + "." + info.name();
        if (const char *reason = KnownReason(test)) {
            std::printf("Known skip: %s: %s\n", test.c_str(), reason);
            std::fflush(stdout);
        } else {
            ADD_FAILURE() << test
                          << " skipped, and no skip of it is known here "
                             "(tests/support/known_skips.cpp)";
        }
    }
};

}  // namespace

// GoogleTest's listener list owns and deletes the listener.
void CheckSkips() { ::testing::UnitTest::GetInstance()->listeners().Append(new SkipCheck); }

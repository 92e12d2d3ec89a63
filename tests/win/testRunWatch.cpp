#include "testRunWatch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "childProcess.h"
#include "desktopEvidence.h"

namespace {

// Screenshots of one test's failures: the first few tell the story, the rest repeat it.
constexpr int SCREENSHOTS_PER_TEST = 3;

class TestRunWatch : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { failures_ = 0; }

  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    ++failures_;
    std::string evidence = describeDesktop();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string label = test ? std::string(test->test_suite_name()) + "." + test->name()
                             : std::string("outside-a-test");
    if (failures_ <= SCREENSHOTS_PER_TEST) {
      std::string shot = saveScreenshot(label + "-" + std::to_string(failures_));
      evidence += "  screenshot: " + (shot.empty() ? std::string("could not be taken") : shot) + "\n";
    }
    std::printf("[ evidence ] %s:%d, the desktop at the failure:\n%s", result.file_name() ? result.file_name() : "?",
                result.line_number(), evidence.c_str());
    std::fflush(stdout);
  }

  void OnTestEnd(const testing::TestInfo& test) override { endLeftovers(ChildScope::Test, test.name()); }

  void OnTestSuiteEnd(const testing::TestSuite& suite) override {
    endLeftovers(ChildScope::Suite, suite.name());
  }

  void OnTestProgramEnd(const testing::UnitTest&) override {
    endLeftovers(ChildScope::Program, "the test program");
  }

  static void endLeftovers(ChildScope scope, const char* after) {
    std::string report;
    if (endLeftoverChildren(scope, report) > 0) {
      std::printf("[ clean-up ] after %s:\n%s", after, report.c_str());
      std::fflush(stdout);
    }
  }

  int failures_ = 0;
};

}  // namespace

void watchTestRuns() {
  testing::UnitTest::GetInstance()->listeners().Append(new TestRunWatch);
}

// Fatal errors, warning boxes and string loading. What ends the process is played by a
// child copy of this program; the test reads its box as a user sees it and answers it.
#include <gtest/gtest.h>

#include <cstring>

#include "appGlobals.h"
#include "childScenario.h"
#include "errors.h"

namespace {

struct BoxRun {
  bool boxShown = false;
  SeenBox box;
  DWORD exitCode = STILL_ACTIVE;
};

BoxRun playAndAnswer(const std::string& scenario) {
  BoxRun run;
  Child child;
  EXPECT_TRUE(startScenario(exePath(), scenario, "", child));
  if (!child.process) return run;
  run.boxShown = waitForMessageBox(child, 30000, run.box);
  if (run.boxShown) pressOk(run.box);
  run.exitCode = waitForChildEnd(child, 30000);
  return run;
}

// "text (system text)" with a non-empty system text.
void expectFatalText(const std::string& shown, const std::string& text) {
  ASSERT_GT(shown.size(), text.size() + 3) << shown;
  EXPECT_EQ(text + " (", shown.substr(0, text.size() + 2)) << shown;
  EXPECT_EQ(')', shown.back()) << shown;
}

}  // namespace

TEST(LoadResString, CutsALongStringToCapacityLessOne) {
  char buffer[12];
  std::memset(buffer, 'x', sizeof buffer);
  loadResString(901, buffer, 10);
  EXPECT_STREQ("Çok uzun ", buffer);
  EXPECT_EQ('x', buffer[10]);  // nothing written past the capacity
}

TEST(LoadResString, GivesTheTurkishTextInCodePage1254) {
  char buffer[100];
  loadResString(2, buffer, sizeof buffer);
  // "Sözlük zaten çalışıyor." byte for byte, independent of how this file is compiled.
  EXPECT_STREQ("S\xF6zl\xFCk zaten \xE7\x61l\xFD\xFE\xFDyor.", buffer);
}

TEST(FatalError, MissingOrEmptyStringEndsTheProcessNamingTheId) {
  struct Case {
    const char* scenario;
    const char* text;
  };
  const Case cases[] = {
      {"missing-string", "Can not load resource with ID=999"},
      {"empty-string", "Can not load resource with ID=900"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    BoxRun run = playAndAnswer(c.scenario);
    ASSERT_TRUE(run.boxShown);
    expectFatalText(run.box.text, c.text);
    EXPECT_NE(STILL_ACTIVE, run.exitCode);  // the box's OK ended the process
    EXPECT_NE(DWORD(WENT_ON), run.exitCode);
  }
}

TEST(FatalError, AfterASuccessfulCallShowsTheTextOfErrorZero) {
  BoxRun run = playAndAnswer("fatal-after-success");
  ASSERT_TRUE(run.boxShown);
  // The system's own text, as the box shows it and as it is read here: in code page 1254.
  wchar_t* systemText = nullptr;
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                    FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                nullptr, 0, LANG_USER_DEFAULT,
                                reinterpret_cast<wchar_t*>(&systemText), 0, nullptr);
  ASSERT_NE(0u, length);
  std::string expected = std::string("Deneme: başarılı bir çağrıdan sonra (") +
                         toCp1254(systemText, int(length)) + ")";
  LocalFree(systemText);
  // The box may lay a final line break of the system text out as nothing.
  std::string shown = run.box.text;
  std::string trimmed = expected;
  for (std::string* s : {&shown, &trimmed}) {
    for (size_t at; (at = s->find_first_of("\r\n")) != std::string::npos;) s->erase(at, 1);
  }
  EXPECT_EQ(trimmed, shown);
  EXPECT_NE(STILL_ACTIVE, run.exitCode);
}

TEST(ShowWarning, ShowsTheTextUnderTheCaptionAndGoesOn) {
  BoxRun run = playAndAnswer("warning");
  ASSERT_TRUE(run.boxShown);
  EXPECT_EQ("Zelvani 2006", run.box.caption);
  EXPECT_EQ("Tarama için en az 2 harf gerekli.", run.box.text);
  EXPECT_EQ(DWORD(IDOK), run.exitCode);  // the program went on with the box's answer
}

TEST(SystemErrorText, GivesAFixedTextForACodeWithoutOne) {
  char known[500];
  char unknown[500];
  systemErrorText(ERROR_FILE_NOT_FOUND, nullptr, known, sizeof known);
  systemErrorText(0x2ABCDEF, nullptr, unknown, sizeof unknown);
  EXPECT_GT(std::strlen(known), 0u);
  EXPECT_GT(std::strlen(unknown), 0u);
  EXPECT_STRNE(known, unknown);
}

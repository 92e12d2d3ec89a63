// Pictures beside English entries in the real lugatix.exe: the viewer comes up beside the
// main window without taking the keyboard from the search box, goes with a Turkish entry and
// comes back afresh, fitted.
#include <gtest/gtest.h>

#include "childProcess.h"
#include "dictionaryFixture.h"
#include "testFiles.h"
#include "uiProbe.h"

namespace {

bool isVisibleChild(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control && (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE);
}

}  // namespace

TEST(Pictures, EnglishEntryShowsItsPictureBesideTheWindowWithoutTakingTheKeyboard) {
  std::string folder = freshFolder("pictures");
  ASSERT_TRUE(CopyFileA(LUGATIX_EXE_PATH, (folder + "\\lugatix.exe").c_str(), FALSE));
  writeFixtureDictionary(folder + "\\dict.db",
                         {{"abacus", "abaküs"}, {"transistor", "transistör"}, {"zebra", "zebra"}},
                         {{"ağaç", "tree"}});
  ASSERT_TRUE(CreateDirectoryA((folder + "\\resim").c_str(), nullptr));
  // The demo drawing of a transistor, 440 x 340: larger than the viewer's display area.
  ASSERT_TRUE(CopyFileA((exeFolder() + "\\pictureLookup\\demo-resim\\transistor.gif").c_str(),
                        (folder + "\\resim\\transistor.gif").c_str(), FALSE));
  writePlainRunSettings();
  Child program;
  ASSERT_TRUE(startChild("\"" + folder + "\\lugatix.exe\"", folder, program));
  MainWindowProbe probe;
  ASSERT_TRUE(waitForMainWindow(program.id, 30000, probe));
  bringToFront(probe);

  typeText("transistor");
  HWND viewer = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    viewer = findProcessWindow(program.id, "#32770", "transistor");
    return viewer != nullptr;
  }, 10000)) << "no viewer for an English entry with a picture";
  RECT main, beside;
  GetWindowRect(probe.main, &main);
  GetWindowRect(viewer, &beside);
  EXPECT_EQ(main.top, beside.top);
  EXPECT_TRUE(beside.right == main.left || beside.left == main.right)
      << beside.left << ".." << beside.right << " main " << main.left << ".." << main.right;
  // The keyboard stays in the search box: typing goes on there.
  EXPECT_TRUE(focusInSearchBox(probe));
  EXPECT_FALSE(isVisibleChild(viewer, 1012)) << "a new picture starts fitted";

  // 1:1 shows the scroll bars of the large picture.
  SendMessageW(GetDlgItem(viewer, 1009), BM_CLICK, 0, 0);
  EXPECT_TRUE(waitUntil([&] { return isVisibleChild(viewer, 1012); }, 5000));

  // A Turkish entry hides the viewer.
  clickAt(centreOf(probe.tr2enButton));
  EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(viewer); }, 5000));

  // Back to the English entry: the picture comes again, fitted.
  clickAt(centreOf(probe.en2trButton));
  bringToFront(probe);
  ASSERT_TRUE(waitUntil([&] { return focusInSearchBox(probe); }, 5000))
      << "the click hands the keyboard back to the search box";
  typeText("transistor");
  EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(viewer) != FALSE; }, 10000))
      << "search box \"" << controlText(probe.searchBox) << "\", foreground "
      << GetForegroundWindow() << ", main window " << probe.main;
  EXPECT_FALSE(isVisibleChild(viewer, 1012));

  // An English entry without a picture hides it: a click on "zebra" in the list.
  int rowHeight = int(SendMessageW(probe.list, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_EQ(0, listTopIndex(probe.list));
  clickAt(clientToScreen(probe.list, 20, rowHeight * 2 + rowHeight / 2));
  EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(viewer); }, 5000))
      << "selected row " << listSelection(probe.list);

  PostMessageA(probe.main, WM_COMMAND, 40004, 0);
  EXPECT_EQ(0u, waitForChildEnd(program, 20000));
  std::string log;
  ASSERT_TRUE(readFile(folder + "\\lugatix.log", log));
  EXPECT_NE(std::string::npos,
            log.find("> Madde icin resim bulundu ve dolduruldu, gosterilmeye calisilacak (entryView:"));
}

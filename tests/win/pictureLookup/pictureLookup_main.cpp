// Image loading and the entry picture lookup. Like the program, the test program calls
// loadPicture without initialising the component object library.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

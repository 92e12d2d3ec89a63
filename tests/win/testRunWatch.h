// Watches the tests of a Windows test program as they run: a failed check gets the desktop's
// state and a screenshot beside it, and what a test or a suite started and left running is ended
// when it is over, even after a failed assertion cut its clean-up short.
#pragma once

// Call once, after testing::InitGoogleTest.
void watchTestRuns();

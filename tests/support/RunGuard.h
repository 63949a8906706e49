#pragma once

namespace velmora::test {

// Makes a test program that stops before its last test fail its run, whatever stopped it: a test that calls
// exit(), an uncaught exception, a crash. The program says on standard error which test it stopped in and how
// many of its tests ran. On Windows a crash ends the program at once with a non-zero status, instead of waiting
// for a debugger (Wine starts one by default). Call after InitGoogleTest, before RUN_ALL_TESTS.
void installRunGuard();

} // namespace velmora::test

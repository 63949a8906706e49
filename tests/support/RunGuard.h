#pragma once

namespace velmora::test {

// Makes a test program that stops before its last test fail its run, whatever stopped it: a test that calls
// exit(), an uncaught exception, a crash. The program says on standard error which test it stopped in and how
// many of its tests ran. On Windows a crash ends the program at once with a non-zero status, instead of waiting
// for a debugger (Wine starts one by default). Call after InitGoogleTest, before RUN_ALL_TESTS.
void installRunGuard();

// Returns `status` from main(); on Windows ends the program there and then. Under Wine a test program could hang
// for ever in the teardown of Qt's libraries after its last test had passed (seen with the window tests after a
// few hundred tool processes), holding the whole run; everything there is to check has been checked by then.
int endTestProgram(int status);

} // namespace velmora::test

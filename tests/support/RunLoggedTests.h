// RunLoggedTests: the part of a test executable's main that the core and the window tests share.
#pragma once

// Runs every test once the framework is up: the C locale (set after the window
// toolkit, which sets the user's), failed asserts logged, and a log file of the
// process's own, kept only when a test failed. Returns the tests' exit code.
int RunLoggedTests();

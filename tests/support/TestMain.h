#pragma once

// Points the folders away from the real home and program folders and runs
// every test; the caller has made the application object the suite needs.
int runAllTests(int argc, char **argv);

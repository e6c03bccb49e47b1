# Runs one of the build's Windows test programs ($SUITE_TEST_PROGRAM, set by suite_window_test) in
# this test's prefix and display, from the fresh copy of dist/ (where it loads the DLLs it tests by
# name). Its output, GoogleTest's report, goes straight to the test's log; the test passes when the
# program exits with 0.
[ -f "${SUITE_TEST_PROGRAM:-}" ] || fail "no test program ${SUITE_TEST_PROGRAM:-(SUITE_TEST_PROGRAM is not set)}"
# Wine's window errors are shown with it: a case that cannot make its window then says why.
WINEDEBUG=$WINE_WINDOW_ERRORS "$WINE" "$SUITE_TEST_PROGRAM"

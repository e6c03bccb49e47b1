# Runs one of the build's Windows test programs ($SUITE_TEST_PROGRAM, set by suite_window_test) in
# this test's prefix and display, from the fresh copy of dist/ (where it loads the DLLs it tests by
# name). Its output, GoogleTest's report, goes straight to the test's log; the test passes when the
# program exits with 0.
[ -f "${SUITE_TEST_PROGRAM:-}" ] || fail "no test program ${SUITE_TEST_PROGRAM:-(SUITE_TEST_PROGRAM is not set)}"
# Wine's own errors about windows and the desktop are shown: a case that cannot make its window then
# says why.
WINEDEBUG=-all,err+win,err+winstation,err+explorer "$WINE" "$SUITE_TEST_PROGRAM"
